/*
 * Converts one MIDI song at a time into an output file for a caller that polls by handle.
 * StreamCreateFile prepares the song, lays the song's own SoundFonts over the main one and wraps
 * it in a DecodingStream kept in songs_. EncodeStart then opens the hidden output, starts an
 * encoder and creates a SongFinisher for the work after the last block. The caller pulls
 * ChannelGetData until the channel is inactive, and StreamFree gathers the outcome into result_
 * and releases the song's SoundFonts. result_ is reset by each new song and holds that song's
 * error, warnings and counts, while the synthesizer is made on first need and kept across songs.
 */
#include "AudioEngine.h"

#include "DecodingStream.h"
#include "EncoderProcess.h"
#include "FileEncoders.h"
#include "MonoEncoder.h"
#include "Mp3TagWriter.h"
#include "OutputFile.h"
#include "OverlaySoundFont.h"
#include "SongFinisher.h"
#include "SongPreparation.h"
#include "SoundFontLookup.h"
#include "SoundFontSynth.h"
#include "SourceIdentity.h"
#include "SyncedLyrics.h"
#include "WavHeader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook {
namespace {

// The share of a song's progress that its finishing (decoding its MP3, a level step or another encoding,
// the tag) takes, when it has one.
constexpr double FinishingShare = 0.15;
// What the synthesizer renders at a time while the encoder, beside it, is busy.
constexpr std::int64_t RenderAheadFrames = 1024;

// One file, whatever the spelling of its path.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first
    {
    }, second{};
    // Device and inode are compared, so a symlink or another spelling of the same path matches. If
    // either stat fails, the two count as different files.
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine()
{
    // Same teardown as Shutdown: the songs first, then the synthesizer and the sidecar cache.
    Shutdown();
}

// appPath is joined to the name with no separator added, so it must already end in one. An
// executable encoder beside the program wins; otherwise the bare name is returned for the process
// start to resolve.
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
    // Start(settings) runs Shutdown, which clears synthError_, so the lookup error can only be
    // stored after it.
    Start(settings);
    // Nothing is reported at the start; every conversion fails with the reason, as for a broken font.
    synthError_ = lookupError;
}

void AudioEngine::Start(const AudioEngineSettings& settings)
{
    // Any song under way is dropped, and the synthesizer is forgotten too, so changed settings
    // take effect when the next song builds it.
    Shutdown();
    settings_ = settings;
    started_ = true;
}

void AudioEngine::Shutdown()
{
    // The songs go before the synthesizer, since each DecodingStream was built on a reference to
    // *synth_.
    songs_.clear();
    synth_.reset();
    sidecars_.reset();
    synthError_.clear();
    started_ = false;
}

void AudioEngine::PrepareSynthesis()
{
    SoundFontSynth::PrepareLibrary();
}

// The synthesizer is built only on first need. A failure is kept in synthError_, so later songs
// fail at once with the same message instead of loading the font again; result_.error carries it
// for the current song.
bool AudioEngine::EnsureSynth()
{
    if (synth_)
        return true;
    if (synthError_.empty()) {
        try {
            synth_ = std::make_unique<SoundFontSynth>(settings_.soundFontPath, settings_.StreamRate(),
                                                      settings_.renderThreads);
            synth_->SetRenderChoices(settings_.effects, settings_.quality);
            return true;
        } catch (const std::exception& error) {
            synthError_ = error.what();
        }
    }
    result_.error = synthError_;
    return false;
}

Playback AudioEngine::SettingsPlayback() const
{
    return Playback{settings_.loops, settings_.fadeSeconds, settings_.keepSilence, settings_.gameLoop,
                    settings_.mix};
}

SongConversion* AudioEngine::FindSong(StreamHandle stream)
{
    const auto found = songs_.find(stream);
    return found == songs_.end() ? nullptr : &found->second;
}

DecodingStream* AudioEngine::Find(StreamHandle stream)
{
    SongConversion* song = FindSong(stream);
    return song == nullptr ? nullptr : song->stream.get();
}

StreamHandle AudioEngine::StreamCreateFile(const std::string& source, const SongRequest& request)
{
    // Returns 0 on every failure, with the reason in result_.error.
    result_ = {}; // what the last song left belongs to that song only
    if (!started_) {
        result_.error = "the audio engine is not started";
        return 0;
    }
    if (!songs_.empty()) {
        result_.error = "the audio engine renders one song at a time";
        return 0;
    }
    if (!EnsureSynth())
        return 0;
    try {
        auto [song, silenceLimitFrames, contentHash] =
            PrepareSong(source, SettingsPlayback(), settings_.StreamRate());
        ChooseOverlays(source, song);
        result_.warnings = song.warnings;
        // Handles are counted from nextHandle_ and skip 0 when the counter wraps, so 0 never names
        // a song and stays free to mean failure.
        const StreamHandle handle = nextHandle_++;
        if (nextHandle_ == 0)
            nextHandle_ = 1;
        std::optional<SongConversion::PendingTag> tag;
        // Tags are gathered when either tags or an LRC file is wanted.
        if (settings_.writeTags || settings_.writeLrc) {
            tag = SongConversion::PendingTag{CollectSongTags(song.texts, source, settings_.StreamRate()),
                                             {},
                                             {},
                                             source,
                                             std::move(contentHash)};
            AddRmidInfo(tag->tags, song.rmidInfo);
            if (song.markedLoop)
                tag->tags.loop = LoopRegion{song.markedLoop->start, song.markedLoop->length};
            // The part after the last '/', or the whole path when there is none, since npos + 1
            // wraps to 0.
            tag->tags.finishedSource = source.substr(source.find_last_of('/') + 1);
        }
        std::optional<LoopRegion> loop;
        if (song.markedLoop)
            loop = LoopRegion{song.markedLoop->start, song.markedLoop->length};
        std::optional<MidiSong> stemSource;
        if (settings_.stems.enabled) {
            // Stems need the MP3 path at the standard rate, in stereo, without a game loop. Each
            // port brings 16 channels, so a 3-port song needs 48 split channels and is refused if
            // MaxSplitChannels is smaller.
            if (settings_.output.format != OutputFormat::Mp3 || settings_.mono ||
                settings_.StreamRate() != AudioFormat::SampleRate || settings_.gameLoop)
                throw std::runtime_error("stems are made as MP3s at 44100 samples a second in stereo only");
            if (song.ports * 16 > SoundFontSynth::MaxSplitChannels)
                throw std::runtime_error("the song addresses " + std::to_string(song.ports) +
                                         " MIDI ports; stems are made of songs of up to " +
                                         std::to_string(SoundFontSynth::MaxSplitChannels / 16) +
                                         " ports (convert it without --stems)");
            if (settings_.stems.normalised && !settings_.loudnessTarget)
                throw std::runtime_error("stems are brought to a loudness of their own only where songs are "
                                         "brought to one");
            // A copy of the prepared song, taken before song is moved into the stream below.
            stemSource = song;
        }
        Leveling leveling;
        leveling.deliverBesideRendering = request.encodeBesideRendering;
        // An explicit gain from the request wins over the loudness target. exactGainOnly is set
        // for every format but MP3.
        leveling.exactGainOnly = settings_.output.format != OutputFormat::Mp3;
        if (request.gainDb)
            leveling.gainDb = request.gainDb;
        else
            leveling.targetLufs = settings_.loudnessTarget;
        auto decoding =
            std::make_unique<DecodingStream>(std::move(song), *synth_, settings_.limiter, leveling,
                                             StreamShape{settings_.StreamRate(), settings_.mono});
        decoding->silenceLimitFrames = silenceLimitFrames;
        // The entry is made only after every step that can throw, so a failed song leaves songs_
        // empty and the next song is not refused.
        SongConversion& conversion = songs_[handle];
        conversion.stream = std::move(decoding);
        conversion.stemSource = std::move(stemSource);
        conversion.tag = std::move(tag);
        conversion.loop = loop;
        return handle;
    } catch (const std::exception& error) {
        result_.error = error.what();
        return 0;
    }
}

// The song's own SoundFonts over the main one: the one beside it, and on top the one it carries.
void AudioEngine::ChooseOverlays(const std::string& source, MidiSong& song)
{
    // Order matters: the sidecar is pushed first and the embedded font after, the embedded one
    // lying on top. A sidecar that is the main font itself is skipped. A load failure is rethrown
    // with the option that skips it, and the caller turns it into result_.error.
    std::vector<std::shared_ptr<OverlaySoundFont>> overlays;
    if (settings_.sidecarSoundFonts) {
        if (!sidecars_)
            sidecars_ = std::make_unique<SidecarCache>();
        const auto path = sidecars_->Find(source);
        if (path && !SameFile(*path, settings_.soundFontPath)) {
            try {
                overlays.push_back(sidecars_->Load(*path, settings_.StreamRate()));
            } catch (const std::exception& error) {
                throw std::runtime_error(std::string(error.what()) + " (--no-sidecar ignores it)");
            }
        }
    }
    if (settings_.embeddedSoundFonts && !song.embeddedSoundFont.empty()) {
        try {
            overlays.push_back(
                OverlaySoundFont::FromMemory(std::move(song.embeddedSoundFont), settings_.StreamRate()));
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(error.what()) + " (--no-embedded ignores it)");
        }
    }
    // The embedded bytes are dropped even when unused, so the stream does not carry them along.
    song.embeddedSoundFont.clear();
    // Called every time, an empty list included, so one song's overlays never stay over the next
    // song.
    synth_->SetOverlays(std::move(overlays));
}

// Renders a whole song with no encoder, only to measure its level. It follows the same one-song
// and synthesizer rules as StreamCreateFile. cancelled is polled after each 4096-frame read, and a
// cancel returns nullopt with no error set.
std::optional<SongLevel> AudioEngine::MeasureFile(const std::string& source,
                                                  const std::function<bool()>& cancelled)
{
    result_ = {};
    if (!started_) {
        result_.error = "the audio engine is not started";
        return std::nullopt;
    }
    if (!songs_.empty()) {
        result_.error = "the audio engine renders one song at a time";
        return std::nullopt;
    }
    if (!EnsureSynth())
        return std::nullopt;
    try {
        auto [song, silenceLimitFrames, contentHash] =
            PrepareSong(source, SettingsPlayback(), settings_.StreamRate());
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
        DecodingStream stream(std::move(song), *synth_, settings_.limiter, Leveling{{}, {}, true},
                              StreamShape{settings_.StreamRate(), settings_.mono});
        stream.silenceLimitFrames = silenceLimitFrames;
        while (stream.IsActive()) {
            // Nothing is kept of the audio; only the loudness and true peak gathered over the
            // whole render are returned.
            stream.Read(nullptr, 4096 * DecodingStream::BytesPerFrame);
            if (cancelled && cancelled())
                return std::nullopt;
        }
        return SongLevel{stream.RenderLoudness()->BlockEnergies(), stream.RenderTruePeak()};
    } catch (const std::exception& error) {
        result_.error = error.what();
        return std::nullopt;
    }
}

// Returns false for an unknown handle, with no error set. An existing destination is refused
// unless the caller passed a descriptor; lstat makes even a dangling symlink count as existing.
bool AudioEngine::EncodeStart(StreamHandle stream, const EncoderInvocation& encoder)
{
    SongConversion* song = FindSong(stream);
    if (song == nullptr)
        return false;
    DecodingStream* decoding = song->stream.get();
    struct stat existing
    {
    };
    if (encoder.destinationFd < 0 && lstat(encoder.destination.c_str(), &existing) == 0) {
        result_.error = encoder.destination + " exists; nothing is written over it";
        return false;
    }
    // The song is made under a hidden name beside its destination and put there only once it is final.
    OutputFile output;
    try {
        output = OutputFile(encoder.destination);
    } catch (const std::exception& error) {
        result_.error = error.what();
        return false;
    }
    const int fd = output.Fd();
    std::optional<ClaimIdentity> claim;
    struct stat claimed
    {
    };
    // The claimed file's device and inode go with the output, so it can be told apart from a file
    // put there later.
    if (encoder.destinationFd >= 0 && fstat(encoder.destinationFd, &claimed) == 0)
        claim = ClaimIdentity{claimed.st_dev, claimed.st_ino};
    song->output = SongConversion::Output{std::move(output), claim};
    const bool mp3 = settings_.output.format == OutputFormat::Mp3;
    song->encoderOptions = encoder.options;
    // "-" makes the external encoder read its WAV input from standard input.
    std::vector<std::string> arguments = encoder.options;
    arguments.push_back("-");
    arguments.push_back(EncoderProcess::OutputPath);
    // On failure the starter fills result_.error. The OutputFile already stored in the song stays
    // there until StreamFree erases the song.
    auto process = mp3 ? StartEncoder(arguments, fd, result_.error)
                       : StartFileEncoder(fd, encoder.destination, song->loop, result_.error);
    if (!process)
        return false;
    decoding->encoder = std::move(process);
    decoding->destinationFd = fd;
    if (auto& tag = song->tag) {
        tag->destination = encoder.destination;
        // The path is the one from the MP3's own folder, known only now.
        tag->tags.sourceIdentity =
            SourceMarkValue(tag->contentHash, SourcePathFrom(tag->source, encoder.destination));
        struct stat info
        {
        };
        if (fstat(fd, &info) == 0)
            tag->file = FileIdentity{info.st_dev, info.st_ino};
        // The loudness is that of the whole song or none.
        if (decoding->Position() == 0) {
            try {
                decoding->loudness =
                    std::make_unique<LoudnessMeter>(settings_.StreamRate(), DecodingStream::Channels);
            } catch (const std::exception& error) {
                result_.warnings.push_back(std::string("the MP3 has no ReplayGain: ") + error.what());
            }
        }
    }
    FinishingTarget target;
    target.fd = fd;
    target.name = encoder.destination;
    target.sampleRate = settings_.StreamRate();
    target.format = settings_.output.format;
    target.measureAlways = decoding->loudness != nullptr;
    // Lossless formats are never measured; others are when ReplayGain is measured or the stream is
    // leveled. willMeasure also decides whether progress saves a share for finishing.
    target.willMeasure = !settings_.output.Lossless() && (target.measureAlways || decoding->Leveled());
    // The finisher can start a fresh encoder on the same descriptor with the same arguments. The
    // lambdas hold this, and the finisher lives in songs_, so it never outlives the engine.
    if (mp3)
        target.startEncoder = [this, arguments, fd](std::string& error) {
            return StartEncoder(arguments, fd, error);
        };
    else
        target.startEncoder = [this, fd, name = encoder.destination, loop = song->loop](std::string& error) {
            return StartFileEncoder(fd, name, loop, error);
        };
    song->finisher =
        std::make_unique<SongFinisher>(*decoding, decoding->encoder, decoding->loudness, std::move(target));
    return true;
}

// With a finisher, the song stays active through finishing until Final or Failed, after the stream
// has delivered its last block.
bool AudioEngine::ChannelIsActive(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr)
        return false;
    const SongFinisher* finisher = FindFinisher(stream);
    if (finisher == nullptr)
        return decoding->IsActive();
    return finisher->Phase() != LevelPhase::Final && finisher->Phase() != LevelPhase::Failed;
}

// Returns the bytes decoded, 0 for a turn that did work but gave no audio, or -1 for an unknown
// handle or a render failure. The checks run in order: a finishing step, then the switch into
// finishing once the stream runs dry, then delivery.
std::int64_t AudioEngine::ChannelGetData(StreamHandle stream, void* buffer, std::int64_t length)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr)
        return -1;
    SongFinisher* finisher = FindFinisher(stream);
    if (finisher != nullptr && finisher->Phase() != LevelPhase::Delivering) {
        // After the last block each pull does one bounded piece of the finishing, so the caller's loop
        // keeps turning: progress, a cancel and a time limit are heard until the file is final.
        finisher->Step();
        if (finisher->Phase() == LevelPhase::Tagging)
            FinishTagging(*FindSong(stream));
        return 0;
    }
    if (finisher != nullptr && !decoding->IsActive()) {
        finisher->Begin(true);
        return 0;
    }
    std::int64_t decoded = 0;
    // Rendering beside the encoder needs both an encoder and a stream that renders while it
    // delivers; otherwise decoding waits for the encoder.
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
        result_.error = decoding->error;
        return -1;
    }
    // Only bytes actually decoded are handed on, so a 0 turn gives the encoder nothing.
    if (decoding->encoder && decoded > 0)
        decoding->encoder->Offer(buffer, static_cast<std::size_t>(decoded), !rendersBeside);
    return decoded;
}

// Checked in order: the stream's render error, then the finisher once it has left delivering, then
// the encoder process. Each false answer copies its reason into result_.error; a song with no
// encoder gives false with none.
bool AudioEngine::EncodeIsActive(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr || !decoding->encoder)
        return false;
    if (!decoding->error.empty()) {
        result_.error = decoding->error;
        return false;
    }
    if (const SongFinisher* finisher = FindFinisher(stream);
        finisher != nullptr && finisher->Phase() != LevelPhase::Delivering) {
        if (finisher->Phase() != LevelPhase::Failed)
            return true;
        result_.error = finisher->Error();
        return false;
    }
    if (decoding->encoder->IsRunning())
        return true;
    result_.error = decoding->encoder->Error();
    return false;
}

// While a song with finishing work is delivered, its progress stops short of the end by the finishing's
// share, and reaches the end only when the file is final.
std::int64_t AudioEngine::ChannelGetPosition(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    if (decoding == nullptr)
        return -1;
    const SongFinisher* finisher = FindFinisher(stream);
    if (finisher == nullptr)
        return Nominal(decoding->Position());
    const std::int64_t length = decoding->Length();
    if (finisher->Phase() == LevelPhase::Final)
        return Nominal(length);
    // The finishing share is saved only when the finisher will measure; otherwise delivery alone
    // runs up to the length.
    const double share = finisher->WillMeasure() ? FinishingShare : 0.0;
    double done = (1.0 - share) * static_cast<double>(decoding->Position());
    if (finisher->Phase() != LevelPhase::Delivering)
        done = (1.0 - share) * static_cast<double>(length) + share * length * finisher->Progress();
    const std::int64_t frame = DecodingStream::BytesPerFrame;
    // song is not null here, since the stream was found through it.
    if (const SongConversion* song = FindSong(stream); song->stemSource || song->stems) {
        // The stems take about as long again as the mix: half the way each.
        done = done / 2 + (song->stems ? song->stems->Progress() * static_cast<double>(length) / 2 : 0.0);
    }
    // Rounded down to whole frames and held at least one frame short, so only Final reports the
    // full length.
    return Nominal(std::min(length - frame, static_cast<std::int64_t>(done) / frame * frame));
}

std::int64_t AudioEngine::ChannelGetLength(StreamHandle stream)
{
    DecodingStream* decoding = Find(stream);
    return decoding == nullptr ? -1 : Nominal(decoding->Length());
}

bool AudioEngine::StreamFree(StreamHandle stream) noexcept
{
    const auto found = songs_.find(stream);
    if (found == songs_.end())
        return false;
    DecodingStream& decoding = *found->second.stream;
    SongFinisher* finisher = found->second.finisher.get();
    // A song without an encoder counts as finished unless its stream recorded an error.
    bool finished = true;
    if (decoding.encoder) {
        // Only a file that is final counts; anything else was stopped (a cancel, a time limit) or failed,
        // and its encoder is not waited for: what it wrote is not kept.
        finished = finisher != nullptr && finisher->Phase() == LevelPhase::Final;
        if (!finished) {
            result_.encoderDiedOfSignal = decoding.encoder->DiedOfSignal();
            decoding.encoder->Abandon();
            if (result_.error.empty() && finisher != nullptr)
                result_.error = finisher->Error();
        }
        // An encoder in this process spent the caller's own thread time, which the caller counts already.
        if (finisher != nullptr && settings_.output.format == OutputFormat::Mp3)
            result_.encoderCpuSeconds = finisher->EncoderCpuSeconds() + decoding.encoder->CpuSeconds();
        if (const auto& stems = found->second.stems) {
            result_.encoderCpuSeconds += stems->EncoderCpuSeconds();
            // Stems are counted only when the mix is final, and their folder is reported only
            // then.
            result_.stems = finished ? stems->Count() : 0;
            if (result_.stems > 0)
                result_.stemsFolder = stems->Folder();
        }
        if (finished && decoding.loudness)
            result_.loudness = decoding.loudness->Result();
    }
    // StreamFree is noexcept, so a failure while copying warnings is swallowed rather than thrown.
    try {
        result_.warnings.insert(result_.warnings.end(), decoding.warnings.begin(), decoding.warnings.end());
        if (finisher != nullptr)
            result_.warnings.insert(result_.warnings.end(), finisher->warnings.begin(),
                                    finisher->warnings.end());
        if (const auto& stems = found->second.stems)
            result_.warnings.insert(result_.warnings.end(), stems->warnings.begin(), stems->warnings.end());
    } catch (...) {
    }
    if (!decoding.error.empty())
        finished = false;
    songs_.erase(found); // a file never published is removed with it
    if (synth_) {
        try {
            // The silent-note count and description come from the synthesizer's state, read before
            // Release.
            result_.silentNotes = synth_->Silent().Count();
            if (result_.silentNotes > 0)
                result_.warnings.push_back(synth_->Silent().Describe());
        } catch (...) {
        }
        synth_->Release(); // and the song's own SoundFonts with it
        synth_->SetOverlays({});
    }
    return finished;
}

// nullopt for an unknown handle or a song whose encoding never started, since only EncodeStart
// makes a finisher.
std::optional<LevelPhase> AudioEngine::Phase(StreamHandle stream) const
{
    const auto found = songs_.find(stream);
    if (found == songs_.end() || !found->second.finisher)
        return std::nullopt;
    return found->second.finisher->Phase();
}

SongFinisher* AudioEngine::FindFinisher(StreamHandle stream)
{
    SongConversion* song = FindSong(stream);
    return song == nullptr ? nullptr : song->finisher.get();
}

std::unique_ptr<OutputEncoder> AudioEngine::StartFileEncoder(int destinationFd, const std::string& name,
                                                             const std::optional<LoopRegion>& loop,
                                                             std::string& error) const
{
    // A mono output gets a one-channel file encoder wrapped in MonoEncoder. Any exception becomes
    // error, and nullptr is returned.
    try {
        auto encoder = CreateFileEncoder(settings_.output, destinationFd, name, settings_.StreamRate(),
                                         settings_.mono ? 1 : DecodingStream::Channels, loop);
        if (settings_.mono)
            return std::make_unique<MonoEncoder>(std::move(encoder));
        return encoder;
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

std::unique_ptr<OutputEncoder> AudioEngine::StartEncoder(const std::vector<std::string>& arguments,
                                                         int destinationFd, std::string& error)
{
    auto process = std::make_unique<EncoderProcess>();
    // The encoder first receives a streaming WAV header, which gives it the rate and channel
    // count. A failure to start, or to take the header, reports the process's error and whether it
    // died of a signal.
    const auto header = StreamingWavHeader(static_cast<std::uint32_t>(settings_.StreamRate()),
                                           settings_.mono ? 1 : DecodingStream::Channels);
    if (!process->Start(settings_.encoderPath, arguments, settings_.encoderStallTimeoutMs, destinationFd) ||
        !process->Offer(header.data(), header.size())) {
        error = process->Error();
        result_.encoderDiedOfSignal = process->DiedOfSignal();
        return nullptr;
    }
    if (settings_.mono)
        return std::make_unique<MonoEncoder>(std::move(process));
    return process;
}

// Rescales a byte count at the stream rate to the same time at AudioFormat::SampleRate, in whole
// frames, so positions and lengths read as at the standard rate. Multiplying before dividing keeps
// precision: 2205 frames at 22050 become 2205·44100/22050 = 4410 frames. Negative values and the
// standard rate pass through unchanged.
std::int64_t AudioEngine::Nominal(std::int64_t bytes) const
{
    const std::int64_t rate = settings_.StreamRate();
    if (bytes < 0 || rate == AudioFormat::SampleRate)
        return bytes;
    return bytes / AudioFormat::BytesPerFrame * AudioFormat::SampleRate / rate * AudioFormat::BytesPerFrame;
}

} // namespace quenbrook
