// The main window as built: layout, initial states, output-folder controls, creation and destruction
// sequences and the launch counter.

#include "MainFormFixture.h"

#include "ApplicationTitle.h"
#include "Error.h"
#include "FileListItem.h"
#include "ImageButton.h"
#include "ShellFolders.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using quenbrook::TMainForm;

namespace {

// Joins the gtest fixture to MainFormFixture, which provides Create, Destroy, Settings and the
// recorded errors, message boxes and browser calls that the tests below read.
class MainFormTest : public ::testing::Test, public MainFormFixture
{
};

// One row of the control table: what the widget should look like right after creation.
struct ControlRow
{
    const char* name;
    // Picks the widget out of the window, because the window exists only once the test has called
    // Create.
    std::function<QWidget*(TMainForm&)> control;
    // Compared with QWidget::geometry, which is relative to the parent. That is why the radio
    // buttons sit at y = 24 inside the group box and the banner image at (1, 1) inside its panel.
    QRect geometry;
    // A null string skips the caption check, for widgets such as the list, the edit and the panels
    // that TextOf cannot read.
    QString text;
    bool enabled;
    // Compared with isVisibleTo(&window), which holds before the window is shown.
    bool shown;
};

// Makes gtest name the row in failure output instead of dumping its bytes.
void PrintTo(const ControlRow& row, std::ostream* os)
{
    *os << row.name;
}

// Push and radio buttons share QAbstractButton's text; a group box's caption is its title. Any
// other widget gives an empty string.
QString TextOf(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    return {};
}

class ControlTable : public ::testing::TestWithParam<ControlRow>, public MainFormFixture
{
};

TEST_P(ControlTable, PlaceCaptionAndInitialState)
{
    const ControlRow& row = GetParam();
    TMainForm& window = Create();
    QWidget* control = row.control(window);
    EXPECT_EQ(control->geometry(), row.geometry);
    // Only rows with a caption compare it.
    if (!row.text.isNull()) {
        EXPECT_EQ(TextOf(control), row.text);
    }
    EXPECT_EQ(control->isEnabled(), row.enabled);
    EXPECT_EQ(control->isVisibleTo(&window), row.shown);
}

// Each row's name becomes its test name, so names must be unique identifiers. Convert, Remove, the
// output-folder edit and Browse start disabled: nothing is listed yet and the same-folder option
// is chosen.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, ControlTable,
    ::testing::Values(
        ControlRow{"lstFilesToConvert",
                   [](TMainForm& f) { return f.lstFilesToConvert; },
                   {8, 91, 329, 217},
                   QString(),
                   true,
                   true},
        ControlRow{"btnConvert",
                   [](TMainForm& f) { return f.btnConvert; },
                   {321, 381, 112, 25},
                   "Convert to MP3",
                   false,
                   true},
        ControlRow{"btnAddFiles",
                   [](TMainForm& f) { return f.btnAddFiles; },
                   {343, 91, 90, 25},
                   "Add...",
                   true,
                   true},
        ControlRow{
            "btnRemove", [](TMainForm& f) { return f.btnRemove; }, {343, 122, 90, 25}, "Remove", false, true},
        ControlRow{"lblAddFiles",
                   [](TMainForm& f) { return f.lblAddFiles; },
                   {24, 194, 297, 23},
                   "Please add the files you want to convert",
                   true,
                   true},
        ControlRow{"gbOutputFolder",
                   [](TMainForm& f) { return f.gbOutputFolder; },
                   {8, 314, 425, 61},
                   "Output folder",
                   true,
                   true},
        ControlRow{"rbSameFolder",
                   [](TMainForm& f) { return f.rbSameFolder; },
                   {12, 24, 56, 17},
                   "Same",
                   true,
                   true},
        ControlRow{"rbOtherFolder",
                   [](TMainForm& f) { return f.rbOtherFolder; },
                   {71, 24, 55, 17},
                   "Other:",
                   true,
                   true},
        ControlRow{"edOutputFolder",
                   [](TMainForm& f) { return f.edOutputFolder; },
                   {132, 22, 254, 21},
                   QString(),
                   false,
                   true},
        ControlRow{
            "btnBrowse", [](TMainForm& f) { return f.btnBrowse; }, {392, 22, 18, 21}, "...", false, true},
        ControlRow{
            "btnAbout", [](TMainForm& f) { return f.btnAbout; }, {343, 192, 90, 25}, "About", true, true},
        ControlRow{"btnWebSite",
                   [](TMainForm& f) { return f.btnWebSite; },
                   {343, 161, 90, 25},
                   "More Kestrava",
                   true,
                   true},
        ControlRow{"btnAdvanced",
                   [](TMainForm& f) { return f.btnAdvanced; },
                   {343, 223, 90, 25},
                   "Settings...",
                   true,
                   true},
        ControlRow{"pnlGetProfessionalVersion",
                   [](TMainForm& f) { return f.pnlGetProfessionalVersion; },
                   {8, 8, 425, 56},
                   QString(),
                   true,
                   true},
        ControlRow{"imgGetProfessionalVersion",
                   [](TMainForm& f) { return f.imgGetProfessionalVersion; },
                   {1, 1, 423, 54},
                   QString(),
                   true,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the window's fixed properties after creation: title, size, window buttons, font, the file
// list's columns and modes, the popup menu, the open dialog's settings and the banner.
TEST_F(MainFormTest, WindowAndComponentsAsDesigned)
{
    TMainForm& window = Create();
    EXPECT_EQ(window.windowTitle(), "Quenbrook");
    EXPECT_EQ(window.size(), QSize(442, 416));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.font().pixelSize(), 11);
    EXPECT_EQ(window.lblFilesToConvert->text(), "MIDI files to convert:");
    EXPECT_EQ(window.lblFilesToConvert->pos(), QPoint(8, 72));

    EXPECT_EQ(window.lstFilesToConvert->columnCount(), 2);
    EXPECT_EQ(window.lstFilesToConvert->headerItem()->text(0), "Name");
    EXPECT_EQ(window.lstFilesToConvert->headerItem()->text(1), "Location");
    EXPECT_EQ(window.lstFilesToConvert->columnWidth(0), 170);
    EXPECT_EQ(window.lstFilesToConvert->columnWidth(1), 140);
    EXPECT_EQ(window.lstFilesToConvert->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(window.lstFilesToConvert->editTriggers(), QAbstractItemView::NoEditTriggers);

    // The menu's exact order is asserted first, so the checks on individual items run only on the
    // expected menu.
    const QList<QAction*> menu = window.PopupMenu->actions();
    ASSERT_EQ(menu,
              (QList<QAction*>{window.mniPlay, window.mniOpenFolder, window.mniSeparator, window.mniRemove}));
    EXPECT_EQ(window.PopupMenu->defaultAction(), window.mniPlay);
    EXPECT_TRUE(window.mniPlay->font().bold());
    EXPECT_TRUE(window.mniSeparator->isSeparator());
    // Every item but the separator starts disabled.
    for (QAction* item : {window.mniPlay, window.mniOpenFolder, window.mniRemove})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_EQ(window.mniOpenFolder->text(), "Open Containing Folder");

    EXPECT_EQ(window.OpenDialog.Title, "Add Files");
    // The filter is written as description|patterns pairs, with patterns joined by ';'.
    EXPECT_EQ(window.OpenDialog.Filter,
              "MIDI Files (*.mid)|*.mid|MIDI Songs (*.mid, *.midi, *.kar, *.rmi)|*.mid;*.midi;*.kar;*.rmi");
    // Each pair becomes "description (patterns)": ';' turns into a space and each extension letter
    // into an upper/lower class. For example, "*.mid" becomes "*.[mM][iI][dD]".
    EXPECT_EQ(quenbrook::QtNameFilters(window.OpenDialog.Filter),
              (QStringList{"MIDI Files (*.mid) (*.[mM][iI][dD])",
                           "MIDI Songs (*.mid, *.midi, *.kar, *.rmi) (*.[mM][iI][dD] *.[mM][iI][dD][iI] "
                           "*.[kK][aA][rR] *.[rR][mM][iI])"}));
    EXPECT_TRUE(window.OpenDialog.AllowMultiSelect && window.OpenDialog.FileMustExist);

    EXPECT_EQ(window.pnlGetProfessionalVersion->palette().color(QPalette::Window), QColor(27, 87, 121));
    // The banner's logical size is taken, so the check holds at any device pixel ratio.
    const QPixmap banner = window.imgGetProfessionalVersion->pixmap();
    EXPECT_EQ(banner.deviceIndependentSize().toSize(), QSize(348, 35));
    // The banner's corner pixel matches the panel's background colour.
    EXPECT_EQ(banner.toImage().pixelColor(0, 0), QColor(27, 87, 121));
    EXPECT_EQ(window.imgGetProfessionalVersion->cursor().shape(), Qt::PointingHandCursor);
}

// Each of the 7 images is drawn at a 16×16 logical size with ratios 1 and 2. Each must have an
// alpha channel and a fully transparent top-left pixel.
TEST_F(MainFormTest, ImagesHaveAlphaAtBothScales)
{
    TMainForm& window = Create();
    ASSERT_EQ(window.ImageList.Count(), 7);
    for (int index = 0; index < window.ImageList.Count(); ++index) {
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = window.ImageList.Icon(index).pixmap(QSize(16, 16), ratio).toImage();
            // Size in device pixels: 16×16 at ratio 1, 32×32 at ratio 2.
            EXPECT_EQ(image.size(), QSize(16, 16) * ratio) << index;
            EXPECT_TRUE(image.hasAlphaChannel()) << index;
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "corner of image " << index << " is transparent";
        }
    }
    EXPECT_FALSE(window.windowIcon().isNull());
}

// Walks the focus chain from the Add button and keeps only the listed widgets, so other widgets
// between them do not matter, and compares the order kept.
TEST_F(MainFormTest, TabOrderFollowsTheRightHandColumn)
{
    TMainForm& window = Create();
    const QList<QWidget*> expected = {window.btnAddFiles,   window.btnRemove,        window.btnWebSite,
                                      window.btnAbout,      window.btnAdvanced,      window.rbSameFolder,
                                      window.rbOtherFolder, window.edOutputFolder,   window.btnBrowse,
                                      window.btnConvert,    window.lstFilesToConvert};
    QList<QWidget*> chain;
    QWidget* next = window.btnAddFiles;
    do {
        if (expected.contains(next))
            chain << next;
        next = next->nextInFocusChain();
    } while (next != window.btnAddFiles && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
    // The label and the banner image take no focus, so tabbing skips them.
    EXPECT_EQ(window.lblAddFiles->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.imgGetProfessionalVersion->focusPolicy(), Qt::NoFocus);
}

// The window opens with the keyboard on its first tab stop, not on the list.
TEST_F(MainFormTest, FocusStartsOnTheAddButton)
{
    TMainForm& window = Create();
    window.show();
    window.activateWindow();
    // The focus widget is only checked once the window system reports the window active; the
    // assertion stops the test if that never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.btnAddFiles);
}

// One keyboard case: the button to focus, the key to send, and a counter of what that button's
// command leaves in the fixture.
struct EnterRow
{
    const char* name;
    // Returns a QPushButton, since setFocus and the key clicks are aimed at push buttons.
    std::function<QPushButton*(TMainForm&)> button;
    Qt::Key key;
    std::function<std::size_t(const MainFormFixture&)> presses; // what the button's command left behind
};

void PrintTo(const EnterRow& row, std::ostream* os)
{
    *os << row.name;
}

class EnterTable : public ::testing::TestWithParam<EnterRow>, public MainFormFixture
{
};

// Enter, on the main keyboard or the keypad, presses the focused button as Space does.
TEST_P(EnterTable, EnterPressesTheFocusedButton)
{
    const EnterRow& row = GetParam();
    TMainForm& window = Create();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Choosing the other-folder option enables Browse; otherwise it is disabled, as the control
    // table shows, and could not take focus.
    window.rbOtherFolder->setChecked(true);
    QPushButton* button = row.button(window);
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    const std::size_t before = row.presses(*this); // the first run's offer is a message box too
    // The key goes to whichever widget has focus, so a command that moved focus away would fail
    // the count check.
    QTest::keyClick(QApplication::focusWidget(), row.key);
    EXPECT_EQ(row.presses(*this), before + 1);
    // Space is checked after Enter, so the count rises by exactly one for each press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(row.presses(*this), before + 2);
}

// The open dialog's count is converted to size_t so that all three counters share one signature.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, EnterTable,
    ::testing::Values(EnterRow{"ReturnOnAdd", [](TMainForm& f) -> QPushButton* { return f.btnAddFiles; },
                               Qt::Key_Return,
                               [](const MainFormFixture& f) { return std::size_t(f.openDialogShown); }},
                      EnterRow{"KeypadEnterOnAbout", [](TMainForm& f) -> QPushButton* { return f.btnAbout; },
                               Qt::Key_Enter, [](const MainFormFixture& f) { return f.messageBoxes.size(); }},
                      EnterRow{"ReturnOnBrowse", [](TMainForm& f) -> QPushButton* { return f.btnBrowse; },
                               Qt::Key_Return,
                               [](const MainFormFixture& f) { return f.browserCalls.size(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The edit and Browse are enabled only while the other-folder option is chosen. The edit's
// background switches between the palette's button colour and its base colour, and typed text
// survives switching back.
TEST_F(MainFormTest, OutputFolderSwitching)
{
    TMainForm& window = Create();
    window.show();
    const QColor white = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(window.edOutputFolder->palette().color(QPalette::Base), face);
    EXPECT_TRUE(window.rbSameFolder->isChecked());

    // A real mouse click, so the window's reaction to the toggle runs, not just setChecked.
    QTest::mouseClick(window.rbOtherFolder, Qt::LeftButton);
    EXPECT_TRUE(window.edOutputFolder->isEnabled());
    EXPECT_TRUE(window.btnBrowse->isEnabled());
    EXPECT_EQ(window.edOutputFolder->palette().color(QPalette::Base), white);
    window.edOutputFolder->setText("typed folder");

    QTest::mouseClick(window.rbSameFolder, Qt::LeftButton);
    EXPECT_FALSE(window.edOutputFolder->isEnabled());
    EXPECT_FALSE(window.btnBrowse->isEnabled());
    EXPECT_EQ(window.edOutputFolder->palette().color(QPalette::Base), face);
    // Switching back to the same folder changes only state and colour, not the edit's text.
    EXPECT_EQ(window.edOutputFolder->text(), "typed folder");
}

TEST_F(MainFormTest, DefaultOutputFolderIsTheMusicFolder)
{
    TMainForm& window = Create();
    // The music folder with native separators plus one trailing separator.
    const QString music =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)) +
        QDir::separator();
    EXPECT_EQ(window.edOutputFolder->text(), music);
}

struct BrowseRow
{
    const char* name;
    bool existingFolder; // whether the edit names the temporary folder or a missing one
    // The folder name the fixture's browser returns; rows without one leave the edit as typed.
    std::optional<QString> answer;
    // Whether the edit ends up holding the answer.
    bool changed;
};

void PrintTo(const BrowseRow& row, std::ostream* os)
{
    *os << row.name;
}

class BrowseTable : public ::testing::TestWithParam<BrowseRow>, public MainFormFixture
{
};

TEST_P(BrowseTable, ProposalAndResult)
{
    const BrowseRow& row = GetParam();
    // QTemporaryDir removes the folder at scope end. The missing variant names a path inside it
    // that never exists.
    QTemporaryDir folder;
    const QString typed = row.existingFolder ? folder.path() : folder.path() + "/missing";
    TMainForm& window = Create();
    window.rbOtherFolder->setChecked(true);
    window.edOutputFolder->setText(typed);
    // Set before the click; the fixture's browser returns it and records each call in
    // browserCalls.
    browserAnswer = row.answer;

    QTest::mouseClick(window.btnBrowse, Qt::LeftButton);

    ASSERT_EQ(browserCalls.size(), 1u);
    EXPECT_EQ(browserCalls[0].first, "Output folder:");
    // The browser receives the typed folder as its starting point only when that folder exists,
    // and an empty string otherwise.
    EXPECT_EQ(browserCalls[0].second, row.existingFolder ? typed : QString());
    // A chosen answer replaces the typed text; the root stays "/".
    EXPECT_EQ(window.edOutputFolder->text(), row.changed ? *row.answer : typed);
}

INSTANTIATE_TEST_SUITE_P(OutputFolder, BrowseTable,
                         ::testing::Values(BrowseRow{"MissingFolderProposesNone", false, std::nullopt, false},
                                           BrowseRow{"ExistingFolderIsProposed", true, std::nullopt, false},
                                           BrowseRow{"ChosenFolderFillsTheEdit", false, "/srv/songs", true},
                                           BrowseRow{"ChosenRoot", true, "/", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One trailing '/' is dropped, except at the root, where "/" is the whole path.
TEST(BrowserResultPath, TrailingDelimiterOnlyAtTheRoot)
{
    EXPECT_EQ(quenbrook::BrowserResultPath("/srv/songs/"), "/srv/songs");
    EXPECT_EQ(quenbrook::BrowserResultPath("/"), "/");
}

// What each creation step found when it began.
struct StepSnapshot
{
    QString step;
    QString title;
    QString caption;
    QString registryKey;
    int useCount;
    bool engineStarted;
    QString webSite;
    QString outputFolder;
    QString convert;
    QString filter;
};

// Records a snapshot at each creation step's start through the step hook. This checks the twelve
// steps run in order and that each step sees only what the earlier steps did.
TEST_F(MainFormTest, CreationStepsRunInOrder)
{
    std::vector<StepSnapshot> steps;
    // The hook is set before Create so it sees every step; it receives the window and the name of
    // the step about to run.
    quenbrook::TMainForm::CreationStepHook() = [&](TMainForm& f, const QString& step) {
        steps.push_back({step, quenbrook::ApplicationTitle(), f.windowTitle(), f.GetRegistryKey(),
                         f.GetUseCount(), f.Engine().IsStarted(), f.btnWebSite->text(),
                         f.edOutputFolder->text(), f.btnConvert->text(), f.OpenDialog.Filter});
    };
    TMainForm& window = Create();
    QStringList names;
    for (const auto& s : steps)
        names << s.step;
    EXPECT_EQ(names, (QStringList{"ApplicationTitle", "FilesLabel", "Caption", "RegistryKey", "LoadUseCount",
                                  "AppPath", "EngineStart", "WebSiteCaption", "OutputFolder",
                                  "ConvertCaption", "OpenDialogFilter", "CommandLine"}));
    // Each step sees the effects of the ones before it and none of the ones after.
    EXPECT_EQ(steps[1].title, "Quenbrook");
    // The caption is still the form's own name when the Caption step begins, and the title appears
    // from RegistryKey on.
    EXPECT_EQ(steps[2].caption, "MainForm");
    EXPECT_EQ(steps[3].caption, "Quenbrook");
    EXPECT_EQ(steps[3].registryKey, "");
    EXPECT_EQ(steps[4].registryKey, "Software\\Varnlee\\Quenbrook");
    EXPECT_EQ(steps[4].useCount, 0);
    // The count is 0 until LoadUseCount has run; a first launch then reads 1.
    EXPECT_EQ(steps[5].useCount, 1);
    EXPECT_FALSE(steps[6].engineStarted);
    // The engine is started by EngineStart, so the WebSiteCaption step is the first to see it
    // running.
    EXPECT_TRUE(steps[7].engineStarted);
    EXPECT_EQ(steps[7].webSite, "");
    EXPECT_EQ(steps[8].webSite, "More Kestrava");
    EXPECT_EQ(steps[8].outputFolder, "");
    EXPECT_FALSE(steps[9].outputFolder.isEmpty());
    // The convert caption reads "Convert to " until the ConvertCaption step completes it.
    EXPECT_EQ(steps[9].convert, "Convert to ");
    EXPECT_EQ(steps[10].convert, "Convert to MP3");
    EXPECT_EQ(steps[10].filter, "");
    EXPECT_EQ(steps[11].filter,
              "MIDI Files (*.mid)|*.mid|MIDI Songs (*.mid, *.midi, *.kar, *.rmi)|*.mid;*.midi;*.kar;*.rmi");
    // The application folder with native separators and a trailing separator.
    EXPECT_EQ(window.GetAppPath(),
              QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator());
    // No step reported an error.
    EXPECT_TRUE(errors.isEmpty());
}

// A TError thrown from the AppPath step ends creation there. Earlier steps keep their effects, and
// steps after it leave their defaults.
TEST_F(MainFormTest, FailingCreationStepEndsTheSequenceButTheWindowOpens)
{
    quenbrook::TMainForm::CreationStepHook() = [](TMainForm&, const QString& step) {
        if (step == "AppPath")
            throw quenbrook::TError("Access denied");
    };
    TMainForm& window = Create();
    // The error box adds a full stop to the message and uses the application title.
    EXPECT_EQ(errors, QStringList{"Access denied."});
    EXPECT_EQ(errorTitles, QStringList{"Quenbrook"});
    // LoadUseCount ran before the failing step, so the count is already 1.
    EXPECT_EQ(window.GetUseCount(), 1);
    EXPECT_EQ(window.GetAppPath(), "");
    EXPECT_FALSE(window.Engine().IsStarted());
    EXPECT_EQ(window.btnWebSite->text(), "");
    // The engine, the website caption, the convert caption and the filter keep their pre-step
    // values, because their steps never ran.
    EXPECT_EQ(window.btnConvert->text(), "Convert to ");
    EXPECT_EQ(window.OpenDialog.Filter, "");
    window.show();
    EXPECT_TRUE(window.isVisible());
}

// RunHandler reports a thrown TError through the error box and returns false; a handler that
// returns normally gives true and reports nothing.
TEST_F(MainFormTest, HandlerErrorsGoToTheErrorBox)
{
    Create();
    EXPECT_FALSE(quenbrook::RunHandler([] { throw quenbrook::TError("The specified file was not found"); }));
    EXPECT_TRUE(quenbrook::RunHandler([] {}));
    EXPECT_EQ(errors, QStringList{"The specified file was not found."});
    EXPECT_EQ(errorTitles, QStringList{"Quenbrook"});
}

// A stored UseCount value, the count the window should read, and the text saved back at
// destruction.
struct CountRow
{
    const char* name;
    // For an invalid QVariant nothing is stored before Create, so the key is absent.
    QVariant stored; // invalid: no value
    int useCount;
    // Compared with the saved value's toString.
    QString storedAfter;
};

void PrintTo(const CountRow& row, std::ostream* os)
{
    *os << row.name;
}

class LaunchCounterTable : public ::testing::TestWithParam<CountRow>, public MainFormFixture
{
};

TEST_P(LaunchCounterTable, ReadAtCreationStoredAtDestruction)
{
    const CountRow& row = GetParam();
    // Only rows with a value write it before the window is created.
    if (row.stored.isValid())
        Settings().setValue("UseCount", row.stored);
    TMainForm& window = Create();
    EXPECT_EQ(window.GetUseCount(), row.useCount);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    Destroy();
    // The count is saved by Destroy, not at creation.
    EXPECT_EQ(Settings().value("UseCount").toString(), row.storedAfter);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// A stored value that reads as a number is incremented, so "41" becomes 42, saved as "42". Absent
// values, zero, text without a number, a list and binary data all yield 1, as 0 would.
INSTANTIATE_TEST_SUITE_P(Settings, LaunchCounterTable,
                         ::testing::Values(CountRow{"Absent", QVariant(), 1, "1"},
                                           CountRow{"One", QVariant(1), 2, "2"},
                                           CountRow{"Zero", QVariant(0), 1, "1"},
                                           CountRow{"Text41", QVariant(QString("41")), 42, "42"},
                                           CountRow{"TextNoNumber", QVariant(QString("many")), 1, "1"},
                                           CountRow{"List", QVariant(QStringList{"3", "4"}), 1, "1"},
                                           CountRow{"Binary", QVariant(QByteArray("\x01\x02", 2)), 1, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainFormTest, UnwritableSettingsAreReportedAtDestruction)
{
    Create();
    const QString file = Settings().fileName();
    QDir().mkpath(file); // a folder where the settings file should be
    // A folder already sits where the settings file would go, so saving the count fails when the
    // window is destroyed; the failure is reported then.
    Destroy();
    // Exactly one error is reported.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("The launch counter cannot be saved")) << errors[0].toStdString();
}

} // namespace
