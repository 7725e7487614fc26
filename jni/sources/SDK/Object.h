#pragma once

#include "SDK/Timers.h"

namespace SDK {

class OBJECT;

enum EVENT : int { EVENT_WRITE = 1, EVENT_READ = 2, EVENT_ERROR = 5 };

// Receives the events of the objects that point at it. This base answers 0 to everything.
class EVENT_HANDLER {
public:
    EVENT_HANDLER() { Timer = TIMER_COUNTER(0, 0); }

    virtual int OnEvent(OBJECT* /*sender*/, int /*event*/, void* /*arg*/) { return 0; }
    virtual int OnIDLE(OBJECT* /*sender*/) { return 0; }

    // Its period is the least time between two idle calls.
    TIMER Timer;
};

extern EVENT_HANDLER NoEvent;
// The handler that every new object starts with.
extern EVENT_HANDLER* NoEventHandler;

// The base of the classes that raise events.
class OBJECT {
public:
    OBJECT(long id, void* data) : Id(id), Data(data) {}

    virtual const char* NameOf() = 0;

    // Answers what the handler answers.
    int OnEvent(int event, void* arg);
    // Once the handler's timer has run out, arms it again and calls the handler; until then answers 0.
    int OnIDLE();

    long Id;  // the type number
    void* Data;
    EVENT_HANDLER* Handler = NoEventHandler;  // not owned, never null
    unsigned Flags = 0;

protected:
    ~OBJECT() = default;
};

}  // namespace SDK
