#include "Tags/Formatacao/StyleTags.h"

#include "Tags/Messages.h"
#include "Utils/Log.h"

const char* StyleTag::getBytes() {
    trace(__func__, {said::kCleared, said::kLoading, said::kReturning});
    return answer(on_);
}

const char* StyleTag::getBytes2() {
    trace(__func__, {said::kCleared, said::kReturning});
    return answer(off_);
}

const char* Negrito::getBytes() {
    trace(__func__, {said::kClearedInAscii, said::kLoadingInAscii});
    LOG_INFO(said::kReturning << on_);
    return answer(on_);
}

const char* Negrito::getBytes2() {
    LOG_DEBUG(said::kCleared);
    LOG_INFO(said::kReturning);
    return answer(off_);
}

const char* Sublinhar::getBytes2() {
    LOG_DEBUG(said::kAllocated);
    return StyleTag::getBytes2();
}
