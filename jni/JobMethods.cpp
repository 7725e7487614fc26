// The native methods that make printer bytes. DLLTQ880.java documents them.

#include <memory>

#include "JavaCallback.h"
#include "JavaMethod.h"
#include "JavaValues.h"
#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/Log.h"

namespace {

// Two bytes, the digit and a closing zero: '1', 0 for success and '0', 0 for failure.
jbyteArray marker(JNIEnv* env, bool succeeded) {
    const char bytes[] = {succeeded ? '1' : '0', '\0'};
    return newJavaBytes(env, {bytes, sizeof bytes});
}

}  // namespace

// Turns the result of a C call into Java's answer: the `n` bytes for the application to send, or a marker
// that says whether the library sent them. Frees `buf`, which came from new[].
jbyteArray Finalizar_Comando(JNIEnv* env, int n, char* buf) {
    // Ownership comes first, so that each way out, the throw below included, frees the buffer.
    const std::unique_ptr<char[]> owned(buf);
    LOG_INFO("JNI::Comunicação == " << settings().metodoDeComunicacao.text());
    if (libraryCarriesBytes(settings())) {
        LOG_INFO("JNICODE::RETORNO SERIAL/ETHERNET:: == " << n);
        // Only the sign of n counts here; the contents of the buffer are not looked at.
        return marker(env, n > 0);
    }
    // A length of zero is a failure as well as a negative result, so an empty job gives the '0'
    // marker and not an empty array.
    if (n < 1) {
        LOG_INFO("JNICODE::COMANDO de FINALIZACAO erro!.return null = ");
        return marker(env, false);
    }
    LOG_INFO("JNICODE::COMANDO de FINALIZACAO alocando dados");
    jbyteArray bytes = newJavaBytes(env, {buf, static_cast<std::size_t>(n)});
    // Java's OutOfMemoryError is still pending here. guardedJob clears it and answers with the
    // much smaller failure marker.
    if (bytes == nullptr) throw std::bad_alloc();
    LOG_INFO("JNICODE::COMANDO de FINALIZACAO :: retornando para android.");
    return bytes;
}

namespace {

// Runs a method's body. No exception may reach Java's frames: memory that cannot be had is a failed job.
template <typename Body>
jbyteArray guardedJob(JNIEnv* env, Body body) noexcept {
    // By the time a catch block runs, the JavaText objects of the body are destroyed and their
    // characters released, which JNI permits even with an exception pending.
    try {
        return body();
    } catch (...) {
        // NewByteArray may not be called while an exception is pending, so this has to come before
        // the marker.
        env->ExceptionClear();
        return marker(env, false);
    }
}

// For a command of a known length: `call` gets a cleared buffer of `size` bytes.
template <typename Call>
jbyteArray renderOnce(JNIEnv* env, std::size_t size, Call call) {
    // `call` is not told the size, so `size` must cover the longest command it writes. A positive
    // result must not exceed it either, since that many bytes are copied to Java.
    auto buffer = std::make_unique<char[]>(size);
    const int result = call(buffer.get());
    return Finalizar_Comando(env, result, buffer.release());
}

// Calls `call(out, ioSize)` for the job's size, then with a buffer of that size. `traced` is the name under
// which the steps are logged, if they are.
template <typename Call>
jbyteArray renderTwice(JNIEnv* env, int firstCapacity, Call call, const char* traced = nullptr) {
    if (traced != nullptr) LOG_FOR(traced, LOG_LEVEL_INFO, "JNICALL::Inicio Imprimir XML!");
    char scratch = 0;
    // The callers pass a first capacity of 0 or 1, which the single scratch byte covers. Whatever
    // the call stores in firstCapacity is not used afterwards; the return value alone gives the
    // size.
    const int needed = call(&scratch, &firstCapacity);

    if (traced != nullptr)
        LOG_FOR(traced, LOG_LEVEL_INFO, "JNICALL::Alocando buffer para o cupom." << needed);
    // When the first pass gives zero or an error there is no buffer. The second pass still runs,
    // with a null `out`, and its result is the one reported.
    auto buffer = needed > 0 ? std::make_unique<char[]>(static_cast<std::size_t>(needed)) : nullptr;
    int capacity = needed;
    const int result = call(buffer.get(), &capacity);

    // A job that grew between the passes, with its file say, has left the buffer empty.
    const bool outgrown = result > 0 && capacity == RET_BUFFER_INSUFICIENTE;
    // If the first pass asks for 500 bytes and the second returns 520 with capacity set to
    // RET_BUFFER_INSUFICIENTE, passing 520 on would make Finalizar_Comando read beyond the 500
    // allocated. The error code is negative or zero in its eyes, so the '0' marker goes out
    // instead.
    return Finalizar_Comando(env, outgrown ? RET_ERRO_COMUNICACAO : result, buffer.release());
}

using TextFunction = decltype(TQ880_iImprimirTexto);

// Serves the C functions that share the signature of TQ880_iImprimirTexto. The characters are
// fetched once, inside the guard, and stay valid through both passes.
jbyteArray renderText(JNIEnv* env, TextFunction* function, jstring argument, jint usbVendorId,
                      int firstCapacity = 0) {
    return guardedJob(env, [&] {
        const JavaText text(env, argument);
        return renderTwice(env, firstCapacity,
                           [&](char* out, int* ioSize) { return function(text, out, ioSize, usbVendorId); });
    });
}

// The members are built in order, in place. If one of them throws, those already built are
// destroyed and give their characters back.
struct ReceiptTexts {
    JavaText xml, nProt, dhRecbto, cIdToken, csc;
};

using ReceiptFunction = decltype(TQ880_iImprimirXML);

// `method` comes from the exported function as its __func__, because inside a lambda that name
// would be the lambda's own operator().
jbyteArray renderReceipt(JNIEnv* env, ReceiptFunction* function, const char* method, jstring xml,
                         jstring nProt, jstring dhRecbto, jint tipo, jstring cIdToken, jstring csc, jint via,
                         jboolean dadosConsumidor, jint usbVendorId) {
    return guardedJob(env, [&] {
        const ReceiptTexts texts{{env, xml}, {env, nProt}, {env, dhRecbto}, {env, cIdToken}, {env, csc}};
        const auto call = [&](char* out, int* ioSize) {
            return function(texts.xml, texts.nProt, texts.dhRecbto, tipo, texts.cIdToken, texts.csc, via,
                            dadosConsumidor != JNI_FALSE, out, ioSize, usbVendorId);
        };
        return renderTwice(env, 1, call, method);
    });
}

}  // namespace

// ---- Text and images

JAVA_METHOD(jbyteArray, iImprimirTexto)(JNIEnv* env, jobject, jstring texto, jint, jint usbVendorId) {
    // The unnamed jint has no effect, but it holds its place in the argument list: without it
    // usbVendorId would receive the wrong value.
    return renderText(env, TQ880_iImprimirTexto, texto, usbVendorId);
}

JAVA_METHOD(jbyteArray, iImprimirArquivo)(JNIEnv* env, jobject, jstring path, jint usbVendorId) {
    return renderText(env, TQ880_iImprimirArquivo, path, usbVendorId, /*firstCapacity=*/1);
}

JAVA_METHOD(jbyteArray, iImprimirBMP)(JNIEnv* env, jobject, jstring path, jint usbVendorId) {
    return renderText(env, TQ880_iImprimirBMP, path, usbVendorId);
}

JAVA_METHOD(jbyteArray, iImprimirImagem)(JNIEnv* env, jobject, jstring path, jint usbVendorId) {
    return renderText(env, TQ880_iImprimirImagem, path, usbVendorId);
}

JAVA_METHOD(jbyteArray, iCarregarBMPMemoria)
(JNIEnv* env, jobject, jstring path, jint modo, jint usbVendorId) {
    return guardedJob(env, [&] {
        const JavaText text(env, path);
        // The extra `modo` argument does not fit TextFunction, so this one cannot go through
        // renderText.
        return renderTwice(env, 0, [&](char* out, int* ioSize) {
            return TQ880_iCarregarBMPMemoria(text, modo, out, ioSize, usbVendorId);
        });
    });
}

JAVA_METHOD(jbyteArray, iImprimirBMPMemoria)(JNIEnv* env, jobject, jint usbVendorId) {
    return guardedJob(env, [&] {
        return renderOnce(env, 4, [&](char* out) { return TQ880_iImprimirBMPMemoria(out, usbVendorId); });
    });
}

// ---- Fiscal receipts

JAVA_METHOD(jbyteArray, iImprimirXML)
(JNIEnv* env, jobject caller, jstring xml, jstring nProt, jstring dhRecbto, jint tipo, jstring cIdToken,
 jstring csc, jint via, jboolean dadosConsumidor, jint usbVendorId) {
    // Done before rendering, so that a createQRCode call made meanwhile reaches this object.
    rememberCaller(env, caller);
    return renderReceipt(env, TQ880_iImprimirXML, __func__, xml, nProt, dhRecbto, tipo, cIdToken, csc, via,
                         dadosConsumidor, usbVendorId);
}

JAVA_METHOD(jbyteArray, iImprimirXMLString)
(JNIEnv* env, jobject, jstring xml, jstring nProt, jstring dhRecbto, jint tipo, jstring cIdToken, jstring csc,
 jint via, jboolean dadosConsumidor, jint usbVendorId) {
    return renderReceipt(env, TQ880_iImprimirXMLString, __func__, xml, nProt, dhRecbto, tipo, cIdToken, csc,
                         via, dadosConsumidor, usbVendorId);
}

JAVA_METHOD(jbyteArray, iImprimirXML_1NFCe)
(JNIEnv* env, jobject, jstring xml, jstring nProt, jstring dhRecbto, jint tipo, jstring cIdToken, jstring csc,
 jint via, jboolean dadosConsumidor, jstring valorPago, jint usbVendorId) {
    // Written out because the amount paid is not part of ReceiptFunction. No name is passed to
    // renderTwice, so its steps are not logged.
    return guardedJob(env, [&] {
        const ReceiptTexts texts{{env, xml}, {env, nProt}, {env, dhRecbto}, {env, cIdToken}, {env, csc}};
        const JavaText paid(env, valorPago);
        return renderTwice(env, 1, [&](char* out, int* ioSize) {
            return TQ880_iImprimirXML_NFCe(texts.xml, texts.nProt, texts.dhRecbto, tipo, texts.cIdToken,
                                           texts.csc, via, dadosConsumidor != JNI_FALSE, paid, out, ioSize,
                                           usbVendorId);
        });
    });
}

// ---- Drawer and settings

JAVA_METHOD(jbyteArray, iAcionarGaveta)(JNIEnv* env, jobject caller, jint usbVendorId) {
    rememberCaller(env, caller);
    return guardedJob(env, [&] {
        return renderOnce(env, 6, [&](char* out) { return TQ880_iAcionarGaveta(out, usbVendorId); });
    });
}

JAVA_METHOD(jbyteArray, regCodePageAutomatico)(JNIEnv* env, jobject, jstring flag, jint usbVendorId) {
    return guardedJob(env, [&] {
        const JavaText text(env, flag);
        // The lambda uses `text` by reference, which holds because renderOnce makes its call
        // before it returns.
        return renderOnce(env, 5,
                          [&](char* out) { return TQ880_regCodePageAutomatico(text, out, usbVendorId); });
    });
}

JAVA_METHOD(jbyteArray, regTabulacao)(JNIEnv* env, jobject, jstring tabs, jint usbVendorId) {
    return renderText(env, TQ880_regTabulacao, tabs, usbVendorId);
}
