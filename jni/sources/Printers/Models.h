#pragma once

#include "Printers/Type_Printer.h"
#include "TQ880.h"
#include "Utils/EscPos.h"

// What a model answers without doing anything.
struct ModelData {
    TipoImpressora type;
    const char* marker;
    const char* name;
    int idRequest;  // n of GS I n
    int codePage;   // n of ESC t n
    int columns;
    const char* separator;
    bool condensedReceipts;

    // Kept here, so that a pointer to one stays good when the next job replaces the model.
    std::string modelCommand = escpos::requestId(idRequest);
    std::string codePageCommand = escpos::codePage(codePage);
};

// The operations that all models share, or that differ in their data only.
class TabledModel : public Type_Printer {
public:
    int Get_Printer_Total_Linhas() override { return data_.columns; }
    const char* Get_Printer_Type_Line() override { return data_.separator; }
    int regCodePageAutomatico(const char* flag, char* out) override;
    int iImprimirArquivo(const char* /*path*/) override { return RET_SUCESSO; }
    int iAcionarGaveta(char* out) override;
    int ImprimirCheque(const char*, const char*, const char*, const char*, const char*,
                       const char*) override {
        return RET_SUCESSO;
    }
    int getType() override { return data_.type; }
    const char* getModelCommand() override { return data_.modelCommand.c_str(); }
    const char* getModelo() override { return data_.marker; }
    const char* getCommandCodePage() override { return data_.codePageCommand.c_str(); }
    const char* getNomeImpressora() override { return data_.name; }
    const char* getTagAbreCondensado() override { return data_.condensedReceipts ? "<c>" : ""; }
    const char* getTagFechaCondensado() override { return data_.condensedReceipts ? "</c>" : ""; }
    int Consulta_NSerie(char* out) override;

protected:
    explicit TabledModel(const ModelData& data) : data_(data) {}

private:
    const ModelData& data_;
};

class iTQ_880 : public TabledModel {
public:
    static const ModelData kData;
    iTQ_880() : TabledModel(kData) {}

    int iImprimirBMP(const char* path, char* out, int* ioSize) override;
    int iImprimirImagem(const char* path, char* out, int* ioSize) override;
    int iCarregarBMPMemoria(const char* path, int modo, char* out, int* ioSize) override;
    int iImprimirBMPMemoria(char* out) override;
};

// A printer that takes images in 24-dot bands and stores none.
class BandImageModel : public TabledModel {
public:
    int iImprimirBMP(const char* path, char* out, int* ioSize) override;
    int iImprimirImagem(const char* path, char* out, int* ioSize) override;
    int iCarregarBMPMemoria(const char*, int, char*, int*) override { return RET_ERRO_GENERICO; }
    int iImprimirBMPMemoria(char*) override { return RET_ERRO_GENERICO; }

protected:
    using TabledModel::TabledModel;
};

class iTQ_440 : public BandImageModel {
public:
    static const ModelData kData;
    iTQ_440() : BandImageModel(kData) {}
};

// The TQ-6150. Only identification chooses it, so no job is rendered with it.
class iKMV : public BandImageModel {
public:
    static const ModelData kData;
    iKMV() : BandImageModel(kData) {}

    int ImprimirCheque(const char*, const char*, const char*, const char*, const char*,
                       const char*) override {
        return RET_ERRO_COMUNICACAO;
    }
};

// The VRL-QT50 in the Vorel P27 terminal. Its stored-image operations succeed and render nothing.
class iVorel_P27 : public TabledModel {
public:
    static const ModelData kData;
    iVorel_P27() : TabledModel(kData) {}

    int iImprimirBMP(const char* path, char* out, int* ioSize) override;
    int iImprimirImagem(const char* path, char* out, int* ioSize) override;
    int iCarregarBMPMemoria(const char*, int, char*, int*) override { return RET_SUCESSO; }
    int iImprimirBMPMemoria(char*) override { return RET_SUCESSO; }
};
