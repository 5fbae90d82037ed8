/*
 * Turns a flags word, holding one icon choice and one button set, into a QMessageBox. Questions
 * are shown modally through one hook and returning their button as a MessageBoxResult. Notices are
 * shown modelessly through a second hook. Both hooks are function-local statics returned by
 * reference, so a caller can replace what shows the boxes. All texts pass through DisplayText,
 * which turns CR and CRLF line ends into LF.
 */
#include "MessageBox.h"

#include "ApplicationTitle.h"
#include "DialogOwner.h"

#include <QMessageBox>

namespace quenbrook {
namespace {

int ShowQtMessageBox(const QString& text, const QString& title, unsigned flags, const QString& details)
{
    const std::unique_ptr<QMessageBox> box = NewMessageBox(text, title, flags, details, DialogOwner());
    // A click on a standard button returns that button; any other result maps to None.
    switch (box->exec()) {
    case QMessageBox::Ok:
        return MessageBoxResult::Ok;
    case QMessageBox::Yes:
        return MessageBoxResult::Yes;
    case QMessageBox::No:
        return MessageBoxResult::No;
    case QMessageBox::Cancel:
        return MessageBoxResult::Cancel;
    default:
        return MessageBoxResult::None;
    }
}

} // namespace

QWidget* ShowNoticeBox(const QString& text, const QString& title, unsigned flags, QWidget* owner)
{
    // Ownership is released to Qt, and WA_DeleteOnClose deletes the box when it closes. The
    // returned pointer is therefore invalid after that, unless it is held in a guard such as
    // QPointer.
    QMessageBox* box = NewMessageBox(text, title, flags, QString(), owner).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

std::unique_ptr<QMessageBox> NewMessageBox(const QString& text, const QString& title, unsigned flags,
                                           const QString& details, QWidget* owner)
{
    // Any icon bits other than the three known values leave the box without an icon.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & MessageBoxFlag::IconMask) {
    case MessageBoxFlag::IconError:
        icon = QMessageBox::Critical;
        break;
    case MessageBoxFlag::IconWarning:
        icon = QMessageBox::Warning;
        break;
    case MessageBoxFlag::IconInformation:
        icon = QMessageBox::Information;
        break;
    }
    // Any button bits other than YesNo and YesNoCancel give a single Ok. For example, IconWarning
    // | YesNo gives a warning box with Yes and No, and Yes as the default.
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (flags & MessageBoxFlag::ButtonMask) {
    case MessageBoxFlag::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case MessageBoxFlag::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    auto box = std::make_unique<QMessageBox>(icon, title, DisplayText(text), buttons, owner);
    // Some styles (GTK's) make No the default of a question; the boxes this mirrors default to their first
    // button, so Enter answers Yes everywhere.
    if (buttons & QMessageBox::Yes)
        box->setDefaultButton(QMessageBox::Yes);
    if (!details.isEmpty())
        box->setDetailedText(DisplayText(details));
    return box;
}

MessageBoxFunction& MessageBoxHook()
{
    static MessageBoxFunction hook = ShowQtMessageBox;
    return hook;
}

NoticeFunction& NoticeHook()
{
    static NoticeFunction hook = ShowNoticeBox;
    return hook;
}

QWidget* ShowNotice(const QString& text, std::uint8_t kind, QWidget* owner)
{
    return NoticeHook()(text, ApplicationTitle(), MessageBoxFlags(kind, mbOK), owner);
}

unsigned MessageBoxFlags(std::uint8_t kind, TMsgDlgButtons buttons)
{
    // A kind other than warning, error or information adds no icon bits.
    unsigned flags = 0;
    switch (kind) {
    case mtWarning:
        flags = MessageBoxFlag::IconWarning;
        break;
    case mtError:
        flags = MessageBoxFlag::IconError;
        break;
    case mtInformation:
        flags = MessageBoxFlag::IconInformation;
        break;
    }
    // Only these three exact button sets are recognised. Any other set adds no button bits, which
    // NewMessageBox shows as Ok.
    if (buttons == mbOK)
        flags |= MessageBoxFlag::Ok;
    else if (buttons == (mbYes | mbNo))
        flags |= MessageBoxFlag::YesNo;
    else if (buttons == (mbYes | mbNo | mbCancel))
        flags |= MessageBoxFlag::YesNoCancel;
    return flags;
}

int ShowMessageBox(const QString& text, std::uint8_t kind, TMsgDlgButtons buttons, const QString& details)
{
    return MessageBoxHook()(text, ApplicationTitle(), MessageBoxFlags(kind, buttons), details);
}

QString DisplayText(const QString& text)
{
    QString display = text;
    // CRLF is replaced first, so each pair becomes a single LF rather than two. For example,
    // "a\r\nb\rc" becomes "a\nb\nc".
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    display.replace(u'\r', u'\n');
    return display;
}

} // namespace quenbrook
