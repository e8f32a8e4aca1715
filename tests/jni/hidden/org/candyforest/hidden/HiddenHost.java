package org.candyforest.hidden;

/** A host class that only the application's own class loader can find. */
public final class HiddenHost {
    private static int calls;

    private HiddenHost() {}

    public static synchronized void ping(int value) {
        calls += value;
    }

    public static synchronized int calls() {
        return calls;
    }
}
