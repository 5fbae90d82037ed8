// The Add dialog: its filter shows every letter case of its masks and the description as written; Open
// takes folders as well as files, while double-clicking a folder or typing its name still goes there.
// GTK's native dialog is tested under Xvfb by test_gtk_open_dialog.cpp.

#include "FileDialogDriver.h"
#include "FilesAndFoldersDialog.h"
#include "SongFolder.h"

#include <QDir>
#include <QLineEdit>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

TEST(CaseInsensitiveMask, EveryLetterOutsideASetMatchesBothCases)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"*.mid", "*.[mM][iI][dD]"},
        {"song[0-9]?.MID", "[sS][oO][nN][gG][0-9]?.[mM][iI][dD]"},
        {"[ab]x", "[ab][xX]"},
        {"*", "*"},
    };
    for (const auto& [mask, expected] : cases)
        EXPECT_EQ(quenbrook::CaseInsensitiveMask(mask), expected) << mask.toStdString();
}

TEST(AddDialog, QtDialogShowsEveryLetterCaseUnderTheDescription)
{
    SongFolder songs;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    quenbrook::ConfigureFileDialog(dialog, SongFolder::Design());
    dialog.setDirectory(songs.Path());
    dialog.show();

    const auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->currentText(), "MIDI Files (*.mid)");
    EXPECT_EQ(filters->count(), 1);

    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSet<QString> shown;
    // The folder is read in the background; the shown files are those the filter lets through enabled.
    const auto listed = [&] {
        shown.clear();
        const QModelIndex folder = model->index(songs.Path());
        for (int row = 0; row < model->rowCount(folder); ++row) {
            const QModelIndex entry = model->index(row, 0, folder);
            if (model->flags(entry) & Qt::ItemIsEnabled)
                shown << model->fileName(entry);
        }
        return shown == SongFolder::Songs();
    };
    EXPECT_TRUE(QTest::qWaitFor(listed, 10000)) << QStringList(shown.values()).join(' ').toStdString();
    dialog.reject();
}

// What the user does in the dialog, and where it leaves the dialog: accepted with the chosen names, or
// still open in the folder named.
struct UseRow
{
    const char* name;
    std::function<void(const FileDialogDriver&)> use;
    std::optional<QStringList> chosen; // nothing: the dialog is still open
    QString folderShown;               // while it is open, relative to the song folder
};

void PrintTo(const UseRow& row, std::ostream* os)
{
    *os << row.name;
}

class DialogUseTable : public ::testing::TestWithParam<UseRow>
{
};

TEST_P(DialogUseTable, FoldersAreChosenByOpenAndEnteredByDoubleClickOrName)
{
    SongFolder songs;
    QDir(songs.Path()).mkpath(QStringLiteral("sub/inner"));
    quenbrook::TFilesAndFoldersDialog dialog;
    quenbrook::ConfigureFileDialog(dialog, SongFolder::Design());
    dialog.setDirectory(songs.Path());
    dialog.show();

    GetParam().use(FileDialogDriver(dialog));
    if (const auto& chosen = GetParam().chosen) {
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        QStringList expected;
        for (const QString& name : *chosen)
            expected << QDir(songs.Path()).filePath(name);
        EXPECT_EQ(dialog.ChosenPaths().join('\n').toStdString(), expected.join('\n').toStdString());
    } else {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(),
                  QDir(songs.Path()).filePath(GetParam().folderShown).toStdString());
        dialog.reject();
    }
}

using User = const FileDialogDriver&;

const UseRow UseRows[] = {
    // Chosen in the order shown: folders first.
    {"FolderAndFilesByOpen",
     [](User user) {
         user.Select({"c.Mid", "sub", "a.mid"});
         user.ClickOpen();
     },
     QStringList{"sub", "a.mid", "c.Mid"},
     {}},
    {"FolderAloneByOpen",
     [](User user) {
         user.Select({"sub"});
         user.ClickOpen();
     },
     QStringList{"sub"},
     {}},
    {"FilesAloneByOpen",
     [](User user) {
         user.Select({"B.MID", "a.mid"});
         user.ClickOpen();
     },
     QStringList{"B.MID", "a.mid"},
     {}},
    {"DoubleClickOnAFolderEntersIt", [](User user) { user.DoubleClick("sub"); }, std::nullopt, "sub"},
    // Typing a name selects its entry; a folder of the folder shown, typed, is still entered.
    {"TypedFolderIsEntered", [](User user) { user.Type("sub"); }, std::nullopt, "sub"},
    {"TypedPathIsEntered", [](User user) { user.Type("sub/inner"); }, std::nullopt, "sub/inner"},
};

INSTANTIATE_TEST_SUITE_P(AddDialog, DialogUseTable, ::testing::ValuesIn(UseRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The name field reads what Open will add: the selected folders too, in the order shown, each in quotes when
// there are several; files alone stay as Qt writes them. (FolderAloneByOpen: a name written there still adds
// its folder on Open.)
TEST(AddDialog, NameFieldListsSelectedFoldersWithTheFiles)
{
    SongFolder songs;
    QDir(songs.Path()).mkpath(QStringLiteral("sub"));
    QDir(songs.Path()).mkpath(QStringLiteral("zeta"));
    quenbrook::TFilesAndFoldersDialog dialog;
    quenbrook::ConfigureFileDialog(dialog, SongFolder::Design());
    dialog.setDirectory(songs.Path());
    dialog.show();
    const FileDialogDriver user(dialog);
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    const std::pair<QStringList, QString> rows[] = {
        {{"a.mid", "zeta", "sub"}, R"("sub" "zeta" "a.mid")"},
        {{"sub"}, "sub"},
        {{"B.MID", "a.mid"}, R"("B.MID" "a.mid")"},
    };
    for (const auto& [selected, shown] : rows) {
        SCOPED_TRACE(selected.join(' ').toStdString());
        user.Select(selected);
        EXPECT_EQ(field->text().toStdString(), shown.toStdString());
    }
}

} // namespace
