// The per-block costs of the decoding stream: rendering a block, and the limiter's and the loudness meter's
// share of it; and one whole conversion with and without tags.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "LoudnessMeter.h"
#include "PeakLimiter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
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

// The loudness meter alone on one block's worth of 16-bit audio (5000 stereo frames).
void LoudnessBlock(benchmark::State& state)
{
    quenbrook::LoudnessMeter meter(44100, 2);
    std::vector<std::int16_t> audio(2 * 5000);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = static_cast<std::int16_t>(20000 * std::sin(i * 0.05));
    for (auto _ : state)
        meter.Add(audio.data(), 5000);
}
BENCHMARK(LoudnessBlock)->Unit(benchmark::kMicrosecond);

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
    for (auto _ : state) {
        if (!quenbrook::ConvertFile(engine, Song, mp3, nullptr))
            state.SkipWithError(engine.LastError().c_str());
        std::filesystem::remove(mp3);
    }
}
BENCHMARK(ConvertSong)->ArgName("tags")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
