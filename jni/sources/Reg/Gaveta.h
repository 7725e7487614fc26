#pragma once

// The cash drawer.
class Gaveta {
public:
    // Renders the 5-byte pulse that opens a drawer wired to the printer; answers 5.
    int AcionarGavetaGenerica(char* out);

    // Pulses a drawer wired to the modem lines of the two serial ports: 5, or 1 when a port does not open.
    int AcionarGavetaZRB462();

    // That drawer reports nothing, so this writes nothing and answers 0.
    int Status_GavetaZRB462(char* /*out*/) { return 0; }
};
