package com.tavro.tq880dll;

/**
 * The Java face of libTQ880DLL.so. Copy this class into the application under this very package and name:
 * the library binds its methods by them. Each method calls the C function of the same name, which TQ880.h
 * documents. Calls block, so keep them off the user-interface thread, and they must not overlap.
 *
 * <p>A method that makes printer bytes answers:
 *
 * <ul>
 *   <li>{'1', 0} when the library sent them, over SERIAL or ETHERNET;
 *   <li>the bytes themselves over USB, for the application to send;
 *   <li>{'0', 0} for any failure.
 * </ul>
 *
 * <p>A method that answers an int answers -99 for a null argument, and -27 for an array that is too short.
 */
public class DLLTQ880 {
    static {
        System.loadLibrary("TQ880DLL");
    }

    /** Prints text with tags. */
    public native byte[] TQ880_iImprimirTexto(String texto, int ignored, int usbVendorId);

    /** Prints a file of text with tags. */
    public native byte[] TQ880_iImprimirArquivo(String path, int usbVendorId);

    /** Prints a BMP file. */
    public native byte[] TQ880_iImprimirBMP(String path, int usbVendorId);

    /** Prints a BMP file by the model's method for colour pictures. */
    public native byte[] TQ880_iImprimirImagem(String path, int usbVendorId);

    /** Stores a BMP file in a TQ-880: dithered for modo 0, by a threshold for 1. */
    public native byte[] TQ880_iCarregarBMPMemoria(String path, int modo, int usbVendorId);

    /** Prints the stored image. */
    public native byte[] TQ880_iImprimirBMPMemoria(int usbVendorId);

    /** Prints the fiscal document in the file at {@code xml}. nProt and dhRecbto may be null. */
    public native byte[] TQ880_iImprimirXML(String xml, String nProt, String dhRecbto, int tipo,
        String cIdToken, String csc, int via, boolean dadosConsumidor, int usbVendorId);

    /** The same for the document's text. */
    public native byte[] TQ880_iImprimirXMLString(String xml, String nProt, String dhRecbto, int tipo,
        String cIdToken, String csc, int via, boolean dadosConsumidor, int usbVendorId);

    /** The same for a file, with the amount that the customer paid, or null. */
    public native byte[] TQ880_iImprimirXML_NFCe(String xml, String nProt, String dhRecbto, int tipo,
        String cIdToken, String csc, int via, boolean dadosConsumidor, String valorPago, int usbVendorId);

    /** Opens the cash drawer. */
    public native byte[] TQ880_iAcionarGaveta(int usbVendorId);

    /** Selects the Latin-1 code page ("1") or page 0 ("0"). */
    public native byte[] TQ880_regCodePageAutomatico(String flag, int usbVendorId);

    /** Sets the tab stops from a list such as "8,16,24". */
    public native byte[] TQ880_regTabulacao(String tabs, int usbVendorId);

    /** Whether every text ends in a line feed, "1" or "0". Answers 1, or -1 when it could not be saved. */
    public native int TQ880_regEnterFinal(String flag);

    /** Tries the connection: 1 when the printer is there. */
    public native int TQ880_eBuscarPortaVelocidade();

    /** Closes the connection. */
    public native int TQ880_fecharPorta();

    /** Writes the model's name into at least 10 bytes; 1 or 0. */
    public native int TQ880_ModeloImpressora(byte[] out, int ignored);

    /** Writes the printer's reply into at least 15 bytes; on 1, bytes 1 to 10 are the digits. */
    public native int TQ880_ConsultaNumeroSerie(byte[] serie, int usbVendorId);

    /**
     * Asks for one condition. Over SERIAL and ETHERNET an array of length 1 says that the answer is in
     * {@code retorno}, which must hold 30 bytes; an empty array or null says that there is none. Over USB the
     * first 3 of the 5 bytes answered are the request to send; hand the reply to {@link
     * #TQ880_LerBit_Status}.
     */
    public native byte[] TQ880_rConsultaStatusImpressora(int indice, int tipoRetorno, byte[] retorno);

    /** Decodes {@code status[0]} into as much of {@code retorno} as there is; answers the full length. */
    public native int TQ880_LerBit_Status(int indice, int tipoRetorno, byte[] status, byte[] retorno);

    /** The digit in the last-print status file, or -1. */
    public native int TQ880_Consulta_UltimaImpressao();

    /** Answers 0 and writes nothing; {@code out} must hold 117 bytes. */
    public native int TQ880_rConsultaStatusCompleto(byte[] out);

    /** Answers 0 and writes nothing; {@code out} must hold 30 bytes. */
    public native int TQ880_rStatusGaveta(byte[] out);

    /** Prints nothing. Answers 1 over SERIAL and ETHERNET, else 0. */
    public native int TQ880_iImprimeCheque(
        String text1, String text2, String text3, String text4, String text5, String text6);

    /** Called by the C function createQRCode, which the library itself never calls. Override it to listen. */
    public void createqrcodetext(String first, String second) {}
}
