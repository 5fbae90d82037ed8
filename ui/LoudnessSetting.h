#pragma once

#include <QString>

#include <optional>

namespace quenbrook {

// What the desktop program brings every song to, from "Loudness/Target" under the settings key
// `registryKey` (the file beside the launch counter): a loudness in LUFS from -30 to -9, or "off" for the
// synthesizer's own level. Absent: -16. Any other value is not guessed at: it is reported in `problem`
// (naming the file) and the default is used.
struct LoudnessSetting
{
    std::optional<double> target;
    QString problem;
};

LoudnessSetting ReadLoudnessSetting(const QString& registryKey);

} // namespace quenbrook
