#pragma once

#include "OutputEncoder.h"

#include <cstdint>
#include <string>

namespace quenbrook {

// An encoder that runs on the caller's thread: every block is encoded and written when it is offered, so
// it is always ready for the next, and its file is whole once Close has returned. It writes only into the
// descriptor it was given, never a file opened by name. Processor time is counted as the caller's thread
// spends it inside the encoder.
class InProcessEncoder : public OutputEncoder
{
  public:
    bool Offer(const void* data, std::size_t size, bool wait = true) final;
    bool CanAccept() final { return error_.empty(); }
    bool CanAcceptNow() final { return error_.empty(); }
    bool IsRunning() final { return error_.empty(); }
    std::optional<bool> FinishStep(bool complete) final;
    void Abandon() final;
    const std::string& Error() const final { return error_; }
    double CpuSeconds() const final { return cpuSeconds_; }

  protected:
    InProcessEncoder(std::string name, int channels) : name_(std::move(name)), channels_(channels) {}
    // Encodes and writes whole frames of interleaved 16-bit samples. Throws std::runtime_error saying why.
    virtual void Write(const std::int16_t* samples, std::int64_t frames) = 0;
    // Writes what the format keeps to its end (last packets, headers that count the frames) and lets the
    // descriptor go. Throws std::runtime_error saying why.
    virtual void Close() = 0;
    // Lets go of everything without writing more.
    virtual void Drop() noexcept = 0;
    const std::string& Name() const { return name_; }

  private:
    template <typename Work> bool Timed(Work&& work);

    std::string name_;
    int channels_;
    bool closed_ = false;
    std::string error_;
    double cpuSeconds_ = 0;
};

} // namespace quenbrook
