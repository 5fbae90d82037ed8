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
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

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

// Counts in every language take the form their number asks for: 0, 1, 2 and 5 files, in the converter's
// progress line and its summary, and in the window's list of skipped names.
struct NumerusRow
{
    const char* language;
    std::vector<const char*> files;     // "overall (%1 of %n files done)" for 0, 1, 2, 5
    std::vector<const char*> converted; // "%n converted"
    std::vector<const char*> more;      // "and %n more"
};

void PrintTo(const NumerusRow& row, std::ostream* os)
{
    *os << row.language;
}

class NumerusTable : public ::testing::TestWithParam<NumerusRow>
{
};

TEST_P(NumerusTable, EveryCountTakesItsForm)
{
    const NumerusRow& row = GetParam();
    QTranslator converter;
    QTranslator window;
    const QString folder = QStringLiteral(QUENBROOK_BIN_DIR "/translations/");
    ASSERT_TRUE(converter.load(folder + "quenbrook-convert_" + row.language + ".qm"));
    // English has the converter's counted words alone; the window's English needs no forms of its own.
    ASSERT_TRUE(window.load(folder + "quenbrook_" + row.language + ".qm") ||
                std::string(row.language) == "en");
    QCoreApplication::installTranslator(&converter);
    QCoreApplication::installTranslator(&window);
    const int counts[] = {0, 1, 2, 5};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        SCOPED_TRACE(counts[i]);
        EXPECT_EQ(QCoreApplication::translate("quenbrook-convert", "overall (%1 of %n files done)", nullptr,
                                              counts[i]),
                  QString::fromUtf8(row.files[i]));
        EXPECT_EQ(QCoreApplication::translate("quenbrook-convert", "%n converted", nullptr, counts[i]),
                  QString::fromUtf8(row.converted[i]));
        EXPECT_EQ(QCoreApplication::translate("quenbrook::TMainForm", "and %n more", nullptr, counts[i]),
                  QString::fromUtf8(row.more[i]));
    }
    QCoreApplication::removeTranslator(&window);
    QCoreApplication::removeTranslator(&converter);
}

INSTANTIATE_TEST_SUITE_P(
    Translations, NumerusTable,
    ::testing::Values(
        NumerusRow{"en",
                   {"overall (%1 of 0 files done)", "overall (%1 of 1 file done)",
                    "overall (%1 of 2 files done)", "overall (%1 of 5 files done)"},
                   {"0 converted", "1 converted", "2 converted", "5 converted"},
                   {"and 0 more", "and 1 more", "and 2 more", "and 5 more"}},
        NumerusRow{"de",
                   {"gesamt (%1 von 0 Dateien fertig)", "gesamt (%1 von 1 Datei fertig)",
                    "gesamt (%1 von 2 Dateien fertig)", "gesamt (%1 von 5 Dateien fertig)"},
                   {"0 umgewandelt", "1 umgewandelt", "2 umgewandelt", "5 umgewandelt"},
                   {"und 0 weitere", "und 1 weitere", "und 2 weitere", "und 5 weitere"}},
        NumerusRow{"fr",
                   {"au total (%1 sur 0 fichier terminé)", "au total (%1 sur 1 fichier terminé)",
                    "au total (%1 sur 2 fichiers terminés)", "au total (%1 sur 5 fichiers terminés)"},
                   {"0 converti", "1 converti", "2 convertis", "5 convertis"},
                   {"et 0 autre", "et 1 autre", "et 2 autres", "et 5 autres"}},
        NumerusRow{"es",
                   {"en total (%1 de 0 archivos terminados)", "en total (%1 de 1 archivo terminado)",
                    "en total (%1 de 2 archivos terminados)", "en total (%1 de 5 archivos terminados)"},
                   {"0 convertidos", "1 convertido", "2 convertidos", "5 convertidos"},
                   {"y 0 más", "y 1 más", "y 2 más", "y 5 más"}},
        NumerusRow{"ja",
                   {"全体（0 ファイル中 %1 ファイル完了）", "全体（1 ファイル中 %1 ファイル完了）",
                    "全体（2 ファイル中 %1 ファイル完了）", "全体（5 ファイル中 %1 ファイル完了）"},
                   {"変換 0", "変換 1", "変換 2", "変換 5"},
                   {"ほか 0 件", "ほか 1 件", "ほか 2 件", "ほか 5 件"}}),
    [](const auto& info) { return std::string(info.param.language); });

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

// A German batch: the completion details and the failed rows' tooltips give the reasons and the warnings in
// German (the report that stays English is the converter's: test_convert_language).
TEST(GermanBatch, ReasonsAndWarningsInGerman)
{
    const QString printed = RunChild({"LANG=de_DE.UTF-8"}, QStringLiteral("ConvertsAndSaysWhyInGerman"));
    EXPECT_TRUE(printed.contains("[  PASSED  ] 1 test")) << printed.toStdString();
}

// Only run inside the process GermanBatch starts.
TEST_F(TranslationChild, ConvertsAndSaysWhyInGerman)
{
    if (std::getenv(ChildVariable) == nullptr)
        GTEST_SKIP() << "runs as a child of the German batch test";
    quenbrook::InstallTranslators(*QCoreApplication::instance(), QStringLiteral("quenbrook"));
    QTemporaryDir folder;
    const QString notMidi = folder.filePath("notes.mid");
    const QString empty = folder.filePath("empty.mid");
    const QString silent = folder.filePath("silent.mid");
    {
        QFile file(notMidi);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a shopping list, not a song");
        QFile(empty).open(QIODevice::WriteOnly);
        // A valid song of one controller and no note: it converts, with a warning.
        QFile song(silent);
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
        song.write(QByteArray::fromHex("4d546864000000060000000100604d54726b00000008"
                                       "00b0076400ff2f00"));
    }
    quenbrook::TMainForm& window = Create();
    window.WMDropFiles({notMidi, empty, silent});
    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 3);

    quenbrook::RunHandler([&] { window.btnConvertClick(); });

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(window.lstFilesToConvert->topLevelItemCount(), 2);
    EXPECT_EQ(window.lstFilesToConvert->topLevelItem(0)->toolTip(0), notMidi + "\nkeine MIDI-Datei");
    EXPECT_EQ(window.lstFilesToConvert->topLevelItem(1)->toolTip(0), empty + "\ndie Datei ist leer");
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0].details, "Nicht umgewandelt:\n" + notMidi + "\n    keine MIDI-Datei\n" + empty +
                                           "\n    die Datei ist leer\n\nUmgewandelt, mit Warnungen:\n" +
                                           silent + "\n    der Song enthält keine Noten; die MP3 ist stumm");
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
        // Another format's page of the Settings dialog, say, is measured when it is the one shown.
        if (!control->isVisibleTo(&window))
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
    for (int format = 0; format < settings.cbFormat->count(); ++format) {
        SCOPED_TRACE(settings.cbFormat->itemText(format).toStdString());
        settings.cbFormat->setCurrentIndex(format);
        ExpectCaptionsFit(settings);
    }
    const auto completion = quenbrook::NewMessageBox(
        quenbrook::JoinSentences(
            QCoreApplication::translate("quenbrook::TMainForm", "The conversion is finished."),
            QCoreApplication::translate("quenbrook::TMainForm", "Some files were not converted.")),
        QStringLiteral("Quenbrook"), quenbrook::MessageBoxFlags(quenbrook::mtInformation, quenbrook::mbOK),
        quenbrook::BatchDetails({{"/songs/a.mid", "the file is not a MIDI file"}}, {}), &window);
    ExpectCaptionsFit(*completion);
}

} // namespace
