#include "Tags/AllTags.h"

#include "Tags/Cabecalho/Cabecalho.h"
#include "Tags/Codigo_de_barras/BarcodeSizeTags.h"
#include "Tags/Codigo_de_barras/LinearBarcodeTags.h"
#include "Tags/Codigo_de_barras/SymbolTags.h"
#include "Tags/Comandos/DeviceTags.h"
#include "Tags/Comandos/SpacingTags.h"
#include "Tags/Formatacao/LineTags.h"
#include "Tags/Formatacao/StyleTags.h"

namespace {

template <typename... Tags>
std::vector<std::unique_ptr<ProtocolGeneric>> oneOfEach() {
    std::vector<std::unique_ptr<ProtocolGeneric>> tags;
    tags.reserve(sizeof...(Tags));
    (tags.push_back(std::make_unique<Tags>()), ...);
    return tags;
}

}  // namespace

std::vector<std::unique_ptr<ProtocolGeneric>> makeAllTags() {
    return oneOfEach<Cabecalho, Tag_cespl, CodebarCode11, CodebarS2of5, CodebarMsi, CodebarPdf,
                     CodebarCodabar, Centralizar, Sublinhar, Negrito, Tagtc, Tag_sp, CodebarItf, Tag_bm,
                     Tag_gui, Tag_a, Tag_g, TagSN, DataAtual, CodebarEan8, Tag_configui, EnterCustom, HAtual,
                     CodebarAltura, CodebarEan13, CodebarUpca, CodebarCode93, CodebarCode39, CodebarCode128,
                     CodebarQrcode, Tag_slm, Tag_mg, AlinharDireita, Expandido, Condensado, Normal,
                     ExtraGrande, DuplaAltura, PularUmaLinha, iDataAtual, iHoraAtual, Tabulacao,
                     CodebarLargura, Tagln>();
}
