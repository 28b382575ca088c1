/*
 * Tests how the simulator cuts bytes read from the service socket into messages, and messages into
 * words. received_messages() takes a buffer and a length. A message ends at its first NUL byte. A
 * chunk whose last byte is a newline is split into lines; any other chunk is one message with its
 * last byte dropped. message_words() splits at spaces only.
 */
#include "simulator/peer_messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct ChunkCase {
  std::string chunk;
  Texts messages;
};

void PrintTo(const ChunkCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.chunk);
}

class ReceivedMessages : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ReceivedMessages, SplitsAChunkIntoMessages) {
  const ChunkCase& c = GetParam();
  // The length comes from size(), so NUL bytes inside the chunk reach the function.
  EXPECT_EQ(received_messages(c.chunk.data(), static_cast<int>(c.chunk.size())), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, ReceivedMessages,
    ::testing::Values(
        // One message: its last byte is the terminator.
        ChunkCase{"go\n", {"go"}}, ChunkCase{"go", {"g"}}, ChunkCase{"go.", {"go"}},
        ChunkCase{"\n", {""}}, ChunkCase{"x", {""}},
        // Several lines ended by a newline: one message per line.
        ChunkCase{"set\nreset\n", {"set", "reset"}}, ChunkCase{"go\ngo\ngo\n", {"go", "go", "go"}},
        ChunkCase{"\n\n", {"", ""}},
        ChunkCase{"connectin A\nconnectout B go\n", {"connectin A", "connectout B go"}},
        // Other chunks are one message, however many newlines they hold.
        ChunkCase{"set\nreset", {"set\nrese"}}, ChunkCase{"set\nreset\n.", {"set\nreset\n"}},
        // A message ends at its first NUL byte.
        ChunkCase{std::string("go\0\0\0\0", 6), {"go"}},
        ChunkCase{std::string("ok\n\0\0\0", 6), {"ok\n"}},
        ChunkCase{std::string("a\0b\nc\n", 6), {"a", "c"}}));

TEST(ReceivedMessages, NoBytesHoldNoMessage) {
  // A zero or negative length, or a null buffer, gives no message at all rather than one empty
  // message.
  EXPECT_TRUE(received_messages("go\n", 0).empty());
  EXPECT_TRUE(received_messages("go\n", -1).empty());
  EXPECT_TRUE(received_messages(nullptr, 3).empty());
}

struct WordsCase {
  std::string message;
  Texts words;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.message);
}

class MessageWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(MessageWords, SplitsAtBlanksOnly) {
  EXPECT_EQ(message_words(GetParam().message), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageWords,
    ::testing::Values(WordsCase{"", {}}, WordsCase{"   ", {}}, WordsCase{"go", {"go"}},
                      WordsCase{"  connectin   A  go ", {"connectin", "A", "go"}},
                      WordsCase{"set\ngo", {"set\ngo"}}, WordsCase{"set\tgo x", {"set\tgo", "x"}}));

}  // namespace
