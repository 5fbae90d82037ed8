#pragma once

#include "UserSettings.h"

#include <QString>

#include <functional>
#include <string>

namespace quenbrook {

class AudioEngine;

// The SoundFont the conversions use: the user's choice, else the one the program finds beside itself or
// in the system. `Error` says why there is none; then `Path` is empty.
struct TSoundFontInUse
{
    QString Path;
    QString Error;
};
TSoundFontInUse SoundFontInUse(const QString& chosen, const QString& appPath);

// "name, size" of a SoundFont file for the Settings dialog; a link names the file it leads to as well:
// "default-GM.sf2 → FluidR3_GM.sf2, 141.5 MiB".
QString DescribeSoundFont(const QString& path);

// Whether `path` names a SoundFont by its suffix (.sf2, .sf3 in any letter case).
bool IsSoundFontName(const QString& path);

// Checks that the file is a SoundFont FluidSynth can load; throws TError with the reason when not.
// Tests replace it where a real check would be slow.
using SoundFontCheckFunction = std::function<void(const QString& path)>;
SoundFontCheckFunction& SoundFontCheckHook();
void CheckSoundFont(const QString& path);

// Starts `engine` for a program in `appPath` with the user's SoundFont, quality-independent options and
// loudness; the SoundFont itself is loaded later (AudioEngine::LoadSoundFont or the first song).
void StartEngine(AudioEngine& engine, const TUserSettings& settings, const std::string& appPath);

} // namespace quenbrook
