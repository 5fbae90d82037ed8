/*
 * Turns argv into a CommandLine and builds the help text. ParseCommandLine walks the arguments
 * once. It sorts each one into an input, a long option (its value after "=" or in the next
 * argument) or a cluster of short options. Every option is looked up in one static table, whose
 * lambda checks the value and writes its field. The long name of each applied option is appended
 * to CommandLine::given. Only after the last argument does CheckFormatOptions judge combinations
 * from those names and the final values, so those checks do not depend on where an option stood.
 * Each rejection in this file is a UsageError carrying a translated message.
 */
#include "CommandLine.h"

#include "MixOptions.h"
#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string_view>

namespace quenbrook::cli {
namespace {

// The constant bit rates of MPEG-1 Layer III, which is what 44.1 kHz audio is encoded as.
constexpr std::array<int, 14> ConstantBitrates{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};

// Parses all of `text` as an int within [low, high], both inclusive; the message quotes the option
// and its range, e.g. "--jobs needs a whole number from 1 to 1024, not \"0\"".
int WholeNumber(const std::string& option, const std::string& text, int low, int high)
{
    int value = 0;
    // std::from_chars accepts no leading whitespace or '+', and it reports overflow as an error,
    // so " 4", "+4" and "99999999999" are all rejected here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: for "12x", end stops at 'x'. An empty string fails
    // because no characters were parsed.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "%1 needs a whole number from %2 to %3, not \"%4\""),
            {option, std::to_string(low), std::to_string(high), text}));
    return value;
}

// A positive number of seconds, fractions allowed.
double Seconds(const std::string& option, const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The negated test also rejects the NaN that from_chars reads from "nan". The upper limit
    // rejects "inf", so only finite values in (0, 1e9] pass.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1e9)
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "%1 needs a number of seconds above 0, not \"%2\""),
            {option, text}));
    return value;
}

// Seconds from 0 up to `high`, fractions allowed.
double SecondsUpTo(const std::string& option, const std::string& text, double high)
{
    // Starts at -1 so that a value left unparsed would fall outside the range, although the error
    // check already rejects that case.
    double value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Inclusive at both ends, so "0" passes (no fade). Written as a negated conjunction so NaN
    // fails the test.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= high))
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "%1 needs a number of seconds from 0 to %2, not \"%3\""),
            {option, std::to_string(int(high)), text}));
    return value;
}

// "off", or a loudness in LUFS from -30 to -9 (decimals with a point, whatever the locale).
std::optional<double> LoudnessTarget(const std::string& text)
{
    // "off" becomes an empty optional, which CommandLine::loudness reads as no target at all, as
    // opposed to its default of -16.
    if (text == "off")
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both ends are inclusive, so "-30" and "-9" pass, while "-8.5" and "-31" do not. A comma
    // decimal such as "-14,5" stops parsing at the comma and fails the end check.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= -30.0 && value <= -9.0))
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert",
                              "--loudness needs a loudness from -30 to -9 (LUFS) or \"off\", not \"%1\""),
            {text}));
    return value;
}

// A number with decimals (a point, whatever the locale) from `low` to `high`.
double Number(const std::string& option, const std::string& text, double low, double high)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The bounds are inclusive and NaN fails. For --vorbis-quality, "-1", "5.5" and "10" pass, but
    // "10.1" does not.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high))
        throw UsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "%1 needs a number from %2 to %3, not \"%4\""),
                     {option, std::to_string(int(low)), std::to_string(int(high)), text}));
    return value;
}

OutputFormat FormatNamed(const std::string& text)
{
    // An empty result from ParseOutputFormat means the name is unknown; it becomes the usage error
    // below.
    const auto format = ParseOutputFormat(text);
    if (!format)
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "--format takes mp3, ogg, opus, flac or wav, not \"%1\""),
            {text}));
    return *format;
}

// Matches the exact spellings "16", "24" and "float"; anything else, such as "32" or "Float", is
// rejected. Whether float suits the chosen format is decided later in CheckFormatOptions.
SampleStorage SamplesNamed(const std::string& text)
{
    if (text == "16")
        return SampleStorage::Int16;
    if (text == "24")
        return SampleStorage::Int24;
    if (text == "float")
        return SampleStorage::Float32;
    throw UsageError(UserText(
        QT_TRANSLATE_NOOP("quenbrook-convert", "--samples takes 16, 24 or float, not \"%1\""), {text}));
}

// One row of the option table. apply receives the value, or an empty string for an option that
// takes none, and may throw UsageError to reject it.
struct Option
{
    char shortName; // 0: none
    std::string_view longName;
    // Decides how the parser finds the value: after "=" or in the next argument for long names, or
    // from the rest of the cluster or the next argument for short ones.
    bool takesValue;
    std::function<void(CommandLine&, const std::string&)> apply;
};

const std::vector<Option>& Options()
{
    // Built once, on the first call. The row order is the order FindLong and FindShort search, and
    // each name appears in one row.
    static const std::vector<Option> options{
        {'o', "output-dir", true,
         [](CommandLine& c, const std::string& v) {
             // The flag is kept apart from the string, so an empty value ("--output-dir=") still
             // counts as given.
             c.hasOutputFolder = true;
             c.outputFolder = v;
         }},
        {'j', "jobs", true,
         [](CommandLine& c, const std::string& v) { c.jobs = WholeNumber("--jobs", v, 1, 1024); }},
        {0, "soundfont", true,
         [](CommandLine& c, const std::string& v) {
             // An empty name is rejected here; a non-empty one is stored as given, without any
             // check that the file exists.
             if (v.empty())
                 throw UsageError(
                     UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "--soundfont needs a file name")));
             c.soundFont = v;
         }},
        {'q', "quiet", false, [](CommandLine& c, const std::string&) { c.quiet = true; }},
        {0, "no-tags", false, [](CommandLine& c, const std::string&) { c.writeTags = false; }},
        {0, "keep-silence", false, [](CommandLine& c, const std::string&) { c.keepSilence = true; }},
        {0, "files-from", true,
         [](CommandLine& c, const std::string& v) {
             if (v.empty())
                 throw UsageError(UserText(QT_TRANSLATE_NOOP(
                     "quenbrook-convert", "--files-from needs a file name (\"-\" for standard input)")));
             // The lists add up: each --files-from appends, so several lists are all read, in the
             // order given.
             c.hasFilesFrom = true;
             c.filesFrom.push_back(v);
         }},
        {'0', "null", false, [](CommandLine& c, const std::string&) { c.nulSeparated = true; }},
        {0, "vbr", true,
         [](CommandLine& c, const std::string& v) {
             // Replaces the whole encoder option list, including the default "-V5". For example,
             // "--vbr 2" yields {"-V2"}.
             c.encoderOptions = {"-V" + std::to_string(WholeNumber("--vbr", v, 0, 9))};
         }},
        {0, "bitrate", true,
         [](CommandLine& c, const std::string& v) {
             // The range check comes first, so a non-number gets the generic whole-number message.
             // Then 100, which is inside 32..320, still fails the table lookup below.
             const int kbps = WholeNumber("--bitrate", v, ConstantBitrates.front(), ConstantBitrates.back());
             if (std::find(ConstantBitrates.begin(), ConstantBitrates.end(), kbps) == ConstantBitrates.end())
                 throw UsageError(UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                                             "--bitrate takes 32, 40, 48, 56, 64, 80, 96, "
                                                             "112, 128, 160, 192, 224, 256 or 320, not %1"),
                                           {v}));
             // The flag and its value are two separate elements, e.g. {"-b", "128"}, and they
             // replace any earlier encoder options.
             c.encoderOptions = {"-b", std::to_string(kbps)};
         }},
        {0, "format", true, [](CommandLine& c, const std::string& v) { c.output.format = FormatNamed(v); }},
        {0, "vorbis-quality", true,
         [](CommandLine& c, const std::string& v) {
             c.output.vorbisQuality = Number("--vorbis-quality", v, -1, 10);
         }},
        {0, "opus-bitrate", true,
         [](CommandLine& c, const std::string& v) {
             c.output.opusBitrateKbps = WholeNumber("--opus-bitrate", v, 24, 510);
         }},
        {0, "flac-level", true,
         [](CommandLine& c, const std::string& v) {
             c.output.flacCompression = WholeNumber("--flac-level", v, 0, 8);
         }},
        {0, "rate", true,
         [](CommandLine& c, const std::string& v) { c.sampleRate = WholeNumber("--rate", v, 8000, 96000); }},
        {0, "mono", false, [](CommandLine& c, const std::string&) { c.mono = true; }},
        {0, "samples", true,
         [](CommandLine& c, const std::string& v) {
             // One --samples value is written to both the FLAC and the WAV setting, whichever
             // format is chosen.
             c.output.flacSamples = c.output.wavSamples = SamplesNamed(v);
         }},
        // Long runs: resume, a report per file, shards, a time limit per song.
        {0, "skip-existing", false, [](CommandLine& c, const std::string&) { c.skipExisting = true; }},
        {0, "report", true,
         [](CommandLine& c, const std::string& v) {
             // As with --output-dir, the flag records that the option was given even when the
             // value is empty.
             c.hasReport = true;
             c.report = v;
         }},
        {0, "shard", true, [](CommandLine& c, const std::string& v) { c.shard = ParseShard(v); }},
        {0, "timeout", true,
         [](CommandLine& c, const std::string& v) { c.timeoutSeconds = Seconds("--timeout", v); }},
        {0, "summarize", false, [](CommandLine& c, const std::string&) { c.summarize = true; }},
        {0, "json", false, [](CommandLine& c, const std::string&) { c.json = true; }},
        // What the file carries.
        {0, "loops", true,
         [](CommandLine& c, const std::string& v) { c.loops = WholeNumber("--loops", v, 0, 100); }},
        {0, "fade", true,
         [](CommandLine& c, const std::string& v) { c.fadeSeconds = SecondsUpTo("--fade", v, 600); }},
        {0, "game-loop", false, [](CommandLine& c, const std::string&) { c.gameLoop = true; }},
        {0, "lrc", false, [](CommandLine& c, const std::string&) { c.writeLrc = true; }},
        {0, "no-embedded", false, [](CommandLine& c, const std::string&) { c.embeddedSoundFonts = false; }},
        {0, "no-sidecar", false, [](CommandLine& c, const std::string&) { c.sidecarSoundFonts = false; }},
        // Loudness.
        {0, "loudness", true, [](CommandLine& c, const std::string& v) { c.loudness = LoudnessTarget(v); }},
        {0, "album", false, [](CommandLine& c, const std::string&) { c.album = true; }},
        // Stems.
        {0, "stems", false, [](CommandLine& c, const std::string&) { c.stems = true; }},
        {0, "stems-normalised", false, [](CommandLine& c, const std::string&) { c.stemsNormalised = true; }},
        {0, "stems-effects", true,
         [](CommandLine& c, const std::string& v) {
             // Only the exact words "shared" and "folded" are accepted; "shared" leaves the flag
             // false.
             if (v != "shared" && v != "folded")
                 throw UsageError(
                     UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                                "--stems-effects takes shared or folded, not \"%1\""),
                              {v}));
             c.stemsEffectsFolded = v == "folded";
         }},
        // The mix and the sound.
        {0, "mute", true, [](CommandLine& c, const std::string& v) { AddParts(c.mix.mute, "--mute", v); }},
        {0, "minus", true, [](CommandLine& c, const std::string& v) { AddParts(c.mix.mute, "--minus", v); }},
        {0, "solo", true, [](CommandLine& c, const std::string& v) { AddParts(c.mix.solo, "--solo", v); }},
        {0, "part-level", true,
         [](CommandLine& c, const std::string& v) { c.mix.levels.push_back(PartLevel(v)); }},
        {0, "others-level", true,
         [](CommandLine& c, const std::string& v) { c.mix.othersDb = OthersLevel(v); }},
        {0, "karaoke", false, [](CommandLine& c, const std::string&) { c.mix.karaoke = true; }},
        {0, "effects", true, [](CommandLine& c, const std::string& v) { c.effects = Effects(v); }},
        {0, "quality", true, [](CommandLine& c, const std::string& v) { c.quality = Quality(v); }},
        {'h', "help", false, [](CommandLine& c, const std::string&) { c.help = true; }},
        {'v', "version", false, [](CommandLine& c, const std::string&) { c.version = true; }},
    };
    return options;
}

// Linear search of the table by exact long name. It returns a pointer into the static vector,
// which stays valid for the whole program.
const Option* FindLong(std::string_view name)
{
    for (const Option& option : Options())
        if (option.longName == name)
            return &option;
    return nullptr;
}

const Option* FindShort(char name)
{
    for (const Option& option : Options())
        if (option.shortName != 0 && option.shortName == name)
            return &option;
    return nullptr;
}

// An option of one format given with another is a mistake the user should hear about, not a setting that
// silently does nothing.
void CheckFormatOptions(CommandLine& line)
{
    // Reads the final format, so "--vbr 2 --format ogg" and "--format ogg --vbr 2" are judged
    // alike.
    const OutputFormat format = line.output.format;
    const auto given = [&](std::string_view name) {
        // Consults the names ParseCommandLine recorded, so only options the user actually gave are
        // checked, never default values.
        return std::find(line.given.begin(), line.given.end(), name) != line.given.end();
    };
    // Each format-specific option is paired with whether it fits the chosen format. For example,
    // --format flac with --vorbis-quality fails, while --samples fits both FLAC and WAV.
    const struct
    {
        std::string_view option;
        bool fits;
    } choices[] = {
        {"vbr", format == OutputFormat::Mp3},
        {"bitrate", format == OutputFormat::Mp3},
        {"vorbis-quality", format == OutputFormat::Ogg},
        {"opus-bitrate", format == OutputFormat::Opus},
        {"flac-level", format == OutputFormat::Flac},
        {"samples", format == OutputFormat::Flac || format == OutputFormat::Wav},
    };
    // The first mismatch in table order is the one reported, e.g. --vbr before --samples when both
    // are wrong.
    for (const auto& choice : choices)
        if (given(choice.option) && !choice.fits)
            throw UsageError(
                UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "--%1 does not apply to --format %2"),
                         {std::string(choice.option), FormatOptionName(format)}));
    // Counts any --loops or --fade at all, even "--loops 0" or "--fade 8", which equal the
    // defaults.
    if (line.gameLoop && (given("loops") || given("fade")))
        throw UsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert", "--game-loop leaves the repeating to the game: give no --loops or --fade")));
    // MP3 knows nine rates; lame would resample any other, and a song is never resampled after rendering.
    constexpr std::array<int, 9> Mp3Rates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    // Checked against the final rate even when --rate was not given. The default 44100 is in the
    // list, while "--rate 44000" with MP3 is rejected.
    if (format == OutputFormat::Mp3 &&
        std::find(Mp3Rates.begin(), Mp3Rates.end(), line.sampleRate) == Mp3Rates.end())
        throw UsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                       "an MP3 has 8000, 11025, 12000, 16000, 22050, 24000, 32000, "
                                       "44100 or 48000 samples a second, not %1"),
                     {std::to_string(line.sampleRate)}));
    // Only an explicit --rate is judged here: no --rate, or "--rate 48000", passes; "--rate 44100"
    // with Opus fails.
    if (format == OutputFormat::Opus && given("rate") && line.sampleRate != 48000)
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "Opus is always made at 48000 samples a second")));
    // Stems are rendered again at the mix's level by a split synthesizer that knows one rate and form so far.
    if (line.stems && (format != OutputFormat::Mp3 || line.mono || line.sampleRate != 44100 || line.gameLoop))
        throw UsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            "--stems makes MP3s at 44100 samples a second in stereo: give no --format, --rate, --mono or "
            "--game-loop with it")));
    // This catches the float that SamplesNamed wrote into flacSamples. The same value is accepted
    // for WAV.
    if (format == OutputFormat::Flac && line.output.flacSamples == SampleStorage::Float32)
        throw UsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "FLAC holds 16 or 24 bits, not float")));
}

} // namespace

// argv[0] is skipped. Every argument is copied as bytes into std::string, with no encoding check.
CommandLine ParseCommandLine(int argc, char** argv)
{
    CommandLine line;
    // Set by the first --vbr or --bitrate. Any second one, including the same option repeated, is
    // rejected, so "--vbr 2 --vbr 3" is an error.
    bool quality = false;
    const auto apply = [&](const Option& option, const std::string& value) {
        if (option.longName == "vbr" || option.longName == "bitrate") {
            if (quality)
                throw UsageError(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "give either --vbr or --bitrate, once")));
            quality = true;
        }
        option.apply(line, value);
        // Runs only after apply returns, so a rejected option is never recorded in given.
        line.given.emplace_back(option.longName);
    };
    bool optionsEnded = false;
    // The loop index also advances inside the body whenever an option takes its value from the
    // next argument, so that argument is not read again as an input.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A lone "-" and any text not starting with '-' are inputs. After "--", every argument is
        // an input, even "-q".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            line.inputs.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument.rfind("--", 0) == 0) {
            const auto equals = argument.find('=');
            // Without '=', the count is npos and the name runs to the end. With it, "--jobs=4" has
            // '=' at 6, so 6 - 2 = 4 characters give "jobs". "--=x" gives an empty name and fails
            // as unknown.
            const std::string name = argument.substr(2, equals == std::string::npos ? equals : equals - 2);
            const Option* option = FindLong(name);
            if (option == nullptr)
                throw UsageError(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "unknown option \"%1\""), {"--" + name}));
            // A flag with "=", such as "--quiet=1", is rejected rather than ignored.
            if (!option->takesValue && equals != std::string::npos)
                throw UsageError(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "%1 takes no value"), {"--" + name}));
            // This check stops a value-taking option at the end of argv from reading past it.
            if (option->takesValue && equals == std::string::npos && i + 1 >= argc)
                throw UsageError(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "%1 needs a value"), {"--" + name}));
            // The value comes from after the first '=', which may be empty ("--jobs=" then fails
            // in WholeNumber), or from the next argument. The next argument is consumed even if it
            // starts with '-', so "--output-dir -x" names the folder "-x".
            apply(*option, !option->takesValue           ? std::string()
                           : equals != std::string::npos ? argument.substr(equals + 1)
                                                         : std::string(argv[++i]));
        } else {
            // A cluster of short options: "-q0", "-j2", "-o dir".
            for (std::size_t at = 1; at < argument.size(); ++at) {
                // Each character after the dash is looked up. An unknown one aborts the whole
                // command line, naming it as "-c".
                const Option* option = FindShort(argument[at]);
                if (option == nullptr)
                    throw UsageError(UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "unknown option \"%1\""),
                                              {std::string("-") + argument[at]}));
                // A flag is applied and the scan continues, so "-q0" sets both quiet and null.
                if (!option->takesValue) {
                    apply(*option, {});
                    continue;
                }
                // A value-taking option takes the rest of the cluster as its value: "-j2" gives
                // "2", while "-jq" gives "q" and fails in WholeNumber.
                if (at + 1 < argument.size()) {
                    apply(*option, argument.substr(at + 1));
                } else {
                    if (i + 1 >= argc)
                        throw UsageError(UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "%1 needs a value"),
                                                  {std::string("-") + argument[at]}));
                    // Otherwise the next argument is consumed whole, as in "-qo dir": q, then o
                    // with "dir".
                    apply(*option, argv[++i]);
                }
                // Reached only after a value-taking option, whose value used up the rest of the
                // cluster.
                break;
            }
        }
    }
    // Runs once all arguments are applied, even when --help or --version was given, so a bad
    // combination is reported even then.
    CheckFormatOptions(line);
    return line;
}

std::string HelpText()
{
    // One text a section, so that a translation can wrap each its own way; the options stay as they are.
    const char* const sections[] = {
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Usage: quenbrook-convert [options] FILE|FOLDER...)"),
        QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            R"(Converts MIDI files (.mid, .midi, .kar, .rmi) to MP3 files, or Ogg Vorbis, Opus, FLAC or WAV files.)"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Options:
  -o, --output-dir <dir>  Write every MP3 into <dir> (default: beside each source). A folder named
                          as input has its tree of subfolders recreated under <dir>.
  -j, --jobs <n>          Convert <n> files at a time (default: the number of cores).
  --soundfont <file>      Render with the SoundFont <file> (default: midi.sf2 beside this program,
                          else the system's General MIDI SoundFont).
  --vbr <n>               MP3: variable bit rate of quality <n>, 0 (best) to 9 (smallest); default 5.
  --bitrate <kbps>        MP3: constant bit rate instead: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
                          224, 256 or 320 kbit/s.
  --format <f>            What each song becomes: mp3 (default), ogg (Ogg Vorbis), opus, flac or wav.
                          The file's name ends in .mp3, .ogg, .opus, .flac or .wav.
  --vorbis-quality <q>    Ogg Vorbis quality, -1 (smallest) to 10 (best), as oggenc -q; default 5.
  --opus-bitrate <kbps>   Opus bit rate, 24 to 510 kbit/s (variable around it); default 128.
  --flac-level <n>        FLAC compression, 0 (fastest) to 8 (smallest); default 5.
  --rate <Hz>             Render at this sample rate (default 44100; the file has the same, no
                          resampling): 8000 to 96000, for MP3 one of 8000, 11025, 12000, 16000,
                          22050, 24000, 32000, 44100, 48000. Opus is always 48000.
  --mono                  One channel: the synthesizer's two mixed, at the loudness a mono file is
                          heard with on both speakers.
  --samples 16|24|float   Sample format of FLAC (16 or 24 bits) or WAV (also 32-bit float); default
                          16. The wider forms hold the same 16-bit audio exactly.
  --files-from <file>     Also convert the files and folders listed in <file>, one a line
                          ("-": read the list from standard input). May be given more than once.
  -0, --null              The list is separated by NUL characters instead (as find -print0 writes).
  --loudness <LUFS>|off   Bring every song to this integrated loudness, -30 to -9 LUFS (default -16),
                          by one gain, as far as its peaks allow (true peak at most -1 dBTP);
                          "off" keeps the synthesizer's own level.
  --album                 One gain for all the songs of a source folder, so a soundtrack keeps its
                          quiet and loud pieces; also writes the album ReplayGain tags.
  --no-tags               Write no ID3 tag (title, copyright, lyrics, ReplayGain) into the MP3s.
  --keep-silence          Keep silences of over a minute inside a song (normally shortened to one
                          minute, with a warning).
  --loops <n>             Game music: play a song's marked loop <n> more times, then fade out
                          (default 0: as written). Loops are marked by "loopStart"/"loopEnd"
                          markers, controllers 116/117 (EMIDI), 110/111 (Descent) or 111 (RPG Maker).
  --fade <s>              Seconds of fade-out after the loops (default 8; 0: end after the last pass).
  --game-loop             For a game engine that repeats the loop itself: the intro, the loop, and
                          the loop once more, ending where that pass ends; its start and length (in
                          samples) go into the tags as LOOPSTART and LOOPLENGTH (a WAV also gets a
                          smpl chunk). The second pass starts with what the loop's end leaves
                          ringing, so jumping back to LOOPSTART is seamless.
  --lrc                   Also write the timed lyrics as song.lrc beside the MP3.
  --no-embedded           Ignore a SoundFont embedded in an RMID file.
  --no-sidecar            Ignore song.sf2/song.sf3 beside a song, or a single .sf2/.sf3 in its folder,
                          which otherwise renders the song over the chosen SoundFont.
  -q, --quiet             Print nothing but errors.)"),
        QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            R"(Mixes and sound: a part is a channel number (1 to 16; 10 is the drums) or a part's name (its
track's, else its instrument's; "Drums" for drums); <parts> are several joined by commas. A name
that a song lacks is named in a warning.
  --mute <parts>          Silence these parts; may be given again.
  --minus <part>          The song without this part, to play or sing along (as --mute).
  --solo <parts>          Only these parts; may be given again.
  --part-level <parts>=<dB>
                          These parts this much louder (+) or quieter (-), -60 to +20; may be
                          given again. With --others-level -12: a practice mix of those parts.
  --others-level <dB>     Every part that --part-level does not name, -60 to +20 dB. Levels are
                          relative: every mix is brought to the same loudness afterwards.
  --karaoke               Leave out the melody: the part whose track is named Melody, Vocal,
                          Voice or Lead, else the one whose notes follow the lyrics (a warning
                          names that one, or says that none could be told: every part is kept).
  --effects <mode>        Reverb and chorus: "default" as FluidSynth plays them (the SoundFont's
                          own and what the song asks for), "off", or "file": only on the parts
                          whose song asks for them (controllers 91 and 93).
  --quality <q>           "standard" (default) or "draft": linear interpolation and no effects,
                          for quick bulk runs; about two thirds of the rendering time, audibly
                          a little rougher (its difference is about 40 dB below the music).)"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Long runs:
  --skip-existing         Do not convert a source whose finished MP3 is already there (its plain
                          name or a numbered one, tagged as finished from that source); an MP3 cut
                          short is converted again under the next free name.
  --report <file>         Add one JSON line per file to <file> as each one ends: source, destination,
                          status (converted, skipped, failed, cancelled), reason, warnings, seconds
                          of audio, wall and CPU seconds, loudness, peak, SoundFont ("-": standard
                          output, instead of the "source -> destination" lines).
  --shard <k>/<n>         Convert only shard k of n (1-based): a stable hash of each source's path
                          relative to the folder or list it came from picks its shard, so n runs
                          over the same inputs convert disjoint sets that together are all.
  --timeout <seconds>     A song whose conversion takes longer fails ("took longer than N s") and
                          the run goes on (default: no limit).)"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Stems:
  --stems                 Also one MP3 per part that sounds (a MIDI channel; with ports 16 x port +
                          channel) in a folder beside each MP3: "Song (stems)/NN Name.mp3", NN the
                          channel's number, Name its track's name, else its instrument's, "Drums"
                          on a drum channel. Each stem has the MP3's length, gain and ReplayGain.
  --stems-effects shared|folded
                          shared (default): reverb and chorus as one more stem, "Effects.mp3", so
                          that the stems sum to the MP3; folded: each part with its own reverb
                          and chorus in its stem (slower to render).
  --stems-normalised      Bring each stem to the loudness target on its own (for data sets; the
                          stems then no longer sum to the MP3, and render twice).)"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Reports:
  quenbrook-convert --summarize [--json] REPORT...
                          Read --report files instead of converting ("-": standard input; give them
                          oldest first) and print each song's final state (its last line), the
                          counts (done = converted + skipped), the songs a stop left unfinished and
                          whether a later attempt finished them, MP3s earlier attempts left, the
                          SoundFonts used and the CPU seconds a song took. Exit status 0 when every
                          song is done, 1 when some failed or were cancelled, 2 for a report that
                          cannot be read or has a line that is not a report line.
  --json                  Print the summary as one JSON object.)"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(  -h, --help              Show this help and exit.
  -v, --version           Show the version and exit.)"),
        QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            R"(Inputs: a folder converts every MIDI file under it, recursively. A file named directly is converted
when its name ends in .mid, .midi, .kar or .rmi (any case) or its content is MIDI. A file named twice,
by any spelling, is converted once.)"),
        QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            R"(Names: each file takes its source's name with its format's extension (.mp3); when that name is taken,
(2), (3)... go in front of the extension. Nothing existing is ever overwritten.)"),
        QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            R"(Output: one line "source -> destination" per converted file on standard output; progress, errors
and the closing summary on standard error. Control characters and bytes that are not UTF-8 in names
are printed as backslash escapes.)"),
        QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            R"(Ctrl-C (SIGINT), SIGTERM or SIGHUP stops the running conversions, which keep the music converted so
far as a shorter MP3, lists the unfinished files and exits; a second signal stops at once.)"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Exit status:
  0    every file was converted (or skipped by --skip-existing)
  1    some file failed
  2    a usage error, or no usable SoundFont
  130  interrupted by Ctrl-C (128 + the signal: 143 for SIGTERM, 129 for SIGHUP))"),
        QT_TRANSLATE_NOOP("quenbrook-convert", R"(Examples:
  quenbrook-convert song.mid
      writes song.mp3 beside song.mid
  quenbrook-convert -o ~/Music/converted --vbr 2 ~/midi
      converts every MIDI file under ~/midi into the same tree of folders under ~/Music/converted)"),
    };
    // Each section is passed through UserText, and the sections are joined with a blank line. The
    // first section gets no separator in front, and a single trailing newline ends the text, so
    // three sections give "A\n\nB\n\nC\n".
    std::string help;
    for (const char* section : sections)
        help += (help.empty() ? "" : "\n\n") + UserText(section);
    return help + "\n";
}

} // namespace quenbrook::cli
