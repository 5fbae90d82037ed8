// How soon a stop is heard in each phase of a song's way to a finished file. A stop (a cancel, a time limit)
// is asked between two pulls of the stream, so the longest pull of a phase bounds how long a stop waits
// there; freeing the stream then ends it. The encoder is the real lame, told to lift the peaks so that the
// MP3 is measured, found over the ceiling and encoded again: every phase is passed through.
// Usage: quenbrook-cancel-latency SONG [SOUNDFONT]   (prints one line per phase, times in milliseconds)

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "LevelPhase.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace quenbrook;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct PhaseFigures
{
    int pulls = 0;
    double worstPullMs = 0;
    double totalMs = 0;
    double stopMs = -1; // freeing the stream when the phase has just been reached; -1: not measured
};

struct Run
{
    AudioEngine engine;
    fs::path folder;
    StreamHandle stream = 0;
};

bool Begin(Run& run, const std::string& song)
{
    fs::remove(run.folder / "song.mp3");
    run.stream = run.engine.StreamCreateFile(song);
    return run.stream != 0 &&
           run.engine.EncodeStart(run.stream, EncoderInvocation{"", {"-V5"}, run.folder / "song.mp3", -1});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SONG [SOUNDFONT]\n", argv[0]);
        return 2;
    }
    const std::string song = argv[1];
    Run run;
    run.folder = fs::temp_directory_path() / ("quenbrook-cancel-latency-" + std::to_string(getpid()));
    fs::create_directories(run.folder);
    std::ofstream(run.folder / "lame") << "#!/bin/sh\nexec lame --scale 1.4 \"$@\"\n";
    fs::permissions(run.folder / "lame", fs::perms::owner_all);
    AudioEngineSettings settings;
    settings.soundFontPath = argc > 2 ? argv[2] : "/usr/share/sounds/sf2/TimGM6mb.sf2";
    settings.encoderPath = run.folder / "lame";
    settings.loudnessTarget = -9; // peaks bound the gain, so the lifted MP3 passes the ceiling
    run.engine.Start(settings);

    std::map<LevelPhase, PhaseFigures> figures;
    std::vector<unsigned char> block(ConversionBlockSize);
    // Left alone: every pull, by the phase it ran in.
    if (!Begin(run, song)) {
        std::fprintf(stderr, "%s: %s\n", song.c_str(), run.engine.LastError().c_str());
        return 1;
    }
    std::vector<LevelPhase> order;
    while (run.engine.ChannelIsActive(run.stream)) {
        const LevelPhase phase = *run.engine.Phase(run.stream);
        if (std::find(order.begin(), order.end(), phase) == order.end())
            order.push_back(phase);
        const auto started = Clock::now();
        run.engine.ChannelGetData(run.stream, block.data(), static_cast<std::int64_t>(block.size()));
        const double ms = Ms(Clock::now() - started);
        PhaseFigures& f = figures[phase];
        ++f.pulls;
        f.worstPullMs = std::max(f.worstPullMs, ms);
        f.totalMs += ms;
    }
    const bool finished = run.engine.StreamFree(run.stream);
    // Stopped: the moment each phase is reached, the stream is freed.
    for (const LevelPhase target : order) {
        if (!Begin(run, song))
            return 1;
        while (run.engine.ChannelIsActive(run.stream) && run.engine.Phase(run.stream) != target)
            run.engine.ChannelGetData(run.stream, block.data(), static_cast<std::int64_t>(block.size()));
        const auto stopped = Clock::now();
        run.engine.StreamFree(run.stream);
        figures[target].stopMs = Ms(Clock::now() - stopped);
    }
    fs::remove_all(run.folder);

    std::printf("%s: %s\n", song.c_str(), finished ? "finished" : run.engine.LastError().c_str());
    std::printf("%-14s %6s %12s %12s %10s %14s\n", "phase", "pulls", "worst pull", "in phase", "stop",
                "worst to stop");
    double worst = 0;
    for (const LevelPhase phase : order) {
        const PhaseFigures& f = figures[phase];
        const double toStop = f.worstPullMs + std::max(0.0, f.stopMs);
        worst = std::max(worst, toStop);
        std::printf("%-14s %6d %9.1f ms %9.0f ms %7.1f ms %11.1f ms\n", LevelPhaseName(phase), f.pulls,
                    f.worstPullMs, f.totalMs, f.stopMs, toStop);
    }
    std::printf("worst time from a stop to its end, any phase: %.1f ms (target <= 500 ms)\n", worst);
    return 0;
}
