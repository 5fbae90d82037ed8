// Renders songs through the engine exactly as a conversion pulls them, with no encoder attached: the
// render-only leg of the pipeline comparison.

#include "AudioEngine.h"
#include "ConvertFile.h"

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quenbrook-render-only SOUNDFONT FILE...\n");
        return 2;
    }
    quenbrook::AudioEngine engine;
    quenbrook::AudioEngineSettings settings;
    settings.soundFontPath = argv[1];
    engine.Start(settings);
    std::vector<unsigned char> block(quenbrook::ConversionBlockSize);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const quenbrook::StreamHandle stream = engine.StreamCreateFile(argv[i]);
        if (stream == 0) {
            std::fprintf(stderr, "%s: %s\n", argv[i], engine.LastError().c_str());
            ++failures;
            continue;
        }
        while (engine.ChannelIsActive(stream))
            engine.ChannelGetData(stream, block.data(), quenbrook::ConversionBlockSize);
        engine.StreamFree(stream);
    }
    return failures == 0 ? 0 : 1;
}
