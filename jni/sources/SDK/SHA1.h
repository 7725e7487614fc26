#pragma once

#include "SDK/Hash.h"

namespace SDK {

// SHA-1 of FIPS 180. The 40 hex digits of a text: static_cast<char*>(sha1.HashOf(text)).
class SHA1 : public HASH {
public:
    SHA1();
    // These hash at once, as HashOf does.
    explicit SHA1(const void* text);
    SHA1(const void* data, unsigned long length);
    explicit SHA1(FILE& file);

    const char* NameOf() override;
    void Start() override;
    void Process(const unsigned char* block) override;
};

}  // namespace SDK
