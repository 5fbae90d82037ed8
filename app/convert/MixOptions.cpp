/*
 * Turns the text of the options that mix parts and choose the sound into values, and throws
 * UsageError when the text does not fit. LevelDb gives --part-level and --others-level the same
 * syntax and range. Selection turns PartSelection's invalid_argument into a UsageError that begins
 * with the option's name.
 */
#include "MixOptions.h"

#include "CommandLine.h"
#include "UserText.h"

#include <QtGlobal>

#include <charconv>
#include <stdexcept>

namespace quenbrook::cli {
namespace {

// A level in dB with an optional sign, a decimal point whatever the locale.
std::optional<double> LevelDb(std::string text)
{
    // from_chars does not accept a leading '+', so it is dropped first: "+3" is parsed as "3".
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "3dB" stops at 'd' and fails. The range test is
    // written negated so that a NaN, which fails both comparisons, is rejected as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !(value >= PartMix::LowestLevelDb && value <= PartMix::HighestLevelDb))
        return std::nullopt;
    return value;
}

PartSelection Selection(const std::string& option, const std::string& text)
{
    try {
        return PartSelection(text);
    } catch (const std::invalid_argument& error) {
        throw UsageError(option + ": " + error.what());
    }
}

} // namespace

void AddParts(PartSelection& selection, const std::string& option, const std::string& text)
{
    const PartSelection added = Selection(option, text);
    // The new text is first parsed alone, so a bad value is reported on its own. After that it is
    // appended with a comma to the earlier text, and the joined list is parsed again.
    selection = selection.Empty() ? added : PartSelection(selection.Text() + "," + text);
}

PartMix::Level PartLevel(const std::string& text)
{
    // The last "=" divides: a part's name may hold one.
    const auto equals = text.rfind('=');
    // Without an '=' there is no level, so "Violin" alone fails the same way a bad number does.
    // "A=B=+3" names the part "A=B" at +3 dB.
    const auto db = equals == std::string::npos ? std::nullopt : LevelDb(text.substr(equals + 1));
    if (!db)
        throw UsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                       "--part-level needs parts and a level from -60 to +20 dB, as "
                                       "\"Violin=+3\" or \"1,2=-6\", not \"%1\""),
                     {text}));
    return PartMix::Level{Selection("--part-level", text.substr(0, equals)), *db};
}

double OthersLevel(const std::string& text)
{
    const auto db = LevelDb(text);
    if (!db)
        throw UsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                       "--others-level needs a level from -60 to +20 dB, not \"%1\""),
                     {text}));
    return *db;
}

EffectsMode Effects(const std::string& text)
{
    if (text == "default")
        return EffectsMode::Default;
    if (text == "off")
        return EffectsMode::Off;
    if (text == "file")
        return EffectsMode::File;
    throw UsageError(
        UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                   "--effects takes \"default\", \"off\" or \"file\", not \"%1\""),
                 {text}));
}

RenderQuality Quality(const std::string& text)
{
    if (text == "standard")
        return RenderQuality::Standard;
    if (text == "draft")
        return RenderQuality::Draft;
    throw UsageError(UserText(
        QT_TRANSLATE_NOOP("quenbrook-convert", "--quality takes \"standard\" or \"draft\", not \"%1\""),
        {text}));
}

} // namespace quenbrook::cli
