// Mixes of a song's parts and the effects, through the real FluidSynth, a real SoundFont and the real lame,
// checked by decoding the MP3. parts.mid plays each part alone in its own second (violin, bass, drums), so
// the level of a part is the level of its second.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

using namespace quenbrook;

namespace {

const std::string Parts = QUENBROOK_TEST_DATA "/parts.mid";
const std::string Converter = QUENBROOK_BIN_DIR "/quenbrook-convert";

// RMS in dBFS of the decoded stereo from `from` to `to` seconds; -200 for digital silence.
double LevelDb(const std::vector<std::int16_t>& stereo, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * 44100) * 2;
    const auto last = std::min(stereo.size(), static_cast<std::size_t>(to * 44100) * 2);
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    const double rms = last > first ? std::sqrt(sum / static_cast<double>(last - first)) / 32768 : 0;
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

// Each part's second: where it sounds (its note lasts 0.3 s).
std::array<double, 3> PartLevels(const std::vector<std::int16_t>& stereo)
{
    return {LevelDb(stereo, 0, 0.35), LevelDb(stereo, 1, 1.35), LevelDb(stereo, 2, 2.35)};
}

struct Rendered
{
    std::vector<std::int16_t> stereo;
    std::vector<std::string> warnings;
};

std::optional<Rendered> Convert(const AudioEngineSettings& changes, const std::string& song = Parts)
{
    AudioEngineSettings settings = changes;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    AudioEngine engine;
    engine.Start(settings);
    TempDir dir;
    const std::string mp3 = dir / "song.mp3";
    if (!ConvertFile(engine, song, mp3, nullptr)) {
        ADD_FAILURE() << engine.LastError();
        return std::nullopt;
    }
    return Rendered{DecodeMp3(mp3), engine.Warnings()};
}

// The 16-bit audio as the encoder would get it, at the synthesizer's own level.
std::vector<std::int16_t> RenderPcm(const AudioEngineSettings& changes, const std::string& song)
{
    AudioEngineSettings settings = changes;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    settings.loudnessTarget = std::nullopt;
    AudioEngine engine;
    engine.Start(settings);
    const StreamHandle stream = engine.StreamCreateFile(song);
    EXPECT_NE(stream, 0u) << engine.LastError();
    std::vector<std::int16_t> pcm;
    std::vector<std::int16_t> block(8192);
    while (stream != 0 && engine.ChannelIsActive(stream)) {
        const std::int64_t bytes = engine.ChannelGetData(stream, block.data(), 2 * block.size());
        if (bytes < 0)
            break;
        pcm.insert(pcm.end(), block.begin(), block.begin() + bytes / 2);
    }
    engine.StreamFree(stream);
    return pcm;
}

constexpr double Silent = -75;     // dBFS: at most another part's reverb fading under it
constexpr double Sounds = -40;     // dBFS: the part plays
constexpr double LevelSlack = 0.5; // dB

struct MixCase
{
    const char* name;
    std::string mute, solo;
    std::vector<std::pair<std::string, double>> levels;
    std::optional<double> othersDb;
    // Per part: nullopt silent; else its level relative to the violin's, against the song as written.
    std::array<std::optional<double>, 3> change;
};

std::ostream& operator<<(std::ostream& out, const MixCase& mixCase)
{
    return out << mixCase.name;
}

class PartMixTest : public testing::TestWithParam<MixCase>
{
  protected:
    static void SetUpTestSuite() { asWritten = PartLevels(Convert({})->stereo); }
    static inline std::array<double, 3> asWritten{};
};

// Levels are relative (every mix is brought to the same loudness), so each part is compared with the
// violin, the first; a case that silences the violin compares with the bass.
TEST_P(PartMixTest, SilencesAndLevelsTheParts)
{
    const MixCase& c = GetParam();
    AudioEngineSettings settings;
    if (!c.mute.empty())
        settings.mix.mute = PartSelection(c.mute);
    if (!c.solo.empty())
        settings.mix.solo = PartSelection(c.solo);
    for (const auto& [parts, db] : c.levels)
        settings.mix.levels.push_back({PartSelection(parts), db});
    settings.mix.othersDb = c.othersDb;
    const auto rendered = Convert(settings);
    ASSERT_TRUE(rendered);
    const auto levels = PartLevels(rendered->stereo);
    const std::size_t reference = c.change[0] ? 0 : 1;
    for (std::size_t part = 0; part < 3; ++part) {
        if (!c.change[part]) {
            EXPECT_LT(levels[part], Silent) << "part " << part;
            continue;
        }
        EXPECT_GT(levels[part], Sounds) << "part " << part;
        const double expected =
            asWritten[part] - asWritten[reference] + *c.change[part] - *c.change[reference];
        EXPECT_NEAR(levels[part] - levels[reference], expected, LevelSlack) << "part " << part;
    }
    EXPECT_EQ(rendered->warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartMixTest,
    testing::Values(MixCase{"MuteDrumsByNumber", "10", "", {}, {}, {0.0, 0.0, std::nullopt}},
                    MixCase{"MuteByNameInAnyCase", "bASS", "", {}, {}, {0.0, std::nullopt, 0.0}},
                    MixCase{"SoloTwo", "", "Violin,10", {}, {}, {0.0, std::nullopt, 0.0}},
                    MixCase{"MuteWinsOverSolo", "2", "1,2", {}, {}, {0.0, std::nullopt, std::nullopt}},
                    // After the GM reset and CC121 before it, which clear FluidSynth's channel settings.
                    MixCase{"PartQuieter", "", "", {{"2", -12}}, {}, {0.0, -12.0, 0.0}},
                    MixCase{"PartLouder", "", "", {{"Bass", 6}}, {}, {0.0, 6.0, 0.0}},
                    MixCase{"PracticeMix", "", "", {{"Violin", 0}}, -12.0, {0.0, -12.0, -12.0}},
                    MixCase{"LevelOfASilencedPart", "1", "", {{"1", 6}}, {}, {std::nullopt, 0.0, 0.0}}),
    testing::PrintToStringParamName());

TEST(PartMix, APartTheSongLacksIsNamedAndTheRestConverts)
{
    AudioEngineSettings settings;
    settings.mix.mute = PartSelection("Drums,Piano");
    const auto rendered = Convert(settings);
    ASSERT_TRUE(rendered);
    EXPECT_LT(PartLevels(rendered->stereo)[2], Silent);
    EXPECT_EQ(rendered->warnings,
              std::vector<std::string>{
                  "the song has no part \"Piano\" (its parts: 1 (Violin), 2 (Bass), 10 (Drums))"});
}

// As a song without notes: it converts, silent, and a warning says why and which parts there were.
TEST(PartMix, AMixThatLeavesNothingIsSilentAndSaysWhatThereIs)
{
    AudioEngineSettings settings;
    settings.mix.solo = PartSelection("Piano");
    const auto rendered = Convert(settings);
    ASSERT_TRUE(rendered);
    EXPECT_LT(LevelDb(rendered->stereo, 0, Seconds(rendered->stereo)), -90);
    ASSERT_EQ(rendered->warnings.size(), 2u);
    EXPECT_EQ(rendered->warnings[1], "the mix leaves no part of the song to hear (its parts: 1 (Violin), 2 "
                                     "(Bass), 10 (Drums)); the MP3 is silent");
}

// The violin asks for reverb and chorus (CC91/CC93 127); the bass and the drums do not, though the
// SoundFont gives them some by default. Tails are heard after each part's note.
struct EffectsCase
{
    const char* name;
    EffectsMode effects;
    RenderQuality quality;
    bool violinTail, drumsTail;
};

std::ostream& operator<<(std::ostream& out, const EffectsCase& effectsCase)
{
    return out << effectsCase.name;
}

class EffectsTest : public testing::TestWithParam<EffectsCase>
{
};

TEST_P(EffectsTest, ReverbWhereTheModeSays)
{
    const EffectsCase& c = GetParam();
    AudioEngineSettings settings;
    settings.effects = c.effects;
    settings.quality = c.quality;
    const auto rendered = Convert(settings);
    ASSERT_TRUE(rendered);
    const double violinTail = LevelDb(rendered->stereo, 0.45, 0.7);
    const double drumsTail = LevelDb(rendered->stereo, 2.45, 2.7);
    EXPECT_EQ(violinTail > -60, c.violinTail) << violinTail;
    EXPECT_EQ(drumsTail > -100, c.drumsTail) << drumsTail;
    for (const double level : PartLevels(rendered->stereo))
        EXPECT_GT(level, Sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EffectsTest,
    testing::Values(EffectsCase{"Default", EffectsMode::Default, RenderQuality::Standard, true, true},
                    EffectsCase{"Off", EffectsMode::Off, RenderQuality::Standard, false, false},
                    EffectsCase{"OnlyWhereTheFileAsks", EffectsMode::File, RenderQuality::Standard, true,
                                false},
                    EffectsCase{"DraftHasNone", EffectsMode::File, RenderQuality::Draft, false, false}),
    testing::PrintToStringParamName());

// A song that never asks for effects renders in "file" mode as without any: FluidSynth's idle reverb
// leaves only a residue (its denormal guard) that moves a rare sample across a rounding step.
TEST(Effects, FileModeOfASongWithoutSendsIsTheSongWithoutEffects)
{
    const std::string song = QUENBROOK_TEST_DATA "/short.mid";
    AudioEngineSettings file, off;
    file.effects = EffectsMode::File;
    off.effects = EffectsMode::Off;
    const auto fromFile = RenderPcm(file, song), withNone = RenderPcm(off, song);
    ASSERT_EQ(fromFile.size(), withNone.size());
    ASSERT_GT(withNone.size(), 44100u);
    int most = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < withNone.size(); ++i) {
        most = std::max(most, std::abs(fromFile[i] - withNone[i]));
        differing += fromFile[i] != withNone[i] ? 1 : 0;
    }
    EXPECT_LE(most, 1) << differing << " samples differ";
}

// Draft differs from the standard rendering without effects only by its interpolation: the same song, a
// little rougher.
TEST(Effects, DraftIsTheSameSongALittleRougher)
{
    AudioEngineSettings draft, standard;
    draft.quality = RenderQuality::Draft;
    standard.effects = EffectsMode::Off;
    const auto rough = RenderPcm(draft, Parts), clean = RenderPcm(standard, Parts);
    ASSERT_EQ(rough.size(), clean.size());
    double signal = 0, difference = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        signal += static_cast<double>(clean[i]) * clean[i];
        const double d = static_cast<double>(rough[i]) - clean[i];
        difference += d * d;
    }
    ASSERT_GT(signal, 0);
    ASSERT_GT(difference, 0);
    const double belowDb = 10 * std::log10(difference / signal);
    RecordProperty("DraftDifferenceDb", std::to_string(belowDb));
    // About -31 dB with this small font's low-rate samples; -49 dB with FluidR3 on examples/demo.mid.
    EXPECT_LT(belowDb, -20);
}

struct CliCase
{
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* says;
};

std::ostream& operator<<(std::ostream& out, const CliCase& cliCase)
{
    return out << cliCase.name;
}

class MixCliTest : public testing::TestWithParam<CliCase>
{
};

TEST_P(MixCliTest, ExitCodeAndMessage)
{
    TempDir dir;
    std::vector<std::string> command = {Converter, "--soundfont", QUENBROOK_SMALL_SOUNDFONT, "-o",
                                        dir.Path()};
    command.insert(command.end(), GetParam().args.begin(), GetParam().args.end());
    command.push_back(Parts);
    const ProcessResult result = RunProcess(command);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    EXPECT_NE(result.err.find(GetParam().says), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MixCliTest,
    testing::Values(
        CliCase{
            "MinusConvertsAndNamesAMissingPart", {"--minus", "2", "--minus", "Oboe"}, 0, "no part \"Oboe\""},
        CliCase{"KaraokeWithoutLyricsKeepsEveryPart", {"--karaoke"}, 0, "every part is kept"},
        CliCase{"SummaryNamesTheSoundFont", {}, 0, "(TimGM6mb.sf2, 6 MB)\n"},
        CliCase{"NothingLeftIsSilent", {"--solo", "Oboe"}, 0, "leaves no part of the song to hear"},
        CliCase{"EmptyPartName", {"--mute", "1,,2"}, 2, "--mute: \"1,,2\" has an empty part name"},
        CliCase{"PartNumberTooHigh", {"--solo", "300"}, 2, "--solo: there is no part 300"},
        CliCase{"LevelWithoutParts", {"--part-level", "-6"}, 2, "--part-level needs parts and a level"},
        CliCase{"LevelOutOfRange", {"--part-level", "1=+30"}, 2, "from -60 to +20 dB"},
        CliCase{"OthersLevelNotANumber", {"--others-level", "quiet"}, 2, "--others-level needs a level"},
        CliCase{"UnknownEffects", {"--effects", "some"}, 2, "--effects takes"},
        CliCase{"UnknownQuality", {"--quality", "best"}, 2, "--quality takes"},
        CliCase{
            "DraftWithEffects", {"--quality", "draft", "--effects", "file"}, 2, "renders without effects"}),
    testing::PrintToStringParamName());

} // namespace
