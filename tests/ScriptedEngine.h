#pragma once

#include "ConversionEngine.h"

#include <string>
#include <vector>

// An engine that plays a script instead of rendering: a stream of `blocks` blocks of 20000 bytes, an encoder
// that can die at a given block, and operations that can fail. Every call is logged by name.
class ScriptedEngine : public quenbrook::ConversionEngine
{
  public:
    int blocks = 3;
    int encoderDiesAtBlock = -1; // the encoder is gone after this block has been decoded
    bool createFails = false;
    bool encodeStartFails = false;
    bool encoderFailsAtExit = false;
    std::int64_t reportedLength = -1; // -1: the true length
    std::string lastError;            // what LastError tells

    std::vector<std::string> calls;
    quenbrook::EncoderInvocation encoder;
    int decoded = 0;
    int freed = 0;

    quenbrook::StreamHandle StreamCreateFile(const std::string&, const quenbrook::SongRequest& = {}) override
    {
        calls.push_back("create");
        return createFails ? 0 : 7;
    }
    bool EncodeStart(quenbrook::StreamHandle, const quenbrook::EncoderInvocation& invocation) override
    {
        calls.push_back("encode");
        encoder = invocation;
        return !encodeStartFails;
    }
    bool ChannelIsActive(quenbrook::StreamHandle) override
    {
        calls.push_back("active");
        return decoded < blocks;
    }
    std::int64_t ChannelGetData(quenbrook::StreamHandle, void*, std::int64_t length) override
    {
        calls.push_back("data");
        ++decoded;
        return length;
    }
    bool EncodeIsActive(quenbrook::StreamHandle) override
    {
        calls.push_back("encoding");
        return encoderDiesAtBlock < 0 || decoded < encoderDiesAtBlock;
    }
    std::int64_t ChannelGetPosition(quenbrook::StreamHandle) override
    {
        calls.push_back("position");
        return decoded * 20000LL;
    }
    std::int64_t ChannelGetLength(quenbrook::StreamHandle) override
    {
        calls.push_back("length");
        return reportedLength >= 0 ? reportedLength : blocks * 20000LL;
    }
    bool StreamFree(quenbrook::StreamHandle) noexcept override
    {
        calls.push_back("free");
        ++freed;
        return !encoderFailsAtExit;
    }
    std::string LastError() const override { return lastError; }
};
