#include "ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace quenbrook {
namespace {

void DesktopOpen(const QString& /*verb*/, const QString& target)
{
    // Relative paths (from the command line) are meant against the current folder; an empty folder
    // part is the current folder itself.
    const QString resolved = target.isEmpty() ? QStringLiteral(".") : target;
    QDesktopServices::openUrl(QUrl::fromUserInput(resolved, QDir::currentPath(), QUrl::AssumeLocalFile));
}

} // namespace

ShellExecuteFunction& ShellExecuteHook()
{
    static ShellExecuteFunction hook = DesktopOpen;
    return hook;
}

void OpenWithShell(const QString& target)
{
    ShellExecuteHook()(QStringLiteral("open"), target);
}

void ExploreWithShell(const QString& folder)
{
    ShellExecuteHook()(QStringLiteral("explore"), folder);
}

} // namespace quenbrook
