// How much longer damaged copies of real songs play than the songs themselves. Each song is read whole,
// then mutated COUNT times (one flipped bit or one overwritten byte a copy, from SEED) and each copy read
// as a conversion reads it, with the silence limits or, with --raw, without them. The playing length is
// the song's end as the reader places it: the MP3 ends at most the 10 s tail cap after it, and earlier where
// the sound dies away sooner, so the figures are upper bounds. With --render SOUNDFONT, a copy the reader
// puts over 10 minutes longer is rendered as a conversion renders it (without the encoder), whose silence
// rules also see notes held long after their sound died, and its real length counts. Prints one line per
// copy that plays over 10 minutes longer, then the counts.

#include "AudioEngine.h"
#include "DecodingStream.h"
#include "MidiFile.h"
#include "MidiMutations.h"
#include "SilenceLimits.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Rate = quenbrook::DefaultSampleRate;

std::optional<std::int64_t> PlayingFrames(const std::vector<std::uint8_t>& bytes, bool limits)
{
    try {
        quenbrook::MidiSong song = quenbrook::ParseMidi(bytes, Rate);
        if (limits)
            quenbrook::LimitSilence(song, quenbrook::SilenceLimits::ForSampleRate(Rate, false), Rate);
        return song.endSample;
    } catch (const quenbrook::MidiFileError&) {
        return std::nullopt; // refused: nothing plays
    }
}

// The frames a conversion delivers for the song, or more than `atMost` when it plays longer.
std::int64_t RenderedFrames(quenbrook::AudioEngine& engine, const std::vector<std::uint8_t>& bytes,
                            std::int64_t atMost)
{
    char path[] = "/tmp/quenbrook-mutation-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::perror("temporary file");
        std::exit(1);
    }
    close(fd);
    const quenbrook::StreamHandle stream = engine.StreamCreateFile(path);
    unlink(path);
    if (stream == 0)
        return 0;
    std::vector<unsigned char> block(1 << 16);
    std::int64_t bytesOut = 0;
    while (engine.ChannelIsActive(stream) && bytesOut / quenbrook::DecodingStream::BytesPerFrame <= atMost)
        bytesOut += std::max<std::int64_t>(0, engine.ChannelGetData(stream, block.data(), block.size()));
    engine.StreamFree(stream);
    return bytesOut / quenbrook::DecodingStream::BytesPerFrame;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    bool limits = true;
    std::string keepFolder; // where the copies that play too long are written, for a look at them
    std::string soundFont;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--raw") == 0)
            limits = false;
        else if (std::strcmp(argv[first], "--keep") == 0 && first + 1 < argc)
            keepFolder = argv[++first];
        else if (std::strcmp(argv[first], "--render") == 0 && first + 1 < argc)
            soundFont = argv[++first];
    }
    if (argc - first < 3) {
        std::fprintf(stderr, "usage: quenbrook-mutation-lengths [--raw] [--keep FOLDER] [--render SOUNDFONT] "
                             "SEED COUNT FILE...\n");
        return 2;
    }
    quenbrook::AudioEngine engine;
    if (!soundFont.empty()) {
        quenbrook::AudioEngineSettings settings;
        settings.soundFontPath = soundFont;
        settings.keepSilence = !limits;
        settings.writeTags = false;
        engine.Start(settings);
    }
    const std::uint64_t seed = std::strtoull(argv[first], nullptr, 10);
    const int count = std::atoi(argv[first + 1]);
    long copies = 0, refused = 0, over10min = 0, over1h = 0, songs = 0;
    double worst = 0;
    for (int i = first + 2; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::vector<std::uint8_t> original{std::istreambuf_iterator<char>(file), {}};
        const auto base = PlayingFrames(original, limits);
        if (!base)
            continue;
        ++songs;
        // Each song its own sequence, whatever options come before the files.
        quenbrook::MidiMutations mutations(seed * 1000003 + static_cast<std::uint64_t>(i - first - 2));
        for (int n = 0; n < count; ++n) {
            const std::vector<std::uint8_t> copy = mutations.Next(original);
            auto frames = PlayingFrames(copy, limits);
            if (frames && !soundFont.empty() && *frames - *base > 600LL * Rate)
                frames = RenderedFrames(engine, copy, *base + 3700LL * Rate);
            ++copies;
            if (!frames) {
                ++refused;
                continue;
            }
            const double longer = static_cast<double>(*frames - *base) / Rate;
            worst = std::max(worst, longer);
            if (longer > 600) {
                ++over10min;
                over1h += longer > 3600;
                std::printf("%s copy %d: %.0f s longer (%.0f s -> %.0f s)\n", argv[i], n, longer,
                            static_cast<double>(*base) / Rate, static_cast<double>(*frames) / Rate);
                if (!keepFolder.empty()) {
                    std::ofstream out(keepFolder + "/" + std::to_string(over10min) + ".mid",
                                      std::ios::binary);
                    out.write(reinterpret_cast<const char*>(copy.data()),
                              static_cast<std::streamsize>(copy.size()));
                }
            }
        }
    }
    std::printf("%ld songs, %ld damaged copies (%ld refused): %ld play over 10 min longer (1 in %.0f), "
                "%ld over 1 h longer; the most: %.0f s longer\n",
                songs, copies, refused, over10min, over10min ? double(copies) / over10min : 0.0, over1h,
                worst);
    return 0;
}
