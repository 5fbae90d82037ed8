#include "ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace quenbrook {
namespace {

bool DesktopOpen(const QString& /*verb*/, const QString& target)
{
    // Relative paths (from the command line) are meant against the current folder; an empty folder
    // part is the current folder itself.
    const QString resolved = target.isEmpty() ? QStringLiteral(".") : target;
    return QDesktopServices::openUrl(
        QUrl::fromUserInput(resolved, QDir::currentPath(), QUrl::AssumeLocalFile));
}

} // namespace

ShellExecuteFunction& ShellExecuteHook()
{
    static ShellExecuteFunction hook = DesktopOpen;
    return hook;
}

bool OpenWithShell(const QString& target)
{
    return ShellExecuteHook()(QStringLiteral("open"), target);
}

bool ExploreWithShell(const QString& folder)
{
    return ShellExecuteHook()(QStringLiteral("explore"), folder);
}

} // namespace quenbrook
