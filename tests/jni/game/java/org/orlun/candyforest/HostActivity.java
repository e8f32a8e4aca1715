package org.orlun.candyforest;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the game's host activity: its static methods write each call down with the signature
 * of the overload that ran, so that a call reaching the wrong overload shows; it declares the library's
 * native functions and calls them as the host would.
 */
public final class HostActivity {
    private static final List<String> calls = new ArrayList<>();

    private HostActivity() {}

    private static synchronized void record(String line) {
        calls.add(line);
    }

    // The host methods the library calls.
    public static void push(String text, int kind, int id) {
        record("push(Ljava/lang/String;II)V|" + text + "|" + kind + "|" + id);
    }

    public static void deletePush(int id) {
        record("deletePush(I)V|" + id);
    }

    public static void hideFooterBanner() {
        record("hideFooterBanner()V");
    }

    public static void hideHeaderBanner() {
        record("hideHeaderBanner()V");
    }

    public static void showIntersAd() {
        record("showIntersAd()V");
    }

    public static void vibration(float seconds) {
        record("vibration(F)V|" + seconds);
    }

    public static void showYSZC() {
        record("showYSZC()V");
    }

    public static void showcxx() {
        record("showcxx()V");
    }

    // Overloads the library must not reach: each passes on what a careless call would have sent.
    public static void push(String text) {
        record("push(Ljava/lang/String;)V|" + text);
    }

    public static void push(String text, int kind) {
        record("push(Ljava/lang/String;I)V|" + text + "|" + kind);
    }

    public static void deletePush() {
        record("deletePush()V");
    }

    public static void showIntersAd(int kind) {
        record("showIntersAd(I)V|" + kind);
    }

    public static void vibration(double seconds) {
        record("vibration(D)V|" + seconds);
    }

    public static void vibration(int milliseconds) {
        record("vibration(I)V|" + milliseconds);
    }

    /** Every call since the last take, one a line, oldest first. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    // The library's native functions, as the host activity declares them.
    static native void executeCpp(String text);
    static native void provideIncentive();
    static native void showFrameLayer();
    static native void showAlert(String text);
    static native boolean isJapan();

    public static void callExecuteCpp(String text) {
        executeCpp(text);
    }

    public static void callShowAlert(String text) {
        showAlert(text);
    }

    public static boolean askJapan() {
        return isJapan();
    }
}
