#pragma once

// The two ends of every print job.

// Reloads the settings and makes current the model that the link, and for USB the vendor id, names.
// False when they name none; the current model then stays.
bool Start_Printer(int usbVendorId);

// Connects, sends and closes where the library carries the bytes; elsewhere sends nothing. Answers
// `length`, or 0 when the job did not go out whole.
int Enviar_Buffer(const char* data, int length);

// Sends in paced chunks over the open connection; answers the bytes of the chunks that went out whole.
int write_text(const char* data, int length);
