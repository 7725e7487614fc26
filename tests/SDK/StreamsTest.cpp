#include <climits>

#include "SDK/HashStream.h"
#include "SDK/MemoryBuffer.h"
#include "SDK/SHA1.h"
#include "support/LibraryTest.h"

namespace {

using namespace std::string_literals;
using SDK::CIRCULAR_BUFFER;
using SDK::MEMORY_BUFFER;
using Streams = LibraryTest;

// The bytes that a Read of `count` elements delivers.
std::string take(MEMORY_BUFFER& buffer, unsigned long count) {
    char bytes[64];
    const long elements = buffer.Read(bytes, count);
    return elements < 0 ? "refused" : std::string(bytes, elements * buffer.ElementSize);
}

std::string bytesOf(const SDK::MEMORY_BLOCK& block) {
    return {static_cast<const char*>(block.Pointer), block.Size};
}

TEST_F(Streams, ABlockOnlyGrowsAndNeverFreesWhatItBorrowed) {
    char borrowed[] = {'a', 'b', 'c'};
    char other[2] = {};
    SDK::MEMORY_BLOCK block(borrowed, 3);
    EXPECT_TRUE(block.Reallocate(2, other));
    EXPECT_EQ(bytesOf(block), "abc");
    EXPECT_TRUE(block.Reallocate(5, nullptr));
    EXPECT_EQ(bytesOf(block), "abc\0\0"s);
#ifndef __SANITIZE_ADDRESS__  // which ends the program in place of refusing
    EXPECT_FALSE(block.Reallocate(ULONG_MAX, nullptr));
    EXPECT_EQ(bytesOf(block), "abc\0\0"s);
    EXPECT_FALSE(MEMORY_BUFFER(4, 1).Open(nullptr, ULONG_MAX, 1));
#endif
    block.Clear();
    EXPECT_EQ(bytesOf(block), std::string(5, '\0'));
    EXPECT_EQ(borrowed[0], 'a');
    EXPECT_EQ(SDK::MEMORY_BLOCK(nullptr, 8).Size, 0U);
}

TEST_F(Streams, ABufferMovesTheWholeElementsThatFit) {
    MEMORY_BUFFER bytes(10, 1);
    EXPECT_EQ(bytes.Write("abcd", 4), 4);
    EXPECT_EQ(take(bytes, 1), "a");
    EXPECT_EQ(bytes.Write("efghijkl", 8), 6);
    EXPECT_FALSE(bytes.IsEmpty());
    EXPECT_EQ(take(bytes, 20), "bcdefghij");
    EXPECT_TRUE(bytes.IsEmpty());
    bytes.Clear();
    EXPECT_EQ(take(bytes, 20), std::string(10, '\0'));

    // In bytes, this count wraps to 0.
    constexpr unsigned long kHuge = ULONG_MAX / 4 + 1;
    MEMORY_BUFFER words(10, 4);
    EXPECT_EQ(words.Write("aaaabbbbcccc", kHuge), 2);
    EXPECT_EQ(take(words, kHuge), "aaaabbbb");
}

TEST_F(Streams, SeekSetsBothPositions) {
    char memory[] = "0123456789";
    MEMORY_BUFFER buffer(memory, 10, 1);
    EXPECT_EQ(buffer.Seek(0, 2), 10);
    EXPECT_EQ(buffer.Seek(7, 2), 3);
    EXPECT_EQ(buffer.Seek(2, 0), 2);
    EXPECT_EQ(buffer.Seek(3, 1), 5);
    EXPECT_EQ(buffer.Seek(1, 9), 5);
    EXPECT_EQ(buffer.Write("xy", 2), 2);
    EXPECT_EQ(take(buffer, 9), "xy");
    EXPECT_STREQ(memory, "01234xy789");
}

// The buffers have a Clear and a Close of their own; any other stream gets these.
TEST_F(Streams, TheLayersClearAndCloseBothPositions) {
    MEMORY_BUFFER stream(10, 1);
    const auto positions = [&] { return std::pair(stream.INPUT_STREAM::Pos, stream.OUTPUT_STREAM::Pos); };
    stream.Seek(4, 0);
    stream.IO_STREAM::Clear();
    EXPECT_EQ(positions(), std::pair(0UL, 0UL));

    stream.IO_STREAM::Close();
    EXPECT_TRUE(stream.IsClosed());
    EXPECT_EQ(positions(), std::pair(ULONG_MAX, ULONG_MAX));
    EXPECT_EQ(stream.Size, 0U);
}

TEST_F(Streams, NothingMovesBeyondTheBlockOrInElementsOfNoSize) {
    for (const int mode : {0, 1, 2}) {
        MEMORY_BUFFER buffer(4, 1);
        buffer.Seek(5, mode);
        EXPECT_EQ(buffer.Write("ab", 2), 0);
        EXPECT_EQ(take(buffer, 8), "");
        buffer.Clear();
        EXPECT_EQ(take(buffer, 8), "");
    }

    MEMORY_BUFFER linear(4, 0);
    CIRCULAR_BUFFER ring(4, 0);
    for (MEMORY_BUFFER* buffer : {&linear, static_cast<MEMORY_BUFFER*>(&ring)}) {
        char byte = 'a';
        EXPECT_EQ(buffer->Write(&byte, 1), 0);
        EXPECT_EQ(buffer->Read(&byte, 1), 0);
    }
    EXPECT_EQ(ring.Available(), 0U);
}

TEST_F(Streams, EachStreamOpensAndClosesByItself) {
    MEMORY_BUFFER linear(8, 1);
    CIRCULAR_BUFFER ring(8, 1);
    MEMORY_BUFFER bystander(8, 1);
    bystander.Write("mine", 4);
    for (MEMORY_BUFFER* buffer : {&linear, static_cast<MEMORY_BUFFER*>(&ring)}) {
        SCOPED_TRACE(buffer->NameOf());
        EXPECT_EQ(buffer->Write("abcdef", 6), 6);
        buffer->Close();
        EXPECT_TRUE(SDK::IsClosed(buffer) && buffer->IsEmpty());
        EXPECT_EQ(buffer->Write("a", 1), -1);
        EXPECT_EQ(take(*buffer, 1), "refused");
        EXPECT_EQ(buffer->Seek(0, 0), -1);
        EXPECT_FALSE(buffer->Open(nullptr, 0, 1));

        // Smaller than what had been written before.
        MEMORY_BUFFER::OPEN_ARGUMENTS smaller{nullptr, 3, 2};
        EXPECT_TRUE(buffer->Open(&smaller));
        EXPECT_EQ(buffer->Write("wxyz", 2), 1);
        EXPECT_EQ(take(*buffer, 2), "wx");
    }
    EXPECT_EQ(take(bystander, 8), "mine");
    EXPECT_TRUE(SDK::IsClosed(nullptr));
}

TEST_F(Streams, ARingKeepsOneByteFreeAndWrapsAround) {
    CIRCULAR_BUFFER ring(8, 1);
    ring.Write("01234", 5);
    EXPECT_EQ(take(ring, 10), "01234");
    EXPECT_EQ(ring.Write("abcdefghij", 10), 7);
    EXPECT_EQ(bytesOf(ring.Block), "defg4abc");
    EXPECT_EQ(ring.Length(), 7U);
    EXPECT_EQ(ring.Available(), 0U);
    EXPECT_EQ(take(ring, 6), "abcdef");
    EXPECT_FALSE(ring.IsEmpty());
    ring.Clear();
    EXPECT_TRUE(ring.IsEmpty());
    EXPECT_EQ(ring.INPUT_STREAM::Pos, 11U);
    EXPECT_EQ(ring.OUTPUT_STREAM::Pos, 12U);

    CIRCULAR_BUFFER words(10, 4);
    for (int lap = 0; lap < 3; ++lap) {
        EXPECT_EQ(words.Write("abcdefghijkl", 3), 2);
        EXPECT_EQ(take(words, 3), "abcdefgh");
    }
}

TEST_F(Streams, EventsReachTheHandlerWithTheirBytes) {
    struct Recorder : SDK::EVENT_HANDLER {
        int OnEvent(SDK::OBJECT* sender, int event, void* arg) override {
            const std::string bytes = arg != nullptr ? bytesOf(static_cast<MEMORY_BUFFER*>(arg)->Block) : "";
            seen.emplace_back(sender->Id, event, bytes);
            return 7;
        }
        std::vector<std::tuple<long, int, std::string>> seen;
    } recorder;
    CIRCULAR_BUFFER ring(8, 1);
    EXPECT_EQ(ring.OnError(nullptr), 0);

    ring.Handler = &recorder;
    EXPECT_EQ(ring.OnWrite("out", 3), 7);
    EXPECT_EQ(ring.OnRead("in", 2), 7);
    EXPECT_EQ(ring.OnRead("in", 0), 0);
    EXPECT_EQ(ring.OnError(nullptr), 7);
    EXPECT_EQ(recorder.seen,
              (decltype(recorder.seen){{0x20000004, 1, "out"}, {0x20000004, 2, "in"}, {0x20000004, 5, ""}}));
}

TEST_F(Streams, AHashStreamGivesAllTheDigitsOrNone) {
    const std::string digestOfAbc = "a9993e364706816aba3e25717850c26c9cd0d89d";
    SDK::SHA1 sha1("forgotten at Open");
    SDK::HASH_STREAM stream;
    EXPECT_FALSE(stream.Open(nullptr));
    EXPECT_EQ(stream.Write("a", 1), -1);
    ASSERT_TRUE(stream.Open(static_cast<SDK::HASH*>(&sha1)));
    EXPECT_EQ(stream.Write(nullptr, 1), -1);
    EXPECT_EQ(stream.Write("abc", 3), 3);

    std::string text(42, '.');
    EXPECT_EQ(stream.Read(text.data(), 39), -1);
    EXPECT_EQ(stream.Read(text.data(), 40), 40);
    EXPECT_EQ(text, digestOfAbc + "..");

    stream.Clear();
    stream.Write("abc", 3);
    EXPECT_EQ(stream.Read(text.data(), 42), 41);
    EXPECT_EQ(text, digestOfAbc + "\0."s);

    stream.Close();
    EXPECT_EQ(stream.Read(text.data(), 42), -1);
}

}  // namespace
