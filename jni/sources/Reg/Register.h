#pragma once

// One setting call: the constructor reloads CONVERSOR.ini and the destructor saves it. An operation
// refuses a bad argument with RET_PARAMETRO_INVALIDO and then changes nothing. A flag argument counts
// by its first character.
class Register {
public:
    Register();
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;
    ~Register();

    // Renders `command` for a flag that is on and ESC t 0 for one that is off; answers the length.
    int regCodepageAutomatico(const char* flag, const char* command, char* out);

    // These three answer RET_SUCESSO.
    int regEnterFinal(const char* flag);
    int regModoGaveta(const char* flag);
    int regLinhasGuilhotina(const char* lines);

    // Renders ESC D for a list such as "8,16,24" under the output-buffer rule.
    int regTabulacao(const char* list, char* out, int* ioSize);

    // Saves now, in place of the destructor, for a caller that has to know whether it worked.
    bool save();

private:
    bool saved_ = false;
};
