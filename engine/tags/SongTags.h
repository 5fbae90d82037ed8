#pragma once

#include "MidiFile.h"

#include <string>
#include <vector>

namespace quenbrook {

// What an MP3 says about its song, in UTF-8; empty fields are left out of the tag.
struct SongTags
{
    std::string title;
    std::string copyright;
    std::string comment;
    std::string lyrics;
    // The source's file name, as its bytes: the mark that says this MP3 was finished from that source
    // (see CompletionMark.h). Empty: no mark.
    std::string finishedSource;
};

// The tags of a song from its text meta events and its file name:
// - title: the first track's sequence/track name unless it is a placeholder (see IsPlaceholderTrackName),
//   else the file's name without its extension;
// - copyright: the first copyright notice;
// - comment: the first track's text events, one a line (karaoke headers starting with "@" left out);
// - lyrics: the lyric meta events, or when there are none and the song is karaoke (".kar", or a "@K",
//   "@T" or "@L" header), the text events of the track holding most of them. "\" starts a paragraph, "/" a
//   line.
SongTags CollectSongTags(const std::vector<MidiText>& texts, const std::string& sourcePath);

} // namespace quenbrook
