/*
 * libTQ880DLL: driver for the TQ-880, TQ-440 and VRL-QT50 thermal receipt printers.
 *
 * Every call is synchronous, and calls must not overlap. No call keeps a pointer that it was given, and
 * none changes an input text, although the parameters are not const. A null pointer where a value is
 * needed answers RET_PARAMETRO_INVALIDO; memory that cannot be had answers RET_ERRO_GENERICO.
 *
 * Jobs
 *   A call with a `usbVendorId` starts a job: it reloads TAVRO/CONVERSOR.ini, whose METODO_DE_COMUNICACAO
 *   chooses the model and the link.
 *     SERIAL    the VRL-QT50; the library sends the bytes
 *     ETHERNET  the TQ-880; the library sends the bytes
 *     USB       the model of `usbVendorId`; the bytes stay in `out` and the application sends them
 *   Any other link, or USB with another vendor id, answers 0. A job answers the number of its bytes, and 0
 *   when the library could not connect or could not send all of them.
 *
 * The buffer rule
 *   `*ioSize` is the capacity of `out`. When the job does not fit, `*ioSize` becomes
 *   RET_BUFFER_INSUFICIENTE, nothing is copied or sent, and the result is the size needed. So call once
 *   with a null `out` and capacity 0, then again with a buffer of that size. The bytes have no terminator
 *   and may hold zeros: take their number from the result, never from `*ioSize`.
 */
#ifndef TQ880_H
#define TQ880_H

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

/* Result codes. A call that makes printer bytes answers their number in place of RET_SUCESSO. */
enum {
    RET_SUCESSO = 1,
    RET_ERRO_COMUNICACAO = 0,     /* no connection, the job did not go out whole, or no reply */
    RET_FALHA = -1,               /* the operation failed, or the file is of the wrong type */
    RET_BUFFER_INSUFICIENTE = -2, /* left in *ioSize when the job does not fit */
    RET_ERRO_IMAGEM = -8,         /* the image cannot be read, or is too large */
    RET_ERRO_GENERICO = -27,      /* missing data, an unsupported operation, or no memory */
    RET_PARAMETRO_INVALIDO = -99
};

/* Values of `usbVendorId`. */
enum { TQ880_USB_VENDOR_TQ880 = 7306, TQ880_USB_VENDOR_TQ440 = 1155 };

/* Sizes of the answer buffers. */
enum { TQ880_MODEL_NAME_SIZE = 10, TQ880_SERIAL_NUMBER_SIZE = 15, TQ880_STATUS_SIZE = 30 };

/* ---- Text */

/* Prints UTF-8 or Latin-1 text with tags (docs/markup.md). -99 for an empty text, one of more than 500000
 * characters or a tag's bad parameter; -27 when a tag cannot be made. */
int TQ880_iImprimirTexto(char* texto, char* out, int* ioSize, int usbVendorId);

/* Prints a file of such text. -99 also for a path without ".txt", ".xml", ".log" or ".ini", and for a file
 * that is missing, empty or larger than 499999 bytes. */
int TQ880_iImprimirArquivo(char* path, char* out, int* ioSize, int usbVendorId);

/* ---- Images
 * -1 for a path without ".bmp", -8 for a file that is no readable BMP, or has more than 65535 pixels a side
 * or 16777216 in all. The TQ-880 prints no picture under 8 dots a side or over 65528 wide, and answers 0;
 * the VRL-QT50 prints the first 512 columns. */

/* Prints a BMP file. A path with ".pdf" answers -27, or 0 on the TQ-440. */
int TQ880_iImprimirBMP(char* path, char* out, int* ioSize, int usbVendorId);

/* Prints a BMP file by the model's second image method, which is meant for colour pictures. */
int TQ880_iImprimirImagem(char* path, char* out, int* ioSize, int usbVendorId);

/* Stores a BMP file in the TQ-880: dithered for `modo` 0, by a threshold for 1. -8 above 384000 pixels or
 * 2040 dots a side. The TQ-440 answers -27; the VRL-QT50 answers 1 and sends nothing. */
int TQ880_iCarregarBMPMemoria(char* path, int modo, char* out, int* ioSize, int usbVendorId);

/* Prints the stored image; `out` holds 4 bytes. Answers 4; the other models as above. */
int TQ880_iImprimirBMPMemoria(char* out, int usbVendorId);

/* ---- Fiscal receipts */

/* Prints the NFC-e, CF-e SAT or SAT cancellation in the file `xml`, whose path has ".xml" in it.
 *   tipo             0 complete, 1 summary, 2 cancellation. A CF-e SAT sale has no layout 2, and a SAT
 *                    cancellation is the same in all three.
 * The rest concerns an NFC-e only:
 *   nProt, dhRecbto  the authorisation to print when the document has none; either may be null
 *   cIdToken, csc    the identifier (6 characters or more) and the secret code that sign the QR code;
 *                    the CSC is never printed, logged or kept
 *   via              the copies of a contingency receipt: 0 the consumer's, 1 the establishment's, 2 both
 *   dadosConsumidor  whether to print the consumer's name and address
 * -99 for a refused argument and for a file that is missing or is no XML; 0 for XML of another kind. */
int TQ880_iImprimirXML(char* xml, const char* nProt, char* dhRecbto, int tipo, char* cIdToken, char* csc,
                       int via, bool dadosConsumidor, char* out, int* ioSize, int usbVendorId);

/* The same with the amount paid, such as "60.00", so that an NFC-e shows the change. Null or zero states no
 * amount; one below the total answers -99. */
int TQ880_iImprimirXML_NFCe(char* xml, const char* nProt, char* dhRecbto, int tipo, char* cIdToken, char* csc,
                            int via, bool dadosConsumidor, char* valorPago, char* out, int* ioSize,
                            int usbVendorId);

/* As TQ880_iImprimirXML, with the document's text in `xml`. */
int TQ880_iImprimirXMLString(char* xml, const char* nProt, char* dhRecbto, int tipo, char* cIdToken,
                             char* csc, int via, bool dadosConsumidor, char* out, int* ioSize,
                             int usbVendorId);

/* ---- Drawer and settings
 * A flag is "0" or "1"; -99 for another digit. Each setting is saved in CONVERSOR.ini. */

/* Opens the cash drawer; `out` holds 5 bytes. Answers 5. */
int TQ880_iAcionarGaveta(char* out, int usbVendorId);

/* Selects the model's Latin-1 code page, or page 0; `out` holds 3 bytes. Answers 3. */
int TQ880_regCodePageAutomatico(char* flag, char* out, int usbVendorId);

/* Sets the tab stops from a list such as "8,16,24": at most 30 characters, each column 1 to 255, else -99. */
int TQ880_regTabulacao(char* tabs, char* out, int* ioSize, int usbVendorId);

/* Whether every text ends in a line feed. Sends nothing; answers 1, or -1 when it could not be saved. */
int TQ880_regEnterFinal(char* flag, int ignored);

/* ---- The connection and queries
 * With USB these open /dev/usb/lp* themselves, but for the status query by index. */

/* Connects and closes again: 1 connected, 0 not; over TCP also -1 (a socket option failed), -2 (the wait
 * failed) and -3 (refused, or no answer within 3 seconds). */
int TQ880_eBuscarPortaVelocidade(void);

/* Closes the connection: 1, or 0 when none was ever attempted. */
int TQ880_fecharPorta(void);

/* Connects and writes "TQ-880", "TQ-440", "TQ-6150" or "P27" into the TQ880_MODEL_NAME_SIZE bytes of `out`:
 * the model of the last job or, before any job, the one that the printer names. Answers 1 or 0, and leaves
 * the connection open. */
int TQ880_ModeloImpressora(char* out, int ignored);

/* Leaves the printer's reply in the TQ880_SERIAL_NUMBER_SIZE bytes of `serie`, which need not be terminated.
 * 1: bytes 1 to 10 are the number's digits; 0: no reply; -1: four replies without a number. */
int TQ880_ConsultaNumeroSerie(char* serie, int usbVendorId);

/* Asks for one condition, as a text (`tipoRetorno` 1) or a digit (0). By `indice`, the digit "1" means:
 *   1 failure     2 on line               3 out of paper   4 cutter present
 *   5 cover open  6 paper not near its end  7 drawer open    8 no cheque
 * SERIAL and ETHERNET: the answer goes into the TQ880_STATUS_SIZE bytes of `pszRetorno`. 1 answered; 0 no
 * reply or a bad index; -99 a bad `tipoRetorno`.
 * Any other link: writes the 3-byte request into `comandoStatus` and answers 3, or -99 for a bad index. The
 * application sends it and hands the reply to TQ880_LerBit_Status. */
int TQ880_rConsultaStatusImpressora(int indice, int tipoRetorno, char* pszRetorno, char* comandoStatus);

/* Decodes the reply byte `status[0]` into `out`, which the caller has cleared: up to 24 characters and no
 * terminator. Answers their number, or -99 for a bad index. */
int TQ880_LerBit_Status(int indice, int tipoRetorno, char* status, char* out);

/* The digit, 0 or 1, that begins $EXTERNAL_STORAGE/TAVRO/status; otherwise -1. No call here writes it. */
int TQ880_Consulta_UltimaImpressao(void);

/* ---- Calls with a fixed result. They write nothing and print nothing. */

/* Starts a job and closes the connection: 1, or 0 when the link names no model. */
int TQ880_iImprimeCheque(char* text1, char* text2, char* text3, char* text4, char* text5, char* text6,
                         int usbVendorId);
/* Connects and closes again: 0. */
int TQ880_rConsultaStatusCompleto(char* out, int ignored);

int TQ880_rStatusGaveta(char* out, int ignored);          /* 0 */
int TQ880_regLinhasGuilhotina(char* lines);               /* 0 */
int TQ880_regModoGaveta(char* flag);                      /* 1 */
int TQ880_regVelocidade(char* speed);                     /* 0 */
int TQ880_rStatusGuilhotina(void);                        /* 1 */
int TQ880_regPortaComunicacao(char* port);                /* 0 */
int TQ880_iConfigurarGuilhotina(char* flag, char* lines); /* 0 */

#ifdef __cplusplus
}
#endif

#endif
