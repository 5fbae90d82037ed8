#include "AudioEngine.h"

namespace quenbrook {

class DecodingStream
{
};
class SoundFontSynth
{
};

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;
void AudioEngine::Start(const std::string& appPath)
{
    AudioEngineSettings settings;
    settings.soundFontPath = appPath + "midi.sf2";
    settings.encoderPath = FindEncoder(appPath);
    Start(settings);
}
void AudioEngine::Start(const AudioEngineSettings& settings)
{
    settings_ = settings;
    started_ = true;
}
void AudioEngine::Shutdown() { started_ = false; }
StreamHandle AudioEngine::StreamCreateFile(const std::string&)
{
    lastError_ = "the audio engine is not built yet";
    return 0;
}
bool AudioEngine::EncodeStart(StreamHandle, const EncoderInvocation&) { return false; }
bool AudioEngine::ChannelIsActive(StreamHandle) { return false; }
std::int64_t AudioEngine::ChannelGetData(StreamHandle, void*, std::int64_t) { return 0; }
bool AudioEngine::EncodeIsActive(StreamHandle) { return false; }
std::int64_t AudioEngine::ChannelGetPosition(StreamHandle) { return 0; }
std::int64_t AudioEngine::ChannelGetLength(StreamHandle) { return 0; }
bool AudioEngine::StreamFree(StreamHandle) noexcept { return false; }
std::string FindEncoder(const std::string& appPath) { return appPath + "lame"; }

} // namespace quenbrook
