// What a song's text meta events and file name become in its MP3's tag.

#include "MidiTextEncoding.h"
#include "PlaceholderNames.h"
#include "SongTags.h"

#include <gtest/gtest.h>

using namespace quenbrook;

namespace {

TEST(PlaceholderNamesTest, NamesThatDoNotNameTheSong)
{
    const struct
    {
        const char* name;
        bool placeholder;
    } cases[] = {
        {"", true},
        {"  \t ", true},
        {"Track 1", true},
        {"TRACK 12", true},
        {"Staff-2", true},
        {"MIDI Ch. 1", true},
        {"Untitled", true},
        {"Sequence", true},
        {"Spår 1", true},
        {"SPÅR 3", true},
        {"Trumpet", true},
        {"Piano1 (MIDI)", true},
        {"acoustic grand piano", true},
        {"Slap Bass", true},
        {"Lead 1 (square)", true},
        {"Drums", true},
        {"Inst 3", true},
        {"Master Track", true},
        {"Maple Leaf Rag", false},
        {"1999", false},
        {"Take 5", false},
        {"Trumpet Voluntary", false},
        {"Piano Man", false},
        {"Track of the Moon", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlaceholderTrackName(c.name), c.placeholder) << '"' << c.name << '"';
}

TEST(MidiTextEncodingTest, ValidUtf8StaysElseWindows1252)
{
    const struct
    {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"Plain ASCII", "Plain ASCII"},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5", "Café € 🎵"},
        {"Caf\xE9", "Café"},
        {"\x80 5, \x93quoted\x94, \x99", "€ 5, “quoted”, ™"},
        {"\x81", "\xEF\xBF\xBD"},       // undefined in Windows-1252
        {"\xC0\xAF", "À¯"},             // an overlong "/" is not UTF-8
        {"\xED\xA0\x80", "í\xC2\xA0€"}, // nor is a UTF-16 surrogate
        {"\xE2\x82", "â‚"},             // nor a sequence cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(MidiTextToUtf8(c.bytes), c.utf8) << c.bytes;
}

MidiText Text(int track, std::uint8_t type, std::string bytes)
{
    return MidiText{track, type, std::move(bytes)};
}

// Double-byte texts are judged song by song; what fits no encoding with confidence stays Windows-1252, and a
// title that looks misread gives way to the file name.
TEST(SongTagsTest, EastAsianEncodingsAndTheirLookalikes)
{
    const struct
    {
        const char* name;
        std::vector<MidiText> texts;
        std::string title;
        std::string lyrics;
    } cases[] = {
        {"ShiftJisTitle", // from a Japanese GS song: kana and kanji, a full-width space
         {Text(1, 0x03, "\x83\x78\x81\x5B\x83\x67\x81\x5B\x83\x78\x83\x93\x81\x40\x8C\xF0\x8B\xBF\x8B\xC8")},
         "ベートーベン　交響曲",
         ""},
        {"Gb2312Lyrics", // one syllable a lyric event; "\xC9\xBD" is valid UTF-8 as well
         {Text(1, 0x03, "\xC3\xF7\xCC\xEC"), Text(2, 0x05, "\xC9\xBD"), Text(2, 0x05, "\xCB\xAE")},
         "明天",
         "山水"},
        {"EucKrLyrics",
         {Text(1, 0x03, "\xBE\xC6\xB8\xAE\xB6\xFB"), Text(2, 0x05, "\xBA\xFB"), Text(2, 0x05, "\xB3\xAF")},
         "아리랑",
         "빛날"},
        {"Windows1252AccentsInsideWords", // valid GBK or Shift-JIS byte pairs, but inside Latin words
         {Text(1, 0x03, "Gr\xF6\xDF" "e Fianc\xE9" "e"), Text(1, 0x05, "Ol\xE9!")},
         "Größe Fiancée",
         "Olé!"},
        {"CopyrightSignIsNotKatakana", {Text(1, 0x03, "\xA9 1999 Someone")}, "© 1999 Someone", ""},
        {"UndecodableTitleGivesTheFileName", {Text(1, 0x03, "\x82\xA0\x82")}, "song", ""},
    };
    for (const auto& c : cases) {
        const SongTags tags = CollectSongTags(c.texts, "/m/song.mid");
        EXPECT_EQ(tags.title, c.title) << c.name;
        EXPECT_EQ(tags.lyrics, c.lyrics) << c.name;
    }
}

TEST(SongTagsTest, SoftKaraokeTitleLineNamesTheSong)
{
    const std::vector<MidiText> texts = {
        Text(1, 0x03, "Soft Karaoke"), Text(2, 0x01, "@KMIDI KARAOKE FILE"),
        Text(2, 0x01, "@TYesterday"),  Text(2, 0x01, "@TThe Beatles"),
        Text(2, 0x01, "\\Yes"),        Text(2, 0x01, "ter"),
    };
    EXPECT_EQ(CollectSongTags(texts, "a.kar").title, "Yesterday");
    // Without one, the first track's name as before.
    EXPECT_EQ(CollectSongTags({Text(1, 0x03, "Rag"), Text(2, 0x01, "@KMIDI KARAOKE FILE")}, "a.kar").title,
              "Rag");
}

TEST(SongTagsTest, TitleFallsBackToTheFileName)
{
    EXPECT_EQ(CollectSongTags({Text(1, 0x03, "Maple Leaf Rag")}, "/m/rag.mid").title, "Maple Leaf Rag");
    // Only the first track's name is the song's: the others name instruments.
    EXPECT_EQ(CollectSongTags({Text(2, 0x03, "Maple Leaf Rag")}, "/m/rag.mid").title, "rag");
    EXPECT_EQ(CollectSongTags({Text(1, 0x03, "Track 1"), Text(1, 0x03, "Rag")}, "a b.c.mid").title, "a b.c");
    EXPECT_EQ(CollectSongTags({}, "/m/Gr\xF6n.MID").title, "Grön");
    EXPECT_EQ(CollectSongTags({Text(1, 0x03, std::string("Rag\0\0", 5))}, "x.mid").title, "Rag");
}

TEST(SongTagsTest, CopyrightCommentAndLyricEvents)
{
    const SongTags tags = CollectSongTags(
        {
            Text(1, 0x03, "Song"),
            Text(1, 0x02, "\xA9 1999 Someone"),
            Text(1, 0x01, "Sequenced by me"),
            Text(2, 0x01, "a remark in another track"),
            Text(1, 0x01, "  "),
            Text(1, 0x01, "Version 2\r\n"),
            Text(2, 0x05, "Hel"),
            Text(2, 0x05, "lo "),
            Text(2, 0x05, "world\r"),
            Text(2, 0x05, "bye "),
            Text(2, 0x02, "a second notice"),
        },
        "song.mid");
    EXPECT_EQ(tags.copyright, "© 1999 Someone");
    EXPECT_EQ(tags.comment, "Sequenced by me\nVersion 2");
    EXPECT_EQ(tags.lyrics, "Hello world\nbye");
}

TEST(SongTagsTest, KaraokeTextEventsAreLyricsOnlyInKaraokeFiles)
{
    // A format 0 karaoke file: the one track sings, so its text is lyrics, not a comment.
    const std::vector<MidiText> texts = {
        Text(1, 0x01, "@KMIDI KARAOKE FILE"),
        Text(1, 0x01, "@TSong"),
        Text(1, 0x01, "\\First "),
        Text(1, 0x01, "line"),
        Text(1, 0x01, "/second "),
        Text(1, 0x01, "line "),
        Text(1, 0x01, "\\Next "),
        Text(1, 0x01, "verse"),
    };
    const SongTags karaoke = CollectSongTags(texts, "song.mid");
    EXPECT_EQ(karaoke.lyrics, "First line\nsecond line\n\nNext verse");
    EXPECT_EQ(karaoke.comment, "");

    // Without a karaoke header or a .kar name, text events are remarks.
    std::vector<MidiText> plain(texts.begin() + 2, texts.end());
    EXPECT_EQ(CollectSongTags(plain, "song.mid").lyrics, "");
    EXPECT_NE(CollectSongTags(plain, "song.mid").comment, "");
    EXPECT_EQ(CollectSongTags(plain, "SONG.KAR").lyrics, "First line\nsecond line\n\nNext verse");
    // A .kar file renamed .mid still has its title header.
    std::vector<MidiText> renamed(texts.begin() + 1, texts.end());
    EXPECT_EQ(CollectSongTags(renamed, "song.mid").lyrics, "First line\nsecond line\n\nNext verse");
}

} // namespace
