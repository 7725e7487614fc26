#include "Printers/Models.h"

#include "Imagem/ImageFiles.h"
#include "Imagem/ImagemColor.h"
#include "Imagem/ImagemPB.h"
#include "Imagem/ImagemTQ440.h"
#include "Reg/Gaveta.h"
#include "Reg/Register.h"
#include "Status/ConsultaStatus.h"
#include "Utils/EscPos.h"

using escpos::kModelId;
using escpos::kModelName;
using escpos::kTq440ModelName;

// clang-format off
//                                  type            marker      name       idRequest        page cols separator      condensed
const ModelData iTQ_880::kData    {TIPO_TQ_880,    "TQ-880",   "TQ-880",  kModelName,      16,  56,  "\n<ln></ln>", true};
const ModelData iTQ_440::kData    {TIPO_TQ_440,    "TQ440",    "TQ-440",  kTq440ModelName, 25,  64,  "<tc>-</tc>",  true};
const ModelData iKMV::kData       {TIPO_KMV,       "(",        "TQ-6150", kModelId,        8,   56,  "<tc>-</tc>",  true};
const ModelData iVorel_P27::kData {TIPO_VOREL_P27, "VRL-QT50", "P27",     kModelName,      16,  48,  "<ln></ln>",   false};
// clang-format on

int TabledModel::regCodePageAutomatico(const char* flag, char* out) {
    return Register().regCodepageAutomatico(flag, getCommandCodePage(), out);
}

int TabledModel::iAcionarGaveta(char* out) {
    return Gaveta().AcionarGavetaGenerica(out);
}

int TabledModel::Consulta_NSerie(char* out) {
    return ConsultaStatus().Consulta_NSerie(out);
}

// ---- Images

int iTQ_880::iImprimirBMP(const char* path, char* out, int* ioSize) {
    return ImagemPB().SelectPDF_or_BMP(path, out, ioSize);
}

int iTQ_880::iImprimirImagem(const char* path, char* out, int* ioSize) {
    return ImagemColor().imprimeBitmapColor(path, out, ioSize);
}

int iTQ_880::iCarregarBMPMemoria(const char* path, int modo, char* out, int* ioSize) {
    return ImagemPB().Down_Bitmap(path, modo, out, ioSize);
}

int iTQ_880::iImprimirBMPMemoria(char* out) {
    return ImagemPB().imprime_BitMap_Memoria(out);
}

int BandImageModel::iImprimirBMP(const char* path, char* out, int* ioSize) {
    return ImagemTQ440().TQ440_SelectPDF_or_BMP(path, out, ioSize);
}

int BandImageModel::iImprimirImagem(const char* path, char* out, int* ioSize) {
    return ImagemTQ440().imprimeBitmap_440(path, kModeDithered, out, ioSize);
}

int iVorel_P27::iImprimirBMP(const char* path, char* out, int* ioSize) {
    return ImagemPB().SelectPDF_or_BMP(path, out, ioSize);
}

int iVorel_P27::iImprimirImagem(const char* path, char* out, int* ioSize) {
    return iImprimirBMP(path, out, ioSize);
}
