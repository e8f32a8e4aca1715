package org.candyforest.bridge;

/** More native functions of one signature than one pool of trampolines holds. */
public final class ManyNatives {
    static native void n0();
    static native void n1();
    static native void n2();
    static native void n3();
    static native void n4();
    static native void n5();
    static native void n6();
    static native void n7();
    static native void n8();
    static native void n9();

    /** For each native in order, '+' when it ran and '-' when it has no implementation. */
    public static String callAll() {
        StringBuilder ran = new StringBuilder();
        try { n0(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n1(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n2(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n3(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n4(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n5(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n6(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n7(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n8(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        try { n9(); ran.append('+'); } catch (UnsatisfiedLinkError error) { ran.append('-'); }
        return ran.toString();
    }
}
