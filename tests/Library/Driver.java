import com.tavro.tq880dll.DLLTQ880;
import java.lang.ref.WeakReference;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HexFormat;

/**
 * Runs the calls in a file, one per line: a method's name without "TQ880_" and its arguments, separated by
 * '|'. For each it prints the result and the arrays that were passed. Bytes are in hexadecimal.
 */
public class Driver extends DLLTQ880 {
    private static final HexFormat HEX = HexFormat.of().withUpperCase();
    private static Driver driver = new Driver();
    private static String heard;

    private static native void createQRCode();

    @Override
    public void createqrcodetext(String first, String second) {
        heard = first + " " + second;
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("callback");
        for (String line : Files.readAllLines(Path.of(args[0]))) {
            System.out.println(line.equals("callback") ? callBack()
                    : line.equals("replace")           ? replace()
                                                       : call(line.split("\\|", -1)));
        }
    }

    /** What createQRCode delivers, from another thread than the one that made the last call. */
    private static String callBack() throws InterruptedException {
        heard = "nothing";
        System.gc();
        Thread other = new Thread(Driver::createQRCode);
        other.start();
        other.join();
        return heard;
    }

    /** Makes the library remember a new object, and tells whether it let go of the old one. */
    private static String replace() {
        WeakReference<Driver> old = new WeakReference<>(driver);
        driver = new Driver();
        driver.TQ880_iAcionarGaveta(0);
        System.gc();
        return old.get() == null ? "released" : "held";
    }

    private static String call(String[] words) throws IllegalAccessException {
        Method method = Arrays.stream(DLLTQ880.class.getMethods())
                            .filter(m -> m.getName().equals("TQ880_" + words[0]))
                            .findFirst()
                            .orElseThrow();
        Object[] arguments = new Object[method.getParameterCount()];
        Arrays.setAll(arguments, i -> parse(method.getParameterTypes()[i], words[i + 1]));
        try {
            String answer = show(method.invoke(driver, arguments));
            for (Object argument : arguments) {
                if (argument instanceof byte[])
                    answer += " " + show(argument);
            }
            return answer;
        } catch (InvocationTargetException thrown) {
            return thrown.getCause().getClass().getSimpleName();
        }
    }

    private static Object parse(Class<?> type, String word) {
        if (word.equals("null"))
            return null;
        if (type == int.class)
            return Integer.valueOf(word);
        if (type == boolean.class)
            return Boolean.valueOf(word);
        return type == byte[].class ? HEX.parseHex(word) : word;
    }

    private static String show(Object value) {
        return value instanceof byte[] bytes ? "[" + HEX.formatHex(bytes) + "]" : String.valueOf(value);
    }
}
