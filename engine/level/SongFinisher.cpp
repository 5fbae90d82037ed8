#include "SongFinisher.h"

#include "Mp3GainStep.h"
#include "NormalisingGain.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quenbrook {
namespace {

// What one call may spend; well under what a window may stall for.
constexpr auto SliceTime = std::chrono::milliseconds(40);
// What is decoded or delivered between looks at the clock.
constexpr std::size_t DecodeFrames = 8192;
constexpr std::int64_t DeliverBytes = 20000;

double Decibels(double amplitude)
{
    return 20.0 * std::log10(amplitude);
}

} // namespace

SongFinisher::SongFinisher(RenderedSong& song, std::unique_ptr<OutputEncoder>& encoder,
                           std::unique_ptr<LoudnessMeter>& loudness, FinishingTarget target)
    : song_(song), encoder_(encoder), loudness_(loudness), target_(std::move(target))
{
}

void SongFinisher::Begin(bool complete)
{
    complete_ = complete;
    Go(PhaseOutcome::Done);
}

void SongFinisher::Go(PhaseOutcome outcome)
{
    phase_ = NextPhase(phase_, outcome);
}

void SongFinisher::Fail(const std::string& why)
{
    error_ = why;
    Go(PhaseOutcome::Failed);
}

void SongFinisher::Step()
{
    switch (phase_) {
    case LevelPhase::EndingEncoder:
        return EndEncoder();
    case LevelPhase::Measuring:
        return Measure();
    case LevelPhase::Stepping:
        return StepLevel();
    case LevelPhase::EncodingAgain:
        return EncodeAgain();
    default:
        return;
    }
}

void SongFinisher::Tagged()
{
    if (phase_ == LevelPhase::Tagging)
        Go(PhaseOutcome::Done);
}

double SongFinisher::Progress() const
{
    switch (phase_) {
    case LevelPhase::Measuring:
        return meter_ ? 0.5 * meter_->Done() : 0.0;
    case LevelPhase::EncodingAgain:
        return song_.Length() > 0
                   ? 0.5 + 0.5 * static_cast<double>(song_.Position()) / static_cast<double>(song_.Length())
                   : 0.5;
    case LevelPhase::Stepping:
    case LevelPhase::Tagging:
        return 0.95;
    case LevelPhase::Final:
        return 1.0;
    default:
        return 0.0;
    }
}

void SongFinisher::EndEncoder()
{
    const auto finished = encoder_->FinishStep(complete_);
    if (!finished)
        return;
    encoderCpuSeconds_ += encoder_->CpuSeconds();
    if (!*finished)
        return Fail(encoder_->Error());
    // An encoder that exits cleanly without leaving audio behind has not converted anything.
    struct stat info
    {
    };
    if (fstat(target_.fd, &info) != 0)
        return Fail("the encoder finished but left no MP3 file");
    if (S_ISREG(info.st_mode) && info.st_size == 0)
        return Fail("the encoder finished but the MP3 file is empty");
    if (!complete_)
        return Fail(encoder_->Error().empty() ? "the encoder stopped before the end of the audio"
                                              : encoder_->Error());
    const EncodedLevel facts = song_.LevelFacts();
    // A lossless file holds the delivered samples, whose level was final before they were written.
    const bool lossless = target_.format == OutputFormat::Flac || target_.format == OutputFormat::Wav;
    if (lossless || (!facts.keptRendered && !facts.hasGain && !target_.measureAlways))
        return Go(PhaseOutcome::Tag);
    peaks_.reset();
    try {
        meter_ = std::make_unique<DecodedPeaksMeter>(target_.fd, target_.name, target_.format);
        Go(PhaseOutcome::Measure);
    } catch (const std::exception& error) {
        warnings.push_back(std::string("the ReplayGain peak is that of the audio before encoding: ") +
                           error.what());
        Decide();
    }
}

void SongFinisher::Measure()
{
    const auto until = std::chrono::steady_clock::now() + SliceTime;
    try {
        while (!meter_->Measure(DecodeFrames)) {
            if (std::chrono::steady_clock::now() >= until)
                return;
        }
        peaks_ = meter_->Peaks();
    } catch (const std::exception& error) {
        warnings.push_back(std::string("the ReplayGain peak is that of the audio before encoding: ") +
                           error.what());
    }
    meter_.reset();
    Decide();
}

void SongFinisher::Decide()
{
    EncodedLevel facts = song_.LevelFacts();
    if (peaks_ && peaks_->truePeak > 0)
        facts.truePeakDb = Decibels(peaks_->truePeak);
    if (facts.keptRendered && !facts.provisional)
        ++checks_;
    facts.checks = checks_;
    facts.stepFailed = stepFailed_;
    action_ = DecideLevel(facts);
    if (action_.kind == LevelAction::Kind::Step && target_.format != OutputFormat::Mp3) {
        // Only an MP3 has lossless level steps; a file at a gain it cannot be encoded again at (an album's)
        // stays as it is.
        char text[96];
        std::snprintf(text, sizeof text, "the file's true peak stays %.2f dB above -1 dBTP", action_.overDb);
        warnings.push_back(text);
        return Go(PhaseOutcome::Tag);
    }
    switch (action_.kind) {
    case LevelAction::Kind::Keep:
        if (action_.gaveUp) {
            char text[96];
            std::snprintf(text, sizeof text, "the MP3's true peak stays %.2f dB above -1 dBTP",
                          action_.overDb);
            warnings.push_back(text);
        }
        return Go(PhaseOutcome::Tag);
    case LevelAction::Kind::Step:
        return Go(PhaseOutcome::Step);
    case LevelAction::Kind::EncodeAgain:
        return StartEncodingAgain(action_.lowerDb);
    }
}

// Whole level steps change every decoded sample by the same factor and nothing else, so what was measured
// of the MP3 follows exactly.
void SongFinisher::StepLevel()
{
    const int steps = action_.steps;
    const bool album = !song_.LevelFacts().keptRendered;
    char text[160];
    try {
        StepMp3Gain(target_.fd, steps, target_.name);
    } catch (const std::exception& error) {
        if (!album) {
            warnings.push_back(std::string("encoded again at its exact level: ") + error.what());
            stepFailed_ = true;
            return Decide();
        }
        std::snprintf(text, sizeof text, "the MP3's true peak stays %.2f dB above -1 dBTP: ", action_.overDb);
        warnings.push_back(text + std::string(error.what()));
        return Go(PhaseOutcome::Tag);
    }
    levelSteps_ += steps;
    const double factor = std::pow(10.0, steps * Mp3GainStepDb / 20.0);
    if (peaks_) {
        peaks_->sample *= factor;
        peaks_->truePeak *= factor;
    }
    if (loudness_)
        loudness_->Scale(steps * Mp3GainStepDb);
    if (album) {
        // That song ends up a step or two below its album, rather than past -1 dBTP where lame lifted its
        // peaks more than the album's gain left room for.
        std::snprintf(text, sizeof text,
                      "%.1f dB below its album's gain: encoding lifted its true peak %.2f dB past -1 dBTP",
                      -steps * Mp3GainStepDb, action_.overDb);
        warnings.push_back(text);
    }
    Go(PhaseOutcome::Tag);
}

void SongFinisher::StartEncodingAgain(double lowerDb)
{
    song_.DeliverAgain(lowerDb);
    levelSteps_ = 0;
    if (loudness_)
        loudness_ = std::make_unique<LoudnessMeter>(target_.sampleRate, 2);
    // The encoder opens the file anew and empties it; so does this, whatever the encoder does.
    if (ftruncate(target_.fd, 0) != 0)
        return Fail("cannot write " + target_.name + " again: " + std::strerror(errno));
    std::string error;
    encoder_ = target_.startEncoder(error);
    if (!encoder_)
        return Fail(error);
    complete_ = true;
    Go(PhaseOutcome::EncodeAgain);
}

void SongFinisher::EncodeAgain()
{
    const auto until = std::chrono::steady_clock::now() + SliceTime;
    std::vector<unsigned char> block(DeliverBytes);
    while (song_.IsActive() && std::chrono::steady_clock::now() < until) {
        if (!encoder_->IsRunning()) {
            complete_ = false;
            return Go(PhaseOutcome::Done);
        }
        // Never the blocking wait: the slice must end on time.
        if (!encoder_->CanAcceptNow()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        std::int64_t decoded = 0;
        try {
            decoded = song_.Read(block.data(), static_cast<std::int64_t>(block.size()));
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        if (decoded > 0 && !encoder_->Offer(block.data(), static_cast<std::size_t>(decoded), false)) {
            complete_ = false;
            return Go(PhaseOutcome::Done);
        }
    }
    if (!song_.IsActive())
        Go(PhaseOutcome::Done);
}

} // namespace quenbrook
