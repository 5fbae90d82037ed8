#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quenbrook {

// What a stream hands its 16-bit interleaved PCM to, block by block, and what the finishing of a song asks
// of it. The lame child process is one; the encoders that run inside this process are the others.
class OutputEncoder
{
  public:
    virtual ~OutputEncoder() = default;
    // Takes `size` bytes of audio. False once the encoder has failed; Error() says why. With `wait` false
    // it never blocks, for a caller with other work to do.
    virtual bool Offer(const void* data, std::size_t size, bool wait = true) = 0;
    // True when the encoder can take the next block (it may work through queued bytes for a short slice).
    virtual bool CanAccept() = 0;
    // The same without waiting.
    virtual bool CanAcceptNow() = 0;
    // True while the encoder is alive and taking audio.
    virtual bool IsRunning() = 0;
    // Ends the file a slice at a time: none while still ending it, then whether the file is whole.
    // `complete` says whether every frame of the song was offered.
    virtual std::optional<bool> FinishStep(bool complete) = 0;
    // Ends at once; what was written is not kept.
    virtual void Abandon() = 0;
    // True when the encoder was ended by a signal (a job manager stopping a process tree).
    virtual bool DiedOfSignal() { return false; }
    virtual const std::string& Error() const = 0;
    // The processor time the encoding took, once finished.
    virtual double CpuSeconds() const = 0;
};

} // namespace quenbrook
