// Names as the command line prints them: nothing in a name may move the cursor or break a line, and valid
// UTF-8 is shown as it is.

#include "EscapedName.h"

#include <gtest/gtest.h>

using quenbrook::cli::EscapedName;
using quenbrook::cli::FitToWidth;

namespace {

TEST(EscapedNameTest, EscapesWhatATerminalWouldActOn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain name.mid", "plain name.mid"},
        {"caf\xc3\xa9 \xe2\x99\xab.mid", "caf\xc3\xa9 \xe2\x99\xab.mid"}, // UTF-8 stays
        {"caf\xe9.mid", "caf\\351.mid"},                                  // Latin-1 byte
        {"a\nb\tc\rd\x1b[2J.mid", "a\\nb\\tc\\rd\\033[2J.mid"},           // controls, an escape sequence
        {"back\\slash", "back\\\\slash"},
        {"del\x7f", "del\\177"},
        {"c1\xc2\x9b", "c1\\302\\233"},             // U+009B, the 8-bit CSI
        {"overlong\xc0\xaf", "overlong\\300\\257"}, // "/" spelt in two bytes
        {"surrogate\xed\xa0\x80", "surrogate\\355\\240\\200"},
        {"cut\xe2\x99", "cut\\342\\231"}, // a sequence cut short by the end
    };
    for (const auto& [name, printed] : cases)
        EXPECT_EQ(EscapedName(name), printed) << name;
}

TEST(EscapedNameTest, LinesAreCutBetweenCharacters)
{
    EXPECT_EQ(FitToWidth("short", 10), "short");
    EXPECT_EQ(FitToWidth("0123456789abc", 10), "0123456...");
    EXPECT_EQ(FitToWidth("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 5), "\xc3\xa9\xc3\xa9...");
    EXPECT_EQ(FitToWidth("anything", 2), "..");
    EXPECT_EQ(FitToWidth("unknown width", 0), "unknown width");
}

} // namespace
