// The pictures of docs/: the Settings dialog, the Add dialog with a folder and songs selected, and the
// completion message with its details. Skipped unless
// QUENBROOK_SCREENSHOT_DIR names the folder to write them to; scripts/screenshots runs it under Xvfb at
// scale 1 and 2.

#include "MainFormFixture.h"

#include "BatchDetails.h"
#include "EllipsisLabel.h"
#include "FileDialogDriver.h"
#include "FilesAndFoldersDialog.h"
#include "MessageBox.h"
#include "ProgressForm.h"
#include "SettingsForm.h"
#include "SongMessages.h"
#include "Translations.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

class Screenshots : public ::testing::Test, public MainFormFixture
{
  protected:
    void SetUp() override
    {
        const char* folder = std::getenv("QUENBROOK_SCREENSHOT_DIR");
        if (folder == nullptr)
            GTEST_SKIP() << "QUENBROOK_SCREENSHOT_DIR is not set";
        target = QString::fromLocal8Bit(folder);
        scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    }

    void Save(QWidget& window, const QString& name)
    {
        window.show();
        window.activateWindow();
        WaitExposed(window);
        QTest::qWait(300);
        const QString path = QStringLiteral("%1/%2@%3x.png").arg(target, name, scale);
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }

    // A window that must not run (the progress window would start its batch): drawn as it would be shown.
    void SaveUnshown(QWidget& window, const QString& name)
    {
        window.ensurePolished();
        const QString path = QStringLiteral("%1/%2@%3x.png").arg(target, name, scale);
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }

    void WaitExposed(QWidget& window) { EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)); }

    QString target;
    QString scale;
};

TEST_F(Screenshots, SettingsDialog)
{
    quenbrook::TMainForm& window = Create();
    quenbrook::TUserSettings settings = window.Settings();
    settings.SoundFont = QStringLiteral(QUENBROOK_SMALL_SOUNDFONT);
    quenbrook::TSettingsForm form(nullptr, settings, window.GetAppPath());
    Save(form, "settings-dialog");
    // Another format's own choices, in the same place.
    settings.Format = quenbrook::OutputFormat::Flac;
    quenbrook::TSettingsForm flac(nullptr, settings, window.GetAppPath());
    Save(flac, "settings-dialog-flac");
}

TEST_F(Screenshots, AddDialog)
{
    quenbrook::TMainForm& window = Create();
    QTemporaryDir home;
    const QDir songs(home.filePath("Songs"));
    songs.mkpath("Soundtracks");
    songs.mkpath("Karaoke");
    for (const char* name : {"Canon in D.mid", "Gymnopedie No1.MID", "Maple Leaf Rag.midi", "Blue Moon.kar",
                             "Greensleeves.rmi", "notes.txt"})
        QFile(songs.filePath(name)).open(QIODevice::WriteOnly);
    quenbrook::TFilesAndFoldersDialog dialog;
    quenbrook::ConfigureFileDialog(dialog, window.OpenDialog);
    dialog.setDirectory(songs.path());
    dialog.resize(640, 400);
    dialog.show();
    FileDialogDriver(dialog).Select({"Soundtracks", "Canon in D.mid", "Maple Leaf Rag.midi"});
    Save(dialog, "add-dialog");
}

TEST_F(Screenshots, CompletionDetails)
{
    Create();
    const QString details = quenbrook::BatchDetails(
        {{"/home/ada/Songs/broken.mid", "the file is not a MIDI file (no MThd header)"},
         {"/home/ada/Songs/Live/encore.kar", "the output folder /media/usb/MP3 does not exist"}},
        {{"/home/ada/Songs/waltz.mid", {"track 3 is cut short; the song ends where its data ends"}}});
    const auto box = quenbrook::NewMessageBox(
        "The conversion is finished. Some files were not converted.", "Quenbrook",
        quenbrook::MessageBoxFlags(quenbrook::mtInformation, quenbrook::mbOK), details, nullptr);
    box->show();
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    }
    Save(*box, "completion-details");
}

// Started with songs and a file that is no song, as "Open With" over a selection gives them: the window with
// its songs, and the notice over it. The screen is grabbed, as the notice is a window of its own.
TEST_F(Screenshots, StartWithANonSong)
{
    quenbrook::NoticeHook() = quenbrook::ShowNoticeBox;
    Settings().setValue("UseCount", 1); // not the first launch, whose offer would come first
    QTemporaryDir songs;
    QStringList paths;
    for (const char* name : {"Canon in D.mid", "Gymnopedie No1.mid", "Maple Leaf Rag.mid"}) {
        QFile song(songs.filePath(name));
        song.open(QIODevice::WriteOnly);
        song.write(QByteArray(2048, 'x'));
        paths << song.fileName();
    }
    paths.insert(1, QStringLiteral("/home/ada/Downloads/notes.txt"));
    quenbrook::TMainForm& window = Create(paths);
    window.edOutputFolder->setText(QStringLiteral("/home/ada/Music/"));
    window.show();
    window.activateWindow();
    WaitExposed(window);
    QTest::qWait(300);
    auto* notice = window.findChild<QMessageBox*>();
    ASSERT_NE(notice, nullptr);
    WaitExposed(*notice);
    QTest::qWait(300);
    const QRect area = window.frameGeometry().united(notice->frameGeometry()).adjusted(-8, -8, 8, 8);
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = QStringLiteral("%1/start-up-notice@%2x.png").arg(target, scale);
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

// The main, progress and completion windows in the language of the locale the test runs in
// (scripts/screenshots runs it in German and Japanese): main-window-de@1x.png and so on.
TEST_F(Screenshots, WindowsInTheUsersLanguage)
{
    const QString language = QLocale().name().left(2);
    if (language == "en" || language == "C")
        GTEST_SKIP() << "for the translated windows; run with LANG set";
    quenbrook::InstallTranslators(*QCoreApplication::instance(), QStringLiteral("quenbrook"));
    QTemporaryDir songs;
    QStringList paths;
    for (const char* name : {"Canon in D.mid", "Gymnopedie No1.mid", "Maple Leaf Rag.mid"}) {
        QFile song(songs.filePath(name));
        song.open(QIODevice::WriteOnly);
        song.write(QByteArray(2048, 'x'));
        paths << song.fileName();
    }
    quenbrook::TMainForm& window = Create(paths);
    window.edOutputFolder->setText(QStringLiteral("/home/ada/Music/"));
    Save(window, "main-window-" + language);

    quenbrook::TProgressForm progress(window);
    progress.lblCurFile->setText(QStringLiteral("Gymnopedie No1.mid") +
                                 quenbrook::TProgressForm::tr(" (%1 of %n):", nullptr, 3).arg(2));
    progress.pbCurFile->setValue(40);
    progress.lblCurFilePercentage->setText(QStringLiteral("40%"));
    progress.lblCurFilePercentage->adjustSize();
    progress.lblCurFilePercentage->move(377 - progress.lblCurFilePercentage->width(), 8);
    progress.pbOverall->setRange(0, 100);
    progress.pbOverall->setValue(47);
    progress.lblOverallPercentage->setText(QStringLiteral("47%"));
    progress.lblOverallPercentage->adjustSize();
    progress.lblOverallPercentage->move(377 - progress.lblOverallPercentage->width(), 55);
    SaveUnshown(progress, "progress-window-" + language);

    // The engine's own messages, worded as the window words them.
    const auto person = [](const char* english) {
        return QString::fromStdString(quenbrook::SongMessageForPerson(english));
    };
    const QString details =
        quenbrook::BatchDetails({{"/home/ada/Songs/broken.mid", person("not a MIDI file")},
                                 {"/home/ada/Songs/empty.mid", person("the file is empty")}},
                                {});
    const auto box = quenbrook::NewMessageBox(
        quenbrook::JoinSentences(
            QCoreApplication::translate("quenbrook::TMainForm", "The conversion is finished."),
            QCoreApplication::translate("quenbrook::TMainForm", "Some files were not converted.")),
        QStringLiteral("Quenbrook"), quenbrook::MessageBoxFlags(quenbrook::mtInformation, quenbrook::mbOK),
        details, &window);
    box->show();
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    }
    Save(*box, "completion-" + language);
}

} // namespace
