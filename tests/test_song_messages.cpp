// What the engine says about a song, as scripts and people read it: the MIDI reader's real messages get
// their stable keys, and a German translation words them in German while names keep their bytes.

#include "FailureWording.h"
#include "MidiFile.h"
#include "SongMessages.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// A format-0 file (or `format`) of one track holding `events` (delta times included).
Bytes Song(const Bytes& events, std::uint8_t format = 0)
{
    Bytes bytes = Text("MThd");
    for (const std::uint8_t byte : {0, 0, 0, 6, 0, int(format), 0, 1, 0, 96})
        bytes.push_back(byte);
    for (const std::uint8_t byte : Text("MTrk"))
        bytes.push_back(byte);
    const auto size = static_cast<std::uint32_t>(events.size());
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(size >> shift));
    bytes.insert(bytes.end(), events.begin(), events.end());
    return bytes;
}

// The reader's one message about `bytes`: its error, else its first warning.
std::string ReaderMessage(const Bytes& bytes)
{
    try {
        const quenbrook::MidiSong song = quenbrook::ParseMidi(bytes);
        return song.warnings.empty() ? std::string() : song.warnings.front();
    } catch (const quenbrook::MidiFileError& error) {
        return error.what();
    }
}

const Bytes NoteAndEnd = {0, 0x90, 60, 100, 96, 0x80, 60, 0};

struct MessageRow
{
    const char* name;
    Bytes bytes;
    const char* key;
    const char* german;
};

void PrintTo(const MessageRow& row, std::ostream* os)
{
    *os << row.name;
}

class SongMessageTable : public ::testing::TestWithParam<MessageRow>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(german.load(QUENBROOK_BIN_DIR "/translations/quenbrook-convert_de.qm"));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&german); }

    QTranslator german;
};

TEST_P(SongMessageTable, ReaderMessagesHaveKeysAndGermanWords)
{
    const MessageRow& row = GetParam();
    const std::string english = ReaderMessage(row.bytes);
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(quenbrook::SongMessageKey(english), row.key) << english;
    // Without a translation the engine's words stay exactly as they were.
    EXPECT_EQ(quenbrook::SongMessageForPerson(english), english);
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(quenbrook::SongMessageForPerson(english), row.german) << english;
    // The key is the same whatever the language.
    EXPECT_EQ(quenbrook::SongMessageKey(english), row.key);
}

INSTANTIATE_TEST_SUITE_P(
    SongMessages, SongMessageTable,
    ::testing::Values(
        MessageRow{"NotMidi", Text("just some notes in a text file"), "not-midi", "keine MIDI-Datei"},
        MessageRow{"Empty", {}, "empty-file", "die Datei ist leer"},
        MessageRow{"FormatThree", Song(NoteAndEnd, 3), "format-unsupported",
                   "das MIDI-Format 3 wird nicht unterstützt"},
        // A damaged track keeps what came before, and the damage itself is a message within.
        MessageRow{"DamageAfterANote", Song(Bytes{0, 0x90, 60, 100, 0x81, 0x81, 0x81, 0x81, 0x81, 0}),
                   "track-damaged",
                   "Spur 1 ist bei Byte 26 beschädigt: eine Zahl variabler Länge mit mehr als 4 "
                   "Bytes; der Rest der Spur wird übersprungen"}),
    [](const auto& info) { return std::string(info.param.name); });

class SongMessageWords : public SongMessageTable
{
};

TEST_F(SongMessageWords, NamesKeepTheirBytesAndUnknownTextsStayAsTheyAre)
{
    QCoreApplication::installTranslator(&german);
    const std::string name = "/music/caf\xe9.mp3"; // Latin-1, not UTF-8
    EXPECT_EQ(quenbrook::SongMessageForPerson(name + " exists; nothing is written over it"),
              name + " existiert bereits; sie wird nicht überschrieben");
    EXPECT_EQ(quenbrook::SongMessageKey(name + " exists; nothing is written over it"), "destination-exists");
    // Counted: the form follows the number.
    EXPECT_EQ(quenbrook::SongMessageForPerson("1 note has no sound in this SoundFont: Piano key 60"),
              "1 Note hat in dieser SoundFont keinen Klang: Piano key 60");
    EXPECT_EQ(quenbrook::SongMessageForPerson("3 notes have no sound in this SoundFont: Piano keys 60-62"),
              "3 Noten haben in dieser SoundFont keinen Klang: Piano keys 60-62");
    EXPECT_EQ(quenbrook::SongMessageKey(quenbrook::UnfinishedSongReason), "unfinished");
    const std::string unknown = "the synthesizer hummed a tune of its own";
    EXPECT_EQ(quenbrook::SongMessageKey(unknown), "other");
    EXPECT_EQ(quenbrook::SongMessageForPerson(unknown), unknown);
}

} // namespace
