#include "AudioEngine.h"

#include "DecodingStream.h"
#include "LoopPoints.h"
#include "Mp3GainStep.h"
#include "Mp3TagWriter.h"
#include "NormalisingGain.h"
#include "OverlaySoundFont.h"
#include "SilenceLimits.h"
#include "SoundFontLookup.h"
#include "SoundFontSynth.h"
#include "SyncedLyrics.h"
#include "WavHeader.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

// What a cancel's last delivery hands the encoder at a time.
constexpr std::size_t ConversionBlockBytes = 20000;
// What the synthesizer renders at a time while the encoder, beside it, is busy.
constexpr std::int64_t RenderAheadFrames = 1024;

double Decibels(double amplitude)
{
    return 20.0 * std::log10(amplitude);
}

// A destination is one argument whatever it holds; one that starts with "-" would read as an option.
std::string AsEncoderPathArgument(const std::string& destination)
{
    if (!destination.empty() && destination.front() == '-')
        return "./" + destination;
    return destination;
}

// An encoder that exits cleanly without leaving audio behind has not converted anything.
std::string MissingOutput(const std::string& destination, int destinationFd)
{
    struct stat info
    {
    };
    if ((destinationFd >= 0 ? fstat(destinationFd, &info) : stat(destination.c_str(), &info)) != 0)
        return "the encoder finished but left no MP3 file";
    if (S_ISREG(info.st_mode) && info.st_size == 0)
        return "the encoder finished but the MP3 file is empty";
    return {};
}

// One file, whatever the spelling of its path.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first
    {
    }, second{};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine()
{
    Shutdown();
}

std::string FindEncoder(const std::string& appPath)
{
#ifdef _WIN32
    const std::string name = "lame.exe";
#else
    const std::string name = "lame";
#endif
    const std::string besideProgram = appPath + name;
    if (!appPath.empty() && access(besideProgram.c_str(), X_OK) == 0)
        return besideProgram;
    return name;
}

void AudioEngine::Start(const std::string& appPath, std::optional<double> loudnessTarget)
{
    AudioEngineSettings settings;
    settings.loudnessTarget = loudnessTarget;
    settings.encoderPath = FindEncoder(appPath);
    std::string lookupError;
    try {
        settings.soundFontPath = FindSoundFont(appPath);
    } catch (const std::exception& error) {
        lookupError = error.what();
    }
    Start(settings);
    // Nothing is reported at the start; every conversion fails with the reason, as for a broken font.
    synthError_ = lookupError;
}

void AudioEngine::Start(const AudioEngineSettings& settings)
{
    Shutdown();
    settings_ = settings;
    started_ = true;
}

void AudioEngine::Shutdown()
{
    streams_.clear();
    pendingTags_.clear();
    synth_.reset();
    sidecars_.reset();
    synthError_.clear();
    started_ = false;
}

void AudioEngine::PrepareSynthesis()
{
    SoundFontSynth::PrepareLibrary();
}

bool AudioEngine::EnsureSynth()
{
    if (synth_)
        return true;
    if (synthError_.empty()) {
        try {
            synth_ = std::make_unique<SoundFontSynth>(settings_.soundFontPath, DecodingStream::SampleRate,
                                                      settings_.renderThreads);
            return true;
        } catch (const std::exception& error) {
            synthError_ = error.what();
        }
    }
    lastError_ = synthError_;
    return false;
}

DecodingStream* AudioEngine::Find(StreamHandle stream)
{
    const auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : found->second.get();
}

StreamHandle AudioEngine::StreamCreateFile(const std::string& source)
{
    lastError_.clear();
    warnings_.clear();
    lastFinished_ = {};
    if (!started_) {
        lastError_ = "the audio engine is not started";
        return 0;
    }
    if (!streams_.empty()) {
        lastError_ = "the audio engine renders one song at a time";
        return 0;
    }
    if (!EnsureSynth())
        return 0;
    try {
        MidiSong song = ReadMidiFile(source, DecodingStream::SampleRate);
        // Loops are laid out on the song as written; the silence rules then see what will be heard.
        PlayLoops(song, settings_.loops, std::llround(settings_.fadeSeconds * DecodingStream::SampleRate));
        const auto limits = SilenceLimits::ForSampleRate(DecodingStream::SampleRate, settings_.keepSilence);
        LimitSilence(song, limits, DecodingStream::SampleRate);
        ChooseOverlays(source, song);
        warnings_ = song.warnings;
        const StreamHandle handle = nextHandle_++;
        if (nextHandle_ == 0)
            nextHandle_ = 1;
        std::optional<PendingTag> tag;
        if (settings_.writeTags || settings_.writeLrc) {
            tag = PendingTag{CollectSongTags(song.texts, source, DecodingStream::SampleRate), {}, {}};
            AddRmidInfo(tag->tags, song.rmidInfo);
            tag->tags.finishedSource = source.substr(source.find_last_of('/') + 1);
        }
        Leveling leveling;
        if (nextStreamGain_)
            leveling.gainDb = nextStreamGain_;
        else
            leveling.targetLufs = settings_.loudnessTarget;
        nextStreamGain_.reset();
        auto decoding =
            std::make_unique<DecodingStream>(std::move(song), *synth_, settings_.limiter, leveling);
        decoding->silenceLimitFrames = limits.gapFrames;
        streams_.emplace(handle, std::move(decoding));
        if (tag)
            pendingTags_.emplace(handle, std::move(*tag));
        return handle;
    } catch (const std::exception& error) {
        lastError_ = error.what();
        return 0;
    }
}

// The song's own SoundFonts over the main one: the one beside it, and on top the one it carries.
void AudioEngine::ChooseOverlays(const std::string& source, MidiSong& song)
{
    std::vector<std::shared_ptr<OverlaySoundFont>> overlays;
    if (settings_.sidecarSoundFonts) {
        if (!sidecars_)
            sidecars_ = std::make_unique<SidecarCache>();
        const auto path = sidecars_->Find(source);
        if (path && !SameFile(*path, settings_.soundFontPath)) {
            try {
                overlays.push_back(sidecars_->Load(*path, DecodingStream::SampleRate));
            } catch (const std::exception& error) {
                throw std::runtime_error(std::string(error.what()) + " (--no-sidecar ignores it)");
            }
        }
    }
    if (settings_.embeddedSoundFonts && !song.embeddedSoundFont.empty()) {
        try {
            overlays.push_back(
                OverlaySoundFont::FromMemory(std::move(song.embeddedSoundFont), DecodingStream::SampleRate));
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(error.what()) + " (--no-embedded ignores it)");
        }
    }
    song.embeddedSoundFont.clear();
    synth_->SetOverlays(std::move(overlays));
}

std::optional<SongLevel> AudioEngine::MeasureFile(const std::string& source,
                                                  const std::function<bool()>& cancelled)
{
    lastError_.clear();
    if (!started_) {
        lastError_ = "the audio engine is not started";
        return std::nullopt;
    }
    if (!streams_.empty()) {
        lastError_ = "the audio engine renders one song at a time";
        return std::nullopt;
    }
    if (!EnsureSynth())
        return std::nullopt;
    try {
        MidiSong song = ReadMidiFile(source, DecodingStream::SampleRate);
        PlayLoops(song, settings_.loops, std::llround(settings_.fadeSeconds * DecodingStream::SampleRate));
        const auto limits = SilenceLimits::ForSampleRate(DecodingStream::SampleRate, settings_.keepSilence);
        LimitSilence(song, limits, DecodingStream::SampleRate);
        ChooseOverlays(source, song);
        // The song's own SoundFonts are let go on every way out, as after a stream.
        struct OverlayRelease
        {
            SoundFontSynth& synth;
            ~OverlayRelease()
            {
                synth.Release();
                synth.SetOverlays({});
            }
        } release{*synth_};
        DecodingStream stream(std::move(song), *synth_, settings_.limiter, Leveling{{}, {}, true});
        stream.silenceLimitFrames = limits.gapFrames;
        while (stream.IsActive()) {
            stream.Read(nullptr, 4096 * DecodingStream::BytesPerFrame);
            if (cancelled && cancelled())
                return std::nullopt;
        }
        return SongLevel{stream.RenderLoudness()->BlockEnergies(), stream.RenderTruePeak()};
    } catch (const std::exception& error) {
        lastError_ = error.what();
        return std::nullopt;
    }
}

bool AudioEngine::EncodeStart(StreamHandle stream, const EncoderInvocation& encoder)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr)
        return false;
    std::vector<std::string> arguments = encoder.options;
    arguments.push_back("-");
    arguments.push_back(encoder.destinationFd >= 0 ? EncoderProcess::OutputPath
                                                   : AsEncoderPathArgument(encoder.destination));
    auto process = StartEncoder(arguments, encoder.destinationFd);
    if (!process)
        return false;
    decoding->encoder = std::move(process);
    decoding->encoderArguments = std::move(arguments);
    decoding->destination = encoder.destination;
    decoding->destinationFd = encoder.destinationFd;
    if (const auto tag = pendingTags_.find(stream); tag != pendingTags_.end()) {
        tag->second.destination = encoder.destination;
        struct stat info
        {
        };
        if (encoder.destinationFd >= 0 && fstat(encoder.destinationFd, &info) == 0)
            tag->second.file = FileIdentity{info.st_dev, info.st_ino};
        // The loudness is that of the whole song or none.
        if (decoding->Position() == 0) {
            try {
                decoding->loudness =
                    std::make_unique<LoudnessMeter>(DecodingStream::SampleRate, DecodingStream::Channels);
            } catch (const std::exception& error) {
                warnings_.push_back(std::string("the MP3 has no ReplayGain: ") + error.what());
            }
        }
    }
    return true;
}

bool AudioEngine::ChannelIsActive(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    return decoding != nullptr && decoding->IsActive();
}

std::int64_t AudioEngine::ChannelGetData(StreamHandle stream, void* buffer, std::int64_t length)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr)
        return -1;
    std::int64_t decoded = 0;
    const bool rendersBeside = decoding->encoder && decoding->RendersWhileDelivering();
    try {
        if (rendersBeside) {
            // The synthesizer goes on while the encoder works through what has been rendered; small
            // pieces, so that the encoder is handed more soon after it has room.
            if (!decoding->encoder->CanAcceptNow()) {
                decoding->RenderAhead(RenderAheadFrames);
                return 0;
            }
        } else if (decoding->encoder && !decoding->encoder->CanAccept()) {
            // While the encoder is still busy with the previous block, decode nothing: the caller's loop
            // goes on turning (its progress callback keeps the program responsive) until the encoder
            // catches up or stalls.
            return 0;
        }
        decoded = decoding->Read(buffer, length);
    } catch (const std::exception& error) {
        decoding->error = error.what();
        lastError_ = decoding->error;
        return -1;
    }
    if (decoding->encoder && decoded > 0)
        decoding->encoder->Offer(buffer, static_cast<std::size_t>(decoded), !rendersBeside);
    return decoded;
}

bool AudioEngine::EncodeIsActive(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr || !decoding->encoder)
        return false;
    if (!decoding->error.empty()) {
        lastError_ = decoding->error;
        return false;
    }
    if (decoding->encoder->IsRunning())
        return true;
    lastError_ = decoding->encoder->Error();
    return false;
}

std::int64_t AudioEngine::ChannelGetPosition(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    return decoding == nullptr ? -1 : decoding->Position();
}

std::int64_t AudioEngine::ChannelGetLength(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    return decoding == nullptr ? -1 : decoding->Length();
}

bool AudioEngine::StreamFree(StreamHandle stream) noexcept
{
    const auto found = streams_.find(stream);
    if (found == streams_.end())
        return false;
    bool encoderFinished = true;
    const bool decodedToEnd = !found->second->IsActive() && found->second->error.empty();
    lastFinished_ = {};
    lastReplayGain_.reset();
    outputMeasured_ = false;
    outputPeaks_.reset();
    lastOutputLevel_.reset();
    deferredTag_.reset();
    if (found->second->encoder) {
        // Stopped while the song was still being measured: what was rendered becomes a shorter MP3, as a
        // cancel while delivering leaves one.
        if (found->second->Rendering() && found->second->error.empty())
            DeliverRendered(*found->second);
        encoderFinished = FinishEncoder(*found->second, decodedToEnd);
        if (encoderFinished && decodedToEnd && found->second->CanDeliverAgain()) {
            try {
                encoderFinished = HoldPeakCeiling(*found->second);
            } catch (const std::exception& error) {
                encoderFinished = false;
                lastError_ = error.what();
            }
        } else if (encoderFinished && decodedToEnd && found->second->HasGain()) {
            HoldCeilingBySteps(*found->second);
        }
        if (decodedToEnd && found->second->loudness)
            lastFinished_.loudness = found->second->loudness->Result();
        // Only a complete MP3 is tagged: a cancelled one's loudness would be that of a fragment.
        if (encoderFinished && decodedToEnd)
            TagMp3(stream, *found->second);
    }
    try {
        warnings_.insert(warnings_.end(), found->second->warnings.begin(), found->second->warnings.end());
    } catch (...) {
    }
    pendingTags_.erase(stream);
    if (!found->second->error.empty())
        encoderFinished = false;
    streams_.erase(found);
    if (synth_) {
        synth_->Release(); // and the song's own SoundFonts with it
        synth_->SetOverlays({});
    }
    return encoderFinished;
}

// Bounded by the encoder: it takes the rest at its own pace or is given up on after the stall timeout.
void AudioEngine::DeliverRendered(DecodingStream& decoding) noexcept
{
    try {
        decoding.StopRendering();
        std::vector<unsigned char> block(ConversionBlockBytes);
        // An encoder that takes nothing for this long is not waited for: this is a cancel.
        constexpr auto patience = std::chrono::seconds(2);
        auto lastTaken = std::chrono::steady_clock::now();
        while (decoding.IsActive() && decoding.encoder->IsRunning()) {
            if (!decoding.encoder->CanAccept()) {
                if (std::chrono::steady_clock::now() - lastTaken > patience)
                    break;
                continue;
            }
            lastTaken = std::chrono::steady_clock::now();
            const std::int64_t decoded = decoding.Read(block.data(), static_cast<std::int64_t>(block.size()));
            if (decoded > 0)
                decoding.encoder->Offer(block.data(), static_cast<std::size_t>(decoded));
        }
    } catch (const std::exception& error) {
        decoding.error = error.what();
    }
}

// A song kept rendered is held to the ceiling as a player decodes it: when encoding lifted its true peak
// past it, the song is encoded again from the spool, that much quieter and a little more. Twice at most;
// the second time has never been needed on our songs, a third would not be either.
bool AudioEngine::HoldPeakCeiling(DecodingStream& decoding)
{
    constexpr int MaxEncodings = 3;
    constexpr double BelowCeilingDb = 0.1;
    if (decoding.DeliveredProvisionally()) {
        if (SetProvisionalLevel(decoding))
            return true;
        // What encoding did to the peaks at the provisional gain tells where the exact one would take them.
        double gain = decoding.ExactGainDb();
        if (outputPeaks_ && outputPeaks_->truePeak > 0 && !decoding.Limited())
            gain = std::min(gain, decoding.GainDb() + TruePeakCeilingDb - BelowCeilingDb -
                                      Decibels(outputPeaks_->truePeak));
        if (!EncodeAgain(decoding, decoding.GainDb() - gain))
            return false;
    }
    for (int encoding = 1;; ++encoding) {
        outputPeaks_ = MeasureOutput(decoding);
        outputMeasured_ = true;
        if (!outputPeaks_)
            return true;
        const double overDb = Decibels(outputPeaks_->truePeak) - TruePeakCeilingDb;
        if (overDb <= 0)
            return true;
        if (encoding == MaxEncodings) {
            char text[96];
            std::snprintf(text, sizeof text, "the MP3's true peak stays %.2f dB above -1 dBTP", overDb);
            decoding.warnings.push_back(text);
            return true;
        }
        if (!EncodeAgain(decoding, overDb + BelowCeilingDb))
            return false;
    }
}

namespace {

// The claimed file when the caller handed it over; else the file by its name, never through a link.
void StepLevel(const DecodingStream& decoding, int steps)
{
    if (decoding.destinationFd >= 0) {
        StepMp3Gain(decoding.destinationFd, steps, decoding.destination);
        return;
    }
    const int fd = open(decoding.destination.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + decoding.destination + ": " + std::strerror(errno));
    try {
        StepMp3Gain(fd, steps, decoding.destination);
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
}

} // namespace

// A song encoded at a provisional gain is brought to the level its exact gain gives by whole level steps of
// its MP3, which change every decoded sample by the same factor and nothing else, so its measured peaks and
// loudness follow exactly. False when no number of steps gets there (or the limiter changed the audio at the
// provisional gain): then the song is encoded again at its exact gain.
bool AudioEngine::SetProvisionalLevel(DecodingStream& decoding)
{
    if (decoding.Limited())
        return false;
    outputPeaks_ = MeasureOutput(decoding);
    outputMeasured_ = true;
    if (!outputPeaks_ || outputPeaks_->truePeak <= 0)
        return false;
    const auto steps = ProvisionalLevelSteps({decoding.GainDb(), decoding.ExactGainDb(),
                                              decoding.LoudnessGainDb(), Decibels(outputPeaks_->truePeak)},
                                             Mp3GainStepDb);
    if (!steps)
        return false;
    if (*steps != 0) {
        try {
            StepLevel(decoding, *steps);
        } catch (const std::exception& error) {
            decoding.warnings.push_back(std::string("encoded again at its exact level: ") + error.what());
            return false;
        }
        ScaleMeasurements(decoding, *steps);
    }
    return true;
}

// What was measured of the MP3 before a level step, as it is after it: every decoded sample changed by the
// same factor.
void AudioEngine::ScaleMeasurements(DecodingStream& decoding, int steps)
{
    const double factor = std::pow(10.0, steps * Mp3GainStepDb / 20.0);
    outputPeaks_->sample *= factor;
    outputPeaks_->truePeak *= factor;
    if (decoding.loudness)
        decoding.loudness->Scale(steps * Mp3GainStepDb);
}

// A song given a gain it cannot be encoded again at (an album's, not kept rendered) is held to the ceiling
// by whole level steps down: that song ends up a step or two below its album, rather than past -1 dBTP
// where lame lifted its peaks more than the album's gain left room for.
void AudioEngine::HoldCeilingBySteps(DecodingStream& decoding) noexcept
{
    outputPeaks_ = MeasureOutput(decoding);
    outputMeasured_ = true;
    if (!outputPeaks_ || outputPeaks_->truePeak <= 0)
        return;
    const double overDb = Decibels(outputPeaks_->truePeak) - TruePeakCeilingDb;
    if (overDb <= 0)
        return;
    const int steps = -static_cast<int>(std::ceil(overDb / Mp3GainStepDb));
    char text[160];
    try {
        StepLevel(decoding, steps);
        ScaleMeasurements(decoding, steps);
        std::snprintf(text, sizeof text,
                      "%.1f dB below its album's gain: encoding lifted its true peak %.2f dB past -1 dBTP",
                      -steps * Mp3GainStepDb, overDb);
        decoding.warnings.push_back(text);
    } catch (const std::exception& error) {
        std::snprintf(text, sizeof text, "the MP3's true peak stays %.2f dB above -1 dBTP: ", overDb);
        try {
            decoding.warnings.push_back(text + std::string(error.what()));
        } catch (...) {
        }
    }
}

bool AudioEngine::EncodeAgain(DecodingStream& decoding, double lowerDb)
{
    decoding.DeliverAgain(lowerDb);
    if (decoding.loudness)
        decoding.loudness =
            std::make_unique<LoudnessMeter>(DecodingStream::SampleRate, DecodingStream::Channels);
    // The encoder opens the file anew and empties it; so does this, whatever the encoder does.
    if (decoding.destinationFd >= 0 && ftruncate(decoding.destinationFd, 0) != 0) {
        lastError_ = "cannot write " + decoding.destination + " again: " + std::strerror(errno);
        return false;
    }
    decoding.encoder = StartEncoder(decoding.encoderArguments, decoding.destinationFd);
    if (!decoding.encoder)
        return false;
    std::vector<unsigned char> block(ConversionBlockBytes);
    bool running = true;
    while (running && decoding.IsActive()) {
        if (!decoding.encoder->IsRunning()) {
            running = false;
        } else if (decoding.encoder->CanAccept()) {
            const std::int64_t decoded = decoding.Read(block.data(), static_cast<std::int64_t>(block.size()));
            if (decoded > 0)
                running = decoding.encoder->Offer(block.data(), static_cast<std::size_t>(decoded));
        }
    }
    lastError_.clear();
    return FinishEncoder(decoding, running);
}

std::unique_ptr<EncoderProcess> AudioEngine::StartEncoder(const std::vector<std::string>& arguments,
                                                          int destinationFd)
{
    auto process = std::make_unique<EncoderProcess>();
    const auto header = StreamingWavHeader(DecodingStream::SampleRate, DecodingStream::Channels);
    if (!process->Start(settings_.encoderPath, arguments, settings_.encoderStallTimeoutMs, destinationFd) ||
        !process->Offer(header.data(), header.size())) {
        lastError_ = process->Error();
        return nullptr;
    }
    return process;
}

// Ends the stream's encoder and checks that its MP3 is there; every encoding of the song counts towards
// the CPU time the encoder took.
bool AudioEngine::FinishEncoder(DecodingStream& decoding, bool complete)
{
    const bool finished = decoding.encoder->Finish(complete);
    lastFinished_.encoderCpuSeconds += decoding.encoder->CpuSeconds();
    if (!finished) {
        if (lastError_.empty())
            lastError_ = decoding.encoder->Error();
        return false;
    }
    const std::string problem = MissingOutput(decoding.destination, decoding.destinationFd);
    if (!problem.empty())
        lastError_ = problem;
    return problem.empty();
}

std::optional<DecodedPeaks> AudioEngine::MeasureOutput(const DecodingStream& decoding) noexcept
{
    try {
        return MeasureDecodedPeaks(decoding.destination);
    } catch (const std::exception& error) {
        try {
            warnings_.push_back(std::string("the ReplayGain peak is that of the audio before encoding: ") +
                                error.what());
        } catch (...) {
        }
        return std::nullopt;
    }
}

// A tag that cannot be written costs the MP3 nothing: it stays converted, and the warning says why.
void AudioEngine::TagMp3(StreamHandle stream, DecodingStream& decoding) noexcept
{
    const auto tag = pendingTags_.find(stream);
    if (tag == pendingTags_.end() || tag->second.destination.empty())
        return;
    try {
        const auto loudness = decoding.loudness ? decoding.loudness->Result() : std::nullopt;
        std::optional<ReplayGain> replayGain;
        if (loudness) {
            // What a player meets is the decoded MP3, whose peaks encoding has moved.
            if (!outputMeasured_) {
                outputPeaks_ = MeasureOutput(decoding);
                outputMeasured_ = true;
            }
            const double peak = outputPeaks_ ? outputPeaks_->sample : loudness->samplePeak;
            replayGain = ReplayGain{loudness->ReplayGainDb(), peak, std::nullopt, std::nullopt};
        }
        lastReplayGain_ = replayGain;
        if (replayGain)
            lastOutputLevel_ = SongLevel{decoding.loudness->BlockEnergies(), replayGain->trackPeak};
        if (!settings_.writeTags)
            return;
        if (deferTags_)
            deferredTag_ =
                DeferredTag{tag->second.destination, tag->second.tags, replayGain, tag->second.file};
        else
            WriteMp3Tag(tag->second.destination, tag->second.tags, replayGain, tag->second.file);
    } catch (const std::exception& error) {
        try {
            warnings_.push_back(std::string("the MP3 has no tags: ") + error.what());
        } catch (...) {
        }
    }
    if (!settings_.writeLrc)
        return;
    try {
        // A song without lyrics simply has no lyrics file.
        if (!tag->second.tags.syncedLyrics.empty())
            WriteLrcBeside(tag->second.destination, tag->second.tags.syncedLyrics);
    } catch (const std::exception& error) {
        try {
            warnings_.push_back(std::string("no lyrics file: ") + error.what());
        } catch (...) {
        }
    }
}

} // namespace quenbrook
