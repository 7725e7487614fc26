#pragma once

#include <cstddef>
#include <string>

enum TipoImpressora : int {
    TIPO_TQ_880 = 0,
    TIPO_TQ_440 = 1,
    TIPO_SEM_CLASSE = 2,  // no model answers it
    TIPO_KMV = 3,
    TIPO_VOREL_P27 = 4,
};

// The length of what getModelCommand and getCommandCodePage answer.
constexpr std::size_t kModelCommandLength = 3;

// Everything that differs between the printers. One model is current at a time. A model renders into
// the caller's buffer, under the output-buffer rule where there is an `ioSize`.
class Type_Printer {
public:
    // The current model; null before the first choice and after one that found none.
    static Type_Printer* GetInstance() { return pInstance; }
    // Ends the current model and makes current the one whose marker `reply` holds, if any.
    static Type_Printer* GetInstance(const std::string& reply);

    virtual ~Type_Printer() { pInstance = nullptr; }

    // Characters per line of a fiscal receipt.
    virtual int Get_Printer_Total_Linhas() = 0;
    // The markup of a separator line.
    virtual const char* Get_Printer_Type_Line() = 0;
    // Saves the automatic code-page setting and renders its 3-byte command.
    virtual int regCodePageAutomatico(const char* flag, char* out) = 0;
    // Renders nothing.
    virtual int iImprimirArquivo(const char* path) = 0;
    // A BMP file, by the model's first and by its second image method.
    virtual int iImprimirBMP(const char* path, char* out, int* ioSize) = 0;
    virtual int iImprimirImagem(const char* path, char* out, int* ioSize) = 0;
    // The command that stores a BMP file in the printer, and the 4-byte one that prints it.
    virtual int iCarregarBMPMemoria(const char* path, int modo, char* out, int* ioSize) = 0;
    virtual int iImprimirBMPMemoria(char* out) = 0;
    // The 5-byte drawer pulse.
    virtual int iAcionarGaveta(char* out) = 0;
    // Renders nothing.
    virtual int ImprimirCheque(const char*, const char*, const char*, const char*, const char*,
                               const char*) = 0;
    // A TipoImpressora.
    virtual int getType() = 0;
    // The request that makes the printer reply with its marker, and the marker.
    virtual const char* getModelCommand() = 0;
    virtual const char* getModelo() = 0;
    // ESC t n, for Latin-1 text.
    virtual const char* getCommandCodePage() = 0;
    // The name that the application sees.
    virtual const char* getNomeImpressora() = 0;
    // The markup around condensed text; empty where receipts use the normal font.
    virtual const char* getTagAbreCondensado() = 0;
    virtual const char* getTagFechaCondensado() = 0;
    // Asks the connected printer for its serial number; see ConsultaStatus::Consulta_NSerie.
    virtual int Consulta_NSerie(char* out) = 0;

    static Type_Printer* pInstance;
};
