package org.candyforest.bridge;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the host activity's static methods: each call is written down for the test to read. */
public final class RecordingHost {
    private static final List<String> calls = new ArrayList<>();

    private RecordingHost() {}

    public static synchronized void hideFooterBanner() {
        calls.add("hideFooterBanner");
    }

    public static synchronized void push(String text, int kind, int id) {
        calls.add("push|" + text + "|" + kind + "|" + id);
    }

    public static synchronized void deletePush(int id) {
        calls.add("deletePush|" + id);
    }

    public static synchronized void vibration(float strength) {
        calls.add("vibration|" + strength);
    }

    public static synchronized void keepScreenOn(boolean on) {
        calls.add("keepScreenOn|" + on);
    }

    /** Records the text with its length in UTF-16 units, so a wrong surrogate pair shows. */
    public static synchronized void measure(String text) {
        calls.add("measure|" + text.length() + "|" + text.codePointCount(0, text.length()));
    }

    public static synchronized void fail(String why) {
        calls.add("fail|" + why);
        throw new IllegalStateException(why);
    }

    /** Every call since the last take, one a line, oldest first. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
