#pragma once

#include "Protocol/ProtocolGeneric.h"
#include "Tags/FixedTag.h"

// The tags that align, end and fill lines.

class Centralizar : public ProtocolTagGeneric {
public:
    Centralizar() : ProtocolTagGeneric("<ce>", "</ce>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

class AlinharDireita : public ProtocolTagGeneric {
public:
    AlinharDireita() : ProtocolTagGeneric("<ad>", "</ad>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

class PularUmaLinha : public TracedFixedTag {
public:
    PularUmaLinha() : TracedFixedTag("<l></l>", kOnePiece, "\n") {}
};

class Tabulacao : public TracedFixedTag {
public:
    Tabulacao() : TracedFixedTag("<tb>", "</tb>", "\t") {}
};

// A full line of one character. The tag gives all but the last copy and leaves the character itself
// to the engine, which prints it as text.
class Tagtc : public ProtocolGeneric {
public:
    Tagtc() : ProtocolGeneric("<tc>", "</tc>") {}
    const char* getBytes() override;
    const char* getBytes2() override;
};

// A dotted rule across the paper. It consumes the five characters behind "<ln>", whatever they are.
class Tagln : public ProtocolGeneric {
public:
    Tagln() : ProtocolGeneric("<ln>", "</ln>") {}
    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }
};
