#pragma once

#include <QFileDialog>
#include <QStringList>

namespace quenbrook {

// Qt's own file dialog that also returns folders. Open with a folder among the entries selected in the
// folder shown returns those entries, folders and files, in the order shown. Everything else stays Qt's:
// a double-click or Enter on a folder opens it, and a folder typed into the name field is gone to. The name
// field lists the selected folders with the files, so that what Open will add reads there in full.
// Native dialogs cannot do this (a file chooser returns files or folders, never both), so this one is
// always Qt's own.
class TFilesAndFoldersDialog : public QFileDialog
{
  public:
    explicit TFilesAndFoldersDialog(QWidget* owner = nullptr);

    // The accepted paths: the selection with its folders, or Qt's own choice when no folder was chosen.
    QStringList ChosenPaths() const;

    void accept() override;

  private:
    // The entries selected among those of the folder shown, in the order shown.
    QStringList ShownSelection() const;
    bool NameFieldNamesFolder() const;
    // Writes every selected entry's name into the name field, folders too, where Qt writes only files.
    void ShowSelectionInNameField();

    QStringList chosenWithFolders;
    QString namesWritten; // what ShowSelectionInNameField last wrote, which is no typed name
};

} // namespace quenbrook
