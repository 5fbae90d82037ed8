/*
 * Makes one MP3 for each sounding part of a song inside a hidden staging folder beside the mix,
 * then renames that folder into place whole. The constructor picks the stem channels, builds a
 * first StemRender, creates and locks the staging folder and opens one output file per stem. Step
 * then drives a phase machine one bounded piece at a time: Measuring (only when each stem is
 * normalised), Encoding, Ending, Finishing, then Ready; Fail moves it to Failed. A single render
 * feeds every encoder in lockstep, stem i of stems_ being stem i of the render until the silent
 * stems are dropped at its end. Publish renames the folder, and the destructor removes it unless
 * it was published.
 */
#include "StemsConversion.h"

#include "Mp3GainStep.h"
#include "Mp3TagWriter.h"
#include "NormalisingGain.h"
#include "SongParts.h"
#include "SoundFontSynth.h"
#include "SourceIdentity.h"
#include "StemNames.h"
#include "UnfinishedFiles.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quenbrook {
namespace {

// What one Step renders and hands to the encoders.
constexpr std::int64_t StepFrames = 4096;
constexpr const char* Extension = ".mp3";

// The directory part of `path` with its trailing slash, e.g. "out/song.mp3" gives "out/"; a bare
// file name gives the empty string, so the staging folder is made in the current directory.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

StemsConversion::StemsConversion(StemsPlan plan, SoundFontSynth& synth, const EncoderStart& startEncoder)
    : plan_(std::move(plan)), synth_(synth), startEncoder_(startEncoder)
{
    // channels_ and names are built in the same order, so entry i of names becomes stem i of the
    // render, which gets channel i.
    const std::vector<SongPart> parts = SongParts(plan_.mix.song);
    const int digits = StemNumberDigits(parts);
    std::vector<std::pair<std::string, std::string>> names; // part, file
    for (const SongPart& part : parts) {
        channels_.push_back(part.channel);
        names.emplace_back(part.name, StemFileName(part, digits, Extension));
    }
    // With one shared effects unit, its output is one more stem, always the last.
    if (!plan_.effectsPerPart) {
        channels_.push_back(StemRender::EffectsStem);
        names.emplace_back("Effects", EffectsStemFileName(Extension));
    }
    // The first render is the one that fails for a song FluidSynth cannot split; before any folder exists.
    render_ = NewRender();

    folder_ = StemsFolderFor(plan_.mixDestination);
    const std::string parent = FolderOf(plan_.mixDestination);
    // A name clash (EEXIST) tries a fresh random name, at most 101 tries in all; any other mkdir
    // error throws at once, with that errno in the message.
    for (int attempt = 0; staging_.empty(); ++attempt) {
        const std::string candidate = parent + StemsStagingPrefix + RandomNameSuffix(8);
        if (mkdir(candidate.c_str(), 0777) == 0)
            staging_ = candidate;
        else if (errno != EEXIST || attempt == 100)
            throw std::runtime_error("cannot create a folder in " +
                                     (parent.empty() ? std::string(".") : parent) +
                                     " for the stems: " + std::strerror(errno));
    }
    // If the open or the lock fails, the run still goes on in the folder; stagingFd_ then stays -1
    // or the folder is simply unlocked.
    stagingFd_ = open(staging_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (stagingFd_ >= 0)
        flock(stagingFd_, LOCK_EX | LOCK_NB);
    // Clearing stems_ before RemoveStaging lets their hidden files go first, as in the destructor,
    // so that rmdir can find the folder empty.
    try {
        for (auto& [partName, fileName] : names) {
            Stem stem;
            stem.partName = partName;
            stem.destination = staging_ + "/" + fileName;
            stem.file = OutputFile(stem.destination);
            stem.replayGain = plan_.replayGain;
            // Meters exist only when normalising, stereo at the stream's rate; Measure feeds them
            // and frees them.
            if (plan_.normalisedLufs) {
                stem.loudness = std::make_unique<LoudnessMeter>(DecodingStream::SampleRate, 2);
                stem.truePeak = std::make_unique<TruePeakMeter>();
            }
            stems_.push_back(std::move(stem));
        }
        // When normalising, this first render only measures; StartEncoding later makes a second
        // render that delivers.
        if (plan_.normalisedLufs)
            phase_ = Phase::Measuring;
        else
            StartEncoding();
    } catch (...) {
        stems_.clear();
        RemoveStaging();
        throw;
    }
}

std::unique_ptr<StemRender> StemsConversion::NewRender()
{
    // The guard is destroyed after make_unique returns or throws, so the StemRender is always
    // constructed while the synthesizer is split.
    synth_.SplitParts(true, plan_.effectsPerPart);
    // The synthesizer renders the next song plainly, whichever way this one ends.
    struct Unsplit
    {
        SoundFontSynth& synth;
        ~Unsplit() { synth.SplitParts(false); }
    } unsplit{synth_};
    return std::make_unique<StemRender>(plan_.mix, synth_, channels_);
}

// Every stem's encoder, fed from here on by the render that delivers.
void StemsConversion::StartEncoding()
{
    // The measuring render is Done by now, so a fresh one starts from frame 0, with each stem's
    // gain set before its first Next.
    if (plan_.normalisedLufs) {
        render_ = NewRender();
        for (std::size_t i = 0; i < stems_.size(); ++i)
            render_->SetStemGain(i, stems_[i].gainDb);
    }
    for (Stem& stem : stems_) {
        std::string error;
        stem.encoder = startEncoder_(stem.file.Fd(), error);
        if (!stem.encoder)
            throw std::runtime_error(error);
    }
    phase_ = Phase::Encoding;
}

// A stem brought to a loudness of its own is measured whole first, as the mix is: its gain, as far as its
// true peak allows, and its ReplayGain at that gain.
void StemsConversion::Measure()
{
    // Each call renders one stretch and hands the undithered floats to both meters, counting only
    // the frames Next actually returned.
    if (!render_->Done()) {
        const std::int64_t frames = render_->Next(StepFrames);
        for (std::size_t i = 0; i < stems_.size(); ++i) {
            stems_[i].loudness->Add(render_->Floats(i).data(), frames);
            stems_[i].truePeak->Add(render_->Floats(i).data(), frames);
        }
        return;
    }
    for (Stem& stem : stems_) {
        const auto loudness = stem.loudness->Result();
        // No loudness result is passed on as nullopt, and NormalisingGainDb then decides the gain.
        stem.gainDb = NormalisingGainDb(loudness ? std::optional(loudness->integratedLufs) : std::nullopt,
                                        stem.truePeak->Peak(), *plan_.normalisedLufs, CheckedEncoderMarginDb);
        // Scaling the meter by the chosen gain gives the loudness at the delivered level without
        // rendering again, so ReplayGain describes the stem as it is encoded.
        stem.loudness->Scale(stem.gainDb);
        const auto leveled = stem.loudness->Result();
        // The mix's ReplayGain does not hold for a stem at its own level; it gets one only when
        // the plan asks for ReplayGain and the meter had a result.
        stem.replayGain.reset();
        if (leveled && plan_.replayGain)
            stem.replayGain =
                ReplayGain{leveled->ReplayGainDb(), leveled->samplePeak, std::nullopt, std::nullopt};
        stem.loudness.reset();
        stem.truePeak.reset();
    }
    // Step has no way to throw, so an encoder that cannot start becomes the Failed phase.
    try {
        StartEncoding();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

StemsConversion::~StemsConversion()
{
    // Encoders are abandoned before their files are released. After a Publish the staging path has
    // been renamed away, so only the descriptor is left to close.
    for (Stem& stem : stems_)
        if (stem.encoder)
            stem.encoder->Abandon();
    stems_.clear(); // the hidden files with them
    if (!published_)
        RemoveStaging();
    else if (stagingFd_ >= 0)
        close(stagingFd_);
}

// Unlinks the files already published inside the staging folder; rmdir only succeeds on an empty
// folder. Every failure is ignored, since this runs from the destructor and from error paths.
void StemsConversion::RemoveStaging() noexcept
{
    for (const std::string& path : publishedInStaging_)
        unlink(path.c_str());
    publishedInStaging_.clear();
    if (!staging_.empty())
        rmdir(staging_.c_str());
    if (stagingFd_ >= 0)
        close(stagingFd_);
    stagingFd_ = -1;
}

void StemsConversion::Fail(const std::string& why)
{
    error_ = "stems: " + why;
    phase_ = Phase::Failed;
}

double StemsConversion::Progress() const
{
    // A zero length counts as fully rendered, which keeps this from dividing by zero.
    const double rendered =
        render_->Length() > 0 ? static_cast<double>(render_->Position()) / render_->Length() : 1.0;
    switch (phase_) {
    case Phase::Measuring:
        return 0.3 * rendered;
    case Phase::Encoding:
        // With normalisation, measuring fills 0 to 0.3 and encoding 0.3 to 0.9, so encoding
        // halfway gives 0.3 + 0.6 × 0.5 = 0.6; without it, encoding alone fills 0 to 0.9.
        return plan_.normalisedLufs ? 0.3 + 0.6 * rendered : 0.9 * rendered;
    case Phase::Ending:
    case Phase::Finishing:
        // next_ counts the stems ended in Ending and the stems finished in Finishing, so each
        // phase runs from 0.9 to 1; max with 1 guards against an empty stems_.
        return 0.9 + 0.1 * static_cast<double>(next_) /
                         static_cast<double>(std::max<std::size_t>(1, stems_.size()));
    default:
        return 1.0;
    }
}

void StemsConversion::Step()
{
    switch (phase_) {
    case Phase::Measuring:
        return Measure();
    case Phase::Encoding:
        return Encode();
    case Phase::Ending:
        return EndEncoders();
    case Phase::Finishing:
        // Finish may call Fail, so the phase is checked again before Ready is set.
        if (next_ < stems_.size())
            Finish(stems_[next_++]);
        if (phase_ == Phase::Finishing && next_ == stems_.size())
            phase_ = Phase::Ready;
        return;
    default:
        return;
    }
}

// The next stretch for every encoder, once all of them have taken the last: one render feeds them all.
void StemsConversion::Encode()
{
    // Nothing is rendered until every encoder can take a stretch, so no encoder misses one. The 1
    // ms sleep keeps a caller that loops on Step from spinning.
    for (Stem& stem : stems_) {
        if (!stem.encoder->IsRunning())
            return Fail(stem.encoder->Error());
        if (!stem.encoder->CanAcceptNow()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
    }
    if (render_->Done()) {
        // Only now is it known which parts stayed silent: they get no file.
        std::vector<Stem> sounding;
        // After this, stems_ no longer lines up with the render's stems; the render is Done and
        // only its position and length are read again.
        for (std::size_t i = 0; i < stems_.size(); ++i) {
            if (render_->Sounded(i))
                sounding.push_back(std::move(stems_[i]));
            else
                stems_[i].encoder->Abandon();
        }
        stems_ = std::move(sounding);
        next_ = 0;
        phase_ = Phase::Ending;
        return;
    }
    try {
        // Next may throw out of the synthesizer, and that becomes a failure of the stems.
        render_->Next(StepFrames);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    for (std::size_t i = 0; i < stems_.size(); ++i) {
        const auto& pcm = render_->Pcm(i);
        // wait is false, since CanAcceptNow was checked above for every encoder.
        if (!stems_[i].encoder->Offer(pcm.data(), pcm.size() * sizeof(std::int16_t), false))
            return Fail(stems_[i].encoder->Error());
    }
}

void StemsConversion::EndEncoders()
{
    if (next_ == stems_.size()) {
        next_ = 0;
        phase_ = stems_.empty() ? Phase::Ready : Phase::Finishing;
        return;
    }
    Stem& stem = stems_[next_];
    // FinishStep gives nullopt while the encoder still needs time, so the same stem is tried again
    // on the next Step. Its processor time is added once, when it has finished.
    const auto finished = stem.encoder->FinishStep(true);
    if (!finished)
        return;
    encoderCpuSeconds_ += stem.encoder->CpuSeconds();
    if (!*finished)
        return Fail(stem.encoder->Error());
    struct stat info
    {
    };
    // An encoder that reports success but left an empty file is still a failure.
    if (fstat(stem.file.Fd(), &info) != 0 || info.st_size == 0)
        return Fail("the encoder finished but left no MP3 file for " + stem.destination);
    ++next_;
}

// The mix's level steps, then the song's tag with the part's name and the mix's ReplayGain, then the file
// under its name inside the hidden folder.
void StemsConversion::Finish(Stem& stem)
{
    // The staging prefix is swapped for folder_, so the file's path after Publish (folder_
    // followed by "/" and the file name) is what messages and the source identity name.
    const std::string finalPath = folder_ + stem.destination.substr(staging_.size());
    try {
        // A stem at a loudness of its own owes the mix's steps nothing.
        if (plan_.levelSteps != 0 && !plan_.normalisedLufs)
            StepMp3Gain(stem.file.Fd(), plan_.levelSteps, finalPath);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    // A tag that cannot be written is only a warning, and the stem is still kept; a failed level
    // step or publish fails the whole run.
    if (plan_.tags) {
        try {
            SongTags tags = *plan_.tags;
            tags.subtitle = stem.partName;
            if (!plan_.contentHash.empty())
                tags.sourceIdentity =
                    SourceMarkValue(plan_.contentHash, SourcePathFrom(plan_.source, finalPath));
            WriteMp3TagInPlace(stem.file.Fd(), finalPath, tags, stem.replayGain);
        } catch (const std::exception& error) {
            warnings.push_back(finalPath + " has no tags: " + error.what());
        }
    }
    try {
        stem.file.Publish(std::nullopt);
        // Recorded so that RemoveStaging can unlink a file that is already published inside the
        // staging folder.
        publishedInStaging_.push_back(stem.destination);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void StemsConversion::Publish()
{
    // Before Ready, this throws the recorded failure, or "not finished" when there is none.
    if (phase_ != Phase::Ready)
        throw std::runtime_error(error_.empty() ? "stems: not finished" : error_);
    // No part sounded, so the empty folder is removed. published_ keeps the destructor from doing
    // it again.
    if (stems_.empty()) {
        RemoveStaging();
        published_ = true;
        return;
    }
    // RENAME_NOREPLACE renames the whole folder at once and refuses an existing target, reported
    // as EEXIST or ENOTEMPTY. On a throw, published_ stays false and the destructor removes the
    // staging folder.
    if (renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, folder_.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        throw std::runtime_error(folder_ +
                                 (error == EEXIST || error == ENOTEMPTY
                                      ? " exists; the stems were not put there"
                                      : std::string(" cannot be written: ") + std::strerror(error)));
    }
    published_ = true;
}

} // namespace quenbrook
