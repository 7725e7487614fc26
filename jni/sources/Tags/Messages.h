#pragma once

// The log messages that tags of several families share.
namespace said {

constexpr const char* kStarting = "Iniciando";
constexpr const char* kAllocated = "Aloca��o de mem�ria OK.";
constexpr const char* kCleared = "Limpar posi��es da mem�ria OK.";
constexpr const char* kClearedInAscii = "Limpar posicoes da memoria OK.";
constexpr const char* kLoading = "Carregando os bytes � enviar.";
constexpr const char* kLoadingInAscii = "Carregando os bytes a enviar.";
constexpr const char* kReturning = "Retornando bytes.";
constexpr const char* kReturningNothing = "retornando tamanho = 0 e bytes = 0 .";

}  // namespace said
