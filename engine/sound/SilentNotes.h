#pragma once

#include <map>
#include <string>
#include <utility>

namespace quenbrook {

// Notes the SoundFont has no sound for: FluidSynth takes such a Note On and starts no voice, so a song can
// lose notes without a word. Counted by instrument and key, and told once a song.
class SilentNotes
{
  public:
    void Add(const std::string& instrument, int key) { ++notes_[{instrument, key}]; }
    int Count() const;
    // "12 notes have no sound in this SoundFont: Baritone Sax keys 73-80, Contrabass key 58"; empty when
    // none.
    std::string Describe() const;
    void Clear() { notes_.clear(); }

  private:
    std::map<std::pair<std::string, int>, int> notes_;
};

} // namespace quenbrook
