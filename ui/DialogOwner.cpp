#include "DialogOwner.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace quenbrook {
namespace {

QPointer<QWidget>& MainWindowReference()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

QWidget* MainWindow()
{
    return MainWindowReference().data();
}

void SetMainWindow(QWidget* window)
{
    MainWindowReference() = window;
}

QWidget* DialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainWindow();
}

} // namespace quenbrook
