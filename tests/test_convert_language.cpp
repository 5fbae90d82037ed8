// The converter in the user's language: its texts for a person follow the locale, what scripts read (the
// report, the "source -> destination" lines) does not, and a C locale keeps the English as written. Qt
// reads the locale variables itself, so no German locale needs to be installed for them to take effect.

#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs the converter with the locale variables `environment` sets and no others.
ProcessResult ConvertIn(const Environment& environment, std::vector<std::string> args)
{
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names) {
        if (const char* value = std::getenv(name))
            saved.emplace_back(name, value);
        unsetenv(name);
    }
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    args.insert(args.begin(), {Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT});
    ProcessResult result = RunProcess(args);
    for (const char* name : names)
        unsetenv(name);
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
    return result;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

struct LocaleRow
{
    const char* name;
    Environment environment;
    const char* usage;   // the first line of --help
    const char* tryHelp; // the line after a usage error
};

void PrintTo(const LocaleRow& row, std::ostream* os)
{
    *os << row.name;
}

class ConvertLanguageTest : public ::testing::TestWithParam<LocaleRow>
{
};

TEST_P(ConvertLanguageTest, HelpAndUsageErrorsSpeakTheLocalesLanguage)
{
    const ProcessResult help = ConvertIn(GetParam().environment, {"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(FirstLine(help.out), GetParam().usage);

    const ProcessResult wrong = ConvertIn(GetParam().environment, {"--no-such-option"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("--no-such-option"), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find(std::string("\n") + GetParam().tryHelp + "\n"), std::string::npos) << wrong.err;
}

const char* const EnglishUsage = "Usage: quenbrook-convert [options] FILE|FOLDER...";
const char* const EnglishTry = "Try 'quenbrook-convert --help'.";
const char* const GermanUsage = "Aufruf: quenbrook-convert [Optionen] DATEI|ORDNER...";
const char* const GermanTry = "„quenbrook-convert --help“ gibt weitere Informationen.";

INSTANTIATE_TEST_SUITE_P(
    Locales, ConvertLanguageTest,
    ::testing::Values(
        LocaleRow{"GermanByLcAll", {{"LC_ALL", "de_DE.UTF-8"}}, GermanUsage, GermanTry},
        LocaleRow{"GermanByLanguageListOverEnglish",
                  {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}},
                  GermanUsage,
                  GermanTry},
        LocaleRow{"French",
                  {{"LANG", "fr_FR.UTF-8"}},
                  "Utilisation : quenbrook-convert [options] FICHIER|DOSSIER...",
                  "Essayez « quenbrook-convert --help »."},
        LocaleRow{"Spanish",
                  {{"LANG", "es_ES.UTF-8"}},
                  "Uso: quenbrook-convert [opciones] ARCHIVO|CARPETA...",
                  "Pruebe «quenbrook-convert --help»."},
        LocaleRow{"Japanese",
                  {{"LC_MESSAGES", "ja_JP.UTF-8"}},
                  "使い方: quenbrook-convert [オプション] ファイル|フォルダー...",
                  "詳しくは「quenbrook-convert --help」を実行してください。"},
        LocaleRow{"English", {{"LANG", "en_GB.UTF-8"}}, EnglishUsage, EnglishTry},
        // A script's LC_ALL=C wins over the session's language list, as with gettext.
        LocaleRow{"CDespiteLanguageList", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, EnglishUsage, EnglishTry},
        LocaleRow{
            "CUtf8DespiteLanguageList", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, EnglishUsage, EnglishTry},
        LocaleRow{"NothingSet", {}, EnglishUsage, EnglishTry}),
    [](const auto& info) { return std::string(info.param.name); });

// A German run: the summary and the reasons are German, while the lines and the report that scripts read
// stay as they are, each reason with its key.
TEST(ConvertLanguageRunTest, GermanSummaryAndReasonsButMachineReadableOutputUnchanged)
{
    TempDir dir;
    const std::string report = dir / "report.jsonl";
    const std::string missing = dir / "missing.mid";
    const std::string notMidi = dir / "notes.mid";
    const std::string empty = dir / "empty.mid";
    std::ofstream(notMidi) << "a shopping list, not a song";
    std::ofstream{empty};
    const ProcessResult run =
        ConvertIn({{"LC_ALL", "de_DE.UTF-8"}}, {"-o", dir.Path().string(), "--report", report,
                                                Data + "/short.mid", missing, notMidi, empty});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, Data + "/short.mid -> " + (dir / "short.mp3") + "\n");
    EXPECT_NE(run.err.find("1 umgewandelt, 3 fehlgeschlagen, "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("quenbrook-convert: " + missing + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("quenbrook-convert: " + notMidi + ": keine MIDI-Datei\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("quenbrook-convert: " + empty + ": die Datei ist leer\n"), std::string::npos)
        << run.err;

    std::ifstream lines(report);
    std::string line;
    std::vector<std::string> statuses;
    std::map<std::string, std::pair<std::string, std::string>> reasons; // source: reason, key
    while (std::getline(lines, line)) {
        const auto entry = nlohmann::json::parse(line);
        ASSERT_TRUE(entry.contains("status") && entry.contains("reason") && entry.contains("destination") &&
                    entry.contains("reason_key") && entry.contains("warning_keys"))
            << line;
        statuses.push_back(entry["status"].get<std::string>());
        if (!entry["reason"].is_null())
            reasons[entry["source"]] = {entry["reason"], entry["reason_key"]};
    }
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<std::string>{"converted", "failed", "failed", "failed"}));
    EXPECT_EQ(reasons[notMidi], (std::pair<std::string, std::string>{"not a MIDI file", "not-midi"}));
    EXPECT_EQ(reasons[empty], (std::pair<std::string, std::string>{"the file is empty", "empty-file"}));
}

} // namespace
