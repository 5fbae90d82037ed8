/*
 * Installs, once per process, an accessibility factory that gives TMainForm widgets a Window role.
 */
#include "WindowAccessibility.h"

#include "MainForm.h"

#include <QAccessibleWidget>

namespace quenbrook {
namespace {

QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object)
{
    // Any other class gets null, so Qt falls back to its usual interfaces.
    if (className == QLatin1String(TMainForm::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void RegisterWindowAccessibility()
{
    static const bool registered = [] {
        QAccessible::installFactory(MainWindowInterface);
        return true;
    }();
    (void)registered;
}

} // namespace quenbrook
