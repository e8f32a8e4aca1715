package org.orlun.candyforest;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for an older host activity that offers only "deletePush": every other method is missing or
 * exists only under another signature, which must be left alone.
 */
public final class HostActivity {
    private static final List<String> calls = new ArrayList<>();

    private HostActivity() {}

    private static synchronized void record(String line) {
        calls.add(line);
    }

    public static void deletePush(int id) {
        record("deletePush(I)V|" + id);
    }

    // Same names, other signatures: not the methods the library calls.
    public static void push(String text) {
        record("push(Ljava/lang/String;)V|" + text);
    }

    public static void vibration(double seconds) {
        record("vibration(D)V|" + seconds);
    }

    public static void showIntersAd(int kind) {
        record("showIntersAd(I)V|" + kind);
    }

    /** An instance method of the right signature is not the static one the library looks for. */
    public void showcxx() {
        record("showcxx()V on an instance");
    }

    /** Every call since the last take, one a line, oldest first. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
