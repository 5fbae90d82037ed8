#pragma once

#include "SongParts.h"

#include <string>
#include <vector>

namespace quenbrook {

// Where a song's stems go: a folder beside its mix, named after the mix ("Song.mp3" -> "Song (stems)"),
// so that a mix numbered to be free ("Song(2).mp3") has its own ("Song(2) (stems)"), and an output tree
// (-o) holds each song's stems beside its mix.
std::string StemsFolderFor(const std::string& mixPath);

// A part's file in that folder: its number (two digits, three when the song has channels past 99, so that
// the order of the names is the channel order) and its name, "03 Alto Sax.mp3". A "/" in the name becomes
// "_"; a name too long for the file system is cut at a whole UTF-8 character.
std::string StemFileName(const SongPart& part, int digits, const std::string& extension);
int StemNumberDigits(const std::vector<SongPart>& parts);

// The shared effects unit's stem: "Effects.mp3", after the numbered parts.
std::string EffectsStemFileName(const std::string& extension);

} // namespace quenbrook
