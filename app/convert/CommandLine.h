#pragma once

#include "OutputFormat.h"
#include "PartMix.h"
#include "RenderChoices.h"
#include "ShardSelection.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenbrook::cli {

// A command line that cannot be run; the message names the problem for a person.
class UsageError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The converter's options. Paths stay the bytes they were given as: a name that is not valid UTF-8 must
// still reach open() and the encoder unchanged.
struct CommandLine
{
    std::vector<std::string> inputs; // files and folders, in the order given
    bool hasOutputFolder = false;
    std::string outputFolder; // meaningful when hasOutputFolder
    int jobs = 0;             // 0: not given
    std::string soundFont;    // empty: not given
    bool quiet = false;
    bool writeTags = true;
    bool keepSilence = false;
    bool hasFilesFrom = false;
    std::vector<std::string> filesFrom; // every list given, in order; "-" is standard input
    bool nulSeparated = false;
    std::vector<std::string> encoderOptions{"-V5"};
    // The file each song becomes (--format) and its format's own choices.
    OutputSettings output;
    int sampleRate = 44100; // the synthesizer's rate (Opus: 48000 always)
    bool mono = false;
    // What the file carries: loops, timed lyrics, the song's own SoundFonts.
    int loops = 0;
    double fadeSeconds = 8;
    bool gameLoop = false;
    bool writeLrc = false;
    bool embeddedSoundFonts = true;
    bool sidecarSoundFonts = true;
    // Loudness: the target each song is brought to (none: --loudness off), and one gain per folder.
    std::optional<double> loudness = -16.0;
    bool album = false;
    // Stems: one MP3 per sounding part beside each song's MP3, with the effects shared (an "Effects" stem)
    // or folded into every part.
    bool stems = false;
    bool stemsEffectsFolded = false;
    bool stemsNormalised = false; // each stem to the loudness target on its own
    // The mix and the sound: parts silenced or at levels of their own, the effects, a draft.
    PartMix mix;
    std::optional<EffectsMode> effects; // none: FluidSynth's, or none for a draft
    RenderQuality quality = RenderQuality::Standard;
    bool help = false;
    bool version = false;
    // Long runs: resume, a report per file, shards, a time limit per song.
    bool skipExisting = false;
    bool hasReport = false;
    std::string report; // "-" is standard output
    Shard shard;
    double timeoutSeconds = 0; // 0: none
    // Reading reports instead of converting: the inputs are report files.
    bool summarize = false;
    bool json = false;
    std::vector<std::string> given; // the long names of the options given, in order
};

// Reads argv as bytes; throws UsageError.
CommandLine ParseCommandLine(int argc, char** argv);

std::string HelpText();

} // namespace quenbrook::cli
