/*
 * Checks the validation of a cheque's fields and the splitting of its date and layout strings into
 * numbers. Refusals return -27 or false and give their reason in the log, which the fixture
 * switches on so that complaintOf can compare the text.
 */
#include "Cheque/ChequeData.h"

#include "support/LibraryTest.h"

using testing::ElementsAre;

namespace {

// Exactly 45 digits: one character more or less is refused below.
const std::string kLayout(45, '1');

class ChequeChecks : public LibraryTest {
protected:
    ChequeChecks() { sandbox.configure({{"SISTEMA/LOG", "1"}}); }

    // What the last log line of `check` says after "Imprime Cheque: ", which must be an error.
    template <typename Check>
    static std::string complaintOf(Check check) {
        const std::vector<std::string> lines = logLines(consoleOf(check).out);
        if (lines.empty() || lines.back().rfind("ERROR", 0) != 0) return "no error";
        const std::string lead = "Imprime Cheque: ";
        return lines.back().substr(lines.back().find(lead) + lead.size());
    }
};

TEST_F(ChequeChecks, FieldsPassAtTheirLimits) {
    consoleOf([] {
        // This amount has 14 digits in 19 characters; the separators do not count towards the
        // limit of 14.
        EXPECT_EQ(Check_AllParameters(kLayout, "123.456.789.012,34,", repeated("p", 45), repeated("c", 27),
                                      repeated("f", 70)),
                  1);
        EXPECT_EQ(Check_AllParameters(kLayout, "", "", "", ""), 1);
    });
}

TEST_F(ChequeChecks, TheFirstBadFieldIsNamed) {
    const std::string tooLong(71, 'x');
    const std::string badAmount = "Formato do campo valor inv�lido.Caracter n�o valido = ";
    const std::string longAmount = "Tamanho do campo valor maior que 14 bytes.";
    // The footer is too long in every call, and often another later field is too, so the complaint
    // shows which check comes first. The amount 1.2.3.456.789.012,34 has 14 digits as well, but
    // its 20 characters are one more than in the amount that passed above. 0xB2 is a superscript
    // two in Latin-1 and does not count as a digit.
    const struct {
        std::string layout, amount, payee, city, complaint;
    } cases[] = {
        {kLayout + "1", "x", "", "", "Leiaute � maior que 45 bytes."},
        {kLayout.substr(1), "x", "", "", "Tamanho do campo leiute menor que 45 bytes."},
        {kLayout.substr(1) + "\xB2", "x", "", "", "Contem letra no campo leiute."},
        {kLayout, "R$ 10,00", tooLong, "", badAmount + "R"},
        {kLayout, "123456789012345x", tooLong, "", longAmount},
        {kLayout, "1.2.3.456.789.012,34", tooLong, "", longAmount},
        {kLayout, "1", repeated("p", 46), tooLong, "Tamanho do campo favorecido maior que 45 bytes."},
        {kLayout, "1", "", repeated("c", 28), "Tamanho do campo cidade maior que 27 bytes."},
        {kLayout, "1", "", "", "Tamanho do campo rodape maior que 70 bytes."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(complaintOf([&] {
                      EXPECT_EQ(Check_AllParameters(c.layout, c.amount, c.payee, c.city, tooLong), -27);
                  }),
                  c.complaint);
    }
}

TEST_F(ChequeChecks, ADateIsSplitIntoDayMonthAndYear) {
    const auto parts = [](const char* date) {
        CHEQUE cheque;
        EXPECT_TRUE(Validar_Data(date, &cheque)) << date;
        return std::vector{cheque.dia, cheque.mes, cheque.ano};
    };
    EXPECT_THAT(parts("25/12/2016"), ElementsAre(25, 12, 2016));
    EXPECT_THAT(parts("08012016"), ElementsAre(8, 1, 2016));
    // The day is not compared with the calendar, so 99 passes. The slashes are optional.
    EXPECT_THAT(parts("99/0909"), ElementsAre(99, 9, 9));
}

TEST_F(ChequeChecks, ADateNeedsARealMonthAndAYear) {
    const std::string wrong = "Formato de Data incorreto. = ";
    // Without slashes the accepted dates have six or eight digits, so seven are refused, as are
    // the months 00 and 13.
    const std::pair<const char*, std::string> cases[] = {
        {"25-12-2016", "Formato do campo data inv�lido.Caracter n�o valido = -"},
        {"25/12/20160", "Tamanho do campo data maior que 8 bytes."},
        {"25/12/201", wrong + "2512201"},
        {"", wrong},
        {"251", wrong + "251"},
        {"25/12", wrong + "2512"},
        {"25/00/16", wrong + "250016"},
        {"12/13/16", wrong + "121316"},
    };
    for (const auto& c : cases) {
        CHEQUE cheque;
        EXPECT_EQ(complaintOf([&] { EXPECT_FALSE(Validar_Data(c.first, &cheque)); }), c.second);
        // A refused date must not leave its day behind in the cheque.
        EXPECT_EQ(cheque.dia, 0);
    }
}

TEST(ChequeLayout, MillimetresBecomeTenths) {
    LEIAUTE l;
    // Fourteen groups of three digits hold millimetres and are stored as tenths: 150 becomes 1500
    // and the length 999 becomes 9990. That takes 42 characters, and the last of the remaining
    // three is digitosAno.
    ProgramarLeiauteCheque("150050149040001002020030160025170010005999783", &l);

    EXPECT_THAT(
        (std::vector{l.valorX, l.valorY, l.extensoX, l.extensoY, l.extenso2X, l.extenso2Y, l.favorecidoX}),
        ElementsAre(1500, 500, 1490, 400, 10, 20, 200));
    EXPECT_THAT((std::vector{l.favorecidoY, l.cidadeX, l.dataY, l.anoX, l.rodapeX, l.rodapeY, l.comprimento}),
                ElementsAre(300, 1600, 250, 1700, 100, 50, 9990));
    EXPECT_EQ(l.digitosAno, '3');
}

}  // namespace
