#include "SDK/Timers.h"

#include "SDK/Object.h"
#include "support/LibraryTest.h"

namespace {

using namespace std::chrono_literals;
using SDK::TIMER_COUNTER;
using Timers = LibraryTest;

std::pair<int, int> partsOf(const TIMER_COUNTER& counter) {
    return {counter.Major, counter.Minor};
}

void setClockBeforeTicksWrap(std::chrono::milliseconds lead) {
    fakeSystem().wallClock = std::chrono::system_clock::time_point(400 * 0x100000000ms - lead);
}

TEST_F(Timers, CountersCarryBorrowAndCompareByMajorFirst) {
    const TIMER_COUNTER counter(5, 2500000);
    EXPECT_EQ(partsOf(counter), std::pair(7, 500000));
    EXPECT_EQ(partsOf(counter + TIMER_COUNTER(1, 500001)), std::pair(9, 1));
    EXPECT_EQ(partsOf(counter - TIMER_COUNTER(0, 600000)), std::pair(6, 900000));

    const TIMER_COUNTER ascending[] = {{1, 2}, {1, 3}, {2, 0}, {0x80000000, 0}};
    for (const TIMER_COUNTER& a : ascending) {
        for (const TIMER_COUNTER& b : ascending) {
            EXPECT_EQ((std::vector{(a < b), a <= b, a == b, a != b, a >= b, (a > b)}),
                      (std::vector{(&a < &b), &a <= &b, &a == &b, &a != &b, &a >= &b, (&a > &b)}));
        }
    }
}

TEST_F(Timers, TicksAreMillisecondsCutTo32Bits) {
    setClockBeforeTicksWrap(1ms);
    EXPECT_EQ(SDK::GetTickCount(), 0xFFFFFFFFU);
    EXPECT_EQ(SDK::Sleep(26), 0);
    EXPECT_EQ(partsOf(TIMER_COUNTER(1, 1).Update()), std::pair(25, 0));
}

TEST_F(Timers, AStopwatchCountsOnlyWhileItRuns) {
    setClockBeforeTicksWrap(30min);
    SDK::CHRONOMETER watch;
    fakeSystem().advance(5s);
    watch.Start();
    fakeSystem().advance(1h);
    watch.Start();
    fakeSystem().advance(2min);
    EXPECT_EQ(watch.Update().Major, 3720000U);
    fakeSystem().advance(3s);
    watch.Pause();
    fakeSystem().advance(7s);
    watch.Continue();
    fakeSystem().advance(4ms);
    EXPECT_STREQ(watch, "01:02:03'004\"");

    watch.Reset();
    fakeSystem().advance(1s);
    EXPECT_STREQ(watch, "00:00:00'000\"");
}

TEST_F(Timers, ACountdownEndsOnTimeAlsoWhenTheTicksWrap) {
    // The ticks wrap much later, before the deadline, and just after it.
    for (const auto lead : {100000ms, 500ms, 1001ms}) {
        setClockBeforeTicksWrap(lead);
        SDK::TIMER timer;
        EXPECT_EQ(timer.Update().Major, 0U);
        timer = TIMER_COUNTER(1000, 0);
        EXPECT_EQ(timer.Major, 0U);
        EXPECT_EQ(timer.Update().Major, 1000U);
        fakeSystem().advance(999ms);
        EXPECT_EQ(timer.Update().Major, 1U);
        fakeSystem().advance(5ms);
        EXPECT_EQ(timer.Update().Major, 0U);
    }
}

TEST_F(Timers, AnIdleObjectCallsItsHandlerOncePerPeriod) {
    struct Thing : SDK::OBJECT {
        Thing() : OBJECT(42, nullptr) {}
        const char* NameOf() override { return "THING"; }
    } thing;
    struct Handler : SDK::EVENT_HANDLER {
        int OnIDLE(SDK::OBJECT* sender) override { return static_cast<int>(sender->Id); }
    } handler;
    EXPECT_EQ(thing.OnIDLE(), 0);

    thing.Handler = &handler;
    EXPECT_EQ(thing.OnIDLE(), 42);
    handler.Timer = TIMER_COUNTER(100, 0);
    std::vector<int> answers;
    for (int i = 0; i < 5; ++i) {
        fakeSystem().advance(50ms);
        answers.push_back(thing.OnIDLE());
    }
    EXPECT_THAT(answers, testing::ElementsAre(0, 42, 0, 42, 0));
}

}  // namespace
