#include "SoundFontLoader.h"

#include "AudioEngine.h"

namespace quenbrook {

TSoundFontLoader::LoadFunction& TSoundFontLoader::Hook()
{
    // A SoundFont that cannot be loaded is not reported here: every conversion says why.
    static LoadFunction hook = [](AudioEngine& engine) { engine.LoadSoundFont(); };
    return hook;
}

void TSoundFontLoader::Start(AudioEngine& engine)
{
    if (Begun)
        return;
    Wait();
    Begun = true;
    Done = false;
    Worker = std::thread([this, &engine, load = Hook()] {
        try {
            load(engine);
        } catch (...) {
            // The conversions find the same fault and report it; a thread must not end in an exception.
        }
        Done = true;
    });
}

void TSoundFontLoader::Forget()
{
    Wait();
    Begun = false;
}

void TSoundFontLoader::Wait()
{
    if (Worker.joinable())
        Worker.join();
}

} // namespace quenbrook
