// The Convert command with the main window's own engine: real songs become MP3 files beside them.

#include "MainFormFixture.h"
#include "Mp3Decode.h"
#include "TempDir.h"

#include "ErrorBox.h"
#include "FileListItem.h"
#include "ProgressForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class BatchEndToEnd : public ::testing::Test, public MainFormFixture
{
};

TEST_F(BatchEndToEnd, ThreeSongsBesideTheirSourcesWithATakenName)
{
    TempDir folder;
    QStringList paths;
    for (const char* name : {"a.mid", "b.mid", "c.mid"}) {
        std::filesystem::copy_file(std::string(QUENBROOK_TEST_DATA) + "/three/" + name, folder / name);
        paths << QString::fromStdString(folder / name);
    }
    const std::string oldMp3 = "an MP3 from an earlier run";
    std::ofstream(folder / "a.mp3", std::ios::binary) << oldMp3;

    quenbrook::TMainForm& window = Create();
    window.WMDropFiles(paths);
    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 3);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the batch did not end";
        if (quenbrook::ProgressForm)
            quenbrook::ProgressForm->btnCancel->click();
    });
    watchdog.start(300000);
    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Contents(folder / "a.mp3"), oldMp3);
    for (const char* name : {"a(2).mp3", "b.mp3", "c.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(Seconds(DecodeMp3(folder / name)), 0.5);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "a(3).mp3"));
    EXPECT_EQ(window.lstFilesToConvert->topLevelItemCount(), 0);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "The conversion is finished.");
}

// A song deleted or replaced after it was listed fails alone: marked on the list, the rest converted.
TEST_F(BatchEndToEnd, SourcesGoneOrReplacedSinceAddingFailAlone)
{
    TempDir folder;
    QStringList paths;
    for (const char* name : {"a.mid", "b.mid", "c.mid"}) {
        std::filesystem::copy_file(std::string(QUENBROOK_TEST_DATA) + "/three/" + name, folder / name);
        paths << QString::fromStdString(folder / name);
    }
    quenbrook::TMainForm& window = Create();
    window.WMDropFiles(paths);
    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 3);
    std::filesystem::remove(folder / "a.mid");
    std::ofstream(folder / "b.mid") << "no longer a song";

    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(quenbrook::ItemImageIndex(window.lstFilesToConvert->topLevelItem(row)), 2);
    // Each says why, in the engine's words and without its own name again.
    EXPECT_EQ(quenbrook::ItemFailure(window.lstFilesToConvert->topLevelItem(1)), "not a MIDI file");
    const QString gone = quenbrook::ItemFailure(window.lstFilesToConvert->topLevelItem(0));
    EXPECT_TRUE(gone.contains("No such file or directory")) << gone.toStdString();
    EXPECT_FALSE(gone.contains("a.mid")) << gone.toStdString();
    EXPECT_FALSE(std::filesystem::exists(folder / "a.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b.mp3"));
    EXPECT_GT(Seconds(DecodeMp3(folder / "c.mp3")), 0.5);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "The conversion is finished. Some files were not converted.");
}

// "Other:" names a folder that is not there: the file fails, says so, and no folder is made.
TEST_F(BatchEndToEnd, MissingOutputFolderIsNamedAsTheReason)
{
    TempDir folder;
    std::filesystem::copy_file(std::string(QUENBROOK_TEST_DATA) + "/three/a.mid", folder / "a.mid");
    quenbrook::TMainForm& window = Create();
    window.WMDropFiles({QString::fromStdString(folder / "a.mid")});
    window.rbOtherFolder->setChecked(true);
    const QString missing = QString::fromStdString(folder / "not-there");
    window.edOutputFolder->setText(missing);

    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 1);
    const QTreeWidgetItem* item = window.lstFilesToConvert->topLevelItem(0);
    EXPECT_EQ(quenbrook::ItemImageIndex(item), 2);
    const QString reason = "the output folder " + missing + " does not exist";
    EXPECT_EQ(quenbrook::ItemFailure(item), reason);
    EXPECT_EQ(item->toolTip(0), QString::fromStdString(folder / "a.mid") + "\n" + reason);
    EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "The conversion is finished. Some files were not converted.");
}

} // namespace
