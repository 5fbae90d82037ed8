#include "Application.h"
#include "MainForm.h"
#include "NamedMutex.h"

int main(int argc, char** argv)
{
    quenbrook::CreateNamedMutex("QuenbrookMutexName");
    quenbrook::TApplication application(argc, argv);
    {
        quenbrook::TMainForm mainForm;
        mainForm.show();
        mainForm.activateWindow();
        application.exec();
    }
    return 0;
}
