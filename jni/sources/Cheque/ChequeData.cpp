/*
 * Checks the fields of a cheque, waits for its paper and turns the layout digits and the date into
 * the records that the renderer takes. The layout has to pass Verifica_Leiaute before
 * ProgramarLeiauteCheque reads it, while Validar_Data both checks and stores. The checks log their
 * refusals and answer through their result. Verifica_Papel is the one step here that talks to the
 * printer.
 */
#include "Cheque/ChequeData.h"

#include "Status/ConsultaStatus.h"
#include "TQ880.h"
#include "Utils/Log.h"
#include "Utils/Text.h"

namespace {

constexpr std::size_t kLayoutLength = 45;
constexpr std::size_t kDigitsPerPosition = 3;
constexpr int kTenthsPerMillimetre = 10;

constexpr int kMaxAmountDigits = 14;
constexpr std::size_t kMaxAmountLength = 19;
constexpr std::size_t kMaxDateLength = 10;
constexpr std::size_t kDayAndMonthDigits = 4;
constexpr int kMaxPayeeLength = 45;
constexpr int kMaxCityLength = 27;
constexpr int kMaxFooterLength = 70;

constexpr int kPaperQueries = 40;

}  // namespace

bool Verifica_Tamanho(const std::string& text, int max) {
    LOG_INFO("Imprime Cheque: Verificando tamanho do campo.");
    // `max` must not be negative, because it is compared as an unsigned number.
    return text.size() <= static_cast<unsigned>(max);
}

bool Is_Number(const std::string& text) {
    LOG_INFO("Imprime Cheque: Func is number");
    if (!allDigits(text)) return false;
    LOG_INFO("Imprime Cheque: Func is number saindo.");
    return true;
}

bool Verifica_Leiaute(const std::string& leiaute) {
    // Together the two length tests let exactly 45 bytes through; they are apart so that the log
    // can tell too long from too short.
    if (!Verifica_Tamanho(leiaute, kLayoutLength)) {
        LOG_ERROR("Imprime Cheque: Leiaute � maior que 45 bytes.");
        return false;
    }
    if (leiaute.size() < kLayoutLength) {
        LOG_ERROR("Imprime Cheque: Tamanho do campo leiute menor que 45 bytes.");
        return false;
    }
    LOG_INFO("Imprime Cheque: Verificando se � somente numeros.");
    if (!Is_Number(leiaute)) {
        LOG_ERROR("Imprime Cheque: Contem letra no campo leiute.");
        return false;
    }
    LOG_INFO("Imprime Cheque: Fim de verifica��o leiuate.");
    return true;
}

bool Validar_Valor(const std::string& valor) {
    LOG_INFO("Imprime Cheque:Func Valid value inicio.");
    int digits = 0;
    for (const char c : valor) {
        // Separators are passed over wherever they stand, and their order is not examined. An
        // empty amount passes as well.
        if (c == ',' || c == '.') continue;
        if (!isDigit(c)) {
            LOG_ERROR("Imprime Cheque: Formato do campo valor inv�lido.Caracter n�o valido = " << c);
            return false;
        }
        // Counting stops at the fifteenth digit, so a stray character after it is reported as an
        // excess of length.
        if (++digits > kMaxAmountDigits) break;
    }
    if (digits > kMaxAmountDigits || valor.size() > kMaxAmountLength) {
        LOG_ERROR("Imprime Cheque: Tamanho do campo valor maior que 14 bytes.");
        return false;
    }
    LOG_INFO("Imprime Cheque:Func Valid value saindo.");
    return true;
}

bool Validar_Data(const std::string& data, CHEQUE* cheque) {
    if (data.size() > kMaxDateLength) {
        LOG_ERROR("Imprime Cheque: Tamanho do campo data maior que 8 bytes.");
        return false;
    }
    if (const std::size_t stray = data.find_first_not_of("0123456789/"); stray != std::string::npos) {
        LOG_ERROR("Imprime Cheque: Formato do campo data inv�lido.Caracter n�o valido = " << data[stray]);
        return false;
    }
    const std::string digits = digitsOf(data);
    // With at most 10 characters, this leaves totals of 6, 8 and 9 digits, that is, years of 2, 4
    // and 5. The test also comes before substr, which throws when the start lies past the end.
    const bool complete =
        digits.size() > kDayAndMonthDigits && (digits.size() % 4 == 0 || digits.size() % 3 == 0);
    // An incomplete date gets month 0 and so takes the same refusal as a month that does not
    // exist.
    const int month = complete ? leadingInt(digits.substr(2, 2)) : 0;
    if (month < 1 || month > 12) {
        LOG_ERROR("Imprime Cheque: Formato de Data incorreto. = " << digits);
        return false;
    }
    // `cheque` is written only once everything has passed. "05/03/24" becomes the digits 050324
    // and is stored as 5, 3 and 24.
    cheque->dia = leadingInt(digits.substr(0, 2));
    cheque->mes = month;
    cheque->ano = leadingInt(digits.substr(kDayAndMonthDigits));
    return true;
}

int Check_AllParameters(const std::string& leiaute, const std::string& valor, const std::string& favorecido,
                        const std::string& cidade, const std::string& rodape) {
    LOG_INFO("Imprime Cheque: Verificando Leiaute.");
    if (!Verifica_Leiaute(leiaute)) return RET_ERRO_GENERICO;
    LOG_INFO("Imprime Cheque: Validando valor");
    if (!Validar_Valor(valor)) return RET_ERRO_GENERICO;

    // The table refers to the caller's strings without copying them, and its order decides which
    // field is reported first.
    const struct {
        const char* name;
        const std::string& text;
        int max;
    } fields[] = {
        {"favorecido", favorecido, kMaxPayeeLength},
        {"cidade", cidade, kMaxCityLength},
        {"rodape", rodape, kMaxFooterLength},
    };
    for (const auto& [name, text, max] : fields) {
        if (Verifica_Tamanho(text, max)) continue;
        LOG_ERROR("Imprime Cheque: Tamanho do campo " << name << " maior que " << max << " bytes.");
        return RET_ERRO_GENERICO;
    }
    return RET_SUCESSO;
}

bool Verifica_Papel() {
    for (int query = 0; query < kPaperQueries; ++query) {
        // Cleared for each query, so that a '0' from an earlier answer cannot be taken for a new
        // one.
        char answer[TQ880_STATUS_SIZE] = {};
        ConsultaStatus().ConsultaParam(answer, kStatusNoCheque);
        // The question is whether the cheque is missing, so '0' means that it is there. There is
        // no pause in this loop: the wait lasts as long as the 40 queries do.
        if (answer[0] == '0') return true;
    }
    LOG_ERROR("Imprime Cheque: TIMEOUT - Papel de cheque n�o inserido.");
    return false;
}

void ProgramarLeiauteCheque(const std::string& leiaute, LEIAUTE* record) {
    // A shorter text leaves the record as it was, and the reads below stay within the string.
    if (leiaute.size() < kLayoutLength) return;

    // The order of this list is the format of the layout, so moving an entry changes which digits
    // it receives. The fourteen numbers take digits 0 to 41, and 42 and 43 are passed over.
    std::size_t start = 0;
    for (std::int16_t* position :
         {&record->valorX, &record->valorY, &record->extensoX, &record->extensoY, &record->extenso2X,
          &record->extenso2Y, &record->favorecidoX, &record->favorecidoY, &record->cidadeX, &record->dataY,
          &record->anoX, &record->rodapeX, &record->rodapeY, &record->comprimento}) {
        // "025" is stored as 250. The largest value, 999, gives 9990, which fits 16 bits.
        const int millimetres = leadingInt(leiaute.substr(start, kDigitsPerPosition));
        *position = static_cast<std::int16_t>(millimetres * kTenthsPerMillimetre);
        start += kDigitsPerPosition;
    }
    // Kept as a character, not as a number; yearText in the renderer relies on that.
    record->digitosAno = leiaute[kLayoutLength - 1];
}
