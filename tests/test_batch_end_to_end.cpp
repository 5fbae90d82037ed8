// The Convert command with the main window's own engine: real songs become MP3 files beside them, or files
// of the format chosen in Settings.

#include "MainFormFixture.h"
#include "Mp3Decode.h"
#include "TempDir.h"

#include "ErrorBox.h"
#include "FileListItem.h"
#include "ProgressForm.h"
#include "SndfileDecodeSession.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The fixture supplies Create, Settings and the recorded errors and messageBoxes used below.
class BatchEndToEnd : public ::testing::Test, public MainFormFixture
{
};

TEST_F(BatchEndToEnd, ThreeSongsBesideTheirSourcesWithATakenName)
{
    TempDir folder;
    QStringList paths;
    for (const char* name : {"a.mid", "b.mid", "c.mid"}) {
        // The songs are copied into a fresh folder because the MP3s are written beside them.
        std::filesystem::copy_file(std::string(QUENBROOK_TEST_DATA) + "/three/" + name, folder / name);
        paths << QString::fromStdString(folder / name);
    }
    const std::string oldMp3 = "an MP3 from an earlier run";
    // The taken a.mp3 forces a.mid onto a(2).mp3, and its bytes are compared afterwards to show it
    // was left alone.
    std::ofstream(folder / "a.mp3", std::ios::binary) << oldMp3;

    quenbrook::TMainForm& window = Create();
    window.WMDropFiles(paths);
    // Each dropped path gives one top-level row.
    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 3);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the batch hangs, the watchdog records a failure and presses Cancel on the progress
    // window, if one is open, so the test can still end.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the batch did not end";
        if (quenbrook::ProgressForm)
            quenbrook::ProgressForm->btnCancel->click();
    });
    // Five minutes (300000 ms) for three real conversions.
    watchdog.start(300000);
    // The checks below expect the batch and its closing message to be over once RunHandler
    // returns.
    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Contents(folder / "a.mp3"), oldMp3);
    for (const char* name : {"a(2).mp3", "b.mp3", "c.mp3"}) {
        SCOPED_TRACE(name);
        // More than half a second of decoded sound shows that each file holds the song and is not
        // an empty shell.
        EXPECT_GT(Seconds(DecodeMp3(folder / name)), 0.5);
    }
    // Only the one taken name is skipped, so no a(3).mp3 appears.
    EXPECT_FALSE(std::filesystem::exists(folder / "a(3).mp3"));
    // Converted songs leave the list, so with all three done it is empty.
    EXPECT_EQ(window.lstFilesToConvert->topLevelItemCount(), 0);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "The conversion is finished.");
}

// Seconds of sound in an Ogg Vorbis (or any file libsndfile reads) and its sample rate.
std::pair<double, int> DecodedLength(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    // The descriptor is closed straight after the session is built; the reading below goes through
    // the session alone.
    quenbrook::SndfileDecodeSession session(fd, path);
    close(fd);
    std::size_t samples = 0;
    // Decode is called with 65536 until it returns true; count covers all channels, so 88200
    // stereo samples at 44100 Hz make one second.
    while (!session.Decode(1 << 16, [&](const float*, std::size_t count, int) { samples += count; })) {
    }
    return {static_cast<double>(samples) / session.Channels() / session.SampleRate(), session.SampleRate()};
}

// Another format chosen in Settings: the names take its extension, numbered like MP3s, and the files are that
// format.
TEST_F(BatchEndToEnd, OggVorbisChosenInSettingsNamesAndWritesOggFiles)
{
    TempDir folder;
    QStringList paths;
    for (const char* name : {"a.mid", "b.mid"}) {
        std::filesystem::copy_file(std::string(QUENBROOK_TEST_DATA) + "/three/" + name, folder / name);
        paths << QString::fromStdString(folder / name);
    }
    const std::string oldOgg = "an Ogg from an earlier run";
    std::ofstream(folder / "a.ogg", std::ios::binary) << oldOgg;
    // The format and quality are stored before Create, so the window's engine starts with them, as
    // the next two checks confirm.
    Settings().setValue("Output/Format", QStringLiteral("ogg"));
    Settings().setValue("Ogg/Quality", 2);

    quenbrook::TMainForm& window = Create();
    ASSERT_EQ(window.Engine().Settings().output.format, quenbrook::OutputFormat::Ogg);
    EXPECT_EQ(window.Engine().Settings().output.vorbisQuality, 2);
    window.WMDropFiles(paths);
    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Contents(folder / "a.ogg"), oldOgg);
    for (const char* name : {"a(2).ogg", "b.ogg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(folder / name));
        // Every Ogg page begins with the four bytes OggS.
        EXPECT_EQ(Contents(folder / name).substr(0, 4), "OggS");
        const auto [seconds, rate] = DecodedLength(folder / name);
        EXPECT_GT(seconds, 0.5);
        EXPECT_EQ(rate, 44100);
    }
    // With Ogg chosen, no MP3 is written under any of the names an MP3 would take.
    for (const char* name : {"a.mp3", "a(2).mp3", "b.mp3"})
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(window.lstFilesToConvert->topLevelItemCount(), 0);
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
    // The sources change after they are listed, so both failures come from the conversion itself
    // and not from adding.
    std::filesystem::remove(folder / "a.mid");
    std::ofstream(folder / "b.mid") << "no longer a song";

    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    // Only the failed rows stay, a then b in list order; c left the list once it was converted.
    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(quenbrook::ItemImageIndex(window.lstFilesToConvert->topLevelItem(row)), 2);
    // Each says why, in the engine's words and without its own name again.
    EXPECT_EQ(quenbrook::ItemFailure(window.lstFilesToConvert->topLevelItem(1)), "not a MIDI file");
    const QString gone = quenbrook::ItemFailure(window.lstFilesToConvert->topLevelItem(0));
    // The removed file's reason carries the system's own text for a missing file.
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
    // Other is chosen with a path under the test folder that was never made.
    window.rbOtherFolder->setChecked(true);
    const QString missing = QString::fromStdString(folder / "not-there");
    window.edOutputFolder->setText(missing);

    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 1);
    const QTreeWidgetItem* item = window.lstFilesToConvert->topLevelItem(0);
    EXPECT_EQ(quenbrook::ItemImageIndex(item), 2);
    // The reason names the folder exactly as it was typed into the edit box.
    const QString reason = "the output folder " + missing + " does not exist";
    EXPECT_EQ(quenbrook::ItemFailure(item), reason);
    // The tooltip is the source path, a line break, then the same reason.
    EXPECT_EQ(item->toolTip(0), QString::fromStdString(folder / "a.mid") + "\n" + reason);
    EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].text, "The conversion is finished. Some files were not converted.");
}

} // namespace
