// The file list: which paths it takes and how items are made, drops, keys, double-clicks, removing and
// the states that follow the list and its selection.

#include "MainFormFixture.h"
#include "SongFolderCases.h"

#include "FileDialogDriver.h"
#include "FileListItem.h"
#include "FileMask.h"
#include "ImageButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using quenbrook::TMainForm;

namespace {

// A folder of sample files, which is also the current folder so that relative paths can be offered.
class FileListFixture : public MainFormFixture
{
  public:
    FileListFixture()
    {
        previousDir = QDir::currentPath();
        Write("a.mid", 10);
        Write("B.MID", 20);
        Write("c.midi", 5);
        Write("d.mp3", 5);
        Write("readonly.mid", 30);
        QFile::setPermissions(Path("readonly.mid"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // Mode bits do not stop root (as CI runs): a read-only bind mount of the file does.
        if (::geteuid() == 0) {
            const QByteArray readOnly = QFile::encodeName(Path("readonly.mid"));
            if (::mount(readOnly.constData(), readOnly.constData(), nullptr, MS_BIND, nullptr) == 0) {
                boundFile = readOnly;
                ::mount(nullptr, readOnly.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
            }
        }
        ::mkfifo(QFile::encodeName(Path("fifo.mid")).constData(), 0644);
        QDir(files.path()).mkdir("folder.mid");
        QDir::setCurrent(files.path());
    }
    ~FileListFixture()
    {
        QDir::setCurrent(previousDir);
        if (!boundFile.isEmpty())
            ::umount2(boundFile.constData(), MNT_DETACH);
    }

    QByteArray boundFile;

    QString Path(const QString& name) const { return files.path() + "/" + name; }
    QString Folder() const { return files.path() + "/"; }

    void Write(const QString& name, int size)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < form->lstFilesToConvert->topLevelItemCount(); ++row)
            names << form->lstFilesToConvert->topLevelItem(row)->text(0);
        return names;
    }

    void Select(std::initializer_list<int> rows)
    {
        form->lstFilesToConvert->clearSelection();
        for (int row : rows)
            form->lstFilesToConvert->topLevelItem(row)->setSelected(true);
    }

    QTemporaryDir files;
    QString previousDir;
};

struct ExpectedItem
{
    QString caption;
    bool inFolder; // the location is the sample folder; otherwise empty
    int image;
    int size;
};

struct AddRow
{
    const char* name;
    QStringList offered; // "$/" stands for the sample folder
    std::vector<ExpectedItem> items;
    QString skipped; // the message's line naming a song that cannot be read, with its reason, or empty
};

void PrintTo(const AddRow& row, std::ostream* os)
{
    *os << row.name;
}

class AddingTable : public ::testing::TestWithParam<AddRow>, public FileListFixture
{
};

TEST_P(AddingTable, CommandLineIntake)
{
    const AddRow& row = GetParam();
    QStringList offered;
    for (const QString& path : row.offered)
        offered << QString(path).replace("$/", Folder());
    TMainForm& window = CreateShown(offered);

    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), int(row.items.size()))
        << Names().join(' ').toStdString();
    for (int i = 0; i < int(row.items.size()); ++i) {
        const QTreeWidgetItem* item = window.lstFilesToConvert->topLevelItem(i);
        const ExpectedItem& expected = row.items[i];
        EXPECT_EQ(item->text(0), expected.caption);
        EXPECT_EQ(item->text(1), expected.inFolder ? Folder() : QString());
        EXPECT_EQ(quenbrook::ItemImageIndex(item), expected.image);
        EXPECT_EQ(quenbrook::ItemData(item), expected.size) << expected.caption.toStdString();
        EXPECT_FALSE(item->icon(0).isNull());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    if (!row.skipped.isEmpty()) {
        ASSERT_EQ(messageBoxes.size(), 1u);
        EXPECT_EQ(messageBoxes[0].text,
                  "Not everything could be added. Skipped:\r" + QString(row.skipped).replace("$/", Folder()));
        // Told over the window once it is on screen, without waiting for an answer.
        EXPECT_EQ(messageBoxes[0].owner, &window);
        EXPECT_TRUE(messageBoxes[0].ownerShown);
        EXPECT_TRUE(messageBoxes[0].notice);
    }
    // The note and the Convert button follow the list, also after a song was skipped.
    EXPECT_EQ(window.lblAddFiles->isHidden(), !row.items.empty());
    EXPECT_EQ(window.btnConvert->isEnabled(), !row.items.empty());
}

const ExpectedItem A{"a.mid", true, 0, 10};
const ExpectedItem B{"B.MID", true, 0, 20};

INSTANTIATE_TEST_SUITE_P(
    FileList, AddingTable,
    ::testing::Values(
        AddRow{"EverySongSuffixInAnyCase",
               {"$/a.mid", "$/c.midi", "$/B.MID", "$/d.mp3"},
               {A, {"c.midi", true, 0, 5}, B},
               ""},
        AddRow{"SamePathTwiceOnceInOtherCase", {"$/a.mid", "$/a.mid", "$/A.MID"}, {A}, ""},
        AddRow{"RelativePathStaysRelative", {"a.mid"}, {{"a.mid", false, 0, 10}}, ""},
        AddRow{"MissingFileIsNamedTheRestTaken",
               {"$/a.mid", "$/missing.mid", "$/B.MID"},
               {A, B},
               "$/missing.mid: The specified file was not found"},
        AddRow{"ReadOnlyFileIsOrdinaryInput",
               {"$/readonly.mid", "$/a.mid"},
               {{"readonly.mid", true, 0, 30}, A},
               ""},
        AddRow{"FifoIsNeverOpened", {"$/fifo.mid", "$/a.mid"}, {A}, "$/fifo.mid: File access denied"},
        AddRow{"FolderNamedMidGivesItsSongs", {"$/folder.mid"}, {}, ""},
        AddRow{"NothingTaken", {"$/d.mp3"}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaskRow
{
    const char* name;
    const char* masks;
    bool matches;
};

class MaskTable : public ::testing::TestWithParam<MaskRow>
{
};

TEST_P(MaskTable, WholeNameWithoutRegardToCase)
{
    EXPECT_EQ(quenbrook::MatchesMaskList(GetParam().name, GetParam().masks), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    FileMask, MaskTable,
    ::testing::Values(MaskRow{"/x/song.mid", "*.mid", true}, MaskRow{"C:\\Songs\\A.MiD", "*.mid", true},
                      MaskRow{"song.midi", "*.mid", false}, MaskRow{"song.mid.bak", "*.mid", false},
                      MaskRow{".mid", "*.mid", true}, MaskRow{"a/b.mid", "a*", true},
                      MaskRow{"song.mid", "", false}, MaskRow{"song.mp3", "*.wav;*.mp3", true},
                      MaskRow{"s1.mid", "s?.mid", true}, MaskRow{"s12.mid", "s?.mid", false},
                      MaskRow{"t.mid", "[a-t].mid", true}, MaskRow{"T.mid", "[a-s].mid", false},
                      MaskRow{"x.mid", "[!a-c].mid", true}, MaskRow{"b.mid", "[!a-c].mid", false},
                      MaskRow{"aXbXc", "*X*X*", true},
                      MaskRow{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false}));

class FileListTest : public ::testing::Test, public FileListFixture
{
};

std::unique_ptr<QMimeData> UrlData(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// Drags `data` over `target` and drops it there, as the platform does.
void DragAndDrop(QWidget* target, const QMimeData* data)
{
    const QPointF point(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

TEST_F(FileListTest, DroppedFilesAreOfferedInTheirOrder)
{
    TMainForm& window = Create();
    window.show();
    EXPECT_TRUE(window.acceptDrops());
    const auto data = UrlData({QUrl::fromLocalFile(Path("B.MID")), QUrl::fromLocalFile(Path("d.mp3")),
                               QUrl("https://example.org/x.mid"), QUrl::fromLocalFile(Path("a.mid"))});
    DragAndDrop(window.lstFilesToConvert->viewport(), data.get());
    EXPECT_EQ(Names(), (QStringList{"B.MID", "a.mid"}));

    // Paths given as text, dropped on the output-folder edit, still reach the list.
    window.rbOtherFolder->setChecked(true);
    QMimeData text;
    text.setText(Path("readonly.mid") + "\n");
    DragAndDrop(window.edOutputFolder, &text);
    EXPECT_EQ(Names(), (QStringList{"B.MID", "a.mid", "readonly.mid"}));
    EXPECT_FALSE(window.edOutputFolder->text().contains("readonly"));
    EXPECT_TRUE(errors.isEmpty());
}

// One message names what was skipped, the files that are no songs too, each with its reason.
TEST_F(FileListTest, DropTakesEveryFileThatCanBeOpenedAndNamesTheRest)
{
    TMainForm& window = Create();
    window.show();
    const auto data = UrlData({QUrl::fromLocalFile(Path("a.mid")), QUrl::fromLocalFile(Path("fifo.mid")),
                               QUrl::fromLocalFile(Path("d.mp3")), QUrl::fromLocalFile(Path("B.MID"))});
    DragAndDrop(&window, data.get());
    EXPECT_EQ(Names(), (QStringList{"a.mid", "B.MID"}));
    EXPECT_TRUE(errors.isEmpty());
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "Not everything could be added. Skipped:\r" + Path("fifo.mid") +
                                        ": File access denied\r" + Path("d.mp3") +
                                        ": not a MIDI song or a folder");
}

struct KeyRow
{
    const char* name;
    Qt::Key key;
    bool selected;
    bool plays;
    int itemsLeft;
};

void PrintTo(const KeyRow& row, std::ostream* os)
{
    *os << row.name;
}

class KeyTable : public ::testing::TestWithParam<KeyRow>, public FileListFixture
{
};

TEST_P(KeyTable, KeysOnTheList)
{
    const KeyRow& row = GetParam();
    TMainForm& window = Create({Path("B.MID"), Path("a.mid")});
    window.show();
    if (row.selected)
        Select({1});
    QTest::keyClick(window.lstFilesToConvert, row.key);
    const std::vector<ShellCall> expected =
        row.plays ? std::vector<ShellCall>{{"open", Path("a.mid")}} : std::vector<ShellCall>{};
    EXPECT_EQ(shellCalls, expected);
    EXPECT_EQ(window.lstFilesToConvert->topLevelItemCount(), row.itemsLeft);
}

INSTANTIATE_TEST_SUITE_P(FileList, KeyTable,
                         ::testing::Values(KeyRow{"EnterPlaysTheSelectedFile", Qt::Key_Return, true, true, 2},
                                           KeyRow{"EnterWithoutSelection", Qt::Key_Return, false, false, 2},
                                           KeyRow{"DeleteRemovesTheSelectedFile", Qt::Key_Delete, true, false,
                                                  1},
                                           KeyRow{"DeleteWithoutSelection", Qt::Key_Delete, false, false, 2},
                                           KeyRow{"OtherKey", Qt::Key_Space, true, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileListTest, EnterPlaysTheFirstSelectedFileByFullPath)
{
    TMainForm& window = Create({Path("B.MID"), Path("a.mid"), Path("readonly.mid")});
    window.show();
    Select({2, 1});
    QTest::keyClick(window.lstFilesToConvert, Qt::Key_Enter);
    EXPECT_EQ(shellCalls, (std::vector<ShellCall>{{"open", Path("a.mid")}}));
    window.mniOpenFolder->trigger();
    EXPECT_EQ(shellCalls.back(), (ShellCall{"explore", Folder()}));
}

// With nothing on the desktop to open a song or a folder, the user is told instead of nothing happening.
TEST_F(FileListTest, PlayAndOpenFolderWithoutAProgramShowTheErrorBox)
{
    TMainForm& window = Create({Path("a.mid")});
    window.show();
    Select({0});
    shellStarts = false;
    QTest::keyClick(window.lstFilesToConvert, Qt::Key_Return);
    window.mniOpenFolder->trigger();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], Path("a.mid") +
                             " cannot be played: the desktop has no program for MIDI files, or it "
                             "could not be started.");
    EXPECT_EQ(errors[1], "The folder " + Folder() +
                             " cannot be opened: the desktop has no file manager for it, or it could not be "
                             "started.");
    EXPECT_EQ(errorTitles, QStringList({"Quenbrook", "Quenbrook"}));
    EXPECT_EQ(Names(), QStringList{"a.mid"});

    shellStarts = true;
    window.mniPlay->trigger();
    EXPECT_EQ(errors.size(), 2);
}

// A name too long for its column keeps its start and its extension; the tooltip has the whole path.
TEST_F(FileListTest, LongNamesKeepTheirEndsAndShowTheWholePathAsTooltip)
{
    const QString name = QString(150, u'n') + ".mid";
    Write(name, 1);
    TMainForm& window = Create({Path(name)});
    const QTreeWidgetItem* item = window.lstFilesToConvert->topLevelItem(0);
    EXPECT_EQ(item->toolTip(0), Path(name));
    EXPECT_EQ(item->toolTip(1), Path(name));
    EXPECT_EQ(window.lstFilesToConvert->textElideMode(), Qt::ElideMiddle);
}

TEST_F(FileListTest, DoubleClickOnTheEmptyListOrItsNoteOpensTheAddDialog)
{
    TMainForm& window = Create();
    window.show();
    openDialogAnswer = QStringList{Path("a.mid")};
    QTest::mouseDClick(window.lblAddFiles, Qt::LeftButton);
    EXPECT_EQ(openDialogShown, 1);
    EXPECT_EQ(openDialogFilter,
              "MIDI Files (*.mid)|*.mid|MIDI Songs (*.mid, *.midi, *.kar, *.rmi)|*.mid;*.midi;*.kar;*.rmi");
    EXPECT_EQ(Names(), QStringList{"a.mid"});

    window.lstFilesToConvert->clear();
    window.UpdateControlsOnListChange();
    openDialogAnswer = std::nullopt; // Cancel
    QTest::mouseDClick(window.lstFilesToConvert->viewport(), Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(openDialogShown, 2);
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_TRUE(shellCalls.empty());
}

TEST_F(FileListTest, DoubleClickOnAnItemPlaysIt)
{
    TMainForm& window = Create({Path("a.mid"), Path("B.MID")});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect second = window.lstFilesToConvert->visualItemRect(window.lstFilesToConvert->topLevelItem(1));
    // As the platform delivers it: a click, then the second press as a double-click.
    QTest::mouseClick(window.lstFilesToConvert->viewport(), Qt::LeftButton, {}, second.center());
    // As the platform delivers it: a click, then the second press as a double-click.
    QTest::mouseClick(window.lstFilesToConvert->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(window.lstFilesToConvert->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(shellCalls, (std::vector<ShellCall>{{"open", Path("B.MID")}}));
    EXPECT_EQ(openDialogShown, 0);
}

TEST_F(FileListTest, RemovingAMultiSelection)
{
    TMainForm& window = Create({Path("a.mid"), Path("B.MID"), Path("readonly.mid"), "a.mid"});
    window.show();
    Select({0, 2});
    EXPECT_TRUE(window.btnRemove->isEnabled());
    QTest::mouseClick(window.btnRemove, Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{"B.MID", "a.mid"}));
    EXPECT_FALSE(window.btnRemove->isEnabled());
    EXPECT_FALSE(window.mniPlay->isEnabled());

    // The removed paths can be added again; the listed ones still cannot.
    window.WMDropFiles({Path("readonly.mid"), Path("B.MID"), Path("a.mid")});
    EXPECT_EQ(Names(), (QStringList{"B.MID", "a.mid", "readonly.mid", "a.mid"}));

    Select({0, 1, 2, 3});
    window.mniRemove->trigger();
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_FALSE(window.lblAddFiles->isHidden());
    EXPECT_FALSE(window.btnConvert->isEnabled());
}

TEST_F(FileListTest, DeletingAnItemFromCodeFreesItsPath)
{
    TMainForm& window = Create({Path("a.mid"), Path("B.MID")});
    window.DeleteItem(0);
    window.UpdateControlsOnListChange();
    window.WMDropFiles({Path("a.mid")});
    EXPECT_EQ(Names(), (QStringList{"B.MID", "a.mid"}));
}

TEST_F(FileListTest, SelectionDependentStates)
{
    TMainForm& window = Create({Path("a.mid"), Path("B.MID")});
    auto states = [&] {
        return std::vector<bool>{window.btnRemove->isEnabled(), window.mniRemove->isEnabled(),
                                 window.mniPlay->isEnabled(), window.mniOpenFolder->isEnabled()};
    };
    EXPECT_EQ(states(), std::vector<bool>(4, false));
    Select({1});
    EXPECT_EQ(states(), std::vector<bool>(4, true));
    window.lstFilesToConvert->clearSelection();
    EXPECT_EQ(states(), std::vector<bool>(4, false));
    // Disabled commands do nothing when performed; the Remove button's click still runs.
    window.mniPlay->trigger();
    window.mniRemove->trigger();
    window.btnRemoveClick();
    EXPECT_TRUE(shellCalls.empty());
    EXPECT_EQ(Names().size(), 2);
}

// Songs of every suffix the converter takes, in any case, reach the list by every route; a folder gives
// its songs, those of its subfolders too; a file that is no song is named in one message at the end.
enum class Route { CommandLine, Drop, AddDialog };

struct RouteRow
{
    const char* name;
    Route route;
};

void PrintTo(const RouteRow& row, std::ostream* os)
{
    *os << row.name;
}

class RouteTable : public ::testing::TestWithParam<RouteRow>, public FileListFixture
{
};

TEST_P(RouteTable, SongsAndFoldersByEveryRoute)
{
    QDir(files.path()).mkpath("tree/sub/deeper");
    Write("tree/one.KAR", 1);
    Write("tree/sub/two.Midi", 2);
    Write("tree/sub/deeper/three.rmi", 3);
    Write("tree/sub/deeper/notes.txt", 4); // inside a folder: not a song, passed over quietly
    Write("tree/sub/song10.mid", 5);
    Write("tree/sub/song9.MID", 6);
    Write("readme.txt", 7);
    const QStringList offered = {Path("a.mid"), Path("tree"), Path("readme.txt"), Path("d.mp3"),
                                 Path("c.midi")};

    TMainForm* window = nullptr;
    switch (GetParam().route) {
    case Route::CommandLine:
        window = &CreateShown(offered);
        break;
    case Route::Drop: {
        window = &Create();
        window->show();
        QList<QUrl> urls;
        for (const QString& path : offered)
            urls << QUrl::fromLocalFile(path);
        DragAndDrop(window->lstFilesToConvert->viewport(), UrlData(urls).get());
        break;
    }
    case Route::AddDialog:
        window = &Create();
        openDialogAnswer = offered;
        window->btnAddFiles->click();
        break;
    }
    EXPECT_EQ(Names(), (QStringList{"a.mid", "one.KAR", "three.rmi", "song9.MID", "song10.mid", "two.Midi",
                                    "c.midi"}));
    for (int row = 0; row < window->lstFilesToConvert->topLevelItemCount(); ++row)
        EXPECT_EQ(quenbrook::ItemImageIndex(window->lstFilesToConvert->topLevelItem(row)), 0);
    EXPECT_EQ(window->lstFilesToConvert->topLevelItem(3)->text(1), Path("tree/sub/"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. "
                                    "Skipped:\r" +
                                        Path("readme.txt") + "\r" + Path("d.mp3"));
}

INSTANTIATE_TEST_SUITE_P(FileList, RouteTable,
                         ::testing::Values(RouteRow{"CommandLine", Route::CommandLine},
                                           RouteRow{"Drop", Route::Drop},
                                           RouteRow{"AddDialog", Route::AddDialog}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opened with songs and a file that is no song ("Open With" over a selection): the window comes first,
// holding the songs, and the real notice over it belongs to it and leaves it usable.
TEST_F(FileListTest, StartWithANonSongShowsTheWindowFirstAndTellsOverIt)
{
    quenbrook::NoticeHook() = quenbrook::ShowNoticeBox;
    TMainForm& window = Create({Path("a.mid"), Path("readme.txt"), Path("B.MID"), Path("c.midi")});
    EXPECT_TRUE(window.findChildren<QMessageBox*>().isEmpty()) << "a box before the window";
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(), (QStringList{"a.mid", "B.MID", "c.midi"}));
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox& box = *boxes[0];
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box.text(), "Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. Skipped:\n" +
                              Path("readme.txt"));
    // The songs it took stay in sight beside it.
    const QTreeWidgetItem* last = window.lstFilesToConvert->topLevelItem(2);
    const QRect row = window.lstFilesToConvert->visualItemRect(last);
    const QRect rowOnScreen(window.lstFilesToConvert->viewport()->mapToGlobal(row.topLeft()), row.size());
    EXPECT_FALSE(box.frameGeometry().intersects(rowOnScreen));
    // A later offer with a skipped name replaces the notice still open rather than piling up a second.
    window.WMDropFiles({Path("d.mp3")});
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QMessageBox*> after = window.findChildren<QMessageBox*>();
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(after[0]->text().endsWith(Path("d.mp3")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

TEST_F(FileListTest, AddDialogKeepsTheMidEntryAndStartsWithEverySong)
{
    TMainForm& window = Create();
    EXPECT_EQ(window.OpenDialog.Filter, "MIDI Files (*.mid)|*.mid|MIDI Songs (*.mid, *.midi, *.kar, *.rmi)|"
                                        "*.mid;*.midi;*.kar;*.rmi");
    EXPECT_EQ(window.OpenDialog.FilterIndex, 2);
    QFileDialog dialog;
    quenbrook::ConfigureFileDialog(dialog, window.OpenDialog);
    EXPECT_EQ(dialog.nameFilters().size(), 2);
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith("MIDI Songs"))
        << dialog.selectedNameFilter().toStdString();
}

// The real dialog, driven by mouse: a folder and a file selected together, then Open.
TEST_F(FileListTest, AddDialogTakesASelectedFolderWithItsSongsAndAFile)
{
    QDir(files.path()).mkpath("tree/sub");
    Write("tree/one.KAR", 1);
    Write("tree/sub/two.Midi", 2);
    Write("tree/notes.txt", 3);
    TMainForm& window = Create();
    window.OpenDialog.InitialDir = files.path();
    quenbrook::OpenDialogHook() = quenbrook::ShowOpenDialog;
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const FileDialogDriver user(*dialog);
        user.Select({"c.midi", "tree"});
        user.ClickOpen();
        driven = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    window.btnAddFiles->click();
    EXPECT_TRUE(driven);
    EXPECT_EQ(Names(), (QStringList{"one.KAR", "two.Midi", "c.midi"}));
    EXPECT_TRUE(messageBoxes.empty());
}

TEST_F(FileListTest, ManySkippedFilesAreCountedAfterTheFirstFifteen)
{
    QStringList offered;
    for (int i = 0; i < 20; ++i)
        offered << Path(QStringLiteral("x%1.txt").arg(i));
    CreateShown(offered);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_TRUE(messageBoxes[0].text.endsWith(Path("x14.txt") + "\rand 5 more"))
        << messageBoxes[0].text.toStdString();
}

// The folder walk the converter makes too (SongFolderCases.h), a song named after the folder, by every
// route: every song that can be read is listed, in the walk's order, and whatever cannot be read is named
// in one message.
class FolderWalkTable : public ::testing::TestWithParam<songfolder::Case>, public MainFormFixture
{
};

TEST_P(FolderWalkTable, TakesEveryReadableSongAndNamesTheRestInOneMessage)
{
    const songfolder::Case& row = GetParam();
    if (row.needsPermissions && !songfolder::PermissionsEnforced())
        GTEST_SKIP() << "mode bits do not stop this user (root)";
    const songfolder::Tree tree(row);
    const QString walked = QString::fromStdString(tree.Walked());
    const QString after = QString::fromStdString(tree.Base()) + "/after.mid";
    QFile(after).open(QIODevice::WriteOnly);
    QStringList expected;
    for (const std::string& song : row.songs)
        expected << walked + "/" + QString::fromStdString(song);
    expected << after;

    for (const Route route : {Route::CommandLine, Route::Drop, Route::AddDialog}) {
        SCOPED_TRACE(route == Route::CommandLine ? "command line" : route == Route::Drop ? "drop" : "Add");
        messageBoxes.clear();
        TMainForm* window = nullptr;
        if (route == Route::CommandLine) {
            window = &CreateShown({walked, after});
        } else if (route == Route::Drop) {
            window = &Create();
            window->WMDropFiles({walked, after});
        } else {
            window = &Create();
            openDialogAnswer = QStringList{walked, after};
            window->btnAddFiles->click();
        }

        QStringList listed;
        for (int i = 0; i < window->lstFilesToConvert->topLevelItemCount(); ++i)
            listed << quenbrook::GetItemFullPath(window->lstFilesToConvert->topLevelItem(i));
        EXPECT_EQ(listed, expected);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        if (row.skipped.empty()) {
            EXPECT_TRUE(messageBoxes.empty());
            continue;
        }
        ASSERT_EQ(messageBoxes.size(), 1u);
        const QStringList lines = messageBoxes[0].text.split('\r');
        ASSERT_EQ(lines.size(), qsizetype(row.skipped.size() + 1)) << messageBoxes[0].text.toStdString();
        EXPECT_EQ(lines[0], "Not everything could be added. Skipped:");
        for (std::size_t i = 0; i < row.skipped.size(); ++i) {
            const auto& [path, skip] = row.skipped[i];
            const QString line = lines[qsizetype(i + 1)];
            EXPECT_TRUE(
                line.startsWith((path.empty() ? walked : walked + "/" + QString::fromStdString(path)) + ": "))
                << line.toStdString();
            if (skip == songfolder::Skip::Folder) {
                EXPECT_TRUE(line.endsWith(": Folder access denied")) << line.toStdString();
            } else if (skip == songfolder::Skip::NotAFile) {
                EXPECT_TRUE(line.endsWith(": File access denied")) << line.toStdString();
            } else {
                EXPECT_GT(line.size(), lines[qsizetype(i + 1)].indexOf(": ") + 2) << "no reason given";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FileList, FolderWalkTable, ::testing::ValuesIn(songfolder::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
