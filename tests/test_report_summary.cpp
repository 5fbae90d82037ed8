// quenbrook-convert --summarize over report histories written here: a song retried after a stop, a failure
// or a pass that skipped it ends in the state of its last line; a line that is not a report line is an
// error naming the file and the line.

#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The converter binary under test, run as its own process; QUENBROOK_BIN_DIR is a string literal
// joined to the file name at compile time.
const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";

// A report line as the converter writes it, with the fields the summary reads.
std::string Line(const std::string& source, const std::string& status, const std::string& destination = {},
                 const std::string& reason = {}, const std::string& soundFontBytes = "5969788")
{
    // An empty destination or reason becomes JSON null rather than an empty string. The SoundFont
    // size arrives as text and goes through std::stoll, so a case can give two lines different
    // sizes, as TwoSoundFonts does.
    Json line{{"source", source},
              {"destination", destination.empty() ? Json(nullptr) : Json(destination)},
              {"status", status},
              {"reason", reason.empty() ? Json(nullptr) : Json(reason)},
              {"warnings", Json::array()},
              {"audio_seconds", 4.0},
              {"wall_seconds", 1.0},
              {"cpu_seconds", 0.5},
              {"soundfont", "/fonts/gm.sf2"},
              {"soundfont_path", "/fonts/gm.sf2"},
              {"soundfont_bytes", std::stoll(soundFontBytes)},
              {"soundfont_mtime", "2015-06-17T10:00:00Z"},
              {"host", "node1"}};
    // dump() without an indent gives the whole object on one line, and the newline ends it, so
    // concatenating Line calls builds a JSONL history one attempt per line.
    return line.dump() + "\n";
}

// One parameterized history: the report files to write, then what both the JSON and the text
// summary must say about them.
struct HistoryCase
{
    // Also becomes the test's name through the lambda in INSTANTIATE_TEST_SUITE_P, so it must be
    // letters, digits and underscores only.
    const char* name;
    // Written and passed on the command line in this order, so a later file holds later attempts;
    // FailedThenConverted depends on report-2 coming after report-1.
    std::vector<std::pair<std::string, std::string>> files; // name, text; read in this order
    std::map<std::string, std::string> finalStatus;         // by source
    // Compared as a whole JSON object, so an extra or missing key in the summary's counts fails
    // the case.
    Json counts; // expected "counts"; the rest of the summary is checked where a case needs it
    // 1 where a song's last line is failed or cancelled, 0 where every song ended converted or
    // skipped.
    int exitCode;
    std::string out; // expected in the text summary
};

// gtest prints the case's name in failure messages instead of a byte dump of the struct.
void PrintTo(const HistoryCase& row, std::ostream* os)
{
    *os << row.name;
}

class SummaryTest : public ::testing::TestWithParam<HistoryCase>
{
  protected:
    // Each call writes the files again before running, so calling it twice in one test is
    // harmless. The std::ofstream temporary is closed at the end of its statement, before the
    // converter reads it. Binary mode keeps each newline as a single byte. The files are named
    // relative to dir because the converter runs in it.
    ProcessResult Summarize(const TempDir& dir, bool json)
    {
        std::vector<std::string> command{Converter, "--summarize"};
        if (json)
            command.push_back("--json");
        for (const auto& [name, text] : GetParam().files) {
            std::ofstream(dir / name, std::ios::binary) << text;
            command.push_back(name);
        }
        return RunProcess(command, dir.Path().string());
    }
};

TEST_P(SummaryTest, LastLineIsTheFinalState)
{
    TempDir dir;
    const ProcessResult json = Summarize(dir, true);
    // ASSERT rather than EXPECT, so parsing never runs on the output of a failed run; stderr is
    // shown instead.
    ASSERT_EQ(json.exitCode, GetParam().exitCode) << json.err;
    const Json summary = Json::parse(json.out);
    EXPECT_EQ(summary["counts"], GetParam().counts);
    std::map<std::string, std::string> finalStatus;
    // Collected into a map, so the order of the songs array does not matter, only each source's
    // last status.
    for (const Json& song : summary["songs"])
        finalStatus[song["source"].get<std::string>()] = song["status"];
    EXPECT_EQ(finalStatus, GetParam().finalStatus);

    // The same files in text mode must give the same exit code and contain the case's expected
    // line.
    const ProcessResult text = Summarize(dir, false);
    EXPECT_EQ(text.exitCode, GetParam().exitCode);
    EXPECT_NE(text.out.find(GetParam().out), std::string::npos) << text.out;
}

// A report line cut off partway through a key, as a half-written line would look; cut.jsonl puts
// it between two whole lines.
const std::string Cut = "{\"source\":\"b.mid\",\"destination\":null,\"sta";

// Counts follow each song's last line. In SkippedOnLaterPasses, a.mid goes converted, skipped,
// skipped and ends as skipped, so converted is 0 and skipped is 1. With c.mid failed the run exits
// 1. In ConvertedAfterACancel, both cancellations were followed by a conversion, so cancelled is
// 0.
INSTANTIATE_TEST_SUITE_P(
    Histories, SummaryTest,
    testing::Values(
        HistoryCase{
            "ConvertedAfterACancel",
            {{"report-1.jsonl", Line("a.mid", "cancelled", {}, "the run was stopped while converting") +
                                    Line("b.mid", "cancelled", {},
                                         "the run was stopped before this "
                                         "file started") +
                                    Line("a.mid", "converted", "out/a.mp3") +
                                    Line("b.mid", "converted", "out/b.mp3")}},
            {{"a.mid", "converted"}, {"b.mid", "converted"}},
            {{"songs", 2}, {"done", 2}, {"converted", 2}, {"skipped", 0}, {"failed", 0}, {"cancelled", 0}},
            0,
            "songs a stop cancelled: 2; finished by a later attempt: 2; still to convert: 0"},
        HistoryCase{
            "FailedThenConverted",
            {{"report-1.jsonl", Line("a.mid", "failed", {}, "took longer than 600 s")},
             {"report-2.jsonl", Line("a.mid", "converted", "out/a.mp3")}},
            {{"a.mid", "converted"}},
            {{"songs", 1}, {"done", 1}, {"converted", 1}, {"skipped", 0}, {"failed", 0}, {"cancelled", 0}},
            0,
            "songs done after an attempt that was not: 1"},
        HistoryCase{
            "SkippedOnLaterPasses",
            {{"r.jsonl", Line("a.mid", "converted", "out/a.mp3") + Line("a.mid", "skipped", "out/a.mp3") +
                             Line("a.mid", "skipped", "out/a.mp3") +
                             Line("c.mid", "failed", {}, "not MIDI")}},
            {{"a.mid", "skipped"}, {"c.mid", "failed"}},
            {{"songs", 2}, {"done", 1}, {"converted", 0}, {"skipped", 1}, {"failed", 1}, {"cancelled", 0}},
            1,
            "failed    c.mid: not MIDI\n"},
        HistoryCase{
            "OnlyCancelled",
            {{"r.jsonl", Line("a.mid", "cancelled", {}, "the run was stopped before this file started") +
                             Line("a.mid", "cancelled", {}, "the run was stopped while converting")}},
            {{"a.mid", "cancelled"}},
            {{"songs", 1}, {"done", 0}, {"converted", 0}, {"skipped", 0}, {"failed", 0}, {"cancelled", 1}},
            1,
            "still to convert: 1"},
        // The source changed between runs: the first MP3 stays, passed over, and is no longer the song's.
        HistoryCase{
            "ConvertedAgainLeavesTheEarlierMp3",
            {{"r.jsonl",
              Line("x.mid", "converted", "out/x.mp3") + Line("x.mid", "converted", "out/x(2).mp3")}},
            {{"x.mid", "converted"}},
            {{"songs", 1}, {"done", 1}, {"converted", 1}, {"skipped", 0}, {"failed", 0}, {"cancelled", 0}},
            0,
            "left by an earlier attempt: out/x.mp3 (of x.mid, now out/x(2).mp3)"},
        // Nodes whose default SoundFont differs: the summary says so.
        HistoryCase{
            "TwoSoundFonts",
            {{"r.jsonl", Line("a.mid", "converted", "out/a.mp3") +
                             Line("b.mid", "converted", "out/b.mp3", {}, "148398306")}},
            {{"a.mid", "converted"}, {"b.mid", "converted"}},
            {{"songs", 2}, {"done", 2}, {"converted", 2}, {"skipped", 0}, {"failed", 0}, {"cancelled", 0}},
            0,
            "rendered with 2 different SoundFonts"}),
    [](const auto& info) { return std::string(info.param.name); });

// Names that are not UTF-8 read alike ("caf\uFFFD.mid") and differ in their bytes: two songs, not one.
TEST(SummaryNamesTest, SourcesAreTheirBytes)
{
    TempDir dir;
    // Both lines carry the same source text but different source_hex values; the summary must keep
    // them as two songs and print each with its own escaped name.
    std::ofstream(dir / "r.jsonl")
        << R"({"source":"caf\ufffd.mid","source_hex":"636166e92e6d6964","status":"converted","destination":"caf\ufffd.mp3"})"
        << "\n"
        << R"({"source":"caf\ufffd.mid","source_hex":"636166fc2e6d6964","status":"failed","reason":"not MIDI"})"
        << "\n";
    const ProcessResult result = RunProcess({Converter, "--summarize", "r.jsonl"}, dir.Path().string());
    // 1 because one of the two songs ended failed.
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // A converted song is printed as source -> destination, with the destination's text left as
    // the report gave it.
    EXPECT_NE(result.out.find("converted caf\\351.mid -> caf\xEF\xBF\xBD.mp3\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("failed    caf\\374.mid: not MIDI\n"), std::string::npos) << result.out;
}

// A report that cannot be summarized names the file and the line, and nothing is printed as if it were
// the whole story.
TEST(SummaryErrorTest, BadReportsNameTheFileAndLine)
{
    TempDir dir;
    std::ofstream(dir / "cut.jsonl") << Line("a.mid", "converted", "out/a.mp3") << Cut << "\n"
                                     << Line("b.mid", "converted", "out/b.mp3");
    std::ofstream(dir / "other.jsonl") << Line("a.mid", "converted") << "{\"earlier\":true}\n";
    // "done" is not a status the converter writes, so this otherwise complete line is refused.
    std::ofstream(dir / "status.jsonl") << Line("a.mid", "done");
    // --json does not change the error. A missing file reports the system's reason. No files at
    // all is refused, and -j2 is named by its long form --jobs.
    const struct
    {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"cut.jsonl"}, "quenbrook-convert: cut.jsonl:2: not a whole JSON line"},
        {{"cut.jsonl", "--json"}, "cut.jsonl:2: not a whole JSON line"},
        {{"other.jsonl"}, "other.jsonl:2: not a report line"},
        {{"status.jsonl"}, "status.jsonl:1: not a report line"},
        {{"missing.jsonl"}, "cannot read the report \"missing.jsonl\": No such file or directory"},
        {{}, "--summarize needs the report files to read"},
        {{"-j2", "cut.jsonl"}, "--summarize takes only --json and report files, not --jobs"},
    };
    for (const auto& row : cases) {
        std::vector<std::string> command{Converter, "--summarize"};
        command.insert(command.end(), row.args.begin(), row.args.end());
        const ProcessResult result = RunProcess(command, dir.Path().string());
        // Every unusable input exits 2, apart from the 1 that a failed song gives.
        EXPECT_EQ(result.exitCode, 2) << row.error;
        // Nothing reaches stdout, so a partial summary is never printed.
        EXPECT_EQ(result.out, "") << row.error;
        EXPECT_NE(result.err.find(row.error), std::string::npos) << result.err;
    }
    // --json without --summarize is refused.
    const ProcessResult json = RunProcess({Converter, "--json", "cut.jsonl"}, dir.Path().string());
    EXPECT_EQ(json.exitCode, 2);
    EXPECT_NE(json.err.find("--json goes with --summarize"), std::string::npos) << json.err;
}

} // namespace
