#include <cstring>

#include "SDK/SHA1.h"
#include "support/LibraryTest.h"
#include "support/Process.h"

namespace {

using Hash = LibraryTest;

constexpr const char* kDigestOfAbc = "a9993e364706816aba3e25717850c26c9cd0d89d";

std::string textOf(SDK::HASH& hash) {
    return static_cast<char*>(hash);
}

std::string variedBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + i / 256);
    return bytes;
}

std::string sha1sum(const Sandbox& sandbox, const std::string& message) {
    return runCommand("sha1sum < " + sandbox.write("message", message)).output.substr(0, 40);
}

TEST_F(Hash, OneObjectGivesTheStandardsDigestsInTurn) {
    const std::pair<std::string, const char*> cases[] = {
        {"abc", kDigestOfAbc},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    SDK::SHA1 sha1;
    for (const auto& [message, digest] : cases) EXPECT_EQ(textOf(sha1.HashOf(message.c_str())), digest);

    SDK::SHA1 abc("abc");
    EXPECT_EQ(std::string(static_cast<const char*>(static_cast<void*>(abc)), 20), hex(kDigestOfAbc));
    EXPECT_STREQ(abc.NameOf(), "SHA-1");
}

TEST_F(Hash, AgreesWithSha1sumAroundThePaddingLimits) {
    for (const std::size_t size : {1, 55, 56, 63, 64, 65, 119, 120, 128}) {
        const std::string message = variedBytes(size);
        SDK::SHA1 sha1(message.data(), size);
        EXPECT_EQ(textOf(sha1), sha1sum(sandbox, message)) << size << " bytes";
    }
}

TEST_F(Hash, AMessageMayComeInPiecesAndBeFinishedOnTheWay) {
    const std::string message = variedBytes(400);
    SDK::SHA1 sha1;
    const char* next = message.data();
    for (const unsigned long size : {1, 63, 200, 0, 3, 133}) {
        sha1.Update(next, size);
        sha1.Finish();
        next += size;
    }
    const std::string digest = sha1sum(sandbox, message);
    EXPECT_EQ(textOf(sha1), digest);
    EXPECT_EQ(textOf(sha1), digest);

    sha1.Start();
    EXPECT_EQ(textOf(sha1 << 'a' << "b" << static_cast<unsigned char>('c')), kDigestOfAbc);
}

struct FileInMemory : SDK::FILE {
    void BeginRead() override { position = 0; }
    long Read(void* destination, unsigned long capacity) override {
        const std::size_t count = content.copy(static_cast<char*>(destination), capacity, position);
        position += count;
        return count > 0 ? static_cast<long>(count) : -1;
    }
    void EndRead() override { ++timesEnded; }

    std::string content = variedBytes(40000);
    std::size_t position = 7;
    int timesEnded = 0;
};

TEST_F(Hash, AFileIsHashedWholeFromItsBeginning) {
    FileInMemory file;
    SDK::SHA1 sha1(file);
    EXPECT_EQ(textOf(sha1), sha1sum(sandbox, file.content));
    EXPECT_EQ(file.timesEnded, 1);
}

// A hash of 32-byte blocks whose chaining value is its last block, so the digest shows the padding.
struct LastBlock : SDK::HASH {
    LastBlock(bool bigEndian, unsigned wordSize) { layout_ = {256, bigEndian, 32, 16, wordSize}; }
    void Process(const unsigned char* block) override { std::memcpy(state_.chain.data(), block, 32); }
};

TEST_F(Hash, TheEngineServesOtherByteOrdersAndSizes) {
    LastBlock little(false, 4);
    EXPECT_EQ(textOf(little << "abc"), "6162638000000000000000000000000018000000000000000000000000000000");
    LastBlock big(true, 8);
    EXPECT_EQ(textOf(big << "abc"), "0000000080636261000000000000000000000000000000001800000000000000");

    SDK::HASH bare;
    EXPECT_EQ(textOf(bare.HashOf("abc")), "");
    EXPECT_STREQ(bare.NameOf(), "");
}

}  // namespace
