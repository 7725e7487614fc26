#include "SDK/Stream.h"

#include "SDK/MemoryBuffer.h"

namespace SDK {
namespace {

constexpr auto kNoPosition = static_cast<unsigned long>(STREAM::kRefused);

int raiseWithBytes(OBJECT& sender, EVENT event, const void* data, unsigned long size) {
    if (size == 0) return 0;
    MEMORY_BUFFER bytes(data, size, 1);
    return sender.OnEvent(event, &bytes);
}

}  // namespace

long STREAM::Seek(unsigned long offset, int mode) {
    if (IsClosed()) return kRefused;
    if (mode == FROM_START) Position = offset;
    if (mode == FROM_LAST_SEEK) Position += offset;
    if (mode == BACK_FROM_END) Position = Size - offset;
    return static_cast<long>(Position);
}

bool IsClosed(const STREAM* stream) {
    return stream == nullptr || stream->IsClosed();
}

long INPUT_STREAM::Seek(unsigned long offset, int mode) {
    Pos = STREAM::Seek(offset, mode);
    return static_cast<long>(Pos);
}

INPUT_STREAM* INPUT_STREAM::Clear() {
    Pos = 0;
    return this;
}

void INPUT_STREAM::Close() {
    STREAM::Close();
    Pos = kNoPosition;
}

int INPUT_STREAM::OnRead(const void* data, unsigned long size) {
    return raiseWithBytes(*this, EVENT_READ, data, size);
}

long OUTPUT_STREAM::Seek(unsigned long offset, int mode) {
    Pos = STREAM::Seek(offset, mode);
    return static_cast<long>(Pos);
}

OUTPUT_STREAM* OUTPUT_STREAM::Clear() {
    Pos = 0;
    return this;
}

void OUTPUT_STREAM::Close() {
    STREAM::Close();
    Pos = kNoPosition;
}

int OUTPUT_STREAM::OnWrite(const void* data, unsigned long size) {
    return raiseWithBytes(*this, EVENT_WRITE, data, size);
}

long IO_STREAM::Seek(unsigned long offset, int mode) {
    OUTPUT_STREAM::Seek(offset, mode);
    return INPUT_STREAM::Seek(OUTPUT_STREAM::Pos, FROM_START);
}

IO_STREAM* IO_STREAM::Clear() {
    INPUT_STREAM::Clear();
    OUTPUT_STREAM::Clear();
    return this;
}

void IO_STREAM::Close() {
    INPUT_STREAM::Close();
    OUTPUT_STREAM::Close();
    Size = 0;
}

}  // namespace SDK
