#include "Library/ShippedLibrary.h"
#include "support/StandInPrinter.h"

namespace {

// Builds and runs what the README shows, as its reader would.
class Readme : public ShippedLibrary {
protected:
    Readme() { sandbox.useLinkTo(printer); }

    void saveExample(const std::string& language, const std::string& file) {
        const std::string readme = contentOf(SOURCE_DIR "/README.md");
        const std::string fence = "```" + language + '\n';
        const std::size_t start = readme.find(fence) + fence.size();
        sandbox.write(file, readme.substr(start, readme.find("```", start) - start));
    }

    int run(const std::string& commands) {
        const CommandResult result = runCommand("cd " + sandbox.path("") + " && (" + commands + ") >&2");
        return result.status;
    }

    StandInPrinter printer{"ETHERNET"};
    const std::string expected =
        hex("10 05 02  1B 74 10  1B 45 01") + "Ol\xE1" + hex("1B 45 00  0A  1D 56 42 00");
};

TEST_F(Readme, TheCExamplePrintsThroughTheInstalledLibrary) {
    saveExample("c", "hello.c");
    ASSERT_EQ(run("DESTDIR=$PWD cmake --install " BUILD_DIR
                  " --prefix /opt && export PKG_CONFIG_PATH=$PWD/opt/lib/pkgconfig"
                  " && cc -Wall -Werror hello.c $(pkg-config --cflags --libs tq880dll) && "
                  "LD_LIBRARY_PATH=opt/lib ./a.out"),
              0);
    EXPECT_EQ(printer.take(), expected);
}

TEST_F(Readme, TheJavaExamplePrints) {
    saveExample("java", "Hello.java");
    ASSERT_EQ(run("javac -J-XX:-UsePerfData -encoding UTF-8 -d . -sourcepath " SOURCE_DIR "/java Hello.java"
                  " && java -XX:-UsePerfData -Djava.library.path=" BUILD_DIR " Hello"),
              0);
    EXPECT_EQ(printer.take(), expected);
}

}  // namespace
