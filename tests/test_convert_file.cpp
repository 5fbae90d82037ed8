#include "ConvertFile.h"
#include "ScriptedEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace quenbrook;

namespace {

// The callback is a plain function, so what it sees and does lives here.
struct CallbackScript
{
    int cancelAtCall = -1; // set Cancel on this call (1-based)
    int throwAtCall = -1;
    std::vector<std::pair<std::int64_t, std::int64_t>> seen;
} script;

void ScriptedProgress(std::int64_t position, std::int64_t size, bool& cancel)
{
    EXPECT_FALSE(cancel);
    script.seen.emplace_back(position, size);
    const int call = static_cast<int>(script.seen.size());
    if (call == script.throwAtCall)
        throw std::runtime_error("callback failed");
    if (call == script.cancelAtCall)
        cancel = true;
}

struct Outcome
{
    const char* name;
    int blocks;
    int encoderDiesAtBlock;
    int cancelAtCall;
    bool createFails;
    bool encodeStartFails;
    bool encoderFailsAtExit;
    bool result;
    int callbacks;
    int decoded;
};

std::ostream& operator<<(std::ostream& out, const Outcome& row)
{
    return out << row.name;
}

class ConvertFileOutcomeTest : public testing::TestWithParam<Outcome>
{
  protected:
    void SetUp() override { script = {}; }
};

TEST_P(ConvertFileOutcomeTest, ResultCallbacksAndRelease)
{
    const Outcome& row = GetParam();
    ScriptedEngine engine;
    engine.blocks = row.blocks;
    engine.encoderDiesAtBlock = row.encoderDiesAtBlock;
    engine.createFails = row.createFails;
    engine.encodeStartFails = row.encodeStartFails;
    engine.encoderFailsAtExit = row.encoderFailsAtExit;
    script.cancelAtCall = row.cancelAtCall;

    EXPECT_EQ(ConvertFile(engine, "in.mid", "out.mp3", ScriptedProgress), row.result);
    EXPECT_EQ(static_cast<int>(script.seen.size()), row.callbacks);
    EXPECT_EQ(engine.decoded, row.decoded);
    EXPECT_EQ(engine.freed, row.createFails ? 0 : 1);
    if (row.createFails) {
        EXPECT_EQ(engine.calls, std::vector<std::string>{"create"}); // no encoder is started
    }
    // A cancel before the first block starts no encoder, so no MP3 is begun.
    EXPECT_EQ(std::count(engine.calls.begin(), engine.calls.end(), "encode"),
              row.createFails || row.cancelAtCall == 1 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ConvertFileOutcomeTest,
                         testing::Values(
                             // name, blocks, encoder dies at, cancel at, create fails, encode fails, encoder
                             // fails at exit, result, callbacks, decoded
                             Outcome{"DecodedToTheEnd", 3, -1, -1, false, false, false, true, 4, 3},
                             Outcome{"StreamCreationFails", 3, -1, -1, true, false, false, false, 0, 0},
                             Outcome{"EncoderDoesNotStart", 3, -1, -1, false, true, false, false, 1, 0},
                             Outcome{"EncoderDiesAtBlockTwo", 3, 2, -1, false, false, false, false, 2, 2},
                             Outcome{"CancelBeforeTheFirstBlock", 3, -1, 1, false, false, false, false, 1, 0},
                             Outcome{"CancelBeforeTheLastBlock", 3, -1, 3, false, false, false, false, 3, 2},
                             Outcome{"CancelAfterTheLastBlock", 3, -1, 4, false, false, false, true, 4, 3},
                             Outcome{"InactiveFromTheStart", 0, -1, -1, false, false, false, true, 1, 0},
                             Outcome{"EncoderFailsWhenFinishing", 3, -1, -1, false, false, true, false, 4,
                                     3}));

TEST(ConvertFileTest, CallsTheEngineInLoopOrder)
{
    script = {};
    ScriptedEngine engine;
    engine.blocks = 2;
    ASSERT_TRUE(ConvertFile(engine, "in.mid", "out.mp3", ScriptedProgress));
    const std::vector<std::string> expected = {
        "create", "length", "encode",   "active",   "data",   "encoding", "position", "length",
        "active", "data",   "encoding", "position", "length", "active",   "active",   "free"};
    EXPECT_EQ(engine.calls, expected);
    // Position and size pass through untouched, the start and the final position included.
    const std::vector<std::pair<std::int64_t, std::int64_t>> seen = {
        {0, 40000}, {20000, 40000}, {40000, 40000}};
    EXPECT_EQ(script.seen, seen);
}

TEST(ConvertFileTest, NullCallbackGivesTheSameResultWithoutProgressQueries)
{
    ScriptedEngine engine;
    EXPECT_TRUE(ConvertFile(engine, "in.mid", "out.mp3", nullptr));
    EXPECT_EQ(std::count(engine.calls.begin(), engine.calls.end(), "position"), 0);
    EXPECT_EQ(engine.decoded, 3);
}

TEST(ConvertFileTest, SizeZeroIsPassedOn)
{
    script = {};
    ScriptedEngine engine;
    engine.reportedLength = 0;
    EXPECT_TRUE(ConvertFile(engine, "in.mid", "out.mp3", ScriptedProgress));
    EXPECT_EQ(script.seen.back().second, 0);
}

TEST(ConvertFileTest, ThrowingCallbackStillReleasesTheStream)
{
    script = {};
    script.throwAtCall = 2;
    ScriptedEngine engine;
    EXPECT_THROW(ConvertFile(engine, "in.mid", "out.mp3", ScriptedProgress), std::runtime_error);
    EXPECT_EQ(engine.freed, 1);
    EXPECT_EQ(engine.calls.back(), "free");
}

TEST(ConvertFileTest, EncoderGetsTheDestinationWholeAndTheCommandLineText)
{
    ScriptedEngine engine;
    const std::string destination = "/music/my \"best\" -song.mp3";
    ConvertFile(engine, "in.mid", destination, nullptr);
    EXPECT_EQ(engine.encoder.destination, destination);
    EXPECT_EQ(engine.encoder.options, std::vector<std::string>{"-V5"});
    EXPECT_EQ(engine.encoder.commandLine, std::string(EncoderProgramName) + " -V5 - \"" + destination + "\"");
    EXPECT_EQ(EncoderCommandLine("-V5", R"(C:\My Songs\a.mp3)"),
              std::string(EncoderProgramName) + R"( -V5 - "C:\My Songs\a.mp3")");
}

} // namespace
