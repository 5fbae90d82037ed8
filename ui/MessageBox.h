#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace quenbrook {

// Message kinds, numbered as the platform's message dialogs number them.
enum TMsgDlgType : std::uint8_t {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4
};

// A set of buttons, one bit per kind of button.
using TMsgDlgButtons = std::uint16_t;
inline constexpr TMsgDlgButtons mbYes = 1u << 0;
inline constexpr TMsgDlgButtons mbNo = 1u << 1;
inline constexpr TMsgDlgButtons mbOK = 1u << 2;
inline constexpr TMsgDlgButtons mbCancel = 1u << 3;

// The flags and results of the Windows message box, which the rest of the program speaks.
namespace MessageBoxFlag {
inline constexpr unsigned Ok = 0x00;
inline constexpr unsigned YesNoCancel = 0x03;
inline constexpr unsigned YesNo = 0x04;
inline constexpr unsigned IconError = 0x10;
inline constexpr unsigned IconWarning = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned ButtonMask = 0x0f;
inline constexpr unsigned IconMask = 0xf0;
} // namespace MessageBoxFlag
namespace MessageBoxResult {
inline constexpr int None = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MessageBoxResult

// Shows a modal message box and returns the pressed button (MessageBoxResult). `details`, when there are
// any, sit behind the box's "Show Details..." button. Tests replace it to answer the box themselves.
using MessageBoxFunction =
    std::function<int(const QString& text, const QString& title, unsigned flags, const QString& details)>;
MessageBoxFunction& MessageBoxHook();

// The icon flag of `kind` plus the button flag of `buttons`; a set other than {OK}, {Yes, No} and
// {Yes, No, Cancel} adds no button flag, which shows OK alone.
unsigned MessageBoxFlags(std::uint8_t kind, TMsgDlgButtons buttons);

// A message box titled with the application title as it reads now.
int ShowMessageBox(const QString& text, std::uint8_t kind, TMsgDlgButtons buttons,
                   const QString& details = QString());

// The box ShowMessageBox shows, owned by `owner`. A question's default button is Yes under every theme.
std::unique_ptr<QMessageBox> NewMessageBox(const QString& text, const QString& title, unsigned flags,
                                           const QString& details, QWidget* owner);

// Shows a message that asks for nothing without stopping the program: a box owned by `owner` (so it stays
// in front of that window and goes with it) that the user may leave open while working in the window
// behind it. Returns the box, which deletes itself once closed; tests replace the hook to read the notice.
// ShowNoticeBox is what the hook holds unless replaced.
using NoticeFunction =
    std::function<QWidget*(const QString& text, const QString& title, unsigned flags, QWidget* owner)>;
NoticeFunction& NoticeHook();
QWidget* ShowNoticeBox(const QString& text, const QString& title, unsigned flags, QWidget* owner);
QWidget* ShowNotice(const QString& text, std::uint8_t kind, QWidget* owner);

// Message texts separate lines with carriage returns alone; Qt's labels break only at line feeds.
QString DisplayText(const QString& text);

} // namespace quenbrook
