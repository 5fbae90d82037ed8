#include "Application.h"
#include "MainForm.h"
#include "NamedMutex.h"

int main(int argc, char** argv)
{
    quenbrook::CreateNamedMutex("QuenbrookMutexName");
    quenbrook::TApplication application(argc, argv);
    // Lets Wayland docks and task switchers match the window to the menu entry and its icon.
    quenbrook::TApplication::setDesktopFileName(QStringLiteral(QUENBROOK_APP_ID));
    {
        quenbrook::TMainForm mainForm;
        mainForm.show();
        mainForm.activateWindow();
        application.exec();
    }
    return 0;
}
