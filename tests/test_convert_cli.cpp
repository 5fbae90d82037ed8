// quenbrook-convert run as a process: inputs, files written, what goes to standard output and error, exit
// codes, signals.

#include "HiddenFiles.h"
#include "Mp3Decode.h"
#include "NameWatch.h"
#include "RunProcess.h"
#include "SongFolderCases.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
const std::string Data = QUENBROOK_TEST_DATA;
// The large font takes long enough to load for a test to step in before the first block.
const std::string FullFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

ProcessResult Convert(std::vector<std::string> args, const std::string& workingDir = {},
                      const std::string& input = {})
{
    args.insert(args.begin(), {Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT});
    return RunProcess(args, workingDir, input);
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

std::string Le32(std::uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// short.mid inside a RIFF RMID wrapper.
std::string RmidOfShortSong()
{
    const std::string midi = ReadAll(Data + "/short.mid");
    std::string data = "data" + Le32(static_cast<std::uint32_t>(midi.size())) + midi;
    if (midi.size() % 2 != 0)
        data += '\0';
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + data.size())) + "RMID" + data;
}

struct CliCase
{
    const char* name;
    std::map<std::string, std::string> files; // relative path -> content
    std::vector<std::string> args;            // run in the test folder
    std::string input;                        // standard input
    int exitCode;
    std::vector<std::string> converted; // MP3s that must decode
    std::vector<std::string> absent;    // files that must not exist afterwards
    std::string out;                    // standard output, exactly
    std::string errHas;                 // a text standard error must contain
};

std::ostream& operator<<(std::ostream& out, const CliCase& cliCase)
{
    return out << cliCase.name;
}

class ConvertCliCaseTest : public testing::TestWithParam<CliCase>
{
};

TEST_P(ConvertCliCaseTest, WritesWhatItSays)
{
    const CliCase& c = GetParam();
    TempDir dir;
    for (const auto& [path, content] : c.files)
        Write(dir / path, content);
    std::vector<std::string> args = {"-j1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProcessResult result = Convert(args, dir.Path().string(), c.input);

    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.out, c.out) << result.err;
    EXPECT_NE(result.err.find(c.errHas), std::string::npos) << result.err;
    for (const std::string& mp3 : c.converted)
        EXPECT_GT(Seconds(DecodeMp3(dir / mp3)), 1.0) << mp3;
    for (const std::string& path : c.absent) {
        struct stat info
        {
        };
        EXPECT_NE(lstat((dir / path).c_str(), &info), 0) << path << " exists";
    }
}

const std::string Song = ReadAll(Data + "/short.mid");
const std::string Other = ReadAll(Data + "/three/b.mid");

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertCliCaseTest,
    testing::Values(
        CliCase{"ResultsOnStdoutSummaryOnStderr",
                {{"a.mid", Song}},
                {"a.mid"},
                "",
                0,
                {"a.mp3"},
                {},
                "a.mid -> a.mp3\n",
                "1 converted, 0 failed, "},
        CliCase{"FailuresCountAndExitOne",
                {{"a.mid", Song}, {"bad.mid", "not MIDI at all"}},
                {"a.mid", "bad.mid"},
                "",
                1,
                {"a.mp3"},
                {"bad.mp3"},
                "a.mid -> a.mp3\n",
                "1 converted, 1 failed, "},
        CliCase{"FolderTreeRecreatedUnderOutput",
                {{"songs/a.mid", Song},
                 {"songs/sub/deeper/b.MIDI", Other},
                 {"songs/notes.txt", "text"},
                 {"songs/empty/.keep", ""},
                 {"out/.keep", ""}},
                {"-o", "out", "songs"},
                "",
                0,
                {"out/a.mp3", "out/sub/deeper/b.mp3"},
                {"out/notes.mp3", "out/empty", "songs/a.mp3"},
                "songs/a.mid -> out/a.mp3\nsongs/sub/deeper/b.MIDI -> out/sub/deeper/b.mp3\n",
                "2 converted, 0 failed"},
        CliCase{"FolderWithoutOutputConvertsBesideEachSong",
                {{"songs/x/b.kar", Song}},
                {"songs/"},
                "",
                0,
                {"songs/x/b.mp3"},
                {},
                "songs/x/b.kar -> songs/x/b.mp3\n",
                ""},
        CliCase{"SameFileByAnySpellingOnce",
                {{"a.mid", Song}, {"sub/.keep", ""}},
                {"a.mid", "./a.mid", "sub/../a.mid", "a.mid"},
                "",
                0,
                {"a.mp3"},
                {"a(2).mp3"},
                "a.mid -> a.mp3\n",
                "1 converted"},
        CliCase{
            "MidiNamesInAnyCaseAndSniffedContent",
            {{"one.RMI", RmidOfShortSong()}, {"two.Kar", Song}, {"three.bin", Other}, {"four.txt", "text"}},
            {"one.RMI", "two.Kar", "three.bin", "four.txt"},
            "",
            1,
            {"one.mp3", "two.mp3", "three.mp3"},
            {"four.mp3"},
            "one.RMI -> one.mp3\ntwo.Kar -> two.mp3\nthree.bin -> three.mp3\n",
            "four.txt: not a MIDI file"},
        CliCase{"FilesFromNulSeparatedList",
                {{"a b.mid", Song}, {"c\nd.mid", Other}, {"list", std::string("a b.mid\0c\nd.mid\0", 16)}},
                {"-0", "--files-from", "list"},
                "",
                0,
                {"a b.mp3", "c\nd.mp3"},
                {},
                "a b.mid -> a b.mp3\nc\\nd.mid -> c\\nd.mp3\n",
                ""},
        CliCase{"FilesFromStandardInputLines",
                {{"a.mid", Song}, {"songs/b.mid", Other}},
                {"--files-from", "-"},
                "a.mid\n\nsongs\n",
                0,
                {"a.mp3", "songs/b.mp3"},
                {},
                "a.mid -> a.mp3\nsongs/b.mid -> songs/b.mp3\n",
                ""},
        CliCase{"Latin1NameKeptAsBytesPrintedEscaped",
                {{"caf\xe9.mid", Song}},
                {"caf\xe9.mid"},
                "",
                0,
                {"caf\xe9.mp3"},
                {"caf\xef\xbf\xbd.mp3"},
                "caf\\351.mid -> caf\\351.mp3\n",
                ""},
        CliCase{"LineBreakAndErrorInTheName",
                {{"song\nerror in the night.mid", Song}, {"song\rerror at dawn.mid", Song}},
                {"song\nerror in the night.mid", "song\rerror at dawn.mid"},
                "",
                0,
                {"song\nerror in the night.mp3", "song\rerror at dawn.mp3"},
                {},
                "song\\nerror in the night.mid -> song\\nerror in the night.mp3\n"
                "song\\rerror at dawn.mid -> song\\rerror at dawn.mp3\n",
                "2 converted, 0 failed"},
        CliCase{"FilesFromTwiceTakesBothListsByteOrderMarkDropped",
                {{"a.mid", Song},
                 {"b.mid", Other},
                 {"one", "\xEF\xBB\xBF"
                         "a.mid\r\n"},
                 {"two", "b.mid\n"}},
                {"--files-from", "one", "--files-from=two"},
                "",
                0,
                {"a.mp3", "b.mp3"},
                {},
                "a.mid -> a.mp3\nb.mid -> b.mp3\n",
                "2 converted, 0 failed"},
        CliCase{"FailedSongLeavesNoEmptyFolderUnderOutput",
                {{"songs/a.mid", Song}, {"songs/sub/deeper/bad.mid", "not MIDI"}, {"out/.keep", ""}},
                {"-o", "out", "songs"},
                "",
                1,
                {"out/a.mp3"},
                {"out/sub/deeper/bad.mp3", "out/sub"},
                "songs/a.mid -> out/a.mp3\n",
                "1 converted, 1 failed"},
        CliCase{"AppleDoubleCompanionsSkippedInFolders",
                {{"songs/a.mid", Song},
                 {"songs/._a.mid", std::string("\x00\x05\x16\x07\x00\x02\x00\x00Mac OS X", 16)}},
                {"songs"},
                "",
                0,
                {"songs/a.mp3"},
                {"songs/._a.mp3"},
                "songs/a.mid -> songs/a.mp3\n",
                "1 converted, 0 failed"},
        CliCase{"AppleDoubleNamedDirectlyRefused",
                {{"._a.mid", std::string("\x00\x05\x16\x07\x00\x02\x00\x00Mac OS X", 16)}},
                {"._a.mid"},
                "",
                1,
                {},
                {"._a.mp3"},
                "",
                "._a.mid: macOS metadata (an AppleDouble \"._\" file), not a MIDI file"},
        CliCase{"MissingFileNamedWithReason", {}, {"gone.mid"}, "", 1, {}, {"gone.mp3"}, "", "gone.mid: "}),
    [](const auto& info) { return std::string(info.param.name); });

// The lyrics take the MP3's name with ".lrc", numbered or not; a file of that name that holds other text is
// left as it is, with a warning, and no lyrics go elsewhere.
struct LrcCase
{
    const char* name;
    std::map<std::string, std::string> existing; // files there before the run
    std::string mp3;                             // the MP3 the song gets
    std::string lrc;                             // the lyrics written beside it; empty: none
    std::string errHas;                          // a warning on standard error
};

std::ostream& operator<<(std::ostream& out, const LrcCase& lrcCase)
{
    return out << lrcCase.name;
}

class ConvertCliLrcTest : public testing::TestWithParam<LrcCase>
{
};

TEST_P(ConvertCliLrcTest, LyricsPairWithTheirMp3)
{
    const LrcCase& c = GetParam();
    TempDir dir;
    Write(dir / "song.kar", ReadAll(Data + "/karaoke.kar"));
    for (const auto& [path, content] : c.existing)
        Write(dir / path, content);
    const ProcessResult result = Convert({"--lrc", "--loudness", "off", "song.kar"}, dir.Path().string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "song.kar -> " + c.mp3 + "\n");
    EXPECT_NE(result.err.find(c.errHas), std::string::npos) << result.err;
    std::set<std::string> lrcFiles;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().extension() == ".lrc" && c.existing.count(entry.path().filename().string()) == 0)
            lrcFiles.insert(entry.path().filename().string());
    EXPECT_EQ(lrcFiles, c.lrc.empty() ? std::set<std::string>{} : std::set<std::string>{c.lrc});
    if (!c.lrc.empty()) {
        EXPECT_EQ(ReadAll(dir / c.lrc).rfind("[00:", 0), 0u);
    }
    for (const auto& [path, content] : c.existing)
        EXPECT_EQ(ReadAll(dir / path), content) << path << " was written over";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertCliLrcTest,
    testing::Values(
        LrcCase{"FreeNames", {}, "song.mp3", "song.lrc", ""},
        LrcCase{"NumberedMp3NumberedLyrics", {{"song.mp3", "someone's"}}, "song(2).mp3", "song(2).lrc", ""},
        LrcCase{"OldLyricsInTheWayAreLeftAlone",
                {{"song.lrc", "[00:00.00]old words\n"}},
                "song.mp3",
                "",
                "song.lrc exists and holds something else; it is left alone"},
        LrcCase{"OldLyricsOfTheNumberedName",
                {{"song.mp3", "someone's"}, {"song(2).lrc", "[00:00.00]old words\n"}},
                "song(2).mp3",
                "",
                "song(2).lrc exists and holds something else"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder walk the window makes too (SongFolderCases.h), a song named after the folder: every song that
// can be read converts, in the walk's order, and each path that cannot be read fails with its reason.
class ConvertCliFolderTest : public testing::TestWithParam<songfolder::Case>
{
};

TEST_P(ConvertCliFolderTest, ConvertsTheWalksSongsAndNamesWhatCannotBeRead)
{
    const songfolder::Case& row = GetParam();
    if (row.needsPermissions && !songfolder::PermissionsEnforced())
        GTEST_SKIP() << "mode bits do not stop this user (root)";
    const songfolder::Tree tree(row);
    Write(tree.Base() + "/after.mid", Song);
    // The subject is which songs are taken: the level of their MP3s is not.
    const ProcessResult result = Convert({"-j1", "--loudness", "off", "songs", "after.mid"}, tree.Base());

    std::string converted;
    for (const std::string& song : row.songs)
        converted += "songs/" + song + " -> songs/" + song.substr(0, song.rfind('.')) + ".mp3\n";
    EXPECT_EQ(result.out, converted + "after.mid -> after.mp3\n") << result.err;
    EXPECT_EQ(result.exitCode, row.skipped.empty() ? 0 : 1) << result.err;
    std::size_t at = 0;
    for (const auto& [path, skip] : row.skipped) {
        const std::string reason = skip == songfolder::Skip::Folder ? "cannot read the folder: "
                                   : skip == songfolder::Skip::File ? "the file cannot be read ("
                                                                    : "this is not a regular file";
        const std::string line =
            "quenbrook-convert: " + (path.empty() ? std::string("songs") : "songs/" + path) + ": " + reason;
        at = result.err.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << " in order in:\n" << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Walk, ConvertCliFolderTest, testing::ValuesIn(songfolder::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Loops are asked for the whole batch: that songs mark none is said once, not for every song. A song with
// nothing to play still converts, and says why its MP3 is silent.
TEST(ConvertCliTest, NoLoopMarksOncePerBatchAndASongWithoutNotesSaysSo)
{
    TempDir dir;
    Write(dir / "a.mid", Song);
    Write(dir / "b.mid", Other);
    // A valid file whose only track holds nothing but its end.
    Write(dir / "quiet.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60"
                                         "MTrk\0\0\0\4\0\xFF\x2F\0",
                                         26));
    const auto result =
        Convert({"-j1", "--loudness", "off", "--loops", "2", "a.mid", "b.mid", "quiet.mid"}, dir.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::size_t told = 0;
    for (std::size_t at = result.err.find("marks no loop"); at != std::string::npos;
         at = result.err.find("marks no loop", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << result.err;
    EXPECT_NE(result.err.find("quiet.mid: the song has no notes; the MP3 is silent"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("a.mid: the song has no notes"), std::string::npos) << result.err;
    EXPECT_TRUE(fs::exists(dir / "quiet.mp3"));
}

TEST(ConvertCliTest, ConvertsBesideTheSourcesAndKeepsExistingFiles)
{
    TempDir dir;
    fs::copy_file(Data + "/three/a.mid", dir / "a.mid");
    fs::copy_file(Data + "/three/b.mid", dir / "b.mid");
    fs::copy_file(Data + "/three/a.mid", dir / "a.mp3"); // an existing "MP3" that must survive untouched
    const auto result = Convert({"-j", "2", dir / "a.mid", dir / "b.mid"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find(dir / "a(2).mp3"), std::string::npos) << result.out;
    EXPECT_FALSE(DecodeMp3(dir / "a(2).mp3").empty());
    EXPECT_FALSE(DecodeMp3(dir / "b.mp3").empty());
    EXPECT_TRUE(ReadAll(dir / "a.mp3") == ReadAll(Data + "/three/a.mid"));
}

TEST(ConvertCliTest, ParallelJobsNeverPickTheSameName)
{
    TempDir dir;
    Write(dir / "one/song.mid", Song);
    Write(dir / "two/song.mid", Other);
    fs::create_directories(dir.Path() / "out");
    const auto result =
        Convert({"-q", "-j", "2", "-o", dir / "out", dir / "one/song.mid", dir / "two/song.mid"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.empty() && result.err.empty()) << "quiet prints nothing but errors";
    EXPECT_FALSE(DecodeMp3(dir / "out/song.mp3").empty());
    EXPECT_FALSE(DecodeMp3(dir / "out/song(2).mp3").empty());
}

// Which source gets "song.mp3" and which "song(2).mp3" follows the order of the inputs, never the timing of
// the workers: one job at a time and many give every source the same name.
TEST(ConvertCliTest, NamesFollowTheInputOrderWhateverTheJobs)
{
    TempDir dir;
    std::vector<std::string> sources;
    for (const char* name :
         {"a/song.MID", "b/song.kar", "c/song.mid", "d/song.mid", "e/song.mid", "f/song.mid"}) {
        Write(dir / name, Song);
        sources.push_back(name);
    }
    // Many names taken already make each claim last long enough for the workers to overtake each other.
    constexpr int Taken = 3000;
    const auto mapping = [&](const std::string& jobs, const std::string& out) {
        fs::create_directories(dir.Path() / out);
        std::ofstream(dir / (out + "/song.mp3")).close();
        for (int n = 2; n <= Taken; ++n)
            std::ofstream(dir / (out + "/song(" + std::to_string(n) + ").mp3")).close();
        std::vector<std::string> args = {"-j", jobs, "--loudness", "off", "-o", out};
        args.insert(args.end(), sources.begin(), sources.end());
        const ProcessResult result = Convert(args, dir.Path().string());
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    };
    const std::string sequential = mapping("1", "one");
    EXPECT_NE(sequential.find("c/song.mid -> one/song(" + std::to_string(Taken + 3) + ").mp3\n"),
              std::string::npos)
        << sequential;
    for (int round = 0; round < 4; ++round) {
        const std::string out = "many" + std::to_string(round);
        std::string parallel = mapping("6", out);
        for (std::size_t at; (at = parallel.find(out + "/")) != std::string::npos;)
            parallel.replace(at, out.size(), "one");
        // Lines come in the order the songs finish; the pairs must be the same.
        const auto sorted = [](const std::string& text) {
            std::multiset<std::string> lines;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);)
                lines.insert(line);
            return lines;
        };
        EXPECT_EQ(sorted(parallel), sorted(sequential)) << "round " << round;
    }
}

// A name as long as the file system allows still takes its number.
TEST(ConvertCliTest, LongestNameShortensForItsNumber)
{
    TempDir dir;
    const std::string stem(251, 'x');
    Write(dir / ("one/" + stem + ".mid"), Song);
    Write(dir / ("two/" + stem + ".mid"), Song);
    fs::create_directories(dir.Path() / "out");
    const ProcessResult result =
        Convert({"-j1", "-o", "out", "one/" + stem + ".mid", "two/" + stem + ".mid"}, dir.Path().string());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_GT(Seconds(DecodeMp3(dir / ("out/" + stem + ".mp3"))), 1.0);
    EXPECT_GT(Seconds(DecodeMp3(dir / ("out/" + stem.substr(0, 248) + "(2).mp3"))), 1.0);
}

TEST(ConvertCliTest, QualityOptionsReachTheEncoder)
{
    TempDir dir;
    fs::copy_file(Data + "/short.mid", dir / "a.mid");
    ASSERT_EQ(Convert({"--bitrate", "128", dir / "a.mid"}).exitCode, 0);
    ASSERT_EQ(Convert({"--vbr", "0", dir / "a.mid"}).exitCode, 0);
    // lame marks a constant bit rate file "Info" and a variable one "Xing".
    EXPECT_NE(ReadAll(dir / "a.mp3").find("Info"), std::string::npos);
    EXPECT_NE(ReadAll(dir / "a(2).mp3").find("Xing"), std::string::npos);
    EXPECT_GT(Seconds(DecodeMp3(dir / "a.mp3")), 1.0);
    EXPECT_GT(fs::file_size(dir / "a(2).mp3"), 0u);
}

TEST(ConvertCliTest, DamagedSongConvertsAndSaysWhatWasSkipped)
{
    TempDir dir;
    // One note of half a second, then a delta longer than four bytes and a note that is lost with it.
    const unsigned char song[] = {'M', 'T',  'h', 'd', 0,    0,    0,    6,    0,    0,    0,    1,  0,
                                  96,  'M',  'T', 'r', 'k',  0,    0,    0,    16,   0,    0x90, 60, 100,
                                  96,  0x80, 60,  0,   0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 62,   100};
    const std::string source = dir / "damaged.mid";
    std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(song), sizeof song);
    const auto result = Convert({source});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("quenbrook-convert: " + source + ": track 1 is damaged at byte 30"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(DecodeMp3(dir / "damaged.mp3").empty());
}

struct Usage
{
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* says;
};

std::ostream& operator<<(std::ostream& out, const Usage& usage)
{
    return out << usage.name;
}

class ConvertCliUsageTest : public testing::TestWithParam<Usage>
{
};

TEST_P(ConvertCliUsageTest, ExitCodeAndMessage)
{
    const auto result = RunProcess([&] {
        std::vector<std::string> command = {Converter};
        command.insert(command.end(), GetParam().args.begin(), GetParam().args.end());
        return command;
    }());
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.out << result.err;
    EXPECT_NE((result.out + result.err).find(GetParam().says), std::string::npos) << result.out << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertCliUsageTest,
    testing::Values(
        Usage{"NoFiles", {}, 2, "no files"}, Usage{"ZeroJobs", {"-j", "0", "a.mid"}, 2, "--jobs"},
        Usage{"WordJobs", {"--jobs", "many", "a.mid"}, 2, "--jobs"},
        Usage{"UnknownOption", {"--frobnicate", "a.mid"}, 2, "frobnicate"},
        Usage{"HelpAllIsGone", {"--help-all"}, 2, "help-all"},
        Usage{"MissingOutputFolder", {"-o", "/nonexistent/folder", "a.mid"}, 2, "/nonexistent/folder"},
        Usage{"VbrOutOfRange", {"--vbr", "10", "a.mid"}, 2, "--vbr"},
        Usage{"BitrateNotOneOfLames", {"--bitrate", "100", "a.mid"}, 2, "--bitrate"},
        Usage{"VbrAndBitrate", {"--vbr", "2", "--bitrate", "128", "a.mid"}, 2, "either"},
        Usage{"NulWithoutList", {"-0", "a.mid"}, 2, "--files-from"},
        Usage{"TooManyLoops", {"--loops", "101", "a.mid"}, 2, "--loops"},
        Usage{"FadeNotSeconds", {"--fade", "-1", "a.mid"}, 2, "--fade"},
        Usage{"UnknownFormat", {"--format", "aac", "a.mid"}, 2, "aac"},
        Usage{"OptionOfAnotherFormat", {"--format", "ogg", "--vbr", "2", "a.mid"}, 2, "--vbr"},
        Usage{"FloatFlac", {"--format", "flac", "--samples", "float", "a.mid"}, 2, "FLAC"},
        Usage{"RateMp3CannotHave", {"--rate", "96000", "a.mid"}, 2, "96000"},
        Usage{"OpusAtAnotherRate", {"--format", "opus", "--rate", "44100", "a.mid"}, 2, "48000"},
        Usage{"GameLoopWithLoops", {"--game-loop", "--loops", "2", "a.mid"}, 2, "--game-loop"},
        Usage{"UnreadableList", {"--files-from", "/nonexistent/list"}, 2, "/nonexistent/list"},
        Usage{"StemsEffectsUnknown", {"--stems", "--stems-effects", "wet", "a.mid"}, 2, "shared or folded"},
        Usage{"StemsChoiceWithoutStems", {"--stems-normalised", "a.mid"}, 2, "give --stems too"},
        Usage{"NormalisedStemsWithoutATarget",
              {"--stems", "--stems-normalised", "--loudness", "off", "a.mid"},
              2,
              "which --loudness off turns off"},
        // Messages that say what is true.
        Usage{"OutputIsAFile",
              {"-o", "/etc/hostname", "a.mid"},
              2,
              "\"/etc/hostname\" is a file, not a folder"},
        Usage{
            "SoundFontIsADevice", {"--soundfont", "/dev/zero", "a.mid"}, 2, "/dev/zero is a device or pipe"},
        Usage{"SoundFontIsAFolder", {"--soundfont", "/tmp", "a.mid"}, 2, "/tmp is a folder"},
        Usage{"EmptySoundFont", {"--soundfont=", "a.mid"}, 2, "--soundfont needs a file name"},
        Usage{"ListIsAFolder", {"--files-from", "/tmp", "a.mid"}, 2, "\"/tmp\": it is a folder"},
        Usage{"HelpShowsExitCodes", {"--help"}, 0, "130  interrupted"},
        Usage{"HelpShowsTheNamingRule", {"--help"}, 0, "(2), (3)"},
        Usage{"HelpShowsExamples", {"--help"}, 0, "Examples:"},
        Usage{"HelpShowsTheSummary", {"--help"}, 0, "quenbrook-convert --summarize [--json] REPORT..."},
        Usage{"Version", {"--version"}, 0, "1.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A song of `minutes` minutes: a note on every beat at 120 BPM.
std::string LongSong(int minutes)
{
    std::string events;
    for (int beat = 0; beat < minutes * 120; ++beat) {
        const char pitch = static_cast<char>(48 + beat % 24);
        events += std::string("\x00\x90", 2) + pitch + "\x50";     // note on at once
        events += std::string("\x83\x60\x80", 3) + pitch + "\x40"; // off 480 ticks (one beat) later
    }
    events += std::string("\x00\xFF\x2F\x00", 4);
    return std::string("MThd\0\0\0\6\0\0\0\1\1\xE0", 14) + "MTrk" +
           std::string{static_cast<char>(events.size() >> 24), static_cast<char>(events.size() >> 16),
                       static_cast<char>(events.size() >> 8), static_cast<char>(events.size())} +
           events;
}

// Processes whose command line or open files mention `text`: an encoder left behind would have its MP3
// open.
std::vector<std::string> ProcessesMentioning(const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string commandLine = ReadAll(entry.path().string() + "/cmdline");
        if (commandLine.find(text) != std::string::npos)
            found.push_back(name + ": " + commandLine);
        std::error_code unreadable;
        for (fs::directory_iterator fd(entry.path() / "fd", unreadable), end; !unreadable && fd != end;
             fd.increment(unreadable)) {
            std::error_code gone;
            const std::string target = fs::read_symlink(fd->path(), gone).string();
            if (!gone && target.find(text) != std::string::npos)
                found.push_back(name + ": " + commandLine + " has " + target + " open");
        }
    }
    return found;
}

struct Interruption
{
    const char* name;
    std::vector<int> signals;
    int exitCode;
    bool reportsTheCut; // a second signal ends at once, without a word on each song
};

std::ostream& operator<<(std::ostream& out, const Interruption& interruption)
{
    return out << interruption.name;
}

class ConvertCliSignalTest : public testing::TestWithParam<Interruption>
{
};

TEST_P(ConvertCliSignalTest, StopsWithoutLeavingAnEncoder)
{
    constexpr int Minutes = 20;
    TempDir dir;
    Write(dir / "long.mid", LongSong(Minutes));
    Write(dir / "later.mid", Song);
    // The subject is the signal: without loudness work lame starts at once, not after half the song.
    const StartedProcess converter = StartProcess({Converter, "-j1", "--soundfont", QUENBROOK_SMALL_SOUNDFONT,
                                                   "--loudness", "off", dir / "long.mid", dir / "later.mid"});
    ASSERT_GT(converter.pid, 0);
    // Signal once the encoder has written some music.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto written = [&dir] { return WorkFileSize(dir.Path()); };
    while (written() < 50000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int signal : GetParam().signals)
        kill(converter.pid, signal);
    const ProcessResult result = WaitForProcess(converter);

    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    // A killed encoder may take a moment to be gone from the process table.
    for (int wait = 0; wait < 50 && !ProcessesMentioning(dir.Path().string()).empty(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ProcessesMentioning(dir.Path().string()), std::vector<std::string>());
    EXPECT_FALSE(fs::exists(dir / "later.mp3"));
    // Nothing of the song cut short is left, under its name or hidden beside it.
    EXPECT_EQ(HiddenFilesIn(dir.Path()), std::vector<std::string>());
    if (GetParam().reportsTheCut) {
        EXPECT_NE(result.err.find("long.mid: stopped at"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("later.mid: not started"), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(dir / "long.mp3"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertCliSignalTest,
    testing::Values(Interruption{"CtrlC", {SIGINT}, 130, true}, Interruption{"Hangup", {SIGHUP}, 129, true},
                    // As timeout(1) delivers it: to the program, then to its group.
                    Interruption{"OneSignalDeliveredTwice", {SIGTERM, SIGTERM}, 143, true},
                    Interruption{"SecondSignalEndsAtOnce", {SIGINT, SIGTERM}, 143, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl-C the moment the MP3's name is claimed, while the song is still being read and the large SoundFont
// loaded: the song has not begun, so nothing is left of it, not even a fraction of a second.
TEST(ConvertCliStopTest, CancelBeforeTheFirstBlockLeavesNothing)
{
    TempDir dir;
    Write(dir / "song.mid", Song);
    fs::create_directories(dir.Path() / "out");
    std::atomic<pid_t> pid{-1};
    NameWatch watch(dir / "out", "song", [&](const std::string&) {
        while (pid.load() <= 0)
            std::this_thread::yield();
        kill(pid.load(), SIGINT);
    });
    const StartedProcess converter =
        StartProcess({Converter, "-j1", "--soundfont", FullFont, "-o", dir / "out", dir / "song.mid"});
    pid = converter.pid;
    const ProcessResult result = WaitForProcess(converter);
    watch.Stop();

    ASSERT_TRUE(watch.Fired());
    EXPECT_EQ(result.exitCode, 130) << result.err;
    EXPECT_NE(result.err.find("song.mid: stopped before any music was written"), std::string::npos)
        << result.err;
    EXPECT_TRUE(fs::is_empty(dir.Path() / "out")) << "a claimed name is given back";
}

// A second signal while a song is being made ends at once, and takes its hidden file with it.
TEST(ConvertCliStopTest, SecondSignalWhileMakingASongLeavesNoHiddenFile)
{
    TempDir dir;
    Write(dir / "long.mid", LongSong(2));
    std::atomic<pid_t> pid{-1};
    NameWatch watch(dir.Path().string(), ".quenbrook-part-", [&](const std::string&) {
        while (pid.load() <= 0)
            std::this_thread::yield();
        kill(pid.load(), SIGINT);
        kill(pid.load(), SIGTERM);
    });
    const StartedProcess converter = StartProcess(
        {Converter, "-j1", "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "--loudness", "off", dir / "long.mid"});
    pid = converter.pid;
    const ProcessResult result = WaitForProcess(converter);
    watch.Stop();

    ASSERT_TRUE(watch.Fired());
    EXPECT_EQ(result.exitCode, 143) << result.err;
    EXPECT_EQ(HiddenFilesIn(dir.Path()), std::vector<std::string>());
}

// A job manager ends a task by signalling every process of it, so the encoder dies of the very SIGTERM that
// stops the converter (here the encoder sends it to both). That song was stopped, not failed: the report says
// "cancelled" and the exit status is a stop's.
TEST(ConvertCliStopTest, EncoderEndedByTheSameStopIsCancelledNotFailed)
{
    TempDir dir;
    Write(dir / "song.mid", Song);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "out");
    std::ofstream(dir / "bin/lame") << "#!/bin/sh\nkill -TERM $PPID $$\n";
    fs::permissions(dir / "bin/lame", fs::perms::owner_all);
    const ProcessResult result =
        RunProcess({"/usr/bin/env", "PATH=" + (dir / "bin") + ":" + std::getenv("PATH"), Converter, "-j1",
                    "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "--loudness", "off", "--report", "-", "-o",
                    dir / "out", dir / "song.mid"});
    EXPECT_EQ(result.exitCode, 143) << result.err;
    EXPECT_NE(result.out.find("\"status\":\"cancelled\""), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("failed"), std::string::npos) << result.out;
    EXPECT_NE(result.err.find(" 0 failed"), std::string::npos) << result.err;
}

// Ctrl-C the moment the song is published under its name: that song has converted, so the list of what was
// not converted names only the songs after it, and with none there is no list at all.
struct LateInterruption
{
    const char* name;
    bool songAfter; // a second song waits behind the one being finished
};

std::ostream& operator<<(std::ostream& out, const LateInterruption& row)
{
    return out << row.name;
}

class ConvertCliLateSignalTest : public testing::TestWithParam<LateInterruption>
{
};

TEST_P(ConvertCliLateSignalTest, ListsOnlyWhatWasNotConverted)
{
    TempDir dir;
    Write(dir / "long.mid", LongSong(2));
    Write(dir / "later.mid", Song);
    std::atomic<pid_t> pid{-1};
    NameWatch watch(
        dir.Path().string(), "long.mp3",
        [&](const std::string&) {
            while (pid.load() <= 0)
                std::this_thread::yield();
            kill(pid.load(), SIGINT);
        },
        IN_MOVED_TO);
    std::vector<std::string> command = {Converter,    "-j1", "--soundfont",   QUENBROOK_SMALL_SOUNDFONT,
                                        "--loudness", "off", dir / "long.mid"};
    if (GetParam().songAfter)
        command.push_back(dir / "later.mid");
    const StartedProcess converter = StartProcess(command);
    pid = converter.pid;
    const ProcessResult result = WaitForProcess(converter);
    watch.Stop();

    ASSERT_TRUE(watch.Fired());
    EXPECT_EQ(result.exitCode, 130) << result.err;
    EXPECT_EQ(result.out, dir / "long.mid" + " -> " + dir / "long.mp3" + "\n") << result.err;
    EXPECT_GT(Seconds(DecodeMp3(dir / "long.mp3")), 110.0);
    EXPECT_EQ(result.err.find("long.mid: stopped"), std::string::npos) << result.err;
    const std::string heading = "quenbrook-convert: interrupted; these files were not converted:\n";
    if (GetParam().songAfter) {
        // The next song may have started in the moment between the publication and the signal: either way
        // it is listed, and not converted.
        const bool listed =
            result.err.find(heading + "  " + dir / "later.mid" + ": not started\n") != std::string::npos ||
            result.err.find(heading + "  " + dir / "later.mid" +
                            ": stopped before any music was written\n") != std::string::npos;
        EXPECT_TRUE(listed) << result.err;
    } else {
        EXPECT_EQ(result.err.find("interrupted"), std::string::npos) << result.err;
    }
    EXPECT_FALSE(fs::exists(dir / "later.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Table, ConvertCliLateSignalTest,
                         testing::Values(LateInterruption{"LastSongBeingFinished", false},
                                         LateInterruption{"SongWaitingBehind", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
