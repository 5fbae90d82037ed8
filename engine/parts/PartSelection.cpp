/*
 * Parses a command-line list of part numbers and names into a PartSelection and matches it against
 * a song's parts. The constructor splits the text at commas. Items of up to four digits are kept
 * as numbers and every other item as a name. Channels and Unmatched then compare numbers with
 * SongPart::Number and names through FoldedPartName, so case and surrounding blanks never matter.
 */
#include "PartSelection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace quenbrook {
namespace {

constexpr int HighestPartNumber = 256; // 16 ports of 16 channels

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int> WholeNumber(std::string_view text)
{
    // At most four digits, so the value cannot overflow. "12345" is taken as a name, while "0010"
    // reads as 10.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string FoldedPartName(std::string_view name)
{
    std::string out(Trimmed(name));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        // ASCII capitals move up 32 to their small letters.
        if (byte >= 'A' && byte <= 'Z') {
            out[i] = static_cast<char>(byte + 32);
        } else if (byte == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
    return out;
}

PartSelection::PartSelection(std::string_view text) : text_(text)
{
    std::size_t start = 0;
    // The loop runs while start <= size, so a trailing comma or empty text yields an empty last
    // item and throws; "1,,Violin" throws at its second item.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = Trimmed(text.substr(start, comma - start));
        if (item.empty())
            throw std::invalid_argument("\"" + std::string(text) + "\" has an empty part name");
        if (const auto number = WholeNumber(item)) {
            if (*number < 1 || *number > HighestPartNumber)
                throw std::invalid_argument("there is no part " + std::string(item) +
                                            ": parts are numbered 1 to " + std::to_string(HighestPartNumber));
            numbers_.push_back(*number);
        } else {
            names_.emplace_back(item);
        }
        start = comma + 1;
    }
}

std::set<int> PartSelection::Channels(const std::vector<SongPart>& parts) const
{
    std::set<int> channels;
    for (const SongPart& part : parts) {
        // A part picked by both a number and a name goes into the set only once.
        for (const int number : numbers_)
            if (part.Number() == number)
                channels.insert(part.channel);
        for (const std::string& name : names_)
            if (FoldedPartName(part.name) == FoldedPartName(name))
                channels.insert(part.channel);
    }
    return channels;
}

std::vector<std::string> PartSelection::Unmatched(const std::vector<SongPart>& parts) const
{
    std::vector<std::string> unmatched;
    // Numbers come first, then names, each in the order written.
    for (const int number : numbers_) {
        bool found = false;
        for (const SongPart& part : parts)
            found = found || part.Number() == number;
        if (!found)
            unmatched.push_back(std::to_string(number));
    }
    for (const std::string& name : names_) {
        bool found = false;
        for (const SongPart& part : parts)
            found = found || FoldedPartName(part.name) == FoldedPartName(name);
        if (!found)
            unmatched.push_back(name);
    }
    return unmatched;
}

} // namespace quenbrook
