#pragma once

#include "MidiFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quenbrook {

// What a song without loop points says when loops are asked for. Loops are asked for a whole batch, so
// the programs tell it once per batch (BatchWarnings.h) rather than for every song.
inline constexpr const char* NoLoopMarksWarning = "the song marks no loop; it plays once, as written";

// Where a game song goes back to: from `end` to `start` (frames on the song's clock).
struct LoopPoints
{
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::string convention; // for a person: which marking the points come from
};

// The loop a song marks, by the first convention it follows of: a "loopStart"/"loopEnd" marker pair (FF 06),
// controllers 116/117 (EMIDI, XMI), controllers 110/111 (Descent), controller 111 alone (RPG Maker: the loop
// runs to the song's end). A start without an end loops to the end of the song.
std::optional<LoopPoints> FindLoopPoints(const MidiSong& song);

// Makes the song play its intro, its loop `repeats` + 1 times, and then `fadeFrames` of the next passes
// fading to silence, where it ends (MidiSong::fadeOut). Without a fade it ends after the last pass as any
// song ends. What follows the loop in the file is never reached and is dropped. A song without loop points
// is left as it is, with a warning; so is one whose loop is too short or would play too long. True when the
// loop was laid out.
bool PlayLoops(MidiSong& song, int repeats, std::int64_t fadeFrames);

// For a game engine that repeats the loop itself: the intro, the loop as written, and the loop once more,
// ending exactly where that pass ends (no tail, no fade); MidiSong::markedLoop is that second pass. It is
// the one a game engine can jump back to the start of without a seam: it begins with the sound the loop's
// own end leaves ringing, as every repetition does, where the first pass begins with the intro's. Warns
// and leaves the song as it is when it marks no usable loop. True when laid out.
bool LayOutGameLoop(MidiSong& song);

} // namespace quenbrook
