// The program among the desktop's other programs: which program plays a song, what happens when nothing
// can open a folder or a page, the default answer of a question, and what assistive technology sees.

#include "MainFormFixture.h"

#include "ImageButton.h"
#include "MessageBox.h"
#include "ShellOpen.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using quenbrook::TMainForm;
using quenbrook::TShellHandler;

namespace {

const TShellHandler Ours{"com.kestrava.quenbrook.desktop", "quenbrook"};
const TShellHandler OursFromABuild{"quenbrook-dev.desktop", "/home/someone/build/bin/quenbrook"};
const TShellHandler Timidity{"timidity.desktop", "timidity"};
const TShellHandler Vlc{"vlc.desktop", "/usr/bin/vlc"};

class DesktopTest : public ::testing::Test, public MainFormFixture
{
  protected:
    DesktopTest()
    {
        // The real choice of program, with the desktop's list and the start of a program scripted.
        quenbrook::ShellExecuteHook() = quenbrook::OpenWithDesktop;
        quenbrook::ShellHandlersHook() = [this](const QString& target) {
            asked << target;
            return handlers;
        };
        quenbrook::ShellLaunchHook() = [this](const TShellHandler& handler, const QString& target) {
            launched.push_back({handler, target});
            return true;
        };
        const QString song = folder.filePath("song.mid");
        QFile file(song);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("MThd");
    }
    ~DesktopTest() override
    {
        // The page a first run opens at its end goes through the scripted desktop too.
        form.reset();
        quenbrook::ShellHandlersHook() = [](const QString&) {
            ADD_FAILURE() << "desktop handlers asked after the test";
            return QList<TShellHandler>{};
        };
        quenbrook::ShellLaunchHook() = [](const TShellHandler&, const QString&) {
            ADD_FAILURE() << "program started after the test";
            return false;
        };
    }

    TMainForm& WithSongSelected()
    {
        TMainForm& window = Create({folder.filePath("song.mid")});
        window.lstFilesToConvert->topLevelItem(0)->setSelected(true);
        return window;
    }

    QTemporaryDir folder;
    QList<TShellHandler> handlers;
    QStringList asked;
    std::vector<std::pair<TShellHandler, QString>> launched;
};

struct PlayRow
{
    const char* name;
    QList<TShellHandler> handlers; // the desktop's default first
    std::optional<TShellHandler> started;
};

void PrintTo(const PlayRow& row, std::ostream* os)
{
    *os << row.name;
}

class PlayTable : public DesktopTest, public ::testing::WithParamInterface<PlayRow>
{
};

TEST_P(PlayTable, PlayNeverStartsThisProgram)
{
    handlers = GetParam().handlers;
    TMainForm& window = WithSongSelected();
    window.mniPlay->trigger();
    EXPECT_EQ(asked, QStringList{folder.filePath("song.mid")});
    if (GetParam().started) {
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0].first, *GetParam().started);
        EXPECT_EQ(launched[0].second, folder.filePath("song.mid"));
        EXPECT_TRUE(errors.isEmpty());
    } else {
        EXPECT_TRUE(launched.empty());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("cannot be played: the desktop has no program for MIDI files"))
            << errors[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, PlayTable,
                         ::testing::Values(PlayRow{"OursIsDefault", {Ours, Timidity, Vlc}, Timidity},
                                           PlayRow{"OtherIsDefault", {Vlc, Ours, Timidity}, Vlc},
                                           PlayRow{"OursFromABuildFolder", {OursFromABuild, Vlc}, Vlc},
                                           PlayRow{"OnlyOurs", {Ours}, std::nullopt},
                                           PlayRow{"None", {}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopTest, FolderAndWebPagesWithoutAProgramSaySo)
{
    TMainForm& window = WithSongSelected();
    window.mniOpenFolder->trigger();
    window.btnWebSite->click();
    quenbrook::RunHandler([&] { window.imgGetProfessionalVersionClick(); });
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].startsWith("The folder ")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("The web page http")) << errors[1].toStdString();
    EXPECT_TRUE(errors[1].contains("no web browser")) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].startsWith("The web page http")) << errors[2].toStdString();

    handlers = {Vlc};
    window.btnWebSite->click();
    EXPECT_EQ(errors.size(), 3);
    EXPECT_EQ(launched.size(), 1u);
}

// Enter answers a question with Yes, whatever the style would prefer.
TEST_F(DesktopTest, QuestionsDefaultToYes)
{
    const auto box = quenbrook::NewMessageBox(
        "Would you like to?", "Quenbrook",
        quenbrook::MessageBoxFlags(quenbrook::mtInformation, quenbrook::mbYes | quenbrook::mbNo), QString(),
        nullptr);
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::Yes));
}

int FocusedCount(QAccessibleInterface* node, QStringList& names)
{
    if (node == nullptr)
        return 0;
    int count = 0;
    if (node->state().focused) {
        ++count;
        names << node->text(QAccessible::Name);
    }
    for (int i = 0; i < node->childCount(); ++i)
        count += FocusedCount(node->child(i), names);
    return count;
}

TEST_F(DesktopTest, AccessibleWindowWithOneFocusedObject)
{
    TMainForm& window = Create({folder.filePath("song.mid")});
    window.show();
    QApplication::setActiveWindow(&window);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);

    window.lstFilesToConvert->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.lstFilesToConvert, Qt::Key_Home);
    ASSERT_TRUE(window.lstFilesToConvert->currentIndex().isValid());
    window.btnAddFiles->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList names;
    EXPECT_EQ(FocusedCount(root, names), 1) << names.join(", ").toStdString();
    EXPECT_EQ(names.value(0), "Add...");

    // Back on the list, the keyboard goes on from the row it was on.
    window.lstFilesToConvert->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.lstFilesToConvert->currentIndex().row(), 0);
}

} // namespace
