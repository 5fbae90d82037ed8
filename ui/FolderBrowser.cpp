#include "FolderBrowser.h"

#include <QDir>
#include <QFileDialog>

namespace quenbrook {
namespace {

std::optional<QString> ExecFolderBrowser(QWidget* owner, const QString& prompt, const QString& proposed)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(owner, prompt, proposed, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return std::nullopt;
    return BrowserResultPath(chosen);
}

} // namespace

QString BrowserResultPath(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

FolderBrowserFunction& FolderBrowserHook()
{
    static FolderBrowserFunction hook = ExecFolderBrowser;
    return hook;
}

} // namespace quenbrook
