// The program in the user's language: started under a German locale it speaks German, and under the C
// locale its texts are the English ones as written.

#include "MainFormFixture.h"

#include "ImageButton.h"
#include "Translations.h"

#include <QApplication>
#include <QProcess>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Set in the environment of the copy of this program that the tests start.
constexpr const char* ChildVariable = "QUENBROOK_TRANSLATION_CHILD";

// Runs this test program again, as a new process with `environment`, for one child test; returns what it
// printed.
QString RunChild(const QStringList& environment)
{
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QString::fromLatin1(name));
    for (const QString& entry : environment)
        variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    variables.insert(ChildVariable, "1");
    child.setProcessEnvironment(variables);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TranslationChild.*"});
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    return QString::fromUtf8(child.readAllStandardOutput());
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

} // namespace
