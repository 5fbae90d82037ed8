#pragma once

#include "SongParts.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quenbrook {

// Parts as a person names them on a command line: "10", "Drums", "Alto Sax" or a list of them joined by
// commas ("1,Violin,10"). A number is a channel as SongPart::Number counts it; a name is compared with the
// parts' names without regard to case or surrounding blanks, and picks every part of that name.
class PartSelection
{
  public:
    PartSelection() = default;
    // Throws std::invalid_argument with a message for a person when `text` names nothing (blank items, a
    // number outside 1..256).
    explicit PartSelection(std::string_view text);

    bool Empty() const { return numbers_.empty() && names_.empty(); }
    // The channels of `parts` this selection picks.
    std::set<int> Channels(const std::vector<SongPart>& parts) const;
    // The names and numbers that pick no part of `parts`, as the user wrote them: worth a warning, since a
    // misspelt part would otherwise leave the song unchanged without a word.
    std::vector<std::string> Unmatched(const std::vector<SongPart>& parts) const;
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    std::vector<int> numbers_;
    std::vector<std::string> names_; // as written, trimmed
};

// The same name for a part, whatever the case: ASCII and Latin-1 letters folded, blanks around trimmed.
std::string FoldedPartName(std::string_view name);

} // namespace quenbrook
