/*
 * Collects the notes no voice was started for, counted per instrument and key, and turns them into
 * one sentence for a song.
 */
#include "SilentNotes.h"

namespace quenbrook {

int SilentNotes::Count() const
{
    int count = 0;
    // Sums how often each instrument and key was added, so one key played twice counts twice.
    for (const auto& [note, times] : notes_)
        count += times;
    return count;
}

std::string SilentNotes::Describe() const
{
    const int count = Count();
    if (count == 0)
        return {};
    std::string text =
        std::to_string(count) + (count == 1 ? " note has" : " notes have") + " no sound in this SoundFont: ";
    // Per instrument, its keys in runs: "Contrabass keys 58-60, 64; Alto Sax key 85".
    for (auto note = notes_.begin(); note != notes_.end();) {
        const std::string& instrument = note->first.first;
        std::string runs;
        int keys = 0;
        // The map orders by instrument, then key, so each instrument's keys arrive together and
        // ascending, which the run detection relies on.
        while (note != notes_.end() && note->first.first == instrument) {
            const int first = note->first.second;
            int last = first;
            ++note;
            while (note != notes_.end() && note->first.first == instrument &&
                   note->first.second == last + 1) {
                last = note->first.second;
                ++note;
            }
            runs += (runs.empty() ? "" : ", ") + std::to_string(first) +
                    (last > first ? "-" + std::to_string(last) : "");
            // Counts distinct keys, not notes: "keys 58-60" is 3 however often they sounded.
            keys += last - first + 1;
        }
        // Only before the first instrument does text end in ": ", so "; " separates instruments
        // from the second on.
        text += (text.back() == ' ' ? "" : "; ") + instrument + (keys == 1 ? " key " : " keys ") + runs;
    }
    return text;
}

} // namespace quenbrook
