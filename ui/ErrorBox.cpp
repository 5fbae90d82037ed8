#include "ErrorBox.h"

#include "ApplicationTitle.h"
#include "DialogOwner.h"

#include <QCoreApplication>

#include <QMessageBox>

namespace quenbrook {
namespace {

void ShowCriticalBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, DialogOwner());
    box.exec();
}

} // namespace

ErrorBoxFunction& ErrorBoxHook()
{
    static ErrorBoxFunction hook = ShowCriticalBox;
    return hook;
}

void ShowErrorBox(const QString& message)
{
    // A message that already ends a sentence does not get a second full stop.
    const QString text = message.endsWith(u'.') ? message : message + u'.';
    ErrorBoxHook()(ApplicationTitle(), text);
}

void ShowErrorBox(const std::exception& error)
{
    ShowErrorBox(QString::fromUtf8(error.what()));
}

bool RunHandler(const std::function<void()>& handler) noexcept
{
    try {
        try {
            handler();
            return true;
        } catch (const std::exception& error) {
            ShowErrorBox(error);
        } catch (...) {
            ShowErrorBox(QCoreApplication::translate("ErrorBox", "An unknown error occurred"));
        }
    } catch (...) {
        // The error box itself failed (out of memory); there is nobody left to tell.
    }
    return false;
}

} // namespace quenbrook
