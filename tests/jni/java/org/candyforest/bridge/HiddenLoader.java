package org.candyforest.bridge;

import java.io.File;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Makes the calling thread's context class loader one that sees a folder the system class loader does
 * not, as an Android application's loader sees the application's classes.
 */
public final class HiddenLoader {
    private HiddenLoader() {}

    public static void install(String folder) throws MalformedURLException {
        URL[] urls = {new File(folder).toURI().toURL()};
        Thread.currentThread().setContextClassLoader(new URLClassLoader(urls, HiddenLoader.class.getClassLoader()));
    }

    /** HiddenHost.calls(), reached through the context class loader of the calling thread. */
    public static int hiddenCalls() throws ReflectiveOperationException {
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        Class<?> host = Class.forName("org.candyforest.hidden.HiddenHost", true, loader);
        return (Integer) host.getMethod("calls").invoke(null);
    }
}
