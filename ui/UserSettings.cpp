/*
 * Keeps the user's choices in QSettings and turns them into what the engine and the MP3 encoder
 * take. In ReadUserSettings most fields keep TUserSettings' default unless their stored value
 * parses and lies in the allowed range or list, so a damaged or foreign store falls back field by
 * field. WriteUserSettings stores the fields under the same keys and in the same words the reader
 * expects, then syncs and throws TError when the store reports an error. EncoderOptionsFor and
 * OutputSettingsFor are plain conversions of a settings value.
 */
#include "UserSettings.h"

#include "AudioEngine.h"
#include "Error.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace quenbrook {
namespace {

// Keys are Group/Name pairs, which QSettings keeps as groups; reader and writer must use the same
// constants or a saved value is never read back.
const QString SoundFontKey = QStringLiteral("SoundFont/Path");
const QString FormatKey = QStringLiteral("Output/Format");
const QString VorbisQualityKey = QStringLiteral("Ogg/Quality");
const QString OpusBitrateKey = QStringLiteral("Opus/Bitrate");
const QString FlacCompressionKey = QStringLiteral("Flac/Level");
const QString FlacSamplesKey = QStringLiteral("Flac/Samples");
const QString WavSamplesKey = QStringLiteral("Wav/Samples");
const QString ModeKey = QStringLiteral("Mp3/Mode");
const QString VbrKey = QStringLiteral("Mp3/Vbr");
const QString BitrateKey = QStringLiteral("Mp3/Bitrate");
const QString LoudnessEnabledKey = QStringLiteral("Loudness/Enabled");
const QString LoudnessTargetKey = QStringLiteral("Loudness/Target");
const QString LoopsKey = QStringLiteral("Loops/Count");
const QString FadeKey = QStringLiteral("Loops/FadeSeconds");
const QString EffectsKey = QStringLiteral("Sound/Effects");
const QString DraftKey = QStringLiteral("Sound/Draft");
const QString StemsKey = QStringLiteral("Parts/Stems");

// The converter's words for them (--effects default|off|file).
constexpr std::pair<EffectsMode, const char*> EffectsNames[] = {
    {EffectsMode::Default, "default"}, {EffectsMode::Off, "off"}, {EffectsMode::File, "file"}};

constexpr double LowestTarget = AudioEngineSettings::LowestLoudnessTarget;
constexpr double HighestTarget = AudioEngineSettings::HighestLoudnessTarget;

std::unique_ptr<QSettings> OpenSettings(const QString& registryKey)
{
    // Only the backslash-separated parts matter: "A\B\C" gives organisation B and application C, a
    // single part "C" gives no organisation, and an empty key gives neither.
    const QStringList parts = registryKey.split(u'\\', Qt::SkipEmptyParts);
    const QString organisation = parts.size() >= 2 ? parts[1] : QString();
    const QString application = parts.isEmpty() ? QString() : parts.last();
    return std::make_unique<QSettings>(organisation, application);
}

int ReadInt(const QSettings& settings, const QString& key, int lowest, int highest, int fallback)
{
    // A missing or non-numeric value fails toInt, and one outside [lowest, highest] is treated
    // alike: with 0..9, a stored 12 yields the fallback.
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

// The converter's words for them: "16", "24", "float".
QString SampleStorageName(SampleStorage samples)
{
    // Int16, and any value outside the three enumerators, ends at the shared "16".
    switch (samples) {
    case SampleStorage::Int24:
        return QStringLiteral("24");
    case SampleStorage::Float32:
        return QStringLiteral("float");
    case SampleStorage::Int16:
        break;
    }
    return QStringLiteral("16");
}

SampleStorage ReadSamples(const QSettings& settings, const QString& key, bool floatAllowed,
                          SampleStorage fallback)
{
    const QString name = settings.value(key).toString();
    // Matches the stored word against each storage's name; FLAC passes floatAllowed false, so a
    // stored "float" there keeps the fallback.
    for (const SampleStorage samples : {SampleStorage::Int16, SampleStorage::Int24, SampleStorage::Float32}) {
        if (name == SampleStorageName(samples) && (floatAllowed || samples != SampleStorage::Float32))
            return samples;
    }
    return fallback;
}

} // namespace

const std::vector<int>& ConstantBitrates()
{
    // Only these MP3 constant bitrates are offered and read back; the reader rejects any other
    // stored number.
    static const std::vector<int> rates = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    return rates;
}

TUserSettings ReadUserSettings(const QString& registryKey)
{
    const auto stored = OpenSettings(registryKey);
    TUserSettings settings;
    settings.SoundFont = stored->value(SoundFontKey).toString();
    if (const auto format = ParseOutputFormat(stored->value(FormatKey).toString().toStdString()))
        settings.Format = *format;
    // Any mode but the exact word cbr, including a missing key, means variable bitrate.
    settings.ConstantBitrate = stored->value(ModeKey).toString() == QStringLiteral("cbr");
    settings.VbrQuality = ReadInt(*stored, VbrKey, 0, 9, settings.VbrQuality);
    // The range check only bars absurd numbers; membership in ConstantBitrates decides, so a
    // stored 100 keeps the default rate.
    const int rate = ReadInt(*stored, BitrateKey, 0, 1000, settings.BitrateKbps);
    if (std::ranges::find(ConstantBitrates(), rate) != ConstantBitrates().end())
        settings.BitrateKbps = rate;
    bool ok = false;
    const double vorbisQuality = stored->value(VorbisQualityKey).toDouble(&ok);
    if (ok && vorbisQuality >= LowestVorbisQuality && vorbisQuality <= HighestVorbisQuality)
        settings.VorbisQuality = vorbisQuality;
    settings.OpusBitrateKbps =
        ReadInt(*stored, OpusBitrateKey, LowestOpusBitrate, HighestOpusBitrate, settings.OpusBitrateKbps);
    settings.FlacCompression =
        ReadInt(*stored, FlacCompressionKey, 0, HighestFlacCompression, settings.FlacCompression);
    settings.FlacSamples = ReadSamples(*stored, FlacSamplesKey, false, settings.FlacSamples);
    settings.WavSamples = ReadSamples(*stored, WavSamplesKey, true, settings.WavSamples);
    // contains() lets an absent key keep the default rather than read as false.
    if (stored->contains(LoudnessEnabledKey))
        settings.EvenLoudness = stored->value(LoudnessEnabledKey).toBool();
    const double target = stored->value(LoudnessTargetKey).toDouble(&ok);
    if (ok && target >= LowestTarget && target <= HighestTarget)
        settings.LoudnessTargetLufs = target;
    settings.Loops = ReadInt(*stored, LoopsKey, 0, AudioEngineSettings::MostLoops, settings.Loops);
    const double fade = stored->value(FadeKey).toDouble(&ok);
    if (ok && fade >= 0 && fade <= AudioEngineSettings::LongestFade)
        settings.FadeSeconds = fade;
    const QString effects = stored->value(EffectsKey).toString();
    // The names are distinct, so at most one matches; an unknown word leaves Effects unchanged.
    for (const auto& [mode, name] : EffectsNames)
        if (effects == QLatin1String(name))
            settings.Effects = mode;
    // These two read false when absent, whatever default TUserSettings gives them.
    settings.DraftQuality = stored->value(DraftKey, false).toBool();
    settings.Stems = stored->value(StemsKey, false).toBool();
    return settings;
}

void WriteUserSettings(const QString& registryKey, const TUserSettings& settings)
{
    const auto stored = OpenSettings(registryKey);
    // Removing the key rather than writing an empty string makes the next read see no chosen
    // SoundFont, so the lookup runs.
    if (settings.SoundFont.isEmpty())
        stored->remove(SoundFontKey);
    else
        stored->setValue(SoundFontKey, settings.SoundFont);
    stored->setValue(FormatKey, QString::fromUtf8(FormatOptionName(settings.Format)));
    stored->setValue(VorbisQualityKey, settings.VorbisQuality);
    stored->setValue(OpusBitrateKey, settings.OpusBitrateKbps);
    stored->setValue(FlacCompressionKey, settings.FlacCompression);
    stored->setValue(FlacSamplesKey, SampleStorageName(settings.FlacSamples));
    stored->setValue(WavSamplesKey, SampleStorageName(settings.WavSamples));
    stored->setValue(ModeKey, settings.ConstantBitrate ? QStringLiteral("cbr") : QStringLiteral("vbr"));
    stored->setValue(VbrKey, settings.VbrQuality);
    stored->setValue(BitrateKey, settings.BitrateKbps);
    stored->setValue(LoudnessEnabledKey, settings.EvenLoudness);
    stored->setValue(LoudnessTargetKey, settings.LoudnessTargetLufs);
    stored->setValue(LoopsKey, settings.Loops);
    stored->setValue(FadeKey, settings.FadeSeconds);
    // A mode missing from EffectsNames writes nothing, leaving any earlier stored word in place.
    for (const auto& [mode, name] : EffectsNames)
        if (mode == settings.Effects)
            stored->setValue(EffectsKey, QString::fromLatin1(name));
    stored->setValue(DraftKey, settings.DraftQuality);
    stored->setValue(StemsKey, settings.Stems);
    // sync() flushes the writes so that status() reflects a failure to store them.
    stored->sync();
    if (stored->status() != QSettings::NoError)
        throw TError(QCoreApplication::translate("UserSettings", "The settings cannot be saved in %1")
                         .arg(stored->fileName()));
}

std::vector<std::string> EncoderOptionsFor(const TUserSettings& settings)
{
    // Constant bitrate gives two arguments, "-b" and "192"; variable gives one, "-V2".
    if (settings.ConstantBitrate)
        return {"-b", std::to_string(settings.BitrateKbps)};
    return {"-V" + std::to_string(settings.VbrQuality)};
}

OutputSettings OutputSettingsFor(const TUserSettings& settings)
{
    // Only the per-format fields are copied; StartEngine sets loudness, loops, fade, effects and
    // quality itself.
    OutputSettings output;
    output.format = settings.Format;
    output.vorbisQuality = settings.VorbisQuality;
    output.opusBitrateKbps = settings.OpusBitrateKbps;
    output.flacCompression = settings.FlacCompression;
    output.flacSamples = settings.FlacSamples;
    output.wavSamples = settings.WavSamples;
    return output;
}

} // namespace quenbrook
