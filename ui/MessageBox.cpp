#include "MessageBox.h"

#include "ApplicationTitle.h"
#include "DialogOwner.h"

#include <QMessageBox>

namespace quenbrook {
namespace {

int ShowQtMessageBox(const QString& text, const QString& title, unsigned flags)
{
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
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (flags & MessageBoxFlag::ButtonMask) {
    case MessageBoxFlag::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case MessageBoxFlag::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(icon, title, DisplayText(text), buttons, DialogOwner());
    switch (box.exec()) {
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

MessageBoxFunction& MessageBoxHook()
{
    static MessageBoxFunction hook = ShowQtMessageBox;
    return hook;
}

unsigned MessageBoxFlags(std::uint8_t kind, TMsgDlgButtons buttons)
{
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
    if (buttons == mbOK)
        flags |= MessageBoxFlag::Ok;
    else if (buttons == (mbYes | mbNo))
        flags |= MessageBoxFlag::YesNo;
    else if (buttons == (mbYes | mbNo | mbCancel))
        flags |= MessageBoxFlag::YesNoCancel;
    return flags;
}

int ShowMessageBox(const QString& text, std::uint8_t kind, TMsgDlgButtons buttons)
{
    return MessageBoxHook()(text, ApplicationTitle(), MessageBoxFlags(kind, buttons));
}

QString DisplayText(const QString& text)
{
    QString display = text;
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    display.replace(u'\r', u'\n');
    return display;
}

} // namespace quenbrook
