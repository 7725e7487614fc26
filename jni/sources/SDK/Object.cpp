#include "SDK/Object.h"

namespace SDK {

EVENT_HANDLER NoEvent;
EVENT_HANDLER* NoEventHandler = &NoEvent;

int OBJECT::OnEvent(int event, void* arg) {
    return Handler->OnEvent(this, event, arg);
}

int OBJECT::OnIDLE() {
    TIMER& timer = Handler->Timer;
    if (timer.Update().Major != 0) return 0;
    timer = timer.Period;
    return Handler->OnIDLE(this);
}

}  // namespace SDK
