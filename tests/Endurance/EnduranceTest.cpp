/*
 * Repeats printing jobs and settings changes many times and checks that heap use and open
 * descriptors stay level. Each test warms up first, takes its baseline, and then does the long
 * run, so memory that is allocated once and kept is not taken for a leak.
 */
#include <malloc.h>

#include "Endurance/MixedJobs.h"
#include "RQ/MasterController.h"
#include "support/LibraryTest.h"
#include "support/Process.h"
#include "support/StandInPrinter.h"

namespace {

class Endurance : public LibraryTest, public testing::WithParamInterface<std::string> {};

// Under the address sanitizer this reads 0, and its leak check at the end takes over.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // hblkhd adds the large blocks that malloc maps separately, which uordblks does not include.
    return heap.uordblks + heap.hblkhd;
}

TEST_P(Endurance, TenThousandMixedJobsLeaveMemoryAndDescriptorsFlat) {
    StandInPrinter printer(GetParam());
    sandbox.useLinkTo(printer);
    const MixedJobs jobs(sandbox);
    const auto run = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const MixedJobs::Job& job = jobs.all[i % jobs.all.size()];
            ASSERT_GT(job.run(), 0) << job.name << ", job " << i;
            printer.take();
            fakeSystem().takeSleeps();
        }
    };

    run(500);
    const int descriptors = openDescriptors();
    const std::size_t heap = heapInUse();
    // Ten kinds of job share the 10,000 runs, so each runs 1,000 times, and a leak of 16 bytes per
    // run adds up to 16,000.
    run(10000);

    EXPECT_EQ(openDescriptors(), descriptors);
    // The allocator's caches wobble. The smallest leak in one kind of job would be 16,000 bytes.
    EXPECT_LT(heapInUse(), heap + 12000);
    RecordProperty("heapGrowth",
                   std::to_string(static_cast<long long>(heapInUse()) - static_cast<long long>(heap)));
}

INSTANTIATE_TEST_SUITE_P(, Endurance, testing::Values("SERIAL", "USB", "ETHERNET"));

using ChangingSettings = LibraryTest;

// The header text changes on every pass, so each load has to replace the stored one. Losing one
// copy of 900 characters per pass would add 90,000 bytes.
TEST_F(ChangingSettings, LeaveMemoryFlat) {
    const auto change = [&](int times) {
        for (int i = 0; i < times; ++i) {
            sandbox.write("storage/TAVRO/CONVERSOR.ini",
                          "[TQ880]\nCABECALHO=" + std::to_string(i) + std::string(900, 'x'));
            MasterController::getInstance()->lerArquivoINI();
        }
    };
    change(20);
    const std::size_t heap = heapInUse();
    change(100);
    EXPECT_LT(heapInUse(), heap + 12000);
}

}  // namespace
