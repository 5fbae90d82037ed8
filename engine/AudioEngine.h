#pragma once

#include "AudioFormat.h"
#include "ConversionEngine.h"
#include "DecodedPeaks.h"
#include "LevelPhase.h"
#include "LoudnessMeter.h"
#include "Mp3TagWriter.h"
#include "OutputFile.h"
#include "OutputFormat.h"
#include "PartMix.h"
#include "RenderChoices.h"
#include "ReplayGain.h"
#include "SongConversion.h"
#include "SongPreparation.h"
#include "SongResult.h"
#include "SongTags.h"
#include "StemsConversion.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quenbrook {

class DecodingStream;
class EncoderProcess;
class SoundFontSynth;
class SidecarCache;
class SongFinisher;

struct AudioEngineSettings
{
    std::string soundFontPath;        // the instrument bank every stream is rendered with
    std::string encoderPath = "lame"; // a bare name is looked up on PATH
    // What each song becomes: an MP3 by lame (its options come with each EncoderInvocation), or another
    // format written in this process.
    OutputSettings output;
    // The synthesizer renders at this rate (nothing is resampled afterwards); Opus always at 48000, its own.
    int sampleRate = AudioFormat::SampleRate;
    static constexpr int LowestSampleRate = 8000;
    static constexpr int HighestSampleRate = 96000;
    // One channel: the synthesizer's two mixed, leveled as a mono file is heard (on both speakers).
    bool mono = false;
    // The rate songs are rendered and written at.
    int StreamRate() const { return output.format == OutputFormat::Opus ? 48000 : sampleRate; }
    int encoderStallTimeoutMs = 30000; // an encoder that takes no data for this long is given up on
    bool limiter = true;               // keep peaks below -1 dBFS
    // FluidSynth threads per song. More than 1 is for measurements only: FluidSynth 2.3.1's parallel
    // rendering changes some songs audibly when driven the way the stream drives it (docs/benchmarks.md).
    int renderThreads = 1;
    // An ID3v2.3 tag (title, copyright, comment, lyrics, ReplayGain) on every MP3 that converted completely.
    bool writeTags = true;
    // Keep silent stretches over a minute inside songs as they are instead of shortening them to a minute.
    bool keepSilence = false;
    // Timed lyrics also as "song.lrc" beside the MP3 (never over an existing file).
    bool writeLrc = false;
    // Game-music loops: the loop played this many more times, then `fadeSeconds` fading into the next
    // pass. 0 plays the file as written.
    int loops = 0;
    double fadeSeconds = 8;
    // For a game engine instead: the loop once more after its first pass, that pass marked by LOOPSTART and
    // LOOPLENGTH (in frames) in the tags (and a WAV's smpl chunk); see LayOutGameLoop.
    bool gameLoop = false;
    static constexpr int MostLoops = 100;
    static constexpr double LongestFade = 600;
    bool embeddedSoundFonts = true; // an RMID's own SoundFont, over the main one
    bool sidecarSoundFonts = true;  // the song's SoundFont beside it, over the main one
    // Every song is brought to this integrated loudness (LUFS) by one gain, as far as its peaks allow;
    // none: the synthesizer's own level, as it always was.
    std::optional<double> loudnessTarget = DefaultLoudnessTarget;
    static constexpr double DefaultLoudnessTarget = -16.0;
    static constexpr double LowestLoudnessTarget = -30.0;
    static constexpr double HighestLoudnessTarget = -9.0;
    // Besides each song's MP3, one per part that sounds (see StemsConversion).
    StemsSettings stems;
    // Practice and karaoke mixes: parts silenced or at levels of their own, in every song.
    PartMix mix;
    // Reverb and chorus as FluidSynth plays them, none, or only where the song asks for them.
    EffectsMode effects = EffectsMode::Default;
    // Draft renders faster and a little less cleanly: linear interpolation, and no effects whatever
    // `effects` says.
    RenderQuality quality = RenderQuality::Standard;
    // Tags are not written when a stream is freed but kept in its SongResult, so that values known only
    // later (an album's) can go in with them.
    bool deferTags = false;
};

// The real engine: songs rendered by one FluidSynth synthesizer (the SoundFont is loaded once, at the
// first stream, and kept for every later file) and handed to the lame encoder running as a child process.
// One stream at a time. Not thread-safe: use one engine per thread.
class AudioEngine final : public ConversionEngine
{
  public:
    AudioEngine();
    ~AudioEngine() override;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Engine start for a program living in `appPath` (ending in a delimiter): the SoundFont FindSoundFont
    // picks (appPath + "midi.sf2" first), encoder appPath + "lame" when that exists, else "lame" from PATH.
    // Reports nothing: problems show in the conversions. Songs are brought to `loudnessTarget`.
    void Start(const std::string& appPath,
               std::optional<double> loudnessTarget = AudioEngineSettings::DefaultLoudnessTarget);
    void Start(const AudioEngineSettings& settings);
    // Releases every stream and the synthesizer. Start may be called again afterwards.
    void Shutdown();
    // Creates the first synthesizer of the process; call before engines start on several threads.
    static void PrepareSynthesis();
    // Loads the SoundFont now rather than at the first stream, so that a program can do it ahead of time
    // on another thread (while no other call reaches this engine). False when it cannot be loaded; the
    // conversions then fail with the reason.
    bool LoadSoundFont() { return EnsureSynth(); }
    bool IsStarted() const { return started_; }
    const AudioEngineSettings& Settings() const { return settings_; }

    StreamHandle StreamCreateFile(const std::string& source, const SongRequest& request = {}) override;
    bool EncodeStart(StreamHandle stream, const EncoderInvocation& encoder) override;
    bool ChannelIsActive(StreamHandle stream) override;
    std::int64_t ChannelGetData(StreamHandle stream, void* buffer, std::int64_t length) override;
    bool EncodeIsActive(StreamHandle stream) override;
    std::int64_t ChannelGetPosition(StreamHandle stream) override;
    std::int64_t ChannelGetLength(StreamHandle stream) override;
    bool StreamFree(StreamHandle stream) noexcept override;
    std::string LastError() const override { return result_.error; }
    // Renders a song without encoding it and measures it as it is before any gain: its true peak. None on
    // failure (LastError says why) or when `cancelled` returns true, which is asked after every block.
    std::optional<SongLevel> MeasureFile(const std::string& source, const std::function<bool()>& cancelled);
    std::vector<std::string> Warnings() const override { return result_.warnings; }
    // The current or last song's result; complete once its stream is freed, until the next stream is created.
    const SongResult& Result() const { return result_; }
    // Where a stream with an encoder is on its way to a finished file; none for other streams.
    std::optional<LevelPhase> Phase(StreamHandle stream) const;

  private:
    DecodingStream* Find(StreamHandle stream);
    SongConversion* FindSong(StreamHandle stream);
    Playback SettingsPlayback() const;
    bool EnsureSynth();
    void ChooseOverlays(const std::string& source, MidiSong& song);
    SongFinisher* FindFinisher(StreamHandle stream);
    // Once the song's level is final: its tag, its stems when it has them, then the file published.
    void FinishTagging(SongConversion& song);
    StemsPlan PlanStems(SongConversion& song) const;
    std::unique_ptr<OutputEncoder> StartEncoder(const std::vector<std::string>& arguments, int destinationFd,
                                                std::string& error);
    // Stream bytes at the stream's rate as bytes of AudioFormat's, which callers count time in.
    std::int64_t Nominal(std::int64_t bytes) const;
    std::unique_ptr<OutputEncoder> StartFileEncoder(int destinationFd, const std::string& name,
                                                    const std::optional<LoopRegion>& loop,
                                                    std::string& error) const;

    AudioEngineSettings settings_;
    bool started_ = false;
    std::unique_ptr<SoundFontSynth> synth_;
    std::unique_ptr<SidecarCache> sidecars_;
    std::map<StreamHandle, SongConversion> songs_; // one song at a time, but a handle for each
    StreamHandle nextHandle_ = 1;
    std::string synthError_; // why the SoundFont could not be loaded; not retried until the next start
    SongResult result_;
};

// Where the encoder is: `lame` beside the executable first, else the bare name for a PATH lookup.
std::string FindEncoder(const std::string& appPath);

} // namespace quenbrook
