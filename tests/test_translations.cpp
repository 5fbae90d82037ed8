// The program in the user's language: started under a German locale it speaks German, and under the C
// locale its texts are the English ones as written.

#include "MainFormFixture.h"

#include "BatchDetails.h"
#include "CaptionFit.h"
#include "ImageButton.h"
#include "ProgressForm.h"
#include "SettingsForm.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Set in the environment of the copy of this program that the tests start.
constexpr const char* ChildVariable = "QUENBROOK_TRANSLATION_CHILD";

// Runs this test program again, as a new process with `environment`, for the child tests `filter` names;
// returns what it printed. A child whose tests fail fails the calling test with the child's output.
QString RunChild(const QStringList& environment,
                 const QString& filter = QStringLiteral("*PrintsTheWindowsTexts"))
{
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QString::fromLatin1(name));
    for (const QString& entry : environment)
        variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    variables.insert(ChildVariable, "1");
    child.setProcessEnvironment(variables);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TranslationChild." + filter});
    EXPECT_TRUE(child.waitForFinished(60000));
    const QString printed = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << printed.toStdString() << child.readAllStandardError().toStdString();
    return printed;
}

struct LocaleRow
{
    const char* name;
    QStringList environment;
    QString addButton;
    QString convertButton;
};

void PrintTo(const LocaleRow& row, std::ostream* os)
{
    *os << row.name;
}

class LocaleTable : public ::testing::TestWithParam<LocaleRow>
{
};

TEST_P(LocaleTable, WindowSpeaksTheLocalesLanguage)
{
    const QString printed = RunChild(GetParam().environment);
    EXPECT_TRUE(printed.contains("add=" + GetParam().addButton + "\n")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("convert=" + GetParam().convertButton + "\n")) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Translations, LocaleTable,
    ::testing::Values(
        LocaleRow{"German", {"LANG=de_DE.UTF-8"}, "Hinzufügen...", "In MP3 umwandeln"},
        LocaleRow{"GermanByLanguageList", {"LANG=C", "LANGUAGE=de:en"}, "Hinzufügen...", "In MP3 umwandeln"},
        LocaleRow{"Japanese", {"LC_ALL=ja_JP.UTF-8"}, "追加...", "MP3 に変換"},
        LocaleRow{"C", {"LANG=C"}, "Add...", "Convert to MP3"},
        LocaleRow{"English", {"LANG=en_GB.UTF-8"}, "Add...", "Convert to MP3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every caption of the main, progress, Settings and completion windows is shown whole in each language:
// the fixed layout gives way where a translation is longer than the English text.
class CaptionFitTable : public ::testing::TestWithParam<const char*>
{
};

TEST_P(CaptionFitTable, EveryCaptionFitsItsControl)
{
    const QString printed = RunChild({QStringLiteral("LANG=%1.UTF-8").arg(GetParam())},
                                     QStringLiteral("CaptionsFitTheirControls"));
    EXPECT_TRUE(printed.contains("[  PASSED  ] 1 test")) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, CaptionFitTable,
                         ::testing::Values("en_US", "de_DE", "fr_FR", "es_ES", "ja_JP"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

// The completion message's two sentences: a space between them, none after a full-width stop.
TEST(JoinSentences, SpaceOnlyWhereTheLanguageWritesOne)
{
    EXPECT_EQ(quenbrook::JoinSentences("The conversion is finished.", "Some files were not converted."),
              "The conversion is finished. Some files were not converted.");
    EXPECT_EQ(quenbrook::JoinSentences(QString::fromUtf8("変換が完了しました。"),
                                       QString::fromUtf8("一部のファイルは変換されませんでした。")),
              QString::fromUtf8("変換が完了しました。一部のファイルは変換されませんでした。"));
}

class TranslationChild : public ::testing::Test, public MainFormFixture
{
};

// Only run inside the process a LocaleTable test starts: loads the translations as the program does and
// prints what the window shows.
TEST_F(TranslationChild, PrintsTheWindowsTexts)
{
    if (std::getenv(ChildVariable) == nullptr)
        GTEST_SKIP() << "runs as a child of the locale tests";
    quenbrook::InstallTranslators(*QCoreApplication::instance(), QStringLiteral("quenbrook"));
    quenbrook::TMainForm& window = Create();
    std::printf("add=%s\nconvert=%s\n", window.btnAddFiles->text().toUtf8().constData(),
                window.btnConvert->text().toUtf8().constData());
}

// The caption of a control, for a person reading a failure.
std::string CaptionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().toStdString();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title().toStdString();
    return {};
}

void ExpectCaptionsFit(QWidget& window)
{
    // Windows sized by their layouts place their controls once they are shown. (The progress window has
    // none, and showing it would start its batch.)
    if (window.layout() != nullptr) {
        window.show();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isHidden())
            continue;
        EXPECT_TRUE(quenbrook::CaptionFits(*control))
            << window.metaObject()->className() << ": " << control->metaObject()->className() << " \""
            << CaptionOf(*control) << "\" needs " << quenbrook::CaptionWidth(*control) << " pixels, has "
            << control->width();
    }
}

// Only run inside the process a CaptionFitTable test starts.
TEST_F(TranslationChild, CaptionsFitTheirControls)
{
    if (std::getenv(ChildVariable) == nullptr)
        GTEST_SKIP() << "runs as a child of the caption tests";
    quenbrook::InstallTranslators(*QCoreApplication::instance(), QStringLiteral("quenbrook"));
    quenbrook::TMainForm& window = Create();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isHidden()) {
            EXPECT_TRUE(quenbrook::CaptionFits(*control))
                << "main window: \"" << CaptionOf(*control) << "\" needs "
                << quenbrook::CaptionWidth(*control) << " pixels, has " << control->width();
        }
    }
    // What widened made room: the controls of one parent still do not overlap, the note in the list aside.
    for (QWidget* parent : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.gbOutputFolder)}) {
        const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* one : controls) {
            for (const QWidget* other : controls) {
                if (one < other && !one->isHidden() && !other->isHidden() && one != window.lblAddFiles &&
                    other != window.lblAddFiles && !one->inherits("QMenu") && !other->inherits("QMenu")) {
                    EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                        << CaptionOf(*one) << " overlaps " << CaptionOf(*other);
                }
            }
        }
        for (const QWidget* control : controls)
            EXPECT_TRUE(parent->rect().contains(control->geometry()) || control->inherits("QMenu"))
                << CaptionOf(*control) << " leaves its window";
    }

    quenbrook::TProgressForm progress(window);
    ExpectCaptionsFit(progress);
    quenbrook::TSettingsForm settings(&window, window.Settings(), window.GetAppPath());
    ExpectCaptionsFit(settings);
    const auto completion = quenbrook::NewMessageBox(
        quenbrook::JoinSentences(
            QCoreApplication::translate("quenbrook::TMainForm", "The conversion is finished."),
            QCoreApplication::translate("quenbrook::TMainForm", "Some files were not converted.")),
        QStringLiteral("Quenbrook"), quenbrook::MessageBoxFlags(quenbrook::mtInformation, quenbrook::mbOK),
        quenbrook::BatchDetails({{"/songs/a.mid", "the file is not a MIDI file"}}, {}), &window);
    ExpectCaptionsFit(*completion);
}

} // namespace
