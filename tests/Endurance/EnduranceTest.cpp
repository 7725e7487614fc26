#include <malloc.h>

#include "Endurance/MixedJobs.h"
#include "support/LibraryTest.h"
#include "support/Process.h"
#include "support/StandInPrinter.h"

namespace {

class Endurance : public LibraryTest, public testing::WithParamInterface<std::string> {};

// Under the address sanitizer this reads 0, and its leak check at the end takes over.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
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
    run(10000);

    EXPECT_EQ(openDescriptors(), descriptors);
    // The allocator's caches wobble. The smallest leak in one kind of job would be 16,000 bytes.
    EXPECT_LT(heapInUse(), heap + 12000);
    RecordProperty("heapGrowth",
                   std::to_string(static_cast<long long>(heapInUse()) - static_cast<long long>(heap)));
}

INSTANTIATE_TEST_SUITE_P(, Endurance, testing::Values("SERIAL", "USB", "ETHERNET"));

}  // namespace
