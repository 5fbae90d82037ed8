/*
 * Builds and shows the file dialog that adds files. ConfigureFileDialog turns a TOpenDialog design
 * into a QFileDialog's title, mode, options and filters. QtNameFilters turns the design's
 * "Description|masks" string into Qt name filters, and on Unix other than macOS it rewrites each
 * mask with CaseInsensitiveMask so that letter case does not matter. ShowOpenDialog runs a
 * TFilesAndFoldersDialog set up this way. OpenDialogHook holds the function that callers use,
 * which is ShowOpenDialog unless replaced.
 */
#include "OpenDialog.h"

#include "FilesAndFoldersDialog.h"

#include <QDir>

namespace quenbrook {

QString TOpenDialog::DefaultTitle()
{
    return QCoreApplication::translate("TOpenDialog", "Add Files");
}

namespace {

// Windows' and macOS's own dialogs ignore case already and know no bracket sets.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr bool DialogsCompareCase = true;
#else
constexpr bool DialogsCompareCase = false;
#endif

} // namespace

std::optional<QStringList> ShowOpenDialog(QWidget* owner, const TOpenDialog& design)
{
    TFilesAndFoldersDialog dialog(owner);
    ConfigureFileDialog(dialog, design);
    // Any result other than Accepted, such as Cancel or closing the window, gives nullopt rather
    // than an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList paths;
    for (const QString& path : dialog.ChosenPaths())
        paths << QDir::toNativeSeparators(path);
    return paths;
}

QString CaseInsensitiveMask(const QString& mask)
{
    QString result;
    bool inSet = false;
    for (const QChar c : mask) {
        // Characters without case, such as '*' or '.', and everything inside a bracket set are
        // copied as they are; a '[' copied this way opens a set. For "*.mid", '*' and '.' pass,
        // then 'm' becomes "[mM]".
        if (inSet || c.toLower() == c.toUpper()) {
            result += c;
            if (c == u'[')
                inSet = true;
            else if (c == u']')
                inSet = false;
            continue;
        }
        result += u'[' + c.toLower() + c.toUpper() + u']';
    }
    return result;
}

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // The loop steps over description and mask pairs. A trailing description with no masks is
    // dropped: "A|*.a|B" gives one filter. An empty filter splits into one part and gives none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        if (DialogsCompareCase) {
            for (QString& mask : masks)
                mask = CaseInsensitiveMask(mask);
        }
        // Qt reads the masks from the last parentheses; the description keeps its own.
        const QString suffix = QStringLiteral("(%1)").arg(masks.join(u' '));
        // On Windows, "MIDI Files (*.mid)" already ends with "(*.mid)" and is kept as it is. Under
        // GTK the suffix is "(*.[mM][iI][dD])", so it is appended.
        filters << (parts[i].endsWith(suffix) ? parts[i] : parts[i] + u' ' + suffix);
    }
    return filters;
}

void ConfigureFileDialog(QFileDialog& dialog, const TOpenDialog& design)
{
    dialog.setWindowTitle(design.Title);
    if (!design.InitialDir.isEmpty())
        dialog.setDirectory(design.InitialDir);
    dialog.setFileMode(design.AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(design.EnableSizing);
    // The filter list shows the descriptions as written, not the masks of both cases added to them.
    dialog.setOption(QFileDialog::HideNameFilterDetails, DialogsCompareCase);
    if (!design.DefaultExt.isEmpty())
        dialog.setDefaultSuffix(design.DefaultExt);
    const QStringList filters = QtNameFilters(design.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1. An index out of range, 0 included (value(-1)), falls back to
        // the first filter.
        dialog.selectNameFilter(filters.value(design.FilterIndex - 1, filters.constFirst()));
    }
}

OpenDialogFunction& OpenDialogHook()
{
    // A function-local static is set up once, on the first call; tests assign a replacement
    // through the returned reference.
    static OpenDialogFunction hook = ShowOpenDialog;
    return hook;
}

} // namespace quenbrook
