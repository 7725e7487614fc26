#pragma once

#include <optional>
#include <string_view>

#include "Protocol/ProtocolGeneric.h"
#include "Tags/FixedTag.h"
#include "Utils/EscPos.h"

// The cutter, the drawer, the clock, and the markers that are recognised and give nothing.

// Cuts the paper. The parameter is nothing, 'T' or 't', and the cut is the same for all three.
class Tag_gui : public ProtocolTagGeneric {
public:
    Tag_gui() : ProtocolTagGeneric("<gui>", "</gui>") {}
    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }

private:
    std::optional<std::string_view> parametro;
};

class Tag_g : public FixedTag {
public:
    Tag_g() : FixedTag("<g></g>", kOnePiece, escpos::drawerPulse()) {}
};

// Gives the local date or time, and a zero byte behind it.
class ClockTag : public ProtocolGeneric {
public:
    const char* getBytes2() override { return answerNothing(); }

protected:
    using ProtocolGeneric::ProtocolGeneric;
    const char* answerStamp(const char* format, const char* formatted, std::string_view failed);
};

class DataAtual : public ClockTag {
public:
    DataAtual() : ClockTag("<dt>", "</dt>") {}
    const char* getBytes() override;
};

class HAtual : public ClockTag {
public:
    HAtual() : ClockTag("<hr>", "</hr>") {}
    const char* getBytes() override;
};

class iDataAtual : public TracedFixedTag {
public:
    iDataAtual() : TracedFixedTag("<dti></dti>", kOnePiece) {}
};

class iHoraAtual : public TracedFixedTag {
public:
    iHoraAtual() : TracedFixedTag("<hri></hri>", kOnePiece) {}
};

class Tag_a : public FixedTag {
public:
    Tag_a() : FixedTag("<a>", "</a>") {}
};

class Tag_bm : public FixedTag {
public:
    Tag_bm() : FixedTag("<bm></bm>", kOnePiece) {}
};

class Tag_configui : public FixedTag {
public:
    Tag_configui() : FixedTag("<confgui>", "</confgui>") {}
};
