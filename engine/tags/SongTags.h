#pragma once

#include "MidiFile.h"
#include "OutputFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook {

// One syllable (or word) of synchronised lyrics: when it is sung, and its text in UTF-8. A text that starts
// a line begins with "\n" (a paragraph: "\n\n").
struct TimedLyric
{
    std::int64_t milliseconds = 0;
    std::string text;
};

// What an MP3 says about its song, in UTF-8; empty fields are left out of the tag.
struct SongTags
{
    std::string title;
    std::string subtitle; // the part of the song a stem holds (TIT3); empty for the whole song
    std::string copyright;
    std::string comment;
    std::string lyrics;
    // The source's file name, as its bytes: the mark that says this MP3 was finished from that source
    // (see CompletionMark.h). Empty: no mark.
    std::string finishedSource;
    // Which file, with which content, the MP3 was made from (see SourceIdentity.h). Empty: no such mark.
    std::string sourceIdentity;
    std::vector<TimedLyric> syncedLyrics; // the same events as `lyrics`, with their times
    std::string artist;                   // from an RMID's INFO list only
    std::string album;
    std::string genre;
    std::optional<LoopRegion> loop; // LOOPSTART and LOOPLENGTH, for a game engine
};

// The tags of a song from its text meta events and its file name:
// - title: the first track's sequence/track name unless it is a placeholder (see IsPlaceholderTrackName),
//   else the file's name without its extension;
// - copyright: the first copyright notice;
// - comment: the first track's text events, one a line (karaoke headers starting with "@" left out);
// - lyrics: the lyric meta events, or when there are none and the song is karaoke (".kar", or a "@K",
//   "@T" or "@L" header), the text events of the track holding most of them. "\" starts a paragraph, "/" a
//   line. `syncedLyrics` holds the same syllables with their times (MidiText::sample at `sampleRate`).
SongTags CollectSongTags(const std::vector<MidiText>& texts, const std::string& sourcePath,
                         int sampleRate = DefaultSampleRate);

// An RMID file's INFO fields over what the MIDI texts gave: INAM title, IART artist, IPRD album, ICOP
// copyright, IGNR genre, ICMT comment; decoded in the declared encoding (IENC/MENC), else as MIDI text.
void AddRmidInfo(SongTags& tags, const RmidInfo& info);

} // namespace quenbrook
