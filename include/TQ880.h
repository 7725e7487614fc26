/* libTQ880DLL: driver for the TQ-880, TQ-440 and VRL-QT50 thermal receipt printers. */
#ifndef TQ880_H
#define TQ880_H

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

#endif
