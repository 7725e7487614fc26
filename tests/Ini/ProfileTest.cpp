#include "Ini/Profile.h"

#include "Ini/ini_TQ880.h"
#include "Platform/Handles.h"
#include "support/LibraryTest.h"

namespace {

using Profile = LibraryTest;

TEST_F(Profile, WriterChangesOnlyTheKeysOwnLine) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"[A]\nPORTA=0\nB=1\n", "[A]\nPORTA=new\nB=1\n"},
        {"[A]\nPORTA \t= 0\n", "[A]\nPORTA=new\n"},
        {"[A]\nPORTAX=1\nPORTA\n", "[A]\nPORTAX=1\nPORTA\nPORTA=new\n"},
        {"[A]\r\n; \xFF\r\n\r\nB=1", "[A]\n; \xFF\nPORTA=new\n\nB=1\n"},
        {"[Z]\nPORTA=1\n[A]\n[B]\nPORTA=2\n", "[Z]\nPORTA=1\n[A]\nPORTA=new\n[B]\nPORTA=2\n"},
        {"[a]\nPORTA=0\n", "[a]\nPORTA=0\n\n[A]\nPORTA=new\n"},
        {"[A]\nPORTA=0\n\n;PORTA=1\nPORTA=2\n", "[A]\nPORTA=new\n\n;PORTA=1\n"},
    };
    for (const auto& c : cases) {
        const std::string path = sandbox.write("a.ini", c.before);
        EXPECT_EQ(write_private_profile_string("A", "PORTA", "new", path.c_str()), 1) << c.before;
        EXPECT_EQ(contentOf(path), c.after);
    }
}

TEST_F(Profile, WriterCreatesAMissingFileButNoFolder) {
    EXPECT_EQ(setValChave("A", "K", "v", sandbox.path("new.ini").c_str()), 1);
    EXPECT_EQ(contentOf(sandbox.path("new.ini")), "[A]\nK=v\n");
    EXPECT_EQ(setValChave("A", "K", "v", sandbox.path("missing/new.ini").c_str()), 0);
}

TEST_F(Profile, WriterRefusesWhatWouldNotLoadBack) {
    const struct {
        const char* file;
        const char* value;
    } cases[] = {{"[A]\nK=1\n", "2\n"}, {"[A]\nK=1\n", "2\rLOG=1"}, {"[\n", "2"}};
    for (const auto& c : cases) {
        const std::string path = sandbox.write("a.ini", c.file);
        EXPECT_EQ(write_private_profile_string("A", "K", c.value, path.c_str()), 0) << c.value;
        EXPECT_EQ(contentOf(path), c.file);
    }
}

TEST_F(Profile, ReadersTakeTheTextAfterTheLastEqualsSign) {
    const std::string path =
        sandbox.write("a.ini", "[A]\r\nN=1=42x\r\nSIGNED=-3\nEMPTY=\nBARE\n[B]\nOTHER=7\n");
    const struct {
        const char* key;
        int number;
        std::string text;
    } cases[] = {{"N", 42, "42x"},   {"SIGNED", 0, "-3"}, {"EMPTY", 9, ""},
                 {"BARE", 9, "def"}, {"OTHER", 9, "def"}, {"", 9, "def"}};
    for (const auto& c : cases) {
        char text[4];
        EXPECT_EQ(get_private_profile_int("A", c.key, 9, path.c_str()), c.number) << c.key;
        EXPECT_EQ(get_private_profile_string("A", c.key, "default", text, sizeof text, path.c_str()),
                  static_cast<int>(c.text.size()));
        EXPECT_EQ(text, c.text);
    }

    char untouched[] = "old";
    EXPECT_EQ(get_private_profile_int("A", "N", 9, sandbox.path("none").c_str()), 0);
    EXPECT_EQ(get_private_profile_string("A", "N", "x", untouched, 4, sandbox.path("none").c_str()), 0);
    EXPECT_STREQ(untouched, "old");
}

TEST_F(Profile, ReadLineDropsCarriageReturnsAndTellsTheEnd) {
    const FileHandle file(std::fopen(sandbox.write("a.ini", "a\r\xFF\nrest").c_str(), "r"));
    char line[8];
    EXPECT_EQ(read_line(file.get(), line), 1);
    EXPECT_STREQ(line, "a\xFF");
    EXPECT_EQ(read_line(file.get(), line), 0);
    EXPECT_STREQ(line, "rest");
}

}  // namespace
