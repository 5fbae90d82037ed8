#include "Application.h"

#include "Translations.h"

#include "ErrorBox.h"
#include "Pictures.h"

namespace quenbrook {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Every window and box of the program carries the program's icon, also those shown before the main
    // window and those without an owner.
    setWindowIcon(ApplicationIcon());
    InstallTranslators(*this, QStringLiteral("quenbrook"));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace quenbrook
