#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace quenbrook {

// The Add dialog's design: a multi-select, resizable file-open dialog that only returns existing files.
struct TOpenDialog
{
    QString Title = QStringLiteral("Add Files");
    // Pairs of description and masks, "Description|*.a;*.b|...".
    QString Filter;
    QString InitialDir;
    QString DefaultExt;
    bool AllowMultiSelect = true;
    bool FileMustExist = true;
    bool EnableSizing = true;
};

// Qt's name filters for a "Description|masks" filter: "MIDI Files (*.mid)|*.mid" -> "MIDI Files (*.mid)".
QStringList QtNameFilters(const QString& filter);

// Shows the dialog owned by `owner`; the chosen full paths in the dialog's order, or nothing on Cancel.
// Tests replace it to choose files without a dialog.
using OpenDialogFunction =
    std::function<std::optional<QStringList>(QWidget* owner, const TOpenDialog& dialog)>;
OpenDialogFunction& OpenDialogHook();

} // namespace quenbrook
