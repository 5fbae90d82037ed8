#pragma once

#include "OutputEncoder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quenbrook {

// Hands a mono encoder the left channel of the stereo audio offered: a mono stream carries the same signal
// on both channels (StreamShape), so nothing is lost and nothing is mixed twice.
class MonoEncoder final : public OutputEncoder
{
  public:
    explicit MonoEncoder(std::unique_ptr<OutputEncoder> mono) : mono_(std::move(mono)) {}

    bool Offer(const void* data, std::size_t size, bool wait = true) override
    {
        const auto* stereo = static_cast<const std::int16_t*>(data);
        const std::size_t frames = size / (2 * sizeof(std::int16_t));
        left_.resize(frames);
        for (std::size_t i = 0; i < frames; ++i)
            left_[i] = stereo[2 * i];
        return mono_->Offer(left_.data(), frames * sizeof(std::int16_t), wait);
    }
    bool CanAccept() override { return mono_->CanAccept(); }
    bool CanAcceptNow() override { return mono_->CanAcceptNow(); }
    bool IsRunning() override { return mono_->IsRunning(); }
    std::optional<bool> FinishStep(bool complete) override { return mono_->FinishStep(complete); }
    void Abandon() override { mono_->Abandon(); }
    bool DiedOfSignal() override { return mono_->DiedOfSignal(); }
    const std::string& Error() const override { return mono_->Error(); }
    double CpuSeconds() const override { return mono_->CpuSeconds(); }

  private:
    std::unique_ptr<OutputEncoder> mono_;
    std::vector<std::int16_t> left_;
};

} // namespace quenbrook
