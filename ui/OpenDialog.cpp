#include "OpenDialog.h"

#include <QDir>
#include <QFileDialog>

namespace quenbrook {
namespace {

std::optional<QStringList> ExecFileDialog(QWidget* owner, const TOpenDialog& design)
{
    QFileDialog dialog(owner, design.Title, design.InitialDir);
    dialog.setFileMode(design.AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(design.EnableSizing);
    if (!design.DefaultExt.isEmpty())
        dialog.setDefaultSuffix(design.DefaultExt);
    const QStringList filters = QtNameFilters(design.Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList paths;
    for (const QString& path : dialog.selectedFiles())
        paths << QDir::toNativeSeparators(path);
    return paths;
}

} // namespace

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString suffix = QStringLiteral("(%1)").arg(masks);
        // Qt reads the masks from the description's parentheses; add them unless the description shows them.
        filters << (parts[i].endsWith(suffix) ? parts[i] : parts[i] + u' ' + suffix);
    }
    return filters;
}

OpenDialogFunction& OpenDialogHook()
{
    static OpenDialogFunction hook = ExecFileDialog;
    return hook;
}

} // namespace quenbrook
