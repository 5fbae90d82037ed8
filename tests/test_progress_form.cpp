// The Convert command and its progress window, driven by a scripted engine: the batch over the list, the
// labels and bars, Cancel and Esc, close requests, the completion message and the window's closing.

#include "MainFormFixture.h"
#include "ObservedEngine.h"
#include "ScriptedEngine.h"
#include "TempDir.h"

#include "EllipsisLabel.h"
#include "FileListItem.h"
#include "ImageButton.h"
#include "LoopPoints.h"
#include "ProgressForm.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

using quenbrook::ProgressForm;
using quenbrook::TMainForm;
using quenbrook::TProgressForm;

namespace {

const QString Finished = QStringLiteral("The conversion is finished.");
const QString FinishedWithFailures =
    QStringLiteral("The conversion is finished. Some files were not converted.");

// The scripted engine with a batch in mind: it knows which file it is converting, can fail chosen files,
// report chosen positions and lengths, and calls the test back at each of its operations.
class BatchEngine : public ScriptedEngine
{
  public:
    std::set<std::string> failing; // file names whose stream can't open
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> progress; // name -> position, length
    std::map<std::string, std::vector<std::string>> warningsOf;            // name -> what the engine says
    std::function<void(const std::string& call)> hook;
    std::string current;
    std::vector<std::string> opened;

    quenbrook::StreamHandle StreamCreateFile(const std::string& source,
                                             const quenbrook::SongRequest& request = {}) override
    {
        current = source.substr(source.find_last_of('/') + 1);
        opened.push_back(current);
        decoded = 0;
        createFails = failing.count(current) != 0;
        Hook("create");
        return ScriptedEngine::StreamCreateFile(source, request);
    }
    bool ChannelIsActive(quenbrook::StreamHandle stream) override
    {
        Hook("active");
        return ScriptedEngine::ChannelIsActive(stream);
    }
    std::int64_t ChannelGetData(quenbrook::StreamHandle stream, void* buffer, std::int64_t length) override
    {
        const std::int64_t result = ScriptedEngine::ChannelGetData(stream, buffer, length);
        Hook("data");
        return result;
    }
    std::int64_t ChannelGetPosition(quenbrook::StreamHandle stream) override
    {
        const auto scripted = progress.find(current);
        return scripted != progress.end() ? scripted->second.first
                                          : ScriptedEngine::ChannelGetPosition(stream);
    }
    std::int64_t ChannelGetLength(quenbrook::StreamHandle stream) override
    {
        const auto scripted = progress.find(current);
        return scripted != progress.end() ? scripted->second.second
                                          : ScriptedEngine::ChannelGetLength(stream);
    }

    std::vector<std::string> Warnings() const override
    {
        const auto found = warningsOf.find(current);
        return found == warningsOf.end() ? std::vector<std::string>{} : found->second;
    }

  private:
    void Hook(const std::string& call)
    {
        if (hook)
            hook(call);
    }
};

class ProgressFormTest : public ::testing::Test, public MainFormFixture
{
  protected:
    ProgressFormTest()
    {
        Create().SetConversionEngine(&engine);
        engine.blocks = 2;
    }

    QTreeWidget* List() { return form->lstFilesToConvert; }

    // Empty files a.mid, b.mid... dropped on the list in this order.
    void AddFiles(const std::vector<std::string>& names)
    {
        QStringList paths;
        for (const std::string& name : names) {
            std::ofstream(folder / name) << "";
            paths << QString::fromStdString(folder / name);
        }
        form->WMDropFiles(paths);
    }

    QStringList ListedNames()
    {
        QStringList names;
        for (int row = 0; row < List()->topLevelItemCount(); ++row)
            names << List()->topLevelItem(row)->text(0);
        return names;
    }

    int ImageOf(int row) { return quenbrook::ItemImageIndex(List()->topLevelItem(row)); }

    // Runs the Convert command as a click would. Counts the timer ticks that find the batch over, and
    // gives up (failing the test) on a window that never closes rather than hanging.
    void Convert()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the progress window did not close";
            if (ProgressForm)
                ProgressForm->done(0);
        });
        watchdog.start(30000);
        QTimer::singleShot(0, [this] { WatchTicks(); });
        const auto hook = engine.hook;
        engine.hook = [this, hook](const std::string& call) {
            WatchTicks();
            if (hook)
                hook(call);
        };
        quenbrook::RunHandler([this] { form->btnConvertClick(); });
        EXPECT_EQ(ProgressForm, nullptr);
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const MessageBoxCall& call : messageBoxes)
            texts << call.text;
        return texts;
    }

    TempDir folder;
    BatchEngine engine;
    int ticksAfterEnd = 0;

  private:
    void WatchTicks()
    {
        if (watching || ProgressForm == nullptr)
            return;
        watching = true;
        ASSERT_FALSE(ProgressForm->Finished());
        TProgressForm* window = ProgressForm;
        QObject::connect(window->Timer, &QTimer::timeout, window, [this, window] {
            if (window->Finished())
                ++ticksAfterEnd;
        });
    }
    bool watching = false;
};

TEST_F(ProgressFormTest, ThreeFilesThatAllConvert)
{
    AddFiles({"a.mid", "b.mid", "c.mid"});
    QStringList labels;
    QList<int> listSizes;
    engine.hook = [&](const std::string& call) {
        if (call == "create") {
            labels << ProgressForm->lblCurFile->text();
            listSizes << List()->topLevelItemCount();
        }
    };
    Convert();

    EXPECT_EQ(labels, QStringList({"a.mid (1 of 3):", "b.mid (2 of 3):", "c.mid (3 of 3):"}));
    EXPECT_EQ(listSizes, QList<int>({3, 2, 1}));
    EXPECT_EQ(engine.encoder.destination, folder / "c.mp3");
    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_FALSE(form->btnConvert->isEnabled());
    EXPECT_EQ(MessageTexts(), QStringList({Finished}));
    EXPECT_EQ(messageBoxes[0].flags,
              quenbrook::MessageBoxFlag::IconInformation | quenbrook::MessageBoxFlag::Ok);
    // The progress window has gone and nothing is active: the message still belongs to the main window.
    EXPECT_EQ(messageBoxes[0].owner, form.get());
    EXPECT_EQ(ticksAfterEnd, 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ProgressFormTest, AFailingFileStaysMarkedAndTheBatchGoesOn)
{
    AddFiles({"a.mid", "b.mid", "c.mid"});
    engine.failing = {"b.mid"};
    QStringList labels;
    engine.hook = [&](const std::string& call) {
        if (call == "create")
            labels << ProgressForm->lblCurFile->text();
    };
    Convert();

    EXPECT_EQ(labels, QStringList({"a.mid (1 of 3):", "b.mid (2 of 3):", "c.mid (3 of 3):"}));
    ASSERT_EQ(ListedNames(), QStringList({"b.mid"}));
    EXPECT_EQ(ImageOf(0), quenbrook::imgFailed);
    EXPECT_EQ(MessageTexts(), QStringList({FinishedWithFailures}));
}

struct CancelRow
{
    const char* name;
    std::string during;                        // the file being converted when the user cancels
    int atBlock;                               // after this block of its two
    std::function<void(TProgressForm&)> press; // how the user cancels
    QStringList left;                          // what the list holds afterwards
};

void PrintTo(const CancelRow& row, std::ostream* os)
{
    *os << row.name;
}

class CancelTable : public ProgressFormTest, public ::testing::WithParamInterface<CancelRow>
{
};

TEST_P(CancelTable, StopsTheBatchWithoutAMessage)
{
    const CancelRow& row = GetParam();
    AddFiles({"a.mid", "b.mid", "c.mid"});
    engine.hook = [&](const std::string& call) {
        if (call == "data" && engine.current == row.during && engine.decoded == row.atBlock)
            row.press(*ProgressForm);
    };
    Convert();

    EXPECT_EQ(engine.opened.back(), row.during); // nothing opened after the press
    EXPECT_EQ(engine.decoded, row.atBlock);      // nor decoded
    EXPECT_EQ(ListedNames(), row.left);
    for (int item = 0; item < row.left.size(); ++item) {
        SCOPED_TRACE(row.left[item].toStdString());
        const bool stopped = row.left[item] != "c.mid";
        EXPECT_EQ(ImageOf(item), stopped ? quenbrook::imgFailed : quenbrook::imgAudioFile);
        EXPECT_EQ(quenbrook::ItemFailure(List()->topLevelItem(item)),
                  stopped ? "the conversion was cancelled" : "");
    }
    EXPECT_TRUE(messageBoxes.empty());
    EXPECT_EQ(ticksAfterEnd, 1);
}

void ClickCancel(TProgressForm& window)
{
    window.btnCancel->click();
}

void PressEsc(TProgressForm& window)
{
    QTest::keyClick(&window, Qt::Key_Escape);
}

// A Cancel after the block that ended a file's audio leaves that file converted.
INSTANTIATE_TEST_SUITE_P(
    Batch, CancelTable,
    ::testing::Values(CancelRow{"ButtonDuringB", "b.mid", 1, ClickCancel, {"b.mid", "c.mid"}},
                      CancelRow{"EscDuringB", "b.mid", 1, PressEsc, {"b.mid", "c.mid"}},
                      CancelRow{"ButtonAtTheEndOfB", "b.mid", 2, ClickCancel, {"c.mid"}},
                      CancelRow{"ButtonAfterTheLastFile", "c.mid", 2, ClickCancel, {}}));

// A Cancel pressed while a song is being finished (its MP3 ended, measured, encoded again) stops that song,
// the real engine's: it is marked cancelled and leaves no MP3, a song after it is not touched, and no
// message claims the conversion finished.
struct FinishingCancelRow
{
    const char* name;
    quenbrook::LevelPhase phase;    // the user cancels after a pull that left a.mid in this phase
    std::vector<std::string> songs; // the list, a.mid first
};

void PrintTo(const FinishingCancelRow& row, std::ostream* os)
{
    *os << row.name;
}

class FinishingCancelTable : public ProgressFormTest, public ::testing::WithParamInterface<FinishingCancelRow>
{
};

TEST_P(FinishingCancelTable, StopsTheSongBeingFinished)
{
    const FinishingCancelRow& row = GetParam();
    for (const std::string& name : row.songs)
        std::filesystem::copy_file(QUENBROOK_TEST_DATA "/short.mid", folder / name);
    // An encoder that lifts the level over the ceiling, so that the MP3 is measured and encoded again.
    const std::string lifting = folder / "lame";
    std::ofstream(lifting) << "#!/bin/sh\nexec lame --scale 1.4 \"$@\"\n";
    std::filesystem::permissions(lifting, std::filesystem::perms::owner_all);
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.encoderPath = lifting;
    settings.loudnessTarget = -9;
    quenbrook::AudioEngine real;
    real.Start(settings);
    ObservedEngine observed(real);
    form->EngineHost().SetConversionEngine(&observed);
    QStringList paths;
    for (const std::string& name : row.songs)
        paths << QString::fromStdString(folder / name);
    form->WMDropFiles(paths);

    std::vector<std::string> opened;
    bool pressed = false;
    observed.afterPull = [&](const std::string& source, quenbrook::LevelPhase phase) {
        const std::string name = source.substr(source.find_last_of('/') + 1);
        if (opened.empty() || opened.back() != name)
            opened.push_back(name);
        if (!pressed && name == "a.mid" && phase == row.phase) {
            pressed = true;
            ProgressForm->btnCancel->click();
        }
    };
    Convert();

    ASSERT_TRUE(pressed) << "a.mid never reached the phase";
    EXPECT_EQ(opened, std::vector<std::string>{"a.mid"});
    QStringList left;
    for (const std::string& name : row.songs)
        left << QString::fromStdString(name);
    ASSERT_EQ(ListedNames(), left);
    EXPECT_EQ(ImageOf(0), quenbrook::imgFailed);
    EXPECT_EQ(quenbrook::ItemFailure(List()->topLevelItem(0)), "the conversion was cancelled");
    for (int item = 1; item < left.size(); ++item) {
        EXPECT_EQ(ImageOf(item), quenbrook::imgAudioFile);
        EXPECT_EQ(quenbrook::ItemFailure(List()->topLevelItem(item)), "");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "a.mp3"));
    EXPECT_TRUE(messageBoxes.empty()) << MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    RealEngine, FinishingCancelTable,
    ::testing::Values(
        FinishingCancelRow{"EndingTheEncoderOfTheLastSong", quenbrook::LevelPhase::EndingEncoder, {"a.mid"}},
        FinishingCancelRow{"MeasuringWithASongAfterIt", quenbrook::LevelPhase::Measuring, {"a.mid", "b.mid"}},
        FinishingCancelRow{"EncodingAgainTheLastSong", quenbrook::LevelPhase::EncodingAgain, {"a.mid"}},
        FinishingCancelRow{
            "EncodingAgainWithASongAfterIt", quenbrook::LevelPhase::EncodingAgain, {"a.mid", "b.mid"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressFormTest, EmptyListFinishesAtOnce)
{
    Convert();
    EXPECT_TRUE(engine.opened.empty());
    EXPECT_EQ(MessageTexts(), QStringList({Finished}));
    EXPECT_EQ(ticksAfterEnd, 1);
}

TEST_F(ProgressFormTest, CloseRequestDuringTheBatchIsDropped)
{
    AddFiles({"a.mid", "b.mid", "c.mid"});
    bool closed = true;
    engine.hook = [&](const std::string& call) {
        if (call == "data" && engine.current == "b.mid" && engine.decoded == 1) {
            closed = ProgressForm->close();
            EXPECT_TRUE(ProgressForm->isVisible());
        }
    };
    Convert();

    EXPECT_FALSE(closed);
    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_EQ(MessageTexts(), QStringList({Finished}));
}

TEST_F(ProgressFormTest, AnErrorInTheBatchIsShownAndTheWindowStillCloses)
{
    AddFiles({"a.mid", "b.mid"});
    engine.hook = [&](const std::string& call) {
        if (call == "data")
            throw std::runtime_error("Out of disk space");
    };
    Convert();

    EXPECT_EQ(errors, QStringList({"Out of disk space."}));
    EXPECT_EQ(engine.freed, 1);
    EXPECT_EQ(ListedNames(), QStringList({"a.mid", "b.mid"}));
    EXPECT_EQ(MessageTexts(), QStringList({FinishedWithFailures}));
}

TEST_F(ProgressFormTest, ActivationsAfterTheFirstStartNothing)
{
    TProgressForm window(*form);
    ProgressForm = &window;
    window.FormActivate(); // the empty list: the batch is over at once
    EXPECT_TRUE(window.Finished());

    AddFiles({"a.mid"});
    window.FormActivate();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    ProgressForm = nullptr;

    EXPECT_TRUE(engine.opened.empty());
    EXPECT_EQ(ListedNames(), QStringList({"a.mid"}));
}

TEST_F(ProgressFormTest, WindowLayout)
{
    TProgressForm window(*form);
    EXPECT_EQ(window.size(), QSize(385, 135));
    EXPECT_EQ(window.windowTitle(), "Converting");
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(
        bool(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    EXPECT_EQ(window.parentWidget(), form.get());
    EXPECT_EQ(window.Timer->interval(), 100);
    EXPECT_TRUE(window.Timer->isActive());
    EXPECT_FALSE(window.Cancel);
    EXPECT_FALSE(window.Finished());

    const std::vector<std::pair<QWidget*, QRect>> places = {
        {window.lblCurFile, {8, 8, 337, 13}},  {window.pbCurFile, {8, 27, 369, 16}},
        {window.lblOverall, {8, 55, 83, 13}},  {window.pbOverall, {8, 74, 369, 16}},
        {window.btnCancel, {296, 99, 81, 25}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    EXPECT_EQ(window.lblOverall->text(), "Overall progress:");
    EXPECT_EQ(window.btnCancel->text(), "Cancel");
    EXPECT_EQ(window.pbCurFile->maximum(), 100);
    for (QLabel* percentage : {window.lblCurFilePercentage, window.lblOverallPercentage}) {
        EXPECT_EQ(percentage->text(), "0%");
        EXPECT_EQ(percentage->x() + percentage->width(), 377);
    }
    for (QWidget* child : window.findChildren<QWidget*>())
        EXPECT_EQ(bool(child->focusPolicy() & Qt::TabFocus), child == window.btnCancel)
            << child->metaObject()->className();

    window.show();
    EXPECT_EQ(window.focusWidget(), window.btnCancel);
    EXPECT_TRUE(window.btnCancel->isDefault());
}

// A long name gives way in its middle, so its start, its extension and the counter stay in sight.
TEST_F(ProgressFormTest, LongNamesAreCutInTheMiddleAndTheCounterStays)
{
    const std::string name = std::string(60, 'x') + std::string(60, 'y') + ".mid";
    AddFiles({"a.mid", name});
    QStringList whole, shown;
    engine.hook = [&](const std::string& call) {
        if (call == "create") {
            whole << ProgressForm->lblCurFile->text();
            shown << ProgressForm->lblCurFile->DisplayedText();
        }
    };
    Convert();

    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "a.mid (1 of 2):");
    EXPECT_EQ(whole[1], QString::fromStdString(name) + " (2 of 2):");
    EXPECT_TRUE(shown[1].startsWith("xxx") && shown[1].endsWith("yy.mid (2 of 2):") &&
                shown[1].contains(QChar(0x2026)))
        << shown[1].toStdString();
    EXPECT_LE(QFontMetrics(form->font()).horizontalAdvance(shown[1]), 337);
}

struct ReasonRow
{
    const char* name;
    std::string engineError;                              // what the engine's LastError tells
    bool missingOutputFolder;                             // "Other:" with a folder that is not there
    std::function<QString(const QString& folder)> reason; // the reason the failed item shows
};

void PrintTo(const ReasonRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReasonTable : public ProgressFormTest, public ::testing::WithParamInterface<ReasonRow>
{
};

// A failed item says why in its tooltip, under its path, and in its accessible description; the
// completion message stays as it was.
TEST_P(ReasonTable, FailedItemTellsWhy)
{
    const ReasonRow& row = GetParam();
    AddFiles({"a.mid", "b.mid"});
    engine.failing = {"b.mid"};
    engine.lastError = row.engineError;
    const QString missing = QString::fromStdString(folder / "gone");
    if (row.missingOutputFolder) {
        form->rbOtherFolder->setChecked(true);
        form->edOutputFolder->setText(missing);
        engine.failing = {"a.mid", "b.mid"};
    }
    Convert();

    ASSERT_GE(List()->topLevelItemCount(), 1);
    const QTreeWidgetItem* item = List()->topLevelItem(List()->topLevelItemCount() - 1);
    const QString path = quenbrook::GetItemFullPath(item);
    const QString reason = row.reason(missing);
    EXPECT_EQ(quenbrook::ItemFailure(item), reason);
    EXPECT_EQ(item->toolTip(0), path + "\n" + reason);
    EXPECT_EQ(item->toolTip(1), item->toolTip(0));
    EXPECT_EQ(item->data(0, Qt::AccessibleDescriptionRole).toString(), reason);
    EXPECT_EQ(MessageTexts(), QStringList({FinishedWithFailures}));

    // Taken off and added again, the file is new to the list: no reason sticks to it.
    form->DeleteItem(List()->topLevelItemCount() - 1);
    form->WMDropFiles({path});
    const QTreeWidgetItem* again = List()->topLevelItem(List()->topLevelItemCount() - 1);
    EXPECT_EQ(quenbrook::ItemFailure(again), "");
    EXPECT_EQ(again->toolTip(0), path);
    EXPECT_EQ(again->data(0, Qt::AccessibleDescriptionRole).toString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Batch, ReasonTable,
    ::testing::Values(ReasonRow{"NoReasonFromTheEngine", "", false,
                                [](const QString&) {
                                    return QStringLiteral("the conversion did not reach the end of the song");
                                }},
                      ReasonRow{
                          "EncoderComplaint", "the encoder failed (exit status 1: Can't init outfile)", false,
                          [](const QString&) {
                              return QStringLiteral("the encoder failed (exit status 1: Can't init outfile)");
                          }},
                      ReasonRow{"MissingOutputFolder", "the encoder failed (exit status 255)", true,
                                [](const QString& missing) {
                                    return QStringLiteral("the output folder %1 does not exist").arg(missing);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader names the file in its message; the item shows it already.
TEST_F(ProgressFormTest, FailureReasonDropsTheFileName)
{
    AddFiles({"b.mid"});
    engine.failing = {"b.mid"};
    engine.lastError = (folder / "b.mid") + ": not a MIDI file (no MThd header)";
    Convert();
    ASSERT_EQ(List()->topLevelItemCount(), 1);
    EXPECT_EQ(quenbrook::ItemFailure(List()->topLevelItem(0)), "not a MIDI file (no MThd header)");
}

// A screen reader tells the controls without a caption apart by these names.
TEST_F(ProgressFormTest, ControlsWithoutTextHaveTheirOwnAccessibleNames)
{
    TProgressForm window(*form);
    const std::vector<std::pair<QWidget*, QString>> controls = {
        {form->lstFilesToConvert, "MIDI files to convert"},
        {form->btnBrowse, "Browse for the output folder"},
        {form->imgGetProfessionalVersion, "Get the Professional Version"},
        {window.pbCurFile, "Progress of the current file"},
        {window.pbOverall, "Overall progress"},
    };
    for (const auto& [control, name] : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
}

TEST_F(ProgressFormTest, EscPressesCancelAndKeepsTheWindowOpen)
{
    TProgressForm window(*form);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.Cancel);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ProgressFormTest, UnknownLengthShowsTheMarqueeAndBack)
{
    TProgressForm window(*form);
    ProgressForm = &window;
    bool cancel = false;
    quenbrook::UpdateProgress(5, 0, cancel);
    EXPECT_EQ(window.pbCurFile->maximum(), 0);
    EXPECT_EQ(window.lblCurFilePercentage->text(), "");
    EXPECT_EQ(window.lblCurFilePercentage->x() + window.lblCurFilePercentage->width(), 377);
    EXPECT_EQ(window.pbOverall->value(), 0);

    quenbrook::UpdateProgress(1, 8, cancel);
    EXPECT_EQ(window.pbCurFile->maximum(), 100);
    EXPECT_EQ(window.pbCurFile->value(), 12);
    EXPECT_EQ(window.lblCurFilePercentage->text(), "12%");

    window.Cancel = true;
    quenbrook::UpdateProgress(2, 8, cancel);
    EXPECT_TRUE(cancel);
    ProgressForm = nullptr;
}

// One progress call while a chosen item of a batch is converted, and what both bars and labels show after.
struct ProgressRow
{
    const char* name;
    std::vector<std::int32_t> sizes; // recorded sizes of the items a.mid, b.mid...
    std::string running;
    std::int64_t position;
    std::int64_t size;
    int curValue;
    int curMaximum;
    QString curLabel;
    double overallFraction; // the overall bar's position over its maximum
    QString overallLabel;
};

void PrintTo(const ProgressRow& row, std::ostream* os)
{
    *os << row.name;
}

class ProgressTable : public ProgressFormTest, public ::testing::WithParamInterface<ProgressRow>
{
};

TEST_P(ProgressTable, BarsAndPercentages)
{
    const ProgressRow& row = GetParam();
    std::vector<std::string> names;
    for (std::size_t item = 0; item < row.sizes.size(); ++item)
        names.push_back(std::string(1, char('a' + item)) + ".mid");
    AddFiles(names);
    for (std::size_t item = 0; item < row.sizes.size(); ++item)
        quenbrook::SetItemData(List()->topLevelItem(int(item)), row.sizes[item]);
    engine.blocks = 1;
    engine.progress[row.running] = {row.position, row.size};
    int curValue = -2, curMaximum = -2, overallValue = -2, overallMaximum = -2;
    QString curLabel, overallLabel;
    engine.hook = [&](const std::string& call) {
        // The stream's activity is asked for again right after the progress call.
        if (call == "active" && engine.current == row.running && engine.decoded == 1) {
            curValue = ProgressForm->pbCurFile->value();
            curMaximum = ProgressForm->pbCurFile->maximum();
            curLabel = ProgressForm->lblCurFilePercentage->text();
            overallValue = ProgressForm->pbOverall->value();
            overallMaximum = ProgressForm->pbOverall->maximum();
            overallLabel = ProgressForm->lblOverallPercentage->text();
        }
    };
    Convert();

    EXPECT_EQ(curMaximum, row.curMaximum);
    if (row.curMaximum != 0) {
        EXPECT_EQ(curValue, row.curValue);
    }
    EXPECT_EQ(curLabel, row.curLabel);
    EXPECT_GT(overallMaximum, 0);
    EXPECT_GE(overallValue, 0);
    EXPECT_LE(overallValue, overallMaximum);
    EXPECT_NEAR(double(overallValue) / overallMaximum, row.overallFraction, 1e-6);
    EXPECT_EQ(overallLabel, row.overallLabel);
    EXPECT_EQ(MessageTexts(), QStringList({Finished}));
}

constexpr std::int32_t Max32 = 2147483647;

INSTANTIATE_TEST_SUITE_P(
    Batch, ProgressTable,
    ::testing::Values(
        // Halves go to the even neighbour: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62.
        ProgressRow{"OneEighth", {800}, "a.mid", 1, 8, 12, 100, "12%", 100.0 / 800, "12%"},
        ProgressRow{"ThreeEighths", {800}, "a.mid", 3, 8, 38, 100, "38%", 300.0 / 800, "38%"},
        ProgressRow{"SecondOfTwo", {100, 300}, "b.mid", 1, 2, 50, 100, "50%", 250.0 / 400, "62%"},
        ProgressRow{"UnknownLength", {100, 300}, "b.mid", 5, 0, 0, 0, "", 100.0 / 400, "25%"},
        ProgressRow{"PositionBeyondLength", {100, 300}, "b.mid", 3, 2, 100, 100, "100%", 1.0, "100%"},
        // Beyond 2^31 bytes in all: the bar is scaled, never negative.
        ProgressRow{"BeyondTwoGigabytes", {Max32, Max32, 1000}, "b.mid", 1, 2, 50, 100, "50%", 0.75, "75%"},
        // Nothing to weigh: the batch bar stays empty and reads 0%, never busy.
        ProgressRow{"AllSizesZero", {0, 0}, "b.mid", 1, 2, 50, 100, "50%", 0.0, "0%"}));

} // namespace

namespace {

// The completion texts stay as they are; what lies behind them is in the details: every song left with
// its reason, every converted song the engine warned about.
TEST_F(ProgressFormTest, CompletionDetailsNameFailuresAndWarnings)
{
    AddFiles({"a.mid", "b.mid", "c.mid", "d.mid"});
    engine.failing = {"b.mid", "d.mid"};
    engine.lastError = "the file is no MIDI file";
    engine.warningsOf = {{"c.mid", {"damaged data skipped in track 2", "the MP3 has no tags: disk full"}}};
    Convert();

    ASSERT_EQ(MessageTexts(), QStringList({FinishedWithFailures}));
    const QString b = QString::fromStdString(folder / "b.mid");
    const QString c = QString::fromStdString(folder / "c.mid");
    const QString d = QString::fromStdString(folder / "d.mid");
    EXPECT_EQ(messageBoxes[0].details,
              "Not converted:\n" + b + "\n    the file is no MIDI file\n" + d +
                  "\n    the file is no MIDI file\n\nConverted, with warnings:\n" + c +
                  "\n    damaged data skipped in track 2\n    the MP3 has no tags: disk full");

    // The box shows them behind its details button, and still answers Enter with OK.
    const auto box = quenbrook::NewMessageBox(messageBoxes[0].text, "Quenbrook", messageBoxes[0].flags,
                                              messageBoxes[0].details, nullptr);
    EXPECT_EQ(box->text(), FinishedWithFailures);
    EXPECT_EQ(box->detailedText(), messageBoxes[0].details);
}

// Loops are asked for the whole batch: that songs mark none is told with the first such song only; what
// a song has to say of its own is always told.
TEST_F(ProgressFormTest, NoLoopMarksIsToldOncePerBatch)
{
    AddFiles({"a.mid", "b.mid", "c.mid"});
    const std::string noLoop = quenbrook::NoLoopMarksWarning;
    engine.warningsOf = {{"a.mid", {noLoop}},
                         {"b.mid", {noLoop, "the song has no notes; the MP3 is silent"}},
                         {"c.mid", {noLoop}}};
    Convert();

    ASSERT_EQ(MessageTexts(), QStringList({Finished}));
    EXPECT_EQ(messageBoxes[0].details,
              "Converted, with warnings:\n" + QString::fromStdString(folder / "a.mid") + "\n    " +
                  QString::fromStdString(noLoop) + "\n" + QString::fromStdString(folder / "b.mid") +
                  "\n    the song has no notes; the MP3 is silent");
}

TEST_F(ProgressFormTest, CleanBatchHasNoDetails)
{
    AddFiles({"a.mid"});
    Convert();
    ASSERT_EQ(MessageTexts(), QStringList({Finished}));
    EXPECT_TRUE(messageBoxes[0].details.isEmpty());
}

// A keyboard user reaches a failed row's reason by moving onto it, as a mouse user does by hovering.
TEST_F(ProgressFormTest, FailureReasonFollowsTheKeyboard)
{
    AddFiles({"a.mid", "b.mid"});
    engine.failing = {"a.mid", "b.mid"};
    engine.lastError = "the file is no MIDI file";
    Convert();
    ASSERT_EQ(ListedNames(), QStringList({"a.mid", "b.mid"}));
    form->show();
    QApplication::setActiveWindow(form.get());
    List()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(List(), Qt::Key_End);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("the file is no MIDI file")) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().contains("b.mid")) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

// Convert does not wait for the SoundFont with an unpainted window: the progress window is up (and
// Cancel works) while the load still runs, and the batch starts once it is done.
TEST_F(ProgressFormTest, ProgressWindowIsShownBeforeTheSoundFontHasLoaded)
{
    std::atomic<bool> release{false};
    quenbrook::TSoundFontLoader::Hook() = [&](quenbrook::AudioEngine&) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    AddFiles({"a.mid"});
    bool seenWhileLoading = false;
    QString labelWhileLoading;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ProgressForm == nullptr || !ProgressForm->isVisible() || release)
            return;
        seenWhileLoading = !form->SoundFontLoaded() && engine.opened.empty();
        labelWhileLoading = ProgressForm->lblCurFile->text();
        release = true;
    });
    poll.start(10);
    Convert();
    quenbrook::TSoundFontLoader::Hook() = [](quenbrook::AudioEngine&) {};

    EXPECT_TRUE(seenWhileLoading);
    EXPECT_EQ(labelWhileLoading, "Loading the SoundFont...");
    EXPECT_EQ(engine.opened, std::vector<std::string>{"a.mid"});
    EXPECT_EQ(MessageTexts(), QStringList({Finished}));
}

} // namespace
