// A song's own SoundFont, beside it or inside its RMID, is untrusted: a hostile or damaged one fails that
// song with the reason and nothing else. Banks are built here and then damaged one part at a time.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "Mp3Decode.h"
#include "RunProcess.h"
#include "SoundFontBuilder.h"
#include "SoundFontCheck.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace quenbrook;
namespace fs = std::filesystem;

namespace {

// The fixture directory comes from a build-time macro; sine_bank1.mid and short.mid are read from
// it.
const std::string Data = QUENBROOK_TEST_DATA;

// Reads the whole file through stream-buffer iterators, so no byte is skipped as whitespace; a
// file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the caller's next line reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// sine_bank1.mid with `bank` embedded, as an RMID file.
std::vector<std::uint8_t> Rmid(const std::vector<std::uint8_t>& bank)
{
    // The RIFF body holds the form type "RMID", then the MIDI file wrapped in a 'data' chunk, then
    // the bank's bytes appended unchanged.
    std::vector<std::uint8_t> body;
    PutText(body, "RMID");
    const auto data = RiffChunk("data", ReadBytes(Data + "/sine_bank1.mid"));
    body.insert(body.end(), data.begin(), data.end());
    body.insert(body.end(), bank.begin(), bank.end());
    // Wrapping the body in a 'RIFF' chunk puts the whole body's size in the outer header.
    return RiffChunk("RIFF", body);
}

// Mono 16-bit PCM compressed to Ogg Vorbis in memory, as an SF3 stores each sample.
std::vector<std::uint8_t> OggVorbis(const std::vector<std::int16_t>& pcm)
{
    // The growing byte buffer and the current position that every virtual I/O callback shares; its
    // address is the user pointer given to sf_open_virtual.
    struct Memory
    {
        std::vector<std::uint8_t> bytes;
        sf_count_t at = 0;
    } memory;
    // Callbacks in SF_VIRTUAL_IO order: length, seek, read, write, tell. The seek adds the offset
    // to the start, the current position or the end, as whence chooses.
    SF_VIRTUAL_IO io{[](void* m) { return sf_count_t(static_cast<Memory*>(m)->bytes.size()); },
                     [](sf_count_t offset, int whence, void* m) {
                         auto* mem = static_cast<Memory*>(m);
                         mem->at = (whence == SEEK_SET   ? 0
                                    : whence == SEEK_CUR ? mem->at
                                                         : sf_count_t(mem->bytes.size())) +
                                   offset;
                         return mem->at;
                     },
                     [](void* into, sf_count_t count, void* m) {
                         auto* mem = static_cast<Memory*>(m);
                         // Reads are clamped to the bytes left, so a read at or past the end
                         // returns 0 instead of copying beyond the buffer.
                         const sf_count_t n = std::max<sf_count_t>(
                             0, std::min(count, sf_count_t(mem->bytes.size()) - mem->at));
                         std::memcpy(into, mem->bytes.data() + mem->at, n);
                         mem->at += n;
                         return n;
                     },
                     [](const void* from, sf_count_t count, void* m) {
                         auto* mem = static_cast<Memory*>(m);
                         // A write past the end grows the buffer; a write inside it overwrites in
                         // place, which is what a seek back followed by a write needs.
                         if (mem->bytes.size() < std::size_t(mem->at + count))
                             mem->bytes.resize(mem->at + count);
                         std::memcpy(mem->bytes.data() + mem->at, from, count);
                         mem->at += count;
                         return count;
                     },
                     [](void* m) { return static_cast<Memory*>(m)->at; }};
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    // An Ogg container with the Vorbis codec, mono at 44100 Hz, to match the sample rate the SF3
    // sample is declared with.
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    // The EXPECT above has already failed the test; an empty vector lets the caller go on without
    // a crash.
    if (file == nullptr)
        return {};
    // In blocks: libvorbis 1.3.7 crashes on a long buffer written at once.
    for (std::size_t at = 0; at < pcm.size(); at += 4096)
        sf_writef_short(file, pcm.data() + at, sf_count_t(std::min<std::size_t>(4096, pcm.size() - at)));
    // Closing flushes the encoder's last pages into memory, so memory.bytes is only complete after
    // this call.
    sf_close(file);
    return memory.bytes;
}

std::vector<std::int16_t> SinePcm(std::size_t frames)
{
    std::vector<std::int16_t> pcm(frames);
    for (std::size_t i = 0; i < frames; ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(16000 * std::sin(2 * M_PI * double(i) / 44)));
    return pcm;
}

// The tiny bank as an SF3: its sine compressed, the loop counted from the sample's own start.
SoundFontBuilder CompressedSine()
{
    SoundFontBuilder bank;
    // Version 3.0 is what marks the bank as SF3, where the 0x11 sample type is allowed.
    bank.major = 3;
    bank.minor = 0;
    bank.sampleData = OggVorbis(SinePcm(4400));
    const auto bytes = std::uint32_t(bank.sampleData.size());
    // The start and end are byte offsets into the compressed data, while the loop, 0 to 4400,
    // counts decoded frames from the sample's own start.
    bank.samples = {{"Sine", 0, bytes, 0, 4400, 0x11}};
    return bank;
}

// A minute of silence compresses to a few kilobytes; fifty copies of it, each its own sample, are each
// decoded whole: over a quarter of a gigabyte from half a megabyte.
std::vector<std::uint8_t> DecompressionBomb()
{
    SoundFontBuilder bank = CompressedSine();
    const auto minute = OggVorbis(std::vector<std::int16_t>(60 * 44100));
    bank.sampleData.clear();
    bank.samples.clear();
    // 52 copies of 60 s of 16-bit mono decode to 52 × 60 × 44100 × 2 = 275,184,000 bytes, about
    // 262 MiB, above the 256 MiB named in the expected reason; 50 copies would be about 252 MiB
    // and stay under it.
    for (std::uint32_t i = 0; i < 52; ++i) {
        const auto start = std::uint32_t(bank.sampleData.size());
        bank.sampleData.insert(bank.sampleData.end(), minute.begin(), minute.end());
        // Each sample spans only its own copy, so a check that counts distinct samples counts all
        // 52.
        bank.samples.push_back({"Quiet", start, std::uint32_t(bank.sampleData.size()), 0, 0, 0x11});
    }
    return bank.Bytes();
}

// The offset of a chunk's size field, found by its id.
std::size_t SizeFieldOf(const std::vector<std::uint8_t>& bytes, const std::string& id)
{
    const auto at = std::search(bytes.begin(), bytes.end(), id.begin(), id.end());
    // A RIFF chunk's 4-byte little-endian size follows its 4-byte id, found here at the first
    // match of that id.
    return std::size_t(at - bytes.begin()) + 4;
}

std::function<std::vector<std::uint8_t>()> WithInstrumentModulator(std::uint16_t destination)
{
    // The bank is built when the lambda runs, so each test instance gets fresh bytes.
    return [destination] {
        SoundFontBuilder bank;
        bank.instrumentModulators = {{.destination = destination}};
        return bank.Bytes();
    };
}

struct HostileBank
{
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    // Matched as a substring of the error, so the engine may add the song's path or other context
    // around it.
    const char* reason; // a part of the song's error
};

const HostileBank HostileBanks[] = {
    // FluidSynth 2.3.1 writes past its voice for these and dies.
    {"ModulatorAimedAt65", WithInstrumentModulator(65), "aimed at generator 65, which does not exist"},
    {"ModulatorAimedAt105", WithInstrumentModulator(105), "aimed at generator 105, which does not exist"},
    {"ModulatorAimedAt141", WithInstrumentModulator(141), "aimed at generator 141, which does not exist"},
    {"ModulatorAimedAt145", WithInstrumentModulator(145), "aimed at generator 145, which does not exist"},
    {"ModulatorAimedAt146", WithInstrumentModulator(146), "aimed at generator 146, which does not exist"},
    {"PresetModulatorAimedAt61",
     [] {
         SoundFontBuilder bank;
         bank.presetModulators = {{.destination = 61}};
         return bank.Bytes();
     },
     "aimed at generator 61, which does not exist"},
    {"ModulatorAimedAtUnusedGenerator", WithInstrumentModulator(59),
     "generator 59, which SoundFonts leave unused"},
    {"ModulatorLinkedPastItsZone", WithInstrumentModulator(0x8000 | 5), "linked to modulator 5"},
    {"GeneratorOutOfRange",
     [] {
         SoundFontBuilder bank;
         // Inserted at the front as its own generator, with operator 99 and amount 0.
         bank.instrumentGenerators.insert(bank.instrumentGenerators.begin(), {99, 0});
         return bank.Bytes();
     },
     "generator numbered 99, which does not exist"},
    {"InstrumentPastItsList",
     [] {
         SoundFontBuilder bank;
         // Generator 41 takes an instrument index as its amount; 3 is past the built bank's
         // instrument list.
         bank.presetGenerators = {{41, 3}};
         return bank.Bytes();
     },
     "plays instrument 3, which it does not have"},
    {"SamplePastItsList",
     [] {
         SoundFontBuilder bank;
         // The last instrument generator's amount becomes sample index 7, past the single sample.
         bank.instrumentGenerators.back().amount = 7;
         return bank.Bytes();
     },
     "plays sample 7, which it does not have"},
    {"KeyRangeUpsideDown",
     [] {
         SoundFontBuilder bank;
         // The low byte is the low key and the high byte the high key: 20 << 8 | 100 reads as 100
         // to 20.
         bank.instrumentGenerators.insert(bank.instrumentGenerators.begin(), {43, 20 << 8 | 100});
         return bank.Bytes();
     },
     "key range of 100 to 20"},
    {"SampleEndPastTheData",
     [] {
         SoundFontBuilder bank;
         // 90000 is past the 4446 samples that the sample data holds.
         bank.samples[0].end = 90000;
         return bank.Bytes();
     },
     "whose data (0 to 90000) lies outside its sample data (4446 samples)"},
    {"LoopPastTheSample",
     [] {
         SoundFontBuilder bank;
         // The loop end of 4440 lies past the sample's end of 4400.
         bank.samples[0].loopEnd = 4440;
         return bank.Bytes();
     },
     "whose loop (0 to 4440) lies outside the sample (0 to 4400)"},
    {"CompressedFlagInAnSf2",
     [] {
         SoundFontBuilder bank;
         // 0x11 is the compressed type from CompressedSine, here in a bank that keeps the default
         // version 2.
         bank.samples[0].type = 0x11;
         return bank.Bytes();
     },
     "as compressed, which only an SF3 SoundFont may"},
    {"TruncatedFile",
     [] {
         auto bytes = SoundFontBuilder().Bytes();
         // Dropping the last 100 bytes leaves the declared chunk sizes larger than the file.
         bytes.resize(bytes.size() - 100);
         return bytes;
     },
     "is cut short"},
    {"AbsurdChunkSize",
     [] {
         auto bytes = SoundFontBuilder().Bytes();
         const std::size_t at = SizeFieldOf(bytes, "pgen");
         // Index +3 is the high byte of the little-endian size: the built size of 8 becomes
         // 0x7F000008 = 2130706440.
         bytes[at + 3] = 0x7F;
         return bytes;
     },
     "'pgen' chunk of 2130706440 bytes runs past the end of its 'pdta' chunk"},
    {"EmptySampleData",
     [] {
         SoundFontBuilder bank;
         bank.sampleData.clear();
         return bank.Bytes();
     },
     "has no sample data"},
    {"Sf3DecodingToGigabytes", DecompressionBomb, "would take more than 256 MiB of memory once loaded"},
};

struct Outcome
{
    std::vector<std::int16_t> pcm;
    std::string error;
};

Outcome Render(AudioEngine& engine, const std::string& song)
{
    // The pcm holds two interleaved samples per frame, so 44100 × 2 samples is one second.
    Outcome out;
    const StreamHandle stream = engine.StreamCreateFile(song);
    // Read right after the open, so the error is the open's own; a handle of 0 means no stream,
    // and the loop and StreamFree are skipped.
    out.error = engine.LastError();
    std::vector<std::int16_t> block(ConversionBlockSize / 2);
    while (stream != 0 && engine.ChannelIsActive(stream)) {
        const auto bytes = engine.ChannelGetData(stream, block.data(), ConversionBlockSize);
        // ChannelGetData returns bytes; halving gives the 16-bit samples filled in the block.
        out.pcm.insert(out.pcm.end(), block.begin(), block.begin() + bytes / 2);
    }
    if (stream != 0)
        engine.StreamFree(stream);
    return out;
}

AudioEngineSettings Small()
{
    AudioEngineSettings settings;
    settings.soundFontPath = QUENBROOK_SMALL_SOUNDFONT;
    return settings;
}

class HostileBankTest : public testing::TestWithParam<HostileBank>
{
};

// Beside the song and inside it, the bank fails that song with the reason; the same engine then converts
// the next song.
TEST_P(HostileBankTest, FailsOnlyItsSongWithTheReason)
{
    const auto bank = GetParam().bytes();
    // The same bank goes beside the song as song.sf2, sharing the song's stem, and inside
    // inside.rmi; plain.mid is the song with no bank of its own.
    TempDir dir;
    fs::create_directories(dir / "beside");
    fs::copy_file(Data + "/sine_bank1.mid", dir / "beside/song.mid");
    WriteBytes(dir / "beside/song.sf2", bank);
    WriteBytes(dir / "inside.rmi", Rmid(bank));
    fs::copy_file(Data + "/sine_bank1.mid", dir / "plain.mid");

    // One engine serves every song, so a refused bank must leave it able to render the next one.
    AudioEngine engine;
    engine.Start(Small());
    for (const std::string& song : {dir / "beside/song.mid", dir / "inside.rmi"}) {
        const Outcome hostile = Render(engine, song);
        EXPECT_TRUE(hostile.pcm.empty()) << song;
        EXPECT_NE(hostile.error.find(GetParam().reason), std::string::npos) << hostile.error;
        const Outcome next = Render(engine, dir / "plain.mid");
        EXPECT_EQ(next.error, "");
        // More than one second of stereo from the plain song shows the engine still renders after
        // the refusal.
        EXPECT_GT(next.pcm.size(), 44100u * 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, HostileBankTest, testing::ValuesIn(HostileBanks),
                         [](const auto& info) { return std::string(info.param.name); });

// The check refuses nothing that a good SoundFont does: the installed ones, the built one and its SF3 twin.
TEST(SongSoundFontCheckTest, GoodSoundFontsPass)
{
    for (const char* path : {QUENBROOK_SMALL_SOUNDFONT, "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf3/default-GM.sf3"}) {
        // Installed fonts are checked only where they exist; a missing one is skipped, not failed.
        if (!fs::exists(path))
            continue;
        const SoundFontCheck check = CheckSoundFontFile(path);
        EXPECT_TRUE(check.Accepted()) << path << ": " << check.refusal;
        // A font's reported loaded size is at least half its file size.
        EXPECT_GE(check.loadedBytes, fs::file_size(path) / 2) << path;
    }
    const SoundFontCheck built = CheckSoundFont(SoundFontBuilder().Bytes());
    EXPECT_TRUE(built.Accepted()) << built.refusal;
    const SoundFontCheck compressed = CheckSoundFont(CompressedSine().Bytes());
    EXPECT_TRUE(compressed.Accepted()) << compressed.refusal;
    // 4400 frames × 2 bytes = 8800: the size counted is that of the decoded samples.
    EXPECT_GE(compressed.loadedBytes, 4400u * 2); // decoded, not compressed
}

// The bound counts an SF3's samples as FluidSynth decodes them, each distinct one whole.
TEST(SongSoundFontCheckTest, BoundCountsDecodedSamples)
{
    // A 1 GiB bound lets the bomb pass, so the loaded size it reports can be checked against the
    // decoded total.
    const SoundFontCheck bomb = CheckSoundFont(DecompressionBomb(), 1ull << 30);
    ASSERT_TRUE(bomb.Accepted()) << bomb.refusal;
    EXPECT_GE(bomb.loadedBytes, 52ull * 60 * 44100 * 2);
    // The upper limit allows one second over the 60 s each of the 52 samples holds.
    EXPECT_LT(bomb.loadedBytes, 52ull * 61 * 44100 * 2);
}

// An SF3 within the bound plays: its samples are decoded as they were before the check.
TEST(SongSoundFontCheckTest, CompressedSoundFontBesideTheSongPlays)
{
    TempDir dir;
    fs::copy_file(Data + "/sine_bank1.mid", dir / "song.mid");
    WriteBytes(dir / "song.sf3", CompressedSine().Bytes());
    AudioEngine engine;
    engine.Start(Small());
    const Outcome out = Render(engine, dir / "song.mid");
    EXPECT_EQ(out.error, "");
    EXPECT_GT(out.pcm.size(), 44100u * 2);
}

// A batch with a hostile RMID in the middle converts the songs around it, and a resume with
// --skip-existing fails the same song the same way instead of dying at it.
TEST(SongSoundFontBatchTest, HostileRmidFailsAloneInABatchAndOnResume)
{
    TempDir dir;
    fs::copy_file(Data + "/sine_bank1.mid", dir / "a.mid");
    SoundFontBuilder bank;
    bank.instrumentModulators = {{.destination = 105}};
    // The RMID embeds the bank with a modulator aimed at generator 105, the same fault the table
    // lists.
    WriteBytes(dir / "b.rmi", Rmid(bank.Bytes()));
    fs::copy_file(Data + "/short.mid", dir / "c.mid");
    const std::vector<std::string> command{QUENBROOK_BIN_DIR "/quenbrook-convert",
                                           "--soundfont",
                                           QUENBROOK_SMALL_SOUNDFONT,
                                           "-j",
                                           "1",
                                           dir / "a.mid",
                                           dir / "b.rmi",
                                           dir / "c.mid"};
    for (const bool resume : {false, true}) {
        auto run = command;
        if (resume)
            run.insert(run.begin() + 1, "--skip-existing");
        const ProcessResult result = RunProcess(run);
        // One failed song makes the exit code 1 while the songs around it still convert.
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_NE(result.err.find("b.rmi"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("aimed at generator 105, which does not exist"), std::string::npos)
            << result.err;
        // Neither run leaves an MP3 for the refused song.
        EXPECT_FALSE(fs::exists(dir / "b.mp3"));
        EXPECT_GT(Seconds(DecodeMp3(dir / "a.mp3")), 1.4);
        EXPECT_GT(Seconds(DecodeMp3(dir / "c.mp3")), 0.5);
    }
}

} // namespace
