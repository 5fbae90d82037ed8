#include "MelodyPart.h"

#include "PartSelection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

namespace quenbrook {
namespace {

// Words of a track name that say it carries the tune, the clearest first: "Lead" also names guitars and
// synthesizers that only take a solo.
constexpr std::array<std::string_view, 9> SungWords{"melody", "melodie", "melodia", "vocal", "vocals",
                                                    "voice",  "vox",     "singer",  "sing"};
constexpr std::string_view LeadWord = "lead";

// 0: the name says nothing of a tune; 2: a sung or melody word; 1: "lead".
int TuneWordRank(const std::string& name)
{
    const std::string folded = FoldedPartName(name);
    int rank = 0;
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = start;
        while (end < folded.size() && std::isalnum(static_cast<unsigned char>(folded[end])))
            ++end;
        const std::string_view word(folded.data() + start, end - start);
        if (std::find(SungWords.begin(), SungWords.end(), word) != SungWords.end())
            rank = std::max(rank, 2);
        else if (word == LeadWord)
            rank = std::max(rank, 1);
        start = end + 1;
    }
    return rank;
}

// How well a part's note starts fall on the syllables: the share of syllables it strikes a note on
// (within `window`) times the share of its note starts, while words are sung, that fall on one. A
// melody scores near 1; a pad that strikes on the downbeats, or a hi-hat on every eighth, far less.
double SyllableFit(const std::vector<std::int64_t>& onsets, const std::vector<std::int64_t>& syllables,
                   std::int64_t window)
{
    if (onsets.empty() || syllables.empty())
        return 0;
    const auto near = [window](const std::vector<std::int64_t>& sorted, std::int64_t at) {
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), at - window);
        return it != sorted.end() && *it <= at + window;
    };
    std::size_t struck = 0;
    for (const std::int64_t syllable : syllables)
        struck += near(onsets, syllable) ? 1 : 0;
    std::size_t sung = 0, onSyllable = 0;
    for (const std::int64_t onset : onsets) {
        if (onset < syllables.front() - window || onset > syllables.back() + window)
            continue;
        ++sung;
        onSyllable += near(syllables, onset) ? 1 : 0;
    }
    if (sung == 0)
        return 0;
    return static_cast<double>(struck) / static_cast<double>(syllables.size()) *
           (static_cast<double>(onSyllable) / static_cast<double>(sung));
}

// Each channel's note starts, a chord's notes counted once.
std::map<int, std::vector<std::int64_t>> NoteOnsets(const MidiSong& song, std::int64_t window)
{
    std::map<int, std::vector<std::int64_t>> onsets;
    for (const MidiEvent& event : song.events) {
        if ((event.status & 0xF0) != 0x90 || event.data2 == 0)
            continue;
        auto& times = onsets[event.port * 16 + (event.status & 0x0F)];
        if (times.empty() || event.sample - times.back() > window)
            times.push_back(event.sample);
    }
    return onsets;
}

std::string PartLabel(const SongPart& part)
{
    return std::to_string(part.Number()) + " (" + part.name + ")";
}

} // namespace

MelodyFinding FindMelodyPart(const MidiSong& song, const std::vector<SongPart>& parts,
                             const std::vector<std::int64_t>& syllableSamples, int sampleRate)
{
    // A sung syllable and its note are meant to start together; files place them within a few ticks.
    const std::int64_t window = sampleRate / 20;
    std::vector<std::int64_t> syllables = syllableSamples;
    std::sort(syllables.begin(), syllables.end());
    const auto onsets = NoteOnsets(song, window);
    const auto fit = [&](const SongPart& part) {
        const auto found = onsets.find(part.channel);
        return found == onsets.end() ? 0.0 : SyllableFit(found->second, syllables, window);
    };

    const SongPart* named = nullptr;
    int namedRank = 0;
    for (const SongPart& part : parts) {
        const int rank = part.trackNamed && !part.drums ? TuneWordRank(part.name) : 0;
        if (rank > namedRank || (rank > 0 && rank == namedRank && fit(part) > fit(*named))) {
            named = &part;
            namedRank = rank;
        }
    }
    if (named != nullptr)
        return {named->channel, "the melody is part " + PartLabel(*named) + ", by its track's name", true};

    if (syllables.empty())
        return {std::nullopt, "the song has no lyrics and no track named Melody, Vocal, Voice or Lead"};
    const SongPart* best = nullptr;
    double bestFit = 0, secondFit = 0;
    for (const SongPart& part : parts) {
        if (part.drums)
            continue;
        const double score = fit(part);
        if (score > bestFit) {
            secondFit = bestFit;
            bestFit = score;
            best = &part;
        } else {
            secondFit = std::max(secondFit, score);
        }
    }
    // Clearly: most syllables struck by it, and no other part nearly as close to them.
    constexpr double LeastFit = 0.4;
    constexpr double RunnerUpShare = 0.8;
    if (best == nullptr || bestFit < LeastFit || secondFit > RunnerUpShare * bestFit)
        return {std::nullopt, "no part follows the lyrics clearly enough to be taken for the melody"};
    return {best->channel, "the melody is part " + PartLabel(*best) + ", whose notes follow the lyrics"};
}

} // namespace quenbrook
