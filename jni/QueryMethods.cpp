// The native methods that make no printer bytes: the connection, the queries and the fixed results.
// DLLTQ880.java documents them.

#include <algorithm>
#include <string>

#include "JavaCallback.h"
#include "JavaMethod.h"
#include "JavaValues.h"
#include "RQ/Boundary.h"
#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/Log.h"

namespace {

constexpr int kCompleteStatusSize = 117;

// A query whose answer has a fixed length, and goes into a Java array when the query succeeds.
struct FixedAnswer {
    const char* name;  // in the log
    int length;
    int (*function)(char* out, int argument);
};

// The query fills a local string, and the Java array changes only on RET_SUCESSO. An array longer
// than the answer is accepted and keeps its remaining bytes.
jint ask(JNIEnv* env, const char* method, const FixedAnswer& query, jbyteArray out, int argument) {
    if (out == nullptr) return RET_PARAMETRO_INVALIDO;
    return guarded([&]() -> int {
        const jsize room = env->GetArrayLength(out);
        // With Status_Completo and an array of 100 bytes, 100 < 117 ends it here, before the
        // printer is asked anything.
        if (room < query.length) {
            LOG_FOR(method, LOG_LEVEL_ERROR,
                    query.name << "::Tamanho alocado pela aplicação menor que o esperado.Tamanho esperado "
                               << query.length << "- Tamanho alocado = " << room);
            return RET_ERRO_GENERICO;
        }
        // Zero filled, so an answer that ends early leaves zeros, not stray memory, in the rest of
        // the Java array.
        std::string answer(static_cast<std::size_t>(query.length), '\0');
        const int result = query.function(answer.data(), argument);
        if (result == RET_SUCESSO) copyToJava(env, out, answer);
        return result;
    });
}

// The returned array has two meanings. When the application carries the bytes, it holds the five
// request bytes to send; when the library carries them, its length is the result and the answer
// itself goes into `retorno`. Null stands for failure.
jbyteArray queryStatus(JNIEnv* env, const char* method, jint indice, jint tipoRetorno, jbyteArray retorno) {
    char request[5] = {};
    char answer[TQ880_STATUS_SIZE] = {};
    // A null `retorno` is passed on as a null answer, which leaves the decision about it to the C
    // function.
    const int result =
        TQ880_rConsultaStatusImpressora(indice, tipoRetorno, retorno != nullptr ? answer : nullptr, request);
    if (result < 0) return nullptr;

    if (!libraryCarriesBytes(settings())) {
        LOG_FOR(method, LOG_LEVEL_INFO,
                "JNICODE::TQ880_rConsultaStatusImpressora Chamando a func release = ");
        LOG_FOR(method, LOG_LEVEL_INFO,
                "JNICODE::TQ880_rConsultaStatusImpressora:: Buffer OK!.Size = " << result);
        return newJavaBytes(env, {request, sizeof request});
    }
    // Over Ethernet, a result other than RET_SUCESSO ends in null. Over the other links it goes on
    // and becomes the length of the array.
    if (result != RET_SUCESSO && settings().metodoDeComunicacao.text() == kLinkEthernet) return nullptr;

    LOG_FOR(method, LOG_LEVEL_INFO,
            "JNICODE::TQ880_rConsultaStatusImpressora:: pszRetorno = " << boundedText(answer, sizeof answer));
    // Only its length speaks: 1 answered, 0 not.
    jbyteArray outcome = env->NewByteArray(result);
    // SetByteArrayRegion may not be called with the OutOfMemoryError of a failed NewByteArray
    // pending. `retorno` needs room for TQ880_STATUS_SIZE bytes, or Java's bounds exception is
    // raised.
    if (outcome != nullptr) copyToJava(env, retorno, {answer, sizeof answer});
    return outcome;
}

jint decodeStatus(JNIEnv* env, const char* method, jint indice, jint tipoRetorno, jbyteArray status,
                  jbyteArray retorno) {
    LOG_FOR(method, LOG_LEVEL_INFO, "JNICODE::LerBit_1Status:: Entrando = ");
    if (status == nullptr || retorno == nullptr || env->GetArrayLength(status) == 0)
        return RET_PARAMETRO_INVALIDO;

    const auto room = static_cast<std::size_t>(env->GetArrayLength(retorno));
    // TQ880_LerBit_Status is not told a size, so it gets at least TQ880_STATUS_SIZE bytes, while
    // the copy below reads `room` bytes. The larger of the two covers both: a short `retorno`
    // receives the start of the answer, a long one is filled up with zeros.
    std::string answer(std::max<std::size_t>(room, TQ880_STATUS_SIZE), '\0');
    char reply = 0;
    // Only the first status byte is decoded; the check above makes sure that there is one.
    env->GetByteArrayRegion(status, 0, 1, reinterpret_cast<jbyte*>(&reply));
    LOG_FOR(method, LOG_LEVEL_INFO, "JNICODE::LerBit_1Status:: Buffer OK!.Size = ");

    const int result = TQ880_LerBit_Status(indice, tipoRetorno, &reply, answer.data());
    // With a result of zero or less `retorno` keeps its contents.
    if (result > 0) copyToJava(env, retorno, {answer.data(), room});
    return result;
}

}  // namespace

// ---- The connection

JAVA_METHOD(jint, eBuscarPortaVelocidade)(JNIEnv* env, jobject caller) {
    rememberCaller(env, caller);
    return TQ880_eBuscarPortaVelocidade();
}

JAVA_METHOD(jint, fecharPorta)(JNIEnv*, jobject) {
    return TQ880_fecharPorta();
}

// ---- Queries

JAVA_METHOD(jbyteArray, rConsultaStatusImpressora)
(JNIEnv* env, jobject, jint indice, jint tipoRetorno, jbyteArray retorno) {
    // This method returns an array, not a result code, so an exception turns into null.
    try {
        return queryStatus(env, __func__, indice, tipoRetorno, retorno);
    } catch (...) {
        return nullptr;
    }
}

JAVA_METHOD(jint, LerBit_1Status)
(JNIEnv* env, jobject, jint indice, jint tipoRetorno, jbyteArray status, jbyteArray retorno) {
    // Taken outside the lambda, where __func__ would give operator() instead of the method's name.
    const char* method = __func__;
    return guarded([&] { return decodeStatus(env, method, indice, tipoRetorno, status, retorno); });
}

JAVA_METHOD(jint, ModeloImpressora)(JNIEnv* env, jobject, jbyteArray out, jint ignored) {
    return ask(env, __func__, {"ModeloImpressora", TQ880_MODEL_NAME_SIZE, TQ880_ModeloImpressora}, out,
               ignored);
}

JAVA_METHOD(jint, rConsultaStatusCompleto)(JNIEnv* env, jobject, jbyteArray out) {
    return ask(env, __func__, {"Status_Completo", kCompleteStatusSize, TQ880_rConsultaStatusCompleto}, out,
               0);
}

JAVA_METHOD(jint, rStatusGaveta)(JNIEnv* env, jobject, jbyteArray out) {
    return ask(env, __func__, {"Status_Gaveta", TQ880_STATUS_SIZE, TQ880_rStatusGaveta}, out, 0);
}

JAVA_METHOD(jint, ConsultaNumeroSerie)(JNIEnv* env, jobject, jbyteArray serie, jint usbVendorId) {
    if (serie == nullptr) return RET_PARAMETRO_INVALIDO;
    // Both region copies below move exactly TQ880_SERIAL_NUMBER_SIZE bytes, so a shorter array is
    // turned away before them.
    if (env->GetArrayLength(serie) < TQ880_SERIAL_NUMBER_SIZE) return RET_ERRO_GENERICO;

    // Read first, so that a query that stops before asking leaves the array as it was.
    char reply[TQ880_SERIAL_NUMBER_SIZE];
    env->GetByteArrayRegion(serie, 0, sizeof reply, reinterpret_cast<jbyte*>(reply));
    const int result = TQ880_ConsultaNumeroSerie(reply, usbVendorId);
    // Written back whatever the result: if the query did not touch `reply`, these are the bytes
    // that were read from the array.
    copyToJava(env, serie, {reply, sizeof reply});
    return result;
}

JAVA_METHOD(jint, Consulta_1UltimaImpressao)(JNIEnv*, jobject) {
    return TQ880_Consulta_UltimaImpressao();
}

// ---- Setting and cheque

JAVA_METHOD(jint, regEnterFinal)(JNIEnv* env, jobject, jstring flag) {
    // The temporary JavaText lives to the end of the full expression, so its characters stay valid
    // during the call.
    return guarded([&] { return TQ880_regEnterFinal(JavaText(env, flag), 0); });
}

JAVA_METHOD(jint, iImprimeCheque)
(JNIEnv* env, jobject, jstring text1, jstring text2, jstring text3, jstring text4, jstring text5,
 jstring text6) {
    return guarded([&] {
        // If any of the six texts cannot be fetched, the exception comes before the call, and no
        // cheque is started.
        return TQ880_iImprimeCheque(JavaText(env, text1), JavaText(env, text2), JavaText(env, text3),
                                    JavaText(env, text4), JavaText(env, text5), JavaText(env, text6), 0);
    });
}
