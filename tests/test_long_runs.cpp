// Long runs of quenbrook-convert: resuming with --skip-existing, the --report lines, --shard, --timeout,
// byte-identical reruns, a run killed half-way and resumed, and the GNU parallel recipe.

#include "CommandLine.h"
#include "HiddenFiles.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "ShardSelection.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;

ProcessResult Convert(std::vector<std::string> args, const std::string& workingDir = {})
{
    args.insert(args.begin(), {Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT});
    return RunProcess(args, workingDir);
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string Song = ReadAll(Data + "/short.mid");

// Every line of a JSON Lines text, parsed; a line that does not parse fails the test.
std::vector<Json> ReportLines(const std::string& text)
{
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        try {
            lines.push_back(Json::parse(line));
        } catch (const Json::exception& error) {
            ADD_FAILURE() << "not a JSON line: " << line << " (" << error.what() << ")";
        }
    }
    return lines;
}

// The last line about each source, by the source's file name.
std::map<std::string, Json> BySource(const std::vector<Json>& lines)
{
    std::map<std::string, Json> bySource;
    for (const Json& line : lines)
        bySource[fs::path(line["source"].get<std::string>()).filename().string()] = line;
    return bySource;
}

// A song of `minutes` minutes: a note on every beat at 120 BPM.
std::string LongSong(int minutes)
{
    std::string events;
    for (int beat = 0; beat < minutes * 120; ++beat) {
        const char pitch = static_cast<char>(48 + beat % 24);
        events += std::string("\x00\x90", 2) + pitch + "\x50";
        events += std::string("\x83\x60\x80", 3) + pitch + "\x40";
    }
    events += std::string("\x00\xFF\x2F\x00", 4);
    return std::string("MThd\0\0\0\6\0\0\0\1\1\xE0", 14) + "MTrk" +
           std::string{static_cast<char>(events.size() >> 24), static_cast<char>(events.size() >> 16),
                       static_cast<char>(events.size() >> 8), static_cast<char>(events.size())} +
           events;
}

// --- Resume -------------------------------------------------------------------------------------------

enum class Damage { None, CutInHalf, CutToHeader, Emptied };

struct ResumeCase
{
    const char* name;
    std::vector<std::string> sources;   // under in/, all short.mid
    std::vector<std::string> firstRun;  // options of a run before; none: no run before
    Damage damage;                      // done to out/a.mp3 after the first run (or made up when none)
    std::vector<std::string> resumeRun; // options of the runs with --skip-existing
    int resumes;                        // how many times that run is made
    std::map<std::string, std::pair<std::string, std::string>> expected; // source -> status, destination
};

std::ostream& operator<<(std::ostream& out, const ResumeCase& resumeCase)
{
    return out << resumeCase.name;
}

class ResumeTest : public testing::TestWithParam<ResumeCase>
{
};

TEST_P(ResumeTest, SkipsOnlyFinishedMp3s)
{
    const ResumeCase& c = GetParam();
    TempDir dir;
    for (const std::string& source : c.sources)
        Write(dir / ("in/" + source), Song);
    fs::create_directories(dir / "out");
    if (!c.firstRun.empty()) {
        std::vector<std::string> args = c.firstRun;
        args.insert(args.end(), {"-j1", "-o", "out", "in"});
        ASSERT_EQ(Convert(args, dir.Path()).exitCode, 0);
    }
    const std::string a = dir / "out/a.mp3";
    const std::string finished = ReadAll(a);
    switch (c.damage) {
    case Damage::None:
        break;
    case Damage::CutInHalf:
        Write(a, finished.substr(0, finished.size() / 2));
        break;
    case Damage::CutToHeader: // what a run killed at once leaves: lame's header and a few frames
        Write(a, finished.substr(0, 3000));
        break;
    case Damage::Emptied: // a name claimed by a run that died before lame wrote anything
        Write(a, "");
        break;
    }
    const std::string damaged = ReadAll(a);

    ProcessResult result;
    for (int run = 0; run < c.resumes; ++run) {
        std::vector<std::string> args = c.resumeRun;
        args.insert(args.end(), {"-j1", "--skip-existing", "--report", "-", "-o", "out", "in"});
        result = Convert(args, dir.Path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    const auto lines = BySource(ReportLines(result.out));
    ASSERT_EQ(lines.size(), c.expected.size()) << result.out;
    for (const auto& [source, expected] : c.expected) {
        const Json& line = lines.at(source);
        EXPECT_EQ(line["status"], expected.first) << source;
        EXPECT_EQ(line["destination"], "out/" + expected.second) << source;
        EXPECT_GT(Seconds(DecodeMp3(dir / ("out/" + expected.second))), 2.0) << source;
        if (expected.first == "skipped") {
            EXPECT_NEAR(line["audio_seconds"].get<double>(),
                        Seconds(DecodeMp3(dir / ("out/" + expected.second))), 0.01);
        }
    }
    // An empty file holds nothing to lose: a killed run's claim is taken over.
    if ((!c.firstRun.empty() || c.damage != Damage::None) && !damaged.empty()) {
        EXPECT_EQ(ReadAll(a), damaged) << "an existing MP3 was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResumeTest,
    testing::Values(ResumeCase{"FinishedMp3IsSkipped",
                               {"a.mid"},
                               {"-q"},
                               Damage::None,
                               {},
                               1,
                               {{"a.mid", {"skipped", "a.mp3"}}}},
                    ResumeCase{"SecondRunOverAFinishedTreeConvertsNothing",
                               {"a.mid", "b.mid"},
                               {},
                               Damage::None,
                               {},
                               2,
                               {{"a.mid", {"skipped", "a.mp3"}}, {"b.mid", {"skipped", "b.mp3"}}}},
                    ResumeCase{"CutMp3IsConvertedAgain",
                               {"a.mid"},
                               {"-q"},
                               Damage::CutInHalf,
                               {},
                               1,
                               {{"a.mid", {"converted", "a(2).mp3"}}}},
                    // An empty file under the name is the claim of a run killed before it published the
                    // song: taken over, so the resumed tree is the one an uninterrupted run makes.
                    ResumeCase{"EmptyClaimIsTakenOver",
                               {"a.mid"},
                               {},
                               Damage::Emptied,
                               {},
                               1,
                               {{"a.mid", {"converted", "a.mp3"}}}},
                    // An untagged MP3 may be a cancelled one: only the mark says the song was finished.
                    ResumeCase{"UntaggedMp3IsConvertedAgain",
                               {"a.mid"},
                               {"--no-tags"},
                               Damage::None,
                               {},
                               1,
                               {{"a.mid", {"converted", "a(2).mp3"}}}},
                    // After a resume the finished MP3 is a numbered one; the next run finds it there.
                    ResumeCase{"ResumedTreeIsSkippedThroughItsNumberedName",
                               {"a.mid"},
                               {"-q"},
                               Damage::CutToHeader,
                               {},
                               2,
                               {{"a.mid", {"skipped", "a(2).mp3"}}}},
                    // a.kar took a.mp3 and a.mid a(2).mp3: each is matched to its own source by the mark.
                    ResumeCase{"EachSourceFindsItsOwnMp3",
                               {"a.kar", "a.mid"},
                               {"-q"},
                               Damage::None,
                               {},
                               1,
                               {{"a.kar", {"skipped", "a.mp3"}}, {"a.mid", {"skipped", "a(2).mp3"}}}},
                    // Without tags, a whole MP3 as long as the music counts as finished.
                    ResumeCase{"NoTagsSkipsAWholeMp3",
                               {"a.mid"},
                               {"--no-tags"},
                               Damage::None,
                               {"--no-tags"},
                               1,
                               {{"a.mid", {"skipped", "a.mp3"}}}},
                    ResumeCase{"NoTagsConvertsACutMp3Again",
                               {"a.mid"},
                               {"--no-tags"},
                               Damage::CutInHalf,
                               {"--no-tags"},
                               1,
                               {{"a.mid", {"converted", "a(2).mp3"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Resume: whose MP3 it is -------------------------------------------------------------------------

// An MIDI file as another user would change it: another song.
const std::string OtherSong = ReadAll(Data + "/three/b.mid");

struct SourceCase
{
    const char* name;
    std::map<std::string, std::string> files;   // relative path -> content, before the first run
    std::vector<std::string> firstRun;          // its arguments, run in the test folder
    std::map<std::string, std::string> changed; // written between the runs
    std::vector<std::string> resumeRun;         // the arguments of the run with --skip-existing
    std::map<std::string, std::pair<std::string, std::string>> expected; // source -> status, destination
    std::string warning;                                                 // in some line's warnings
    std::vector<std::string> absent;                                     // gone after the resumed run
};

std::ostream& operator<<(std::ostream& out, const SourceCase& sourceCase)
{
    return out << sourceCase.name;
}

class SourceResumeTest : public testing::TestWithParam<SourceCase>
{
};

// A finished MP3 counts only for the very file, with the very content, it was made from; an MP3 found for
// a source is left exactly as it was.
TEST_P(SourceResumeTest, SkipsOnlyTheSourcesOwnMp3)
{
    const SourceCase& c = GetParam();
    TempDir dir;
    for (const auto& [path, content] : c.files)
        Write(dir / path, content);
    fs::create_directories(dir / "out");
    std::vector<std::string> first{"-j1", "--loudness", "off"};
    first.insert(first.end(), c.firstRun.begin(), c.firstRun.end());
    ASSERT_EQ(Convert(first, dir.Path()).exitCode, 0);
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(dir / "out"))
        before[entry.path().filename().string()] = ReadAll(entry.path().string());
    for (const auto& [path, content] : c.changed)
        Write(dir / path, content);

    std::vector<std::string> resume{"-j1", "--loudness", "off", "--skip-existing", "--report", "-"};
    resume.insert(resume.end(), c.resumeRun.begin(), c.resumeRun.end());
    const ProcessResult result = Convert(resume, dir.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::map<std::string, Json> lines;
    std::string warnings;
    for (const Json& line : ReportLines(result.out)) {
        lines[line["source"].get<std::string>()] = line;
        warnings += line["warnings"].dump();
    }
    ASSERT_EQ(lines.size(), c.expected.size()) << result.out;
    for (const auto& [source, expected] : c.expected) {
        const Json& line = lines.at(source);
        EXPECT_EQ(line["status"], expected.first) << source;
        EXPECT_EQ(line["destination"], "out/" + expected.second) << source;
        EXPECT_GT(Seconds(DecodeMp3(dir / ("out/" + expected.second))), 2.0) << source;
        if (expected.first == "skipped") {
            EXPECT_TRUE(ReadAll(dir / ("out/" + expected.second)) == before.at(expected.second)) << source;
        }
    }
    EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    for (const std::string& path : c.absent)
        EXPECT_FALSE(fs::exists(dir / path)) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SourceResumeTest,
    testing::Values(
        // The same song under the same name in two folders: the first one's MP3 is not the second one's.
        SourceCase{"SameNameInAnotherFolder",
                   {{"a/x.mid", Song}, {"b/x.mid", Song}},
                   {"-o", "out", "a/x.mid"},
                   {},
                   {"-o", "out", "a/x.mid", "b/x.mid"},
                   {{"a/x.mid", {"skipped", "x.mp3"}}, {"b/x.mid", {"converted", "x(2).mp3"}}},
                   "",
                   {}},
        // One run gave a/x.mid x.mp3 and b/x.mid x(2).mp3; a resume finds each its own.
        SourceCase{"TwoSourcesOfOneNameEachFindTheirOwn",
                   {{"a/x.mid", Song}, {"b/x.mid", Song}},
                   {"-o", "out", "a/x.mid", "b/x.mid"},
                   {},
                   {"-o", "out", "a/x.mid", "b/x.mid"},
                   {{"a/x.mid", {"skipped", "x.mp3"}}, {"b/x.mid", {"skipped", "x(2).mp3"}}},
                   "",
                   {}},
        SourceCase{
            "FilesFromAnotherList",
            {{"a/x.mid", Song}, {"b/x.mid", Song}, {"first", "b/x.mid\n"}, {"second", "a/x.mid\nb/x.mid\n"}},
            {"-o", "out", "--files-from", "first"},
            {},
            {"-o", "out", "--files-from", "second"},
            {{"a/x.mid", {"converted", "x(2).mp3"}}, {"b/x.mid", {"skipped", "x.mp3"}}},
            "",
            {}},
        // Named directly, however spelt: the identity is the file, not the words naming it.
        SourceCase{"NamedDirectlyIntoTheOutputFolder",
                   {{"one/x.mid", Song}, {"two/x.mid", OtherSong}},
                   {"-o", "out", "one/x.mid"},
                   {},
                   {"-o", "out", "two/x.mid", "./two/../one/x.mid"},
                   {{"two/x.mid", {"converted", "x(2).mp3"}}, {"./two/../one/x.mid", {"skipped", "x.mp3"}}},
                   "",
                   {}},
        SourceCase{"EditedSource",
                   {{"in/x.mid", Song}},
                   {"-o", "out", "in"},
                   {{"in/x.mid", OtherSong}},
                   {"-o", "out", "in"},
                   {{"in/x.mid", {"converted", "x(2).mp3"}}},
                   "out/x.mp3 was made from other content of this file",
                   {}},
        // The stream itself shortens the silence after a held piano note has died away: its MP3 is much
        // shorter than the song's events say, and still the song's.
        SourceCase{"NoTagsSongTheStreamShortens",
                   {{"in/held.mid", ReadAll(Data + "/held_gap.mid")}},
                   {"--no-tags", "-o", "out", "in"},
                   {},
                   {"--no-tags", "-o", "out", "in"},
                   {{"in/held.mid", {"skipped", "held.mp3"}}},
                   "",
                   {}},
        // A run killed while writing a tag copy or a song leaves them hidden; a resume removes them.
        SourceCase{
            "LeftoverHiddenFilesRemoved",
            {{"in/x.mid", Song}},
            {"-o", "out", "in"},
            {{"out/.quenbrook-tag-Ab12Cd", "half a tag"}, {"out/.quenbrook-part-Ef34Gh", "half a song"}},
            {"-o", "out", "in"},
            {{"in/x.mid", {"skipped", "x.mp3"}}},
            "",
            {"out/.quenbrook-tag-Ab12Cd", "out/.quenbrook-part-Ef34Gh"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The report ---------------------------------------------------------------------------------------

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The line names the SoundFont the songs were really rendered with, by its real path, size and time, and the
// host, so that the shards of nodes with different fonts can be told apart.
void ExpectSoundFontAndHost(const Json& line, const std::string& font)
{
    EXPECT_EQ(line["soundfont_path"], fs::canonical(font).string());
    EXPECT_EQ(line["soundfont_bytes"], fs::file_size(font));
    struct stat info
    {
    };
    ASSERT_EQ(stat(font.c_str(), &info), 0);
    char modified[32];
    std::tm parts{};
    std::strftime(modified, sizeof modified, "%Y-%m-%dT%H:%M:%SZ", gmtime_r(&info.st_mtime, &parts));
    EXPECT_EQ(line["soundfont_mtime"], modified);
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(line["host"], host);
}

TEST(ReportTest, OneLinePerFileWithEveryStatusAndAwkwardNames)
{
    TempDir dir;
    const std::string quoted = "say \"hi\" \\ there.mid";
    const std::string control = std::string("tab\tbell\a") + "\x01.mid";
    const std::string latin1 = "caf\xe9.mid"; // not UTF-8
    for (const std::string& name : {quoted, control, latin1, std::string("done.mid")})
        Write(dir / ("in/" + name), Song);
    Write(dir / "in/broken.mid", "not MIDI at all");
    fs::create_directories(dir / "out");
    ASSERT_EQ(Convert({"-q", "-o", "out", "in/done.mid"}, dir.Path()).exitCode, 0);
    // An existing report is added to, never overwritten.
    Write(dir / "report.jsonl", "{\"earlier\":true}\n");

    const ProcessResult result =
        Convert({"-j2", "--skip-existing", "--report", "report.jsonl", "-o", "out", "in"}, dir.Path());
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::vector<Json> lines = ReportLines(ReadAll(dir / "report.jsonl"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], Json::parse("{\"earlier\":true}"));

    std::map<std::string, Json> bySource; // by exact source bytes
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Json& line = lines[i];
        const std::string source =
            line.contains("source_hex") ? FromHex(line["source_hex"]) : line["source"].get<std::string>();
        bySource[fs::path(source).filename().string()] = line;
        for (const char* field : {"source", "destination", "status", "reason", "warnings", "audio_seconds",
                                  "wall_seconds", "cpu_seconds", "loudness_lufs", "sample_peak", "soundfont",
                                  "soundfont_path", "soundfont_bytes", "soundfont_mtime", "host"})
            EXPECT_TRUE(line.contains(field)) << field << " missing in " << line.dump();
        EXPECT_EQ(line["soundfont"], QUENBROOK_SMALL_SOUNDFONT);
        ExpectSoundFontAndHost(line, QUENBROOK_SMALL_SOUNDFONT);
    }
    ASSERT_EQ(bySource.size(), 5u);
    for (const std::string& name : {quoted, control, latin1}) {
        const Json& line = bySource.at(name);
        EXPECT_EQ(line["status"], "converted") << name;
        EXPECT_TRUE(line["reason"].is_null());
        EXPECT_GT(line["audio_seconds"].get<double>(), 2.0);
        EXPECT_GT(line["wall_seconds"].get<double>(), 0.0);
        EXPECT_GT(line["cpu_seconds"].get<double>(), 0.0);
        EXPECT_LT(line["loudness_lufs"].get<double>(), 0.0);
        const std::string destination = line.contains("destination_hex")
                                            ? FromHex(line["destination_hex"])
                                            : line["destination"].get<std::string>();
        const std::vector<std::int16_t> decoded = DecodeMp3(dir / destination);
        EXPECT_GT(Seconds(decoded), 2.0) << destination;
        // The peak a player meets: the decoded MP3's, which encoding moves away from the PCM's.
        EXPECT_NEAR(line["sample_peak"].get<double>(), PeakOf(decoded) / 32768.0, 2.0 / 32768) << name;
    }
    EXPECT_EQ(bySource.at(quoted)["source"], "in/" + quoted);
    EXPECT_EQ(bySource.at(control)["source"], "in/" + control);
    // Not UTF-8: readable with U+FFFD, exact in hex.
    EXPECT_EQ(bySource.at(latin1)["source"], "in/caf\xEF\xBF\xBD.mid");
    EXPECT_EQ(FromHex(bySource.at(latin1)["destination_hex"]), "out/caf\xe9.mp3");
    EXPECT_FALSE(bySource.at(quoted).contains("source_hex"));

    EXPECT_EQ(bySource.at("done.mid")["status"], "skipped");
    EXPECT_EQ(bySource.at("done.mid")["destination"], "out/done.mp3");
    EXPECT_EQ(bySource.at("broken.mid")["status"], "failed");
    EXPECT_TRUE(bySource.at("broken.mid")["destination"].is_null());
    EXPECT_FALSE(bySource.at("broken.mid")["reason"].get<std::string>().empty());

    // On standard output the report replaces the "source -> destination" lines.
    // A SoundFont named through a link (as default-GM.sf2 is) is reported as given and as resolved.
    fs::create_symlink(QUENBROOK_SMALL_SOUNDFONT, dir / "gm.sf2");
    const ProcessResult again = Convert(
        {"--skip-existing", "--report", "-", "--soundfont", dir / "gm.sf2", "-o", "out", "in"}, dir.Path());
    EXPECT_EQ(again.exitCode, 1);
    const std::vector<Json> stdoutLines = ReportLines(again.out);
    ASSERT_EQ(stdoutLines.size(), 5u) << again.out;
    EXPECT_EQ(std::count_if(stdoutLines.begin(), stdoutLines.end(),
                            [](const Json& line) { return line["status"] == "skipped"; }),
              4);
    EXPECT_EQ(stdoutLines[0]["soundfont"], dir / "gm.sf2");
    ExpectSoundFontAndHost(stdoutLines[0], QUENBROOK_SMALL_SOUNDFONT);
}

// A run a full disk cut off mid-line: the next run's lines start on a line of their own.
TEST(ReportTest, LinesAfterACutLineStartOnAFreshLine)
{
    TempDir dir;
    Write(dir / "a.mid", Song);
    const std::string cut = "{\"earlier\":true}\n{\"source\":\"cut";
    Write(dir / "r.jsonl", cut);
    ASSERT_EQ(Convert({"--loudness", "off", "--report", "r.jsonl", "a.mid"}, dir.Path()).exitCode, 0);
    const std::string text = ReadAll(dir / "r.jsonl");
    ASSERT_EQ(text.rfind(cut + "\n", 0), 0u) << text;
    const std::vector<Json> lines = ReportLines(text.substr(cut.size() + 1));
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(lines[0]["status"], "converted");
}

TEST(ReportTest, StoppedRunReportsTheCutAndTheUnstartedFilesAsCancelled)
{
    TempDir dir;
    Write(dir / "long.mid", LongSong(20));
    Write(dir / "later.mid", Song);
    // Loudness is not the subject: without it lame writes from the start, not after half the song.
    const StartedProcess converter =
        StartProcess({Converter, "-j1", "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "--loudness", "off",
                      "--report", dir / "r.jsonl", dir / "long.mid", dir / "later.mid"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (WorkFileSize(dir.Path()) < 50000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(converter.pid, SIGINT);
    EXPECT_EQ(WaitForProcess(converter).exitCode, 130);

    const auto lines = BySource(ReportLines(ReadAll(dir / "r.jsonl")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.at("long.mid")["status"], "cancelled");
    // A song cut short is not kept, so it has no destination.
    EXPECT_TRUE(lines.at("long.mid")["destination"].is_null());
    EXPECT_GT(lines.at("long.mid")["audio_seconds"].get<double>(), 1.0);
    EXPECT_EQ(lines.at("later.mid")["status"], "cancelled");
    EXPECT_TRUE(lines.at("later.mid")["destination"].is_null());
}

// --- Loops --------------------------------------------------------------------------------------------

std::string Vlq(std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

std::string SmfOf(const std::string& events)
{
    const std::string track = events + std::string("\x00\xFF\x2F\x00", 4);
    return std::string("MThd\0\0\0\6\0\0\0\1\1\xE0", 14) + "MTrk" +
           std::string{static_cast<char>(track.size() >> 24), static_cast<char>(track.size() >> 16),
                       static_cast<char>(track.size() >> 8), static_cast<char>(track.size())} +
           track;
}

std::string Marker(std::uint32_t delta, const std::string& text)
{
    return Vlq(delta) + "\xFF\x06" + static_cast<char>(text.size()) + text;
}

// A quarter-second note, then a loop of 14 minutes that holds nothing (at 120 BPM, 960 ticks a second).
std::string SilentLoopSong()
{
    return SmfOf(std::string("\x00\x90\x3C\x50", 4) + Vlq(240) + "\x80\x3C\x40" + Marker(0, "loopStart") +
                 Marker(840 * 960, "loopEnd"));
}

// A loop of two minutes with a note on every beat.
std::string LoopedMusic()
{
    std::string events = Marker(0, "loopStart");
    for (int beat = 0; beat < 240; ++beat)
        events += Vlq(beat == 0 ? 0 : 240) + "\x90\x3C\x50" + Vlq(240) + "\x80\x3C\x40";
    return SmfOf(events + Marker(240, "loopEnd"));
}

struct LoopCase
{
    const char* name;
    std::string song;
    std::vector<std::string> args;
    std::string status;
    double longestSeconds; // of the MP3, when converted
    std::string says;      // in the line's warnings or reason
};

std::ostream& operator<<(std::ostream& out, const LoopCase& loopCase)
{
    return out << loopCase.name;
}

class LoopLengthTest : public testing::TestWithParam<LoopCase>
{
};

// Laid-out loops follow the silence rules, and a song whose audio could not be kept whole for its level is
// refused before any of it is rendered.
TEST_P(LoopLengthTest, LoopsNeverBecomeHoursOfSilence)
{
    const LoopCase& c = GetParam();
    TempDir dir;
    Write(dir / "song.mid", c.song);
    std::vector<std::string> args{"-j1", "--report", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("song.mid");
    const ProcessResult result = Convert(args, dir.Path());
    const std::vector<Json> lines = ReportLines(result.out);
    ASSERT_EQ(lines.size(), 1u) << result.out << result.err;
    EXPECT_EQ(lines[0]["status"], c.status) << result.out;
    const std::string said = lines[0]["warnings"].dump() + lines[0]["reason"].dump();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    if (c.status == "converted") {
        EXPECT_EQ(lines[0]["warnings"].size(), 1u) << said;
        EXPECT_LT(Seconds(DecodeMp3(dir / "song.mp3")), c.longestSeconds);
    } else {
        EXPECT_FALSE(fs::exists(dir / "song.mp3"));
        EXPECT_TRUE(HiddenFilesIn(dir.Path()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoopLengthTest,
                         testing::Values(LoopCase{"SilentLoopPlayedOnce",
                                                  SilentLoopSong(),
                                                  {"--loops", "1", "--loudness", "off"},
                                                  "converted",
                                                  10,
                                                  "with its loop repeated the song would last 28 min"},
                                         LoopCase{"SilentLoopPlayedAHundredTimes",
                                                  SilentLoopSong(),
                                                  {"--loops", "100", "--loudness", "off"},
                                                  "converted",
                                                  10,
                                                  "with its loop repeated the song would last 23 h 34 min"},
                                         LoopCase{"SilentLoopLevelled",
                                                  SilentLoopSong(),
                                                  {"--loops", "100"},
                                                  "converted",
                                                  10,
                                                  "its silences are shortened"},
                                         LoopCase{"LevelledMusicPastTheSpoolIsRefused",
                                                  LoopedMusic(),
                                                  {"--loops", "100"},
                                                  "failed",
                                                  0,
                                                  "(--loudness off), or with fewer loops"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Shards -------------------------------------------------------------------------------------------

TEST(ShardTest, KnownHashesAndAPartitionOfEveryKey)
{
    using quenbrook::cli::Fnv1a64;
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ULL);
    constexpr int Shards = 7;
    std::array<int, Shards> sizes{};
    for (int key = 0; key < 7000; ++key) {
        int owners = 0;
        for (int k = 1; k <= Shards; ++k)
            if (quenbrook::cli::InShard("folder/song " + std::to_string(key) + ".mid", {k, Shards})) {
                ++owners;
                ++sizes[k - 1];
            }
        ASSERT_EQ(owners, 1) << key;
    }
    for (const int size : sizes)
        EXPECT_NEAR(size, 1000, 150);
}

// Names that differ only in bits a remainder of FNV-1a would not see still spread over the shards.
TEST(ShardTest, NamesDifferingInHighBitsSpread)
{
    std::set<int> used;
    for (const char letter : std::string("aeimquy"))
        for (int k = 1; k <= 4; ++k)
            if (quenbrook::cli::InShard(std::string("songs/") + letter, {k, 4}))
                used.insert(k);
    EXPECT_GE(used.size(), 3u);
}

TEST(ShardTest, SourcesThatWouldShareAnMp3NameShareAShard)
{
    using quenbrook::cli::ShardKey;
    EXPECT_EQ(ShardKey("x/a.mid", false), "x/a");
    EXPECT_EQ(ShardKey("x/a.kar", false), ShardKey("x/a.MID", false));
    EXPECT_EQ(ShardKey("one/a.mid", true), ShardKey("two/a.rmi", true)); // both go to out/a.mp3
    EXPECT_NE(ShardKey("one/a.mid", false), ShardKey("two/a.mid", false));
    EXPECT_EQ(ShardKey("v1.0/song", false), "v1.0/song");
    EXPECT_EQ(ShardKey(".hidden", true), ".hidden");
}

struct ShardText
{
    std::string text;
    bool valid;
};

class ShardParseTest : public testing::TestWithParam<ShardText>
{
};

TEST_P(ShardParseTest, AcceptsOnlyKOfN)
{
    if (GetParam().valid)
        EXPECT_NO_THROW(quenbrook::cli::ParseShard(GetParam().text));
    else
        EXPECT_THROW(quenbrook::cli::ParseShard(GetParam().text), quenbrook::cli::UsageError);
}

INSTANTIATE_TEST_SUITE_P(Table, ShardParseTest,
                         testing::Values(ShardText{"1/1", true}, ShardText{"3/8", true},
                                         ShardText{"8/8", true}, ShardText{"0/8", false},
                                         ShardText{"9/8", false}, ShardText{"1/0", false},
                                         ShardText{"3", false}, ShardText{"-1/4", false},
                                         ShardText{"1/4x", false}, ShardText{"", false},
                                         ShardText{"a/b", false}));

// The sources a run converted, by their path relative to `root`.
// `root` as the sources were named: relative names are read from the same folder as the test's own.
std::set<std::string> ConvertedSources(const std::string& reportText, const fs::path& root)
{
    std::set<std::string> sources;
    for (const Json& line : ReportLines(reportText)) {
        EXPECT_EQ(line["status"], "converted");
        sources.insert(fs::relative(line["source"].get<std::string>(), root).string());
    }
    return sources;
}

TEST(ShardTest, ShardsOfATreeAreDisjointAndTogetherAreAllOnAnyMachine)
{
    TempDir dir;
    std::set<std::string> all;
    for (int i = 0; i < 9; ++i) {
        const std::string name =
            (i % 3 == 0 ? "" : "d" + std::to_string(i % 3) + "/") + "s" + std::to_string(i) + ".mid";
        Write(dir / ("one/" + name), Song);
        Write(dir / ("elsewhere/two/" + name), Song);
        all.insert(name);
    }
    fs::create_directories(dir / "out");
    constexpr int Shards = 3;
    std::set<std::string> united;
    for (int k = 1; k <= Shards; ++k) {
        const std::string shard = std::to_string(k) + "/" + std::to_string(Shards);
        const ProcessResult result =
            Convert({"--shard", shard, "--report", "-", "-o", "out", dir / "one"}, dir.Path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::set<std::string> mine = ConvertedSources(result.out, dir.Path() / "one");
        for (const std::string& source : mine)
            EXPECT_TRUE(united.insert(source).second) << source << " is in two shards";
        // The same tree elsewhere, named from another folder, splits the same way.
        if (k == 2) {
            const ProcessResult there =
                Convert({"--shard", shard, "--report", "-", "two"}, dir / "elsewhere");
            EXPECT_EQ(ConvertedSources(there.out, "two"), mine);
        }
    }
    EXPECT_EQ(united, all);
}

// --- Time limit ---------------------------------------------------------------------------------------

TEST(TimeoutTest, ASongTakingTooLongFailsAndTheRunGoesOn)
{
    TempDir dir;
    Write(dir / "long.mid", LongSong(10));
    Write(dir / "short.mid", Song);
    const auto started = std::chrono::steady_clock::now();
    const ProcessResult result =
        Convert({"-j1", "--loudness", "off", "--timeout", "0.5", "--report", "-", "long.mid", "short.mid"},
                dir.Path());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(result.exitCode, 1);
    const auto lines = BySource(ReportLines(result.out));
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines.at("long.mid")["status"], "failed");
    EXPECT_EQ(lines.at("long.mid")["reason"], "took longer than 0.5 s (--timeout)");
    EXPECT_NE(result.err.find("long.mid: took longer than 0.5 s"), std::string::npos) << result.err;
    EXPECT_EQ(lines.at("short.mid")["status"], "converted");
    // Ten minutes of music take far longer than this to convert.
    EXPECT_LT(seconds, 30.0);
}

// --- The same bytes every time ------------------------------------------------------------------------

TEST(SameBytesTest, RerunsInAnotherOrderAndWithOtherJobsGiveTheSameFiles)
{
    TempDir dir;
    const std::vector<std::string> songs{"short.mid", "dense.mid", "karaoke.kar", "three/b.mid"};
    for (const std::string& song : songs)
        Write(dir / ("in/" + fs::path(song).filename().string()), ReadAll(Data + "/" + song));
    for (const char* tags : {"", "--no-tags"}) {
        std::vector<std::string> forward{
            "-j1", "-o", "a", "in/short.mid", "in/dense.mid", "in/karaoke.kar", "in/b.mid"};
        std::vector<std::string> backward{"-j2",          "-o",          "b", "in/b.mid", "in/karaoke.kar",
                                          "in/dense.mid", "in/short.mid"};
        if (*tags) {
            forward.insert(forward.begin(), tags);
            backward.insert(backward.begin(), tags);
        }
        fs::remove_all(dir / "a");
        fs::remove_all(dir / "b");
        fs::create_directories(dir / "a");
        fs::create_directories(dir / "b");
        ASSERT_EQ(Convert(forward, dir.Path()).exitCode, 0);
        ASSERT_EQ(Convert(backward, dir.Path()).exitCode, 0);
        for (const char* mp3 : {"short.mp3", "dense.mp3", "karaoke.mp3", "b.mp3"}) {
            const std::string first = ReadAll(dir / (std::string("a/") + mp3));
            EXPECT_FALSE(first.empty());
            EXPECT_TRUE(first == ReadAll(dir / (std::string("b/") + mp3))) << mp3 << " differs " << tags;
        }
    }
}

// --- Killed half-way, then resumed --------------------------------------------------------------------

// Where the run is killed: after half the songs are done, or the moment the first song's first encoding
// has ended, before its level is set (a level step or another encoding) and it is tagged.
enum class KillPoint { HalfTheBatch, BeforeTheLevelStep };

std::ostream& operator<<(std::ostream& out, KillPoint point)
{
    return out << (point == KillPoint::HalfTheBatch ? "HalfTheBatch" : "BeforeTheLevelStep");
}

class KillAndResumeTest : public testing::TestWithParam<KillPoint>
{
};

TEST_P(KillAndResumeTest, ResumeConvertsWhatWasMissingAndEndsWithTheSameMp3s)
{
    TempDir dir;
    constexpr int Songs = 12;
    const std::vector<std::string> kinds{"short.mid", "three/a.mid", "three/b.mid", "three/c.mid"};
    for (int i = 0; i < Songs; ++i)
        Write(dir / ("in/set" + std::to_string(i % 2) + "/song" + std::to_string(i) + ".mid"),
              ReadAll(Data + "/" + kinds[i % kinds.size()]));
    fs::create_directories(dir / "whole");
    fs::create_directories(dir / "out");
    ASSERT_EQ(Convert({"-q", "-o", "whole", "in"}, dir.Path()).exitCode, 0);

    // A lame that says when it has written a song, then lingers, so that the run is killed in between. It
    // lets go of the song's file (its descriptor 3) first: a lingering holder keeps the file's lock.
    Write(dir / "bin/lame", "#!/bin/sh\n/usr/bin/lame \"$@\"\nstatus=$?\nexec 3>&-\ntouch " +
                                (dir / "encoded") + "\nsleep 2\nexit $status\n");
    fs::permissions(dir / "bin/lame", fs::perms::owner_all);
    const bool beforeLevelStep = GetParam() == KillPoint::BeforeTheLevelStep;
    std::vector<std::string> command{Converter,
                                     "--soundfont",
                                     QUENBROOK_SMALL_SOUNDFONT,
                                     "-j2",
                                     "--skip-existing",
                                     "--report",
                                     "r.jsonl",
                                     "-o",
                                     "out",
                                     "in"};
    if (beforeLevelStep)
        command.insert(command.begin(), {"/usr/bin/env", "PATH=" + (dir / "bin") + ":/usr/bin:/bin"});
    const StartedProcess killed = StartProcess(command, dir.Path());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto linesWritten = [&] {
        const std::string text = ReadAll(dir / "r.jsonl");
        return std::count(text.begin(), text.end(), '\n');
    };
    while ((beforeLevelStep ? !fs::exists(dir / "encoded") : linesWritten() < Songs / 2) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(killed.pid, SIGKILL);
    WaitForProcess(killed);
    // The report holds whole lines only.
    const std::string before = ReadAll(dir / "r.jsonl");
    if (beforeLevelStep) {
        // Encoded, but neither leveled nor tagged: no song is finished, and none may pass for finished.
        EXPECT_EQ(before, "");
    } else {
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(before.back(), '\n');
    }
    const std::size_t convertedBefore = ReportLines(before).size();
    EXPECT_LT(convertedBefore, static_cast<std::size_t>(Songs));
    // The killed run's encoders finish what they were given on their own; let them.
    std::this_thread::sleep_for(std::chrono::seconds(1));

    const ProcessResult resumed =
        Convert({"-j2", "--skip-existing", "--report", "-", "-o", "out", "in"}, dir.Path());
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    const std::vector<Json> lines = ReportLines(resumed.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(Songs));
    std::size_t skipped = 0;
    for (const Json& line : lines) {
        skipped += line["status"] == "skipped";
        const fs::path source = fs::relative(line["source"].get<std::string>(), "in");
        const fs::path destination = line["destination"].get<std::string>();
        const fs::path reference = dir.Path() / "whole" / fs::path(source).replace_extension(".mp3");
        EXPECT_TRUE(ReadAll(dir / destination.string()) == ReadAll(reference.string()))
            << destination << " differs from " << reference;
    }
    EXPECT_GE(skipped, convertedBefore);
    // The resumed tree is the tree one uninterrupted run makes, names and bytes: the killed run's empty
    // claims were taken over and its hidden files removed, and nothing half-made ever had a final name.
    const auto tree = [](const fs::path& root) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (!entry.is_directory())
                files[fs::relative(entry.path(), root).string()] = ReadAll(entry.path().string());
        return files;
    };
    EXPECT_TRUE(tree(dir.Path() / "out") == tree(dir.Path() / "whole"));
    for (const auto& [name, bytes] : tree(dir.Path() / "out"))
        EXPECT_EQ(fs::path(name).filename().string().rfind(".quenbrook-", 0), std::string::npos) << name;

    const ProcessResult again = Convert({"--skip-existing", "-o", "out", "in"}, dir.Path());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_NE(again.err.find("0 converted, 12 skipped, 0 failed"), std::string::npos) << again.err;
}

INSTANTIATE_TEST_SUITE_P(Table, KillAndResumeTest,
                         testing::Values(KillPoint::HalfTheBatch, KillPoint::BeforeTheLevelStep),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// --- The GNU parallel recipe --------------------------------------------------------------------------

TEST(ParallelRecipeTest, ShardsSideBySideConvertEverySongOnceAndResume)
{
    if (RunProcess({"/bin/sh", "-c", "command -v parallel"}).exitCode != 0)
        GTEST_SKIP() << "GNU parallel is not installed (scripts/setup installs it)";
    TempDir dir;
    for (int i = 0; i < 6; ++i)
        Write(dir / ("in/" + std::string(i % 2 ? "sub folder/" : "") + "song " + std::to_string(i) + ".mid"),
              Song);
    const std::vector<std::string> recipe{"/usr/bin/env",
                                          "QUENBROOK_CONVERT=" + Converter,
                                          QUENBROOK_EXAMPLES "/parallel-shards.sh",
                                          "in",
                                          "out",
                                          "3",
                                          "--soundfont",
                                          QUENBROOK_SMALL_SOUNDFONT};
    const ProcessResult first = RunProcess(recipe, dir.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<Json> lines;
    for (int k = 1; k <= 3; ++k)
        for (const Json& line : ReportLines(ReadAll(dir / ("out/report-" + std::to_string(k) + ".jsonl"))))
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u);
    for (const Json& line : lines) {
        EXPECT_EQ(line["status"], "converted");
        EXPECT_GT(Seconds(DecodeMp3(dir / line["destination"].get<std::string>())), 2.0);
    }
    EXPECT_EQ(BySource(lines).size(), 6u);

    const ProcessResult second = RunProcess(recipe, dir.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out, "");
    std::size_t skipped = 0;
    for (int k = 1; k <= 3; ++k)
        for (const Json& line : ReportLines(ReadAll(dir / ("out/report-" + std::to_string(k) + ".jsonl"))))
            skipped += line["status"] == "skipped";
    EXPECT_EQ(skipped, 6u);
}

} // namespace
