// The per-block costs of the decoding stream: rendering a block, and the limiter's and the loudness meter's
// share of it; and one whole conversion with and without tags.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "LoudnessMeter.h"
#include "PeakLimiter.h"

#include <benchmark/benchmark.h>
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

const char* Song = QUENBROOK_SOURCE_DIR "/examples/demo.mid";
const char* Font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// One 20000-byte block of the example song, rendered with or without the limiter.
void RenderBlock(benchmark::State& state)
{
    quenbrook::AudioEngine engine;
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = Font;
    settings.limiter = state.range(0) != 0;
    engine.Start(settings);
    std::vector<unsigned char> block(quenbrook::ConversionBlockSize);
    quenbrook::StreamHandle stream = engine.StreamCreateFile(Song);
    for (auto _ : state) {
        if (!engine.ChannelIsActive(stream)) {
            engine.StreamFree(stream);
            stream = engine.StreamCreateFile(Song);
        }
        engine.ChannelGetData(stream, block.data(), quenbrook::ConversionBlockSize);
    }
    engine.StreamFree(stream);
    state.SetBytesProcessed(state.iterations() * quenbrook::ConversionBlockSize);
}
BENCHMARK(RenderBlock)->ArgName("limiter")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The limiter alone on one block's worth of loud audio (5000 stereo frames).
void LimiterBlock(benchmark::State& state)
{
    quenbrook::PeakLimiter limiter(44100, 0.8912509f);
    std::vector<float> audio(2 * 5000);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = 1.5f * static_cast<float>(std::sin(i * 0.05));
    std::vector<float> work(audio.size());
    for (auto _ : state) {
        work = audio;
        limiter.Process(work.data(), 5000);
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(LimiterBlock)->Unit(benchmark::kMicrosecond);

// Processor time of this process's threads and its finished children (the encoders).
double ProcessCpuSeconds()
{
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        seconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return seconds;
}

// 16-bit stereo test audio: a loud tone with a brighter one on top.
std::vector<std::int16_t> ToneFrames(std::size_t frames)
{
    std::vector<std::int16_t> audio(2 * frames);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = static_cast<std::int16_t>(15000 * std::sin(i * 0.013) + 3000 * std::sin(i * 0.31));
    return audio;
}

// The loudness meter on one block (5000 stereo frames), in the rendering thread where it runs.
void LoudnessBlock(benchmark::State& state)
{
    quenbrook::LoudnessMeter meter(44100, 2);
    const std::vector<std::int16_t> audio = ToneFrames(5000);
    for (auto _ : state)
        meter.Add(audio.data(), 5000);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(LoudnessBlock)->Unit(benchmark::kMicrosecond);

// The meter's whole work: 30 s of audio in the conversion's blocks, then the result. `reference:1` is
// libebur128 on the same audio, measured in the same run so that the machine's load affects both alike.
void LoudnessOfASong(benchmark::State& state)
{
    constexpr std::size_t frames = 30 * 44100;
    const std::vector<std::int16_t> audio = ToneFrames(frames);
    const bool reference = state.range(0) != 0;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        if (reference) {
            ebur128_state* meter = ebur128_init(2, 44100, EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK);
            for (std::size_t at = 0; at < frames; at += 5000)
                ebur128_add_frames_short(meter, audio.data() + 2 * at,
                                         std::min<std::size_t>(5000, frames - at));
            double lufs = 0;
            ebur128_loudness_global(meter, &lufs);
            benchmark::DoNotOptimize(lufs);
            ebur128_destroy(&meter);
        } else {
            quenbrook::LoudnessMeter meter(44100, 2);
            for (std::size_t at = 0; at < frames; at += 5000)
                meter.Add(audio.data() + 2 * at,
                          static_cast<std::int64_t>(std::min<std::size_t>(5000, frames - at)));
            benchmark::DoNotOptimize(meter.Result());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames));
    state.counters["all_cpu_s"] =
        benchmark::Counter(ProcessCpuSeconds() - cpuBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LoudnessOfASong)->ArgName("reference")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One whole conversion of the example song, without and with tags (the meter while it renders, then the
// tagged copy of the MP3).
void ConvertSong(benchmark::State& state)
{
    quenbrook::AudioEngine engine;
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = Font;
    settings.writeTags = state.range(0) != 0;
    engine.Start(settings);
    const std::string mp3 =
        (std::filesystem::temp_directory_path() / ("quenbrook-bench-" + std::to_string(getpid()) + ".mp3"))
            .string();
    // The SoundFont loads at the first song: not part of a conversion.
    quenbrook::ConvertFile(engine, Song, mp3, nullptr);
    std::filesystem::remove(mp3);
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        if (!quenbrook::ConvertFile(engine, Song, mp3, nullptr))
            state.SkipWithError(engine.LastError().c_str());
        std::filesystem::remove(mp3);
    }
    // On a busy machine the processor time of everything a conversion runs (threads, meter, lame) is
    // steadier than the wall time.
    state.counters["all_cpu_s"] =
        benchmark::Counter(ProcessCpuSeconds() - cpuBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ConvertSong)
    ->ArgName("tags")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
