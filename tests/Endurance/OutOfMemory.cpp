/*
 * Replaces the global operator new with one that can be told to fail after a given number of
 * allocations, then runs each job with 0, 1, 2 and more allowed until it no longer runs out. Each
 * run must return either the generic error or the full length, and leave the settings and
 * descriptors as they were. Direct calls to malloc are not counted.
 */
#include <cstdlib>
#include <new>

#include "Endurance/MixedJobs.h"
#include "RQ/MasterController.h"
#include "support/LibraryTest.h"
#include "support/Process.h"

namespace {

// How many more allocations succeed; all of them while it is negative.
long allocationsLeft = -1;

void* allocate(std::size_t size) {
    // Once the count reaches 0 it stays there, so each later allocation fails too until the test
    // sets it back to -1.
    if (allocationsLeft == 0) return nullptr;
    if (allocationsLeft > 0) --allocationsLeft;
    return std::malloc(size);
}

void* allocateOrThrow(std::size_t size) {
    void* block = allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

}  // namespace

// clang-format off
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
// The nothrow forms report failure with a null pointer, so they must not go through
// allocateOrThrow.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
// clang-format on

// SimpleIni loses the text that it is parsing when an allocation fails under it. Any other leak counts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:CSimpleIniTempl";
}

namespace {

using OutOfMemory = LibraryTest;

TEST_F(OutOfMemory, WhereverMemoryRunsOutAJobFailsCleanlyAndTheNextOnePrints) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    const MixedJobs jobs(sandbox);
    const int descriptors = openDescriptors();

    for (const MixedJobs::Job& job : jobs.all) {
        const int length = job.run();
        ASSERT_GT(length, 0) << job.name;
        // A job that needs 3 allocations fails with 0, 1 and 2 allowed. With 3 it succeeds but
        // leaves the count at 0, so one more round with 4 ends the loop. This is why a full length
        // is accepted even when the count ran out.
        for (long allowed = 0;; ++allowed) {
            allocationsLeft = allowed;
            const int result = job.run();
            // The limit is lifted before the assertions, which allocate memory themselves.
            const bool ranOut = std::exchange(allocationsLeft, -1) == 0;

            ASSERT_THAT(result, testing::AnyOf(RET_ERRO_GENERICO, length))
                << job.name << " after " << allowed;
            // A job that fails halfway must still have put this setting back, or it would affect
            // the next one.
            ASSERT_EQ(settings().enterAutomatico, '0') << job.name << " after " << allowed;
            if (!ranOut) break;
        }
        // An unlimited run after the failures shows that none of them left the library in a broken
        // state.
        EXPECT_EQ(job.run(), length) << job.name;
    }
    EXPECT_EQ(openDescriptors(), descriptors);
}

}  // namespace
