// Which SoundFont the programs render with, and the converter's refusal to start on one that cannot render.

#include "AudioEngine.h"
#include "RunProcess.h"
#include "SoundFontLookup.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using namespace quenbrook;

namespace {

// The converter binary is run as a child process. Its path is joined at compile time from the
// build's binary folder and the file name.
const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";
// A small MIDI file that the BadFont cases copy twice, so the converter has two inputs that it
// must refuse to start.
const std::string Short = QUENBROOK_TEST_DATA "/short.mid";

// A program folder `app/` and two system fonts `system1.sf2`, `system2.sf2`; each case puts some of them
// in place and names the one that must be found ("" when none may be).
struct Lookup
{
    const char* name;
    // Runs after the empty `app/` folder exists inside the temporary folder, and creates only the
    // files this case needs.
    std::function<void(const TempDir&)> prepare;
    // A path relative to the temporary folder. The test resolves it against that folder before
    // comparing it with the result of FindSoundFont.
    const char* found;
};

// Lets gtest print a case by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const Lookup& lookup)
{
    return out << lookup.name;
}

// Writes four bytes, which is far too little for a usable font. The cases still expect such a file
// to be chosen, and an empty one is chosen as well, so content does not decide which font is
// found.
void Touch(const std::string& path)
{
    std::ofstream(path) << "sfbk";
}

class SoundFontLookupTest : public testing::TestWithParam<Lookup>
{
};

// The program folder is passed with a trailing slash. The missing-font message is therefore
// expected to contain exactly `appPath + "midi.sf2"`, and the two system paths as given, in the
// same order they are searched.
TEST_P(SoundFontLookupTest, PicksTheFirstThatIsThere)
{
    TempDir dir;
    fs::create_directory(dir.Path() / "app");
    GetParam().prepare(dir);
    const std::string appPath = dir / "app/";
    const std::vector<std::string> system = {dir / "system1.sf2", dir / "system2.sf2"};
    const std::string expected = GetParam().found;
    // An empty `found` means every place is absent, so FindSoundFont must throw a runtime_error
    // instead of returning. FAIL() records a fatal failure without throwing, so the catch below
    // never swallows it.
    if (expected.empty()) {
        try {
            FindSoundFont(appPath, system);
            FAIL() << "a SoundFont was found";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            for (const std::string& place : {appPath + "midi.sf2", system[0], system[1]})
                EXPECT_NE(message.find(place), std::string::npos) << message;
        }
    } else {
        // The returned path must equal the expected file exactly, with the same folder spelling
        // and no normalising.
        EXPECT_EQ(FindSoundFont(appPath, system), dir / expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoundFontLookupTest,
    testing::Values(Lookup{"BesideTheProgramComesFirst",
                           [](const TempDir& dir) {
                               Touch(dir / "app/midi.sf2");
                               Touch(dir / "system1.sf2");
                           },
                           "app/midi.sf2"},
                    Lookup{"ThenTheSystemAlternative", [](const TempDir& dir) { Touch(dir / "system1.sf2"); },
                           "system1.sf2"},
                    Lookup{"ThenTheSystemFont", [](const TempDir& dir) { Touch(dir / "system2.sf2"); },
                           "system2.sf2"},
                    Lookup{"ALinkToARemovedFontIsNoFont",
                           [](const TempDir& dir) {
                               // Both links point at `gone.sf2`, which is never created. A link
                               // whose target is gone must be passed over in the same way as a
                               // missing file.
                               fs::create_symlink(dir / "gone.sf2", dir / "app/midi.sf2");
                               fs::create_symlink(dir / "gone.sf2", dir / "system1.sf2");
                               Touch(dir / "system2.sf2");
                           },
                           "system2.sf2"},
                    Lookup{"AFolderIsNoFont",
                           [](const TempDir& dir) {
                               // A folder that carries the font's name is skipped, so the search
                               // goes on to `system1.sf2`.
                               fs::create_directory(dir / "app/midi.sf2");
                               Touch(dir / "system1.sf2");
                           },
                           "system1.sf2"},
                    // Broken, yet the user put it there: it is reported rather than passed over.
                    Lookup{"AnEmptyFontBesideTheProgramIsStillChosen",
                           [](const TempDir& dir) {
                               // A temporary ofstream creates a zero-byte file, which is still an
                               // existing regular file.
                               std::ofstream(dir / "app/midi.sf2");
                               Touch(dir / "system1.sf2");
                           },
                           "app/midi.sf2"},
                    Lookup{"NoneAnywhere", [](const TempDir&) {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine is started with the folder plus an empty component, which gives a trailing separator
// as in the table test. It must pick the linked small font found there.
TEST(SoundFontLookupTest, TheEngineStartsWithTheFontBesideTheProgram)
{
    TempDir dir;
    fs::create_symlink(QUENBROOK_SMALL_SOUNDFONT, dir / "midi.sf2");
    AudioEngine engine;
    engine.Start(dir / "");
    EXPECT_EQ(engine.Settings().soundFontPath, dir / "midi.sf2");
}

// A SoundFont that cannot render: the converter stops before the first file, with one message naming the
// font and the reason, exit status 2, and writes nothing.
struct BadFont
{
    const char* name;
    // The font file is made inside the temporary folder. For Missing, the path is returned without
    // any file being created.
    std::function<std::string(const TempDir&)> make; // returns the font's path
    // A fragment that the single error line must contain, along with the font's path.
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const BadFont& font)
{
    return out << font.name;
}

class BadSoundFontTest : public testing::TestWithParam<BadFont>
{
};

// Two inputs are given along with `-j2`. Refusing the font must still produce exactly one message,
// not one message per file or job.
TEST_P(BadSoundFontTest, StopsBeforeTheFirstFileWithOneMessage)
{
    TempDir dir;
    fs::copy_file(Short, dir / "a.mid");
    fs::copy_file(Short, dir / "b.mid");
    const std::string font = GetParam().make(dir);
    const ProcessResult result =
        RunProcess({Converter, "-j2", "--soundfont", font, dir / "a.mid", dir / "b.mid"});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(result.out, "");
    // Counting newlines in stderr checks that the whole error output is exactly one line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(font), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(GetParam().reason), std::string::npos) << result.err;
    // No output file may appear for either input, so the font is checked before any conversion
    // starts.
    EXPECT_FALSE(fs::exists(dir / "a.mp3"));
    EXPECT_FALSE(fs::exists(dir / "b.mp3"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSoundFontTest,
    testing::Values(BadFont{"Missing", [](const TempDir& dir) { return dir / "absent.sf2"; }, "is missing"},
                    BadFont{"Empty",
                            [](const TempDir& dir) {
                                std::ofstream(dir / "empty.sf2");
                                return dir / "empty.sf2";
                            },
                            "not a SoundFont"},
                    BadFont{"Truncated",
                            [](const TempDir& dir) {
                                // The buffer is sized to 200000 bytes before the read. The file
                                // written below is therefore always 200000 bytes long, and if the
                                // real font is shorter, the tail stays zero-filled.
                                std::ifstream in(QUENBROOK_SMALL_SOUNDFONT, std::ios::binary);
                                std::string head(200000, '\0');
                                in.read(head.data(), static_cast<std::streamsize>(head.size()));
                                std::ofstream(dir / "cut.sf2", std::ios::binary) << head;
                                return dir / "cut.sf2";
                            },
                            "truncated"},
                    BadFont{"WrongIdentifier",
                            [](const TempDir& dir) {
                                // The explicit length of 16 keeps the embedded NUL bytes, which a
                                // plain C-string literal would cut off at the first zero. The form
                                // type is WAVE, not sfbk.
                                std::ofstream(dir / "wave.sf2", std::ios::binary)
                                    << std::string("RIFF\x10\0\0\0WAVEfmt ", 16);
                                return dir / "wave.sf2";
                            },
                            "not a SoundFont"},
                    // Right size and identifier, nothing inside: only loading it tells.
                    BadFont{"DamagedInside",
                            [](const TempDir& dir) {
                                // The length of 24 keeps the embedded NULs. The size field, bytes
                                // 4 to 7, starts as zero and is patched below.
                                std::string riff("RIFF\0\0\0\0sfbkLIST\x04\0\0\0INFO", 24);
                                // The file is padded to 4096 bytes with a filler byte, so its size
                                // looks plausible while its contents are meaningless.
                                riff.resize(4096, '\x7f');
                                // The RIFF size counts everything after the 8-byte id and size
                                // field, so 4096 - 8 = 4088.
                                const std::uint32_t size = riff.size() - 8;
                                // Writes the size little-endian into bytes 4 to 7. For example,
                                // 4088 is 0x0FF8, which is stored as F8 0F 00 00.
                                for (int i = 0; i < 4; ++i)
                                    riff[4 + i] = static_cast<char>(size >> (8 * i));
                                std::ofstream(dir / "damaged.sf2", std::ios::binary) << riff;
                                return dir / "damaged.sf2";
                            },
                            "cannot be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
