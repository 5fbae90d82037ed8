#pragma once

#include <QCoreApplication>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace quenbrook {

// The Add dialog's design: a multi-select, resizable open dialog that returns existing files and folders.
struct TOpenDialog
{
    // "Add Files", translated. Kept in the .cpp, where lupdate finds it.
    static QString DefaultTitle();

    QString Title = DefaultTitle();
    // Pairs of description and masks, "Description|*.a;*.b|...".
    QString Filter;
    // The entry of Filter the dialog starts with, counted from 1.
    int FilterIndex = 1;
    QString InitialDir;
    QString DefaultExt;
    bool AllowMultiSelect = true;
    bool FileMustExist = true;
    bool EnableSizing = true;
};

// Qt's name filters for a "Description|masks" filter. The masks match without regard to letter case in
// every file dialog: where a dialog would compare case (GTK's file chooser does), each letter becomes a set
// of both cases: "MIDI Files (*.mid)|*.mid" -> "MIDI Files (*.mid) (*.[mM][iI][dD])". Qt's own dialog shows
// the description alone.
QStringList QtNameFilters(const QString& filter);

// A mask that matches what `mask` matches in any letter case, for glob matchers that compare case:
// "*.mid" -> "*.[mM][iI][dD]". Sets already in brackets are left as they are.
QString CaseInsensitiveMask(const QString& mask);

// Gives `dialog` the design's title, mode, options and filter.
void ConfigureFileDialog(QFileDialog& dialog, const TOpenDialog& design);

// Shows the dialog owned by `owner`, Qt's own on every desktop (TFilesAndFoldersDialog); the chosen full
// paths of files and folders in the dialog's order, or nothing on Cancel.
std::optional<QStringList> ShowOpenDialog(QWidget* owner, const TOpenDialog& design);

// What the Add button calls: ShowOpenDialog. Tests replace it to choose files without a dialog.
using OpenDialogFunction =
    std::function<std::optional<QStringList>(QWidget* owner, const TOpenDialog& dialog)>;
OpenDialogFunction& OpenDialogHook();

} // namespace quenbrook
