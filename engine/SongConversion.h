#pragma once

#include "DecodingStream.h"
#include "Mp3TagWriter.h"
#include "OutputFile.h"
#include "OutputFormat.h"
#include "SongFinisher.h"
#include "SongResult.h"
#include "SongTags.h"
#include "StemsConversion.h"

#include <memory>
#include <optional>
#include <string>

namespace quenbrook {

// How a finished song's texts leave the engine.
struct TagChoices
{
    bool writeTags = true;  // the ID3 tag
    bool writeLrc = false;  // the timed lyrics as a .lrc beside the MP3
    bool deferTags = false; // kept in the song's result instead of written, for values known later (MP3s)
    OutputFormat format = OutputFormat::Mp3; // the tag's form follows the file's
};

// One song on its way from the synthesizer to a finished file, and everything that belongs to it alone: its
// stream, the hidden file it is made in, the finishing of its level and what goes into its tag. Destroying
// it removes a file that was never published.
struct SongConversion
{
    // What goes into the tag of the song's MP3, and where that MP3 is.
    struct PendingTag
    {
        SongTags tags;
        std::string destination;
        std::optional<FileIdentity> file; // the file the encoder wrote, when it was handed over open
        std::string source;
        std::string contentHash; // of the bytes the song was read from
    };
    struct Output
    {
        OutputFile file;
        std::optional<ClaimIdentity> claim; // the empty file claimed for it, when the caller made one
    };

    // Members are destroyed bottom-up: the finisher (which refers to the stream and its encoder) first, the
    // unpublished file before the stream whose encoder wrote it.
    std::unique_ptr<DecodingStream> stream;
    std::optional<LoopRegion> loop; // laid out for a game engine
    std::optional<PendingTag> tag;
    std::optional<Output> output;
    std::unique_ptr<SongFinisher> finisher; // once an encoder is attached
    // With stems: the song as read, and its stems, made once the mix is tagged and before it is published.
    std::optional<MidiSong> stemSource;
    std::unique_ptr<StemsConversion> stems;
    std::vector<std::string> encoderOptions; // what the mix was encoded with, for its stems

    // Once the level is final: the tag (or, deferred, kept in `result`) and the lyrics file, then the file
    // published under its name. A tag or lyrics file that cannot be written costs the MP3 nothing (a warning
    // in `result` says why); a file that cannot be published fails the song.
    void TagAndPublish(const TagChoices& choices, SongResult& result) noexcept;
    // The same in two, for work that goes between.
    void Tag(const TagChoices& choices, SongResult& result) noexcept;
    void Publish() noexcept;
};

} // namespace quenbrook
