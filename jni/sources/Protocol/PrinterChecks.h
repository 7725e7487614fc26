#pragma once

// Waits and checks for a program that sends texts over a connection that it keeps open.

void Sleep_(int microseconds);

// The TIMEOUT setting in milliseconds, at least 100; -1 unless it is one to eight digits.
int GetTimeout();

// 1 when the printer reports no failure, paper and a closed cover; -1 otherwise, or when it is silent.
int StatusPrinter();

// Gives a TQ-440 or a TQ-6150 a pause that goes with a time-out in milliseconds. Other models need none.
void VerificaPrinter(int timeout);
