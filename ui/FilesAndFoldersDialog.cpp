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
    // Selecting entries writes the names of the files among them into the field, never those of folders:
    // a folder's name there was typed, to go to it.
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString name = field == nullptr ? QString() : field->text().trimmed();
    return !name.isEmpty() && QFileInfo(directory(), name).isDir();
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
