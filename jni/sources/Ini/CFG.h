#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Utils/Text.h"

// A setting's text in a fixed width: zero-filled when shorter, cut and not terminated when not.
template <std::size_t Width>
class TextField {
public:
    TextField& operator=(std::string_view value) {
        std::fill(chars_ + value.copy(chars_, Width), chars_ + Width, '\0');
        return *this;
    }

    std::string_view text() const { return boundedText(chars_, Width); }

    // The zero character when the text is empty.
    char first() const { return chars_[0]; }

private:
    char chars_[Width] = {};
};

// A flag is a character that counts by its low four bits, so '1' is on and '0' or none is off.
constexpr bool isFlagOn(char flag) {
    return (flag & 0x0F) == 1;
}

constexpr bool isFlagValid(char flag) {
    return (flag & 0x0F) <= 1;
}

// Whether `text` begins with a number that qtdLinhasGuilhotina may hold.
inline bool isCutterLineCount(std::string_view text) {
    constexpr int kMostLines = 9999;
    const int count = leadingInt(text);
    return count >= 1 && count <= kMostLines;
}

// The settings, as CONVERSOR.ini holds them. docs/settings.md describes each key.
struct CFG {
    std::int32_t indicePorta = 0;       // into Portslinux, or into usblinux for USB
    std::int32_t indiceVelocidade = 0;  // into Velocidades
    std::int32_t tamanhoQrcode = 0;
    char enterAutomatico = 0;
    char enterAlinhamento = 0;
    char codepageAutomatico = 0;
    char modoGaveta = 0;               // has no key: lives in memory only
    TextField<4> qtdLinhasGuilhotina;  // has no key: lives in memory only
    TextField<20> listaTabulacao;
    char logAtivo = 0;
    TextField<10> metodoDeComunicacao;
    TextField<26> ipEPorta;
    TextField<4> alturaCabecalho;
    TextField<1000> textoCabecalho;
    TextField<500> pathLogoXml;
    TextField<2> guilhotinaCupom;
    TextField<2> guilhotinaPdf;
    TextField<8> timeout;
    TextField<2> espacamentoXml;
    TextField<256> urlConsulta;
    TextField<256> wsConsultaQrcode;
    TextField<2> infoDetalheVendaNfce;
    TextField<2> valorTributos;
    TextField<2> infoDetalheVendaSat;
};

// The values of metodoDeComunicacao.
constexpr std::string_view kLinkSerial = "SERIAL";
constexpr std::string_view kLinkUsb = "USB";
constexpr std::string_view kLinkEthernet = "ETHERNET";

// Whether the library sends jobs itself. Over any other link the application carries the bytes.
inline bool libraryCarriesBytes(const CFG& cfg) {
    const std::string_view link = cfg.metodoDeComunicacao.text();
    return link == kLinkSerial || link == kLinkEthernet;
}
