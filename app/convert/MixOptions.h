#pragma once

#include "PartMix.h"
#include "RenderChoices.h"

#include <string>

namespace quenbrook::cli {

// The values of the options that mix a song's parts and choose its sound. Each throws UsageError with a
// message for a person.

// Adds the parts `text` names ("10", "Bass", "1,Violin") to `selection`: the option may be given again.
void AddParts(PartSelection& selection, const std::string& option, const std::string& text);
// "PARTS=dB" ("Violin=+3", "1,2=-6"), the level from -60 to +20 dB.
PartMix::Level PartLevel(const std::string& text);
// A level in dB from -60 to +20 for the parts no --part-level names.
double OthersLevel(const std::string& text);
// "default", "off" or "file".
EffectsMode Effects(const std::string& text);
// "standard" or "draft".
RenderQuality Quality(const std::string& text);

} // namespace quenbrook::cli
