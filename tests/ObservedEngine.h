#pragma once

// The real audio engine with a window on its conversion loop: every call goes to it unchanged, and after
// each pull the test is told which phase of its way to a finished file the song is in.

#include "AudioEngine.h"

#include <functional>

class ObservedEngine : public quenbrook::ConversionEngine
{
  public:
    explicit ObservedEngine(quenbrook::AudioEngine& engine) : engine_(engine) {}

    std::function<void(const std::string& source, quenbrook::LevelPhase phase)> afterPull;
    std::function<void()> afterFree;

    quenbrook::StreamHandle StreamCreateFile(const std::string& source,
                                             const quenbrook::SongRequest& request = {}) override
    {
        source_ = source;
        return engine_.StreamCreateFile(source, request);
    }
    bool EncodeStart(quenbrook::StreamHandle stream, const quenbrook::EncoderInvocation& encoder) override
    {
        return engine_.EncodeStart(stream, encoder);
    }
    bool ChannelIsActive(quenbrook::StreamHandle stream) override { return engine_.ChannelIsActive(stream); }
    std::int64_t ChannelGetData(quenbrook::StreamHandle stream, void* buffer, std::int64_t length) override
    {
        const std::int64_t decoded = engine_.ChannelGetData(stream, buffer, length);
        if (const auto phase = engine_.Phase(stream); phase && afterPull)
            afterPull(source_, *phase);
        return decoded;
    }
    bool EncodeIsActive(quenbrook::StreamHandle stream) override { return engine_.EncodeIsActive(stream); }
    std::int64_t ChannelGetPosition(quenbrook::StreamHandle stream) override
    {
        return engine_.ChannelGetPosition(stream);
    }
    std::int64_t ChannelGetLength(quenbrook::StreamHandle stream) override
    {
        return engine_.ChannelGetLength(stream);
    }
    bool StreamFree(quenbrook::StreamHandle stream) noexcept override
    {
        const bool finished = engine_.StreamFree(stream);
        if (afterFree)
            afterFree();
        return finished;
    }
    std::string LastError() const override { return engine_.LastError(); }
    std::vector<std::string> Warnings() const override { return engine_.Warnings(); }

  private:
    quenbrook::AudioEngine& engine_;
    std::string source_;
};
