#include "Utils/ConversorPC850.h"

#include "support/LibraryTest.h"

namespace {

TEST(CodePage850, LoadingAgainLeavesOneCopyOfEachTable) {
    ConversorPC850 converter;
    converter.carregarDataTable();
    converter.carregarDataTable();

    const auto& bytes = converter.byteTable();
    ASSERT_EQ(bytes.size(), 127U);
    EXPECT_EQ((std::vector<int>{bytes[0], bytes[109], bytes[110], bytes[126]}),
              (std::vector{0x80, 0xED, 0xEF, 0xFF}));
    EXPECT_EQ(converter.integerTable().size(), 11U);
}

}  // namespace
