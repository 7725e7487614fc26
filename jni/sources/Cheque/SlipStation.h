#pragma once

// The printer's slip station, over the connection that the caller has opened.

// These answer what PrinterController answers.
int read_(char* buf, int n);
int write_(const void* buf, int n);
int put(char c);
// Back to standard mode, and initialise.
int finish();

// These send each byte alone and stop at one that is not taken. They answer the result of their last send.
int putw(short w);
// Chooses the paper that is printed on and that settings apply to: 1 the roll, 4 the slip.
int SelectingPrintingPaper(int n);
int SetUnidirectionalPrintMode();
int EjectingSlipPaper();
// A bit image of `n` columns in mode `m` follows.
int SelectingTheBitImageMode(short n, short m);

// Feed `n` motion units, byte by byte too; nothing when `n` is above 32767 or below 1. They answer 0.
int PaperFeed(unsigned short n);
int ReversePaperFeed(short n);

// Prints Imagem on the slip, its right edge first, and ejects the slip. Answers the result of the last
// send, or 0 as soon as anything was not sent whole; the slip then stays in the printer.
int ImprimirImagem();
