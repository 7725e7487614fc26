#pragma once

#include <string>
#include <vector>

#include "Printers/Type_Printer.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/MasterController.h"
#include "TQ880.h"
#include "support/LibraryTest.h"

// The base of the tests of the markup: a TQ-880 over USB, with both automatic line feeds off.
class MarkupTest : public LibraryTest {
protected:
    static constexpr int kTq880VendorId = 7306;
    static constexpr const char* kTq880 = "TQ-880";
    static constexpr const char* kTq440 = "TQ440";
    static constexpr const char* kTq6150 = "(";
    static constexpr const char* kVrlQt50 = "VRL-QT50";

    struct Case {
        std::string markup;
        std::string expected;
    };

    MarkupTest() {
        sandbox.configure(
            {{"METODO_DE_COMUNICACAO", "USB"}, {"ENTERAUTOMATICO", "0"}, {"ENTER_ALINHAMENTO", "0"}});
        useModel(kTq880);
    }

    static void useModel(const char* marker) { Type_Printer::GetInstance(marker); }

    // The bytes behind the code-page command, or "error N". A failure must leave the caller's data alone.
    static std::string render(const std::string& text, ImprimeTexto&& engine = ImprimeTexto()) {
        const std::string untouched(text.size() + 100000, '?');
        std::string out = untouched;
        int size = static_cast<int>(out.size());
        const int result = engine.tratarTexto_Gravar_Disco(text.c_str(), out.data(), &size);
        if (result > 0) return size == 1 ? out.substr(3, result - 3) : "too long";
        EXPECT_EQ(size, static_cast<int>(out.size()));
        EXPECT_TRUE(out == untouched);
        return "error " + std::to_string(result);
    }

    static void expectRendered(const std::vector<Case>& cases) {
        for (const auto& [markup, expected] : cases) EXPECT_EQ(render(markup), expected) << markup;
    }

    // What the tags log while `action` runs: the DEBUG lines, then the others.
    template <typename Action>
    static std::vector<std::string> tagLogOf(Action action) {
        settings().logAtivo = '1';
        const Console console = consoleOf(action);
        settings().logAtivo = '0';
        std::vector<std::string> lines;
        for (const std::string& line : logLines(console.err + console.out)) {
            if (contains(line, " getBytes") || contains(line, " getCommand")) lines.push_back(line);
        }
        return lines;
    }

    // Each text fails with `code`, and the tag logs the expected message.
    static void expectRefused(const std::vector<Case>& cases, int code = RET_PARAMETRO_INVALIDO) {
        for (const Case& refused : cases) {
            std::string result;
            const auto lines = tagLogOf([&] { result = render("text" + refused.markup); });
            EXPECT_EQ(result, "error " + std::to_string(code)) << refused.markup;
            EXPECT_THAT(lines, testing::Contains(testing::EndsWith(": " + refused.expected)))
                << refused.markup;
        }
    }
};
