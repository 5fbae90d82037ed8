// The per-block costs of the decoding stream: rendering a block, and the limiter's share of it.

#include "AudioEngine.h"
#include "ConvertFile.h"
#include "PeakLimiter.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

} // namespace

BENCHMARK_MAIN();
