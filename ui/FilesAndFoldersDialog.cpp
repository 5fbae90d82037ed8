#include "FilesAndFoldersDialog.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

#include <algorithm>

namespace quenbrook {

TFilesAndFoldersDialog::TFilesAndFoldersDialog(QWidget* owner) : QFileDialog(owner)
{
    setOption(QFileDialog::DontUseNativeDialog);
    // After Qt's own handler of the same signal, which has written the files by then.
    if (const auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView")))
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { ShowSelectionInNameField(); });
}

void TFilesAndFoldersDialog::ShowSelectionInNameField()
{
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Qt leaves the field alone while the user types in it; so does this.
    if (field == nullptr || field->hasFocus() || !field->isVisible())
        return;
    const QStringList selection = ShownSelection();
    if (std::none_of(selection.begin(), selection.end(),
                     [](const QString& path) { return QFileInfo(path).isDir(); }))
        return;
    QStringList names;
    for (const QString& path : selection)
        names << QFileInfo(path).fileName();
    // Qt's own form: one name bare, several each in quotes.
    if (names.size() > 1) {
        for (QString& name : names)
            name = u'"' + name + u'"';
    }
    namesWritten = names.join(u' ');
    field->setText(namesWritten);
}

QStringList TFilesAndFoldersDialog::ChosenPaths() const
{
    return chosenWithFolders.isEmpty() ? selectedFiles() : chosenWithFolders;
}

QStringList TFilesAndFoldersDialog::ShownSelection() const
{
    // The list and the detail view share one selection; the list is always there, shown or not.
    const auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (view == nullptr || view->selectionModel() == nullptr)
        return {};
    QModelIndexList rows = view->selectionModel()->selectedRows();
    // A path typed into the name field selects its entry even in another folder; only the folder shown
    // is a selection the user made.
    rows.removeIf([&](const QModelIndex& row) { return row.parent() != view->rootIndex(); });
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : rows)
        paths << row.data(QFileSystemModel::FilePathRole).toString();
    return paths;
}

bool TFilesAndFoldersDialog::NameFieldNamesFolder() const
{
    // Qt writes the names of the selected files into the field, and ShowSelectionInNameField those of the
    // folders with them: any other folder's name there was typed, to go to it.
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString name = field == nullptr ? QString() : field->text().trimmed();
    return !name.isEmpty() && field->text() != namesWritten && QFileInfo(directory(), name).isDir();
}

void TFilesAndFoldersDialog::accept()
{
    chosenWithFolders.clear();
    if (!NameFieldNamesFolder()) {
        const QStringList selection = ShownSelection();
        if (std::any_of(selection.begin(), selection.end(),
                        [](const QString& path) { return QFileInfo(path).isDir(); })) {
            chosenWithFolders = selection;
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace quenbrook
