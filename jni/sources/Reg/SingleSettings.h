#pragma once

// Each of these classes changes one setting and saves CONVERSOR.ini. Unlike Register, they take only '0'
// and '1' for a flag, and send a setting's command themselves, over the connection that is open. An
// argument that is refused changes nothing and answers RET_PARAMETRO_INVALIDO.

class RegCodePageAuto {
public:
    // Loads the file only when it has never been loaded. RET_FALHA when it cannot be saved. '0' selects
    // code page 0 in the printer: RET_SUCESSO when that was sent. '1' is saved, sends nothing and
    // therefore answers RET_ERRO_COMUNICACAO, as a failed send does.
    int setCodePage(const char* flag);
};

class RegEnterFinal {
public:
    // The whole text must be "0" or "1". 0 when the file cannot be loaded, RET_FALHA when it cannot be saved.
    int regEnter(const char* flag);
};

class RegLinhasGuilhotina {
public:
    // 1 to 9999, kept in memory only. 0 when it is a new value and the file cannot be saved.
    int linhasGuilhotina(const char* lines);
};

class RegModoGaveta {
public:
    // Kept in memory only. RET_FALHA when the file cannot be saved.
    int atualizarCampo(const char* flag);
};

class RegTabulacao {
public:
    // Columns with one comma or one blank between them, in at most 19 characters; the first is above 0.
    // RET_ERRO_COMUNICACAO when the command was not sent, else RET_FALHA when the file cannot be saved.
    int salvar(const char* list);
};
