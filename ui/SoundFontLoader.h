#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace quenbrook {

class AudioEngine;

// Loads the engine's SoundFont on a thread of its own, so that neither the window nor the progress window
// waits for it. While a load runs, nothing else may call the engine: Wait() before using it.
class TSoundFontLoader
{
  public:
    TSoundFontLoader() = default;
    TSoundFontLoader(const TSoundFontLoader&) = delete;
    TSoundFontLoader& operator=(const TSoundFontLoader&) = delete;
    ~TSoundFontLoader() { Wait(); }

    // Starts loading, unless a load of this engine start has already begun.
    void Start(AudioEngine& engine);
    // A new engine start needs a new load.
    void Forget();
    bool Started() const { return Begun; }
    bool Finished() const { return Done.load(); }
    void Wait();

    // What the thread runs; tests replace it with a slow or an empty load.
    using LoadFunction = std::function<void(AudioEngine& engine)>;
    static LoadFunction& Hook();

  private:
    std::thread Worker;
    std::atomic<bool> Done{true};
    bool Begun = false;
};

} // namespace quenbrook
