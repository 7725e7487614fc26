#include <sys/stat.h>

#include <filesystem>

#include "Imagem/ConvertPDFtoBMP.h"
#include "Imagem/ImagemPB.h"
#include "Imagem/ImagemTQ440.h"
#include "Printers/Type_Printer.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "support/FlakyLink.h"
#include "support/LibraryTest.h"
#include "support/Pictures.h"
#include "support/Process.h"
#include "support/StandInPrinter.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kCut = hex("1D 56 42 00");

// A white picture with a black square at the top.
Picture square(int width, int height, int left, int side) {
    return resized(Picture(side, std::string(left, '.') + std::string(side, '#')), width, height);
}

// Works in the sandbox's folder, connected to a printer.
class Pdf : public LibraryTest {
protected:
    Pdf() {
        fs::current_path(sandbox.path(""));
        sandbox.configure({{"METODO_DE_COMUNICACAO", printer.link()}, {"IP_E_PORTA", printer.address()}});
        EXPECT_EQ(PrinterController::getInstance()->connect(), 1);
        printer.take();
    }
    ~Pdf() override {
        fs::current_path(folder_);
        setenv("PATH", searchPath_.c_str(), 1);
    }

    // Pages of one inch square, on each of which a square of a tenth of an inch lies one step further right.
    void writeDocument(int pages) const {
        sandbox.write("a.ps", "<< /PageSize [72 72] >> setpagedevice 0 1 " + std::to_string(pages - 1) +
                                  " { 7.2 mul 0.1 add 64.9 7 7 rectfill showpage } for");
        ASSERT_EQ(runCommand("gs -q -sDEVICE=pdfwrite -o a.pdf a.ps").status, 0);
    }

    // Puts a program in Ghostscript's place that prints `output` and notes its arguments.
    void replaceGhostscript(const std::string& output) const {
        sandbox.write("output", output);
        chmod(sandbox.write("bin/gs", "#!/bin/sh\nprintf '[%s]' \"$@\" >arguments; cat output").c_str(),
              0755);
        setenv("PATH", (sandbox.path("bin:") + searchPath_).c_str(), 1);
    }

    StandInPrinter printer{"ETHERNET"};

private:
    const fs::path folder_ = fs::current_path();
    const std::string searchPath_ = getenv("PATH");
};

TEST_F(Pdf, RasterPagesAreCutApartAndTheLastIsTrimmed) {
    writeDocument(3);
    settings().guilhotinaPdf = "1";
    EXPECT_EQ(ImagemPB().ImprimePDF("a.pdf"), RET_SUCESSO);

    const std::string job = printer.take();
    std::string_view rest = job;
    for (const int page : {0, 1, 2}) {
        EXPECT_EQ(takeImage(rest), square(176, page < 2 ? 170 : 17, 17 * page, 17));
        ASSERT_EQ(rest.substr(0, 4), kCut);
        rest.remove_prefix(4);
    }
    EXPECT_EQ(rest, "");
}

TEST_F(Pdf, BandPagesHaveTheirTailsAndNoCut) {
    writeDocument(3);
    settings().guilhotinaPdf = "1";
    Type_Printer::GetInstance("TQ440");
    EXPECT_EQ(ImagemTQ440().TQ440_ImprimePDF("a.pdf"), RET_SUCESSO);

    const std::string job = printer.take();
    std::string_view rest = job;
    for (const int page : {0, 1, 2}) {
        EXPECT_EQ(takeImage(rest), square(180, page < 2 ? 192 : 24, 18 * page, 18));
        const std::size_t tail = 180 * (page < 2 ? 180 - 3 * 8 : 18 - 3);
        ASSERT_EQ(rest.substr(0, tail), std::string(tail, '\0'));
        rest.remove_prefix(tail);
    }
    EXPECT_EQ(rest, "");
}

TEST_F(Pdf, OtherModelsGetBandsWithoutATail) {
    BMP page;
    ASSERT_TRUE(page.ReadFromFile(sandbox.write("a.bmp", bmpFile(Picture(9, "#.#"))).c_str()));
    EXPECT_EQ(Imp_BMP(page, 7, 2), RET_SUCESSO);
    EXPECT_EQ(printer.take(), hex("1B 2A 21 0200  FE0000 000000  0A"));
}

TEST_F(Pdf, APageIsTrimmedByItsDitheredDotsButSentByAThreshold) {
    // A level of 153 is blank by itself; the error from above brings the second row down to 121.
    BMP page;
    ASSERT_TRUE(
        page.ReadFromFile(sandbox.write("a.bmp", bmpFile(1, 3, [](int, int) { return 0x999999; })).c_str()));
    EXPECT_EQ(ImagemPB().Cut_Image(page), 2);
    EXPECT_EQ(Imp_BMP(page, 3, 1), RET_SUCESSO);
    EXPECT_EQ(printer.take(), hex("1B 2A 21 0100  000000  0A"));
}

TEST_F(Pdf, EveryPageOfALongDocumentIsDelivered) {
    writeDocument(25);
    EXPECT_EQ(ConvertPDFtoBMP().ConvertPDF("a.pdf").size(), 25U);
}

TEST_F(Pdf, APathAlwaysNamesTheFile) {
    writeDocument(1);
    for (const char* name : {"-a.pdf", "@a.pdf", " -a.pdf", "%stdin.pdf", "a \"b\" $(c);.pdf"}) {
        fs::copy_file("a.pdf", name);
        EXPECT_EQ(ConvertPDFtoBMP().ConvertPDF(name).size(), 1U) << name;
    }
    EXPECT_THAT(ConvertPDFtoBMP().ConvertPDF("%pipe%touch made.pdf"), IsEmpty());
    EXPECT_FALSE(fs::exists("made.pdf"));
}

TEST_F(Pdf, GhostscriptsArgumentsFollowTheModel) {
    replaceGhostscript("");
    const std::pair<const char*, std::string> cases[] = {
        {"TQ-880", "-r170"}, {"VRL-QT50", "-r170"}, {"TQ440", "-r180x180"}, {"(", "-r180x180"}};
    for (const auto& [marker, resolution] : cases) {
        Type_Printer::GetInstance(marker);
        ConvertPDFtoBMP().ConvertPDF("a b.pdf");
        EXPECT_EQ(contentOf("arguments"),
                  "[-dNOPAUSE][-dBATCH][-dSAFER][-sDEVICE=bmpmono][-dBitsPerSample=1][-dTextFormat=1][" +
                      resolution +
                      "][-dTextAlphaBits=4][-dGraphicsAlphaBits=4][-sOutputFile=%stdout][a b.pdf]");
    }
}

TEST_F(Pdf, ImagesAreCutByTheirOwnSize) {
    const std::string first = bmpFile(4, 1, [](int, int) { return 0; }).replace(54, 12, "Page 2\nBM...");
    const std::string second = bmpFile(speckles(3, 2));
    const std::string output = "Loading font IBMPlexSans from a folder with a long name, as BM\nPage 1\n" +
                               first + "Page 2\nBM" + second + "A last word on IBM";
    EXPECT_THAT(ParseBMP(output, 0), ElementsAre(first, second));
    EXPECT_THAT(ParseBMP(output, 1), ElementsAre(first));
    EXPECT_THAT(ParseBMP(first + second.substr(0, second.size() - 1), 0), IsEmpty());
}

TEST_F(Pdf, AWhiteLastPageAndOneWithADotAtTheBottomKeepTheirHeight) {
    for (const Picture& page : {Picture(3, "........"), Picture{"........", "........", "#......."}}) {
        replaceGhostscript(bmpFile(page));
        EXPECT_EQ(ImagemPB().ImprimePDF("a.pdf"), RET_SUCESSO);
        const std::string job = printer.take();
        std::string_view rest = job;
        EXPECT_EQ(takeImage(rest), page);
        EXPECT_EQ(rest, "");
    }
}

TEST_F(Pdf, FailedConversionsSendNothing) {
    const auto results = [](const char* path) {
        return std::pair(ImagemPB().ImprimePDF(path), ImagemTQ440().TQ440_ImprimePDF(path));
    };
    sandbox.write("a.pdf", "%PDF-1.4 and no more");
    EXPECT_EQ(results("a.PDF"), std::pair(-1, -1));
    EXPECT_EQ(results("a.pdf"), std::pair(-8, -1));

    const std::string runLengthPage = bmpFile(speckles(8, 8)).replace(30, 1, "\x01");
    replaceGhostscript(runLengthPage);
    EXPECT_EQ(results("a.pdf"), std::pair(-8, -1));

    setenv("PATH", "/nowhere", 1);
    EXPECT_EQ(results("a.pdf"), std::pair(-8, -1));
    EXPECT_EQ(printer.take(), "");
}

TEST_F(Pdf, APageThatIsNotSentWholeEndsTheJob) {
    replaceGhostscript(repeated(bmpFile(speckles(8, 8)), 2));
    settings().guilhotinaPdf = "1";
    for (const FlakyLink::Fault fault : FlakyLink::kFaults) {
        FlakyLink& link = FlakyLink::install();
        link.spoil(0, fault);
        EXPECT_EQ(ImagemPB().ImprimePDF("a.pdf"), RET_ERRO_COMUNICACAO);
        link.spoil(1, fault);
        EXPECT_EQ(ImagemTQ440().TQ440_ImprimePDF("a.pdf"), RET_ERRO_COMUNICACAO);
        EXPECT_EQ(link.sends.size(), 2U);
    }
}

TEST_F(Pdf, PrintingGoesOnAfterACutThatIsNotSent) {
    replaceGhostscript(repeated(bmpFile({"#......."}), 2));
    settings().guilhotinaPdf = "1";
    FlakyLink& link = FlakyLink::install();
    link.spoil(1, FlakyLink::Fault::Nothing);
    EXPECT_EQ(ImagemPB().ImprimePDF("a.pdf"), RET_SUCESSO);
    const std::string page = hex("1D 76 30 00 0100 0100 80");
    EXPECT_THAT(link.sends, ElementsAre(page, kCut, page, kCut));
}

}  // namespace
