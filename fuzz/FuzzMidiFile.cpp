// libFuzzer entry: any byte string is either a song or a MidiFileError, never a crash, hang or overrun.

#include "MidiFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const quenbrook::MidiSong song = quenbrook::ParseMidi({data, size});
        // A file full of skipped bytes must not flood the output.
        if (song.warnings.size() > 21)
            __builtin_trap();
        // Events must come in playing order and within the song.
        std::int64_t last = 0;
        for (const quenbrook::MidiEvent& event : song.events) {
            if (event.sample < last || event.sample > song.endSample)
                __builtin_trap();
            if (event.status == 0xF0 &&
                std::size_t(event.sysexOffset) + event.sysexLength > song.sysexData.size())
                __builtin_trap();
            last = event.sample;
        }
    } catch (const quenbrook::MidiFileError&) {
    }
    return 0;
}
