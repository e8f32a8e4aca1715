package org.candyforest.bridge;

/** Stands in for the host activity's side of the native functions: declares them and calls them. */
public final class NativeHost {
    static native void executeCpp(String text);
    static native void provideIncentive();
    static native void showFrameLayer();
    static native void showAlert(String text);
    static native boolean isJapan();
    static native void setLevel(int level);
    native int level();
    static native void neverExported();

    /** Calls every native function once, as the host would, and reports what the library answered. */
    public static String drive(String text) {
        executeCpp(text);
        provideIncentive();
        showFrameLayer();
        showAlert(text + "!");
        setLevel(7);
        return "japan=" + isJapan() + " level=" + new NativeHost().level();
    }

    public static boolean askJapan() {
        return isJapan();
    }

    /** Calls executeCpp from a thread of the VM's own, as a host's UI thread would. */
    public static void executeOnThread(String text) throws InterruptedException {
        Thread thread = new Thread(() -> executeCpp(text), "host-ui");
        thread.start();
        thread.join();
    }

    /** "bound" or "unbound": whether the never-exported native has an implementation. */
    public static String probeNeverExported() {
        try {
            neverExported();
            return "bound";
        } catch (UnsatisfiedLinkError error) {
            return "unbound";
        }
    }
}
