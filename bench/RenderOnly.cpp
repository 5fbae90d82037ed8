// Renders songs through the engine exactly as a conversion pulls them, with no encoder attached: the
// render-only leg of the pipeline comparison. With --wav FOLDER it also writes each song's audio there
// (for null tests); --threads N renders with N FluidSynth threads. It renders at the synthesizer's own
// level, as `--loudness off` converts: what the loudness normalisation costs is measured against this.

#include "AudioEngine.h"
#include "ConvertFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "WavHeader.h"

int main(int argc, char* argv[])
{
    quenbrook::AudioEngineSettings settings;
    settings.loudnessTarget.reset();
    std::string wavFolder;
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (std::strcmp(argv[first], "--threads") == 0)
            settings.renderThreads = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--wav") == 0)
            wavFolder = argv[first + 1];
        else
            break;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: quenbrook-render-only [--threads N] [--wav FOLDER] SOUNDFONT FILE...\n");
        return 2;
    }
    quenbrook::AudioEngine engine;
    settings.soundFontPath = argv[first];
    engine.Start(settings);
    std::vector<unsigned char> block(quenbrook::ConversionBlockSize);
    int failures = 0;
    for (int i = first + 1; i < argc; ++i) {
        const quenbrook::StreamHandle stream = engine.StreamCreateFile(argv[i]);
        if (stream == 0) {
            std::fprintf(stderr, "%s: %s\n", argv[i], engine.LastError().c_str());
            ++failures;
            continue;
        }
        std::ofstream wav;
        if (!wavFolder.empty()) {
            std::string name = argv[i];
            name = name.substr(name.find_last_of('/') + 1);
            wav.open(wavFolder + "/" + name + ".wav", std::ios::binary);
            const auto header = quenbrook::StreamingWavHeader(44100, 2);
            wav.write(reinterpret_cast<const char*>(header.data()),
                      static_cast<std::streamsize>(header.size()));
        }
        while (engine.ChannelIsActive(stream)) {
            const auto bytes = engine.ChannelGetData(stream, block.data(), quenbrook::ConversionBlockSize);
            if (wav.is_open() && bytes > 0)
                wav.write(reinterpret_cast<const char*>(block.data()), bytes);
        }
        engine.StreamFree(stream);
    }
    return failures == 0 ? 0 : 1;
}
