package com.qo.nepatest;

import java.io.IOException;
import java.nio.file.Path;
import java.util.List;

/** The Java part's other face: what the desktop host calls, and what it offers in return. */
final class Desktop {
    static Services services;

    // The host has one thread; only that one may call these.
    static native void showBox(String title, String text, String buttons, int notifyId);
    static native void showLoading(int x, int y, int style);
    static native void hideLoading();
    static native void openPage(String url);
    static native boolean approvePayment(String name, int amount, String orderId);
    static native void log(String line);
    static native void logError(String line);
    /** Something that the game stores was not written. */
    static native void saveFailed();
    static native long milliseconds();
    static native long wallSeconds();

    private Desktop() {}

    /** Answers why the Java part could not start, or null. `tvFile` is empty unless we play the TV launcher. */
    static String start(String dataFolder, String version, int width, int height, String tvFile) {
        // The Java part shows nothing itself: it only decodes pictures, which needs no display.
        System.setProperty("java.awt.headless", "true");
        if (Picture.LARGEST_SIDE <= 0) return "the host has not said how large a picture the game can show";
        try {
            TvLauncher tv = tvFile.isEmpty() ? null : new TvLauncher(Path.of(tvFile));
            services = new Services(Path.of(dataFolder), version, width, height, tv);
        } catch (IOException | IllegalArgumentException failure) {
            return failure.getMessage();
        }
        services.core.Register();
        return null;
    }

    /** Once a frame: everything that has happened since the last one reaches the core now. */
    static void deliver() {
        services.callbacks.deliver(services.core);
        services.socket.deliver(services.core);
        services.timer.deliver(services.core);
        services.web.deliver();
    }

    static void answerBox(int notifyId, int index) {
        services.callbacks.post(core -> core.ButtonClickReturn(notifyId, index));
    }

    /** How long the I/O threads have to end when the Java part stops: a connection's last words take one second. */
    private static final long ENDING_MILLISECONDS = 3000;

    /**
     * Ends the work of the I/O threads and waits for them, so that none is left to run while the process ends: the host
     * stops the Java part before it exits.
     */
    static void stop() {
        if (services == null) return;
        services.socket.stop();
        services.web.stop();
        Picture.stopAll();
        List<String> running = Callbacks.endAll(ENDING_MILLISECONDS);
        if (!running.isEmpty()) logError("The Java part's threads " + running + " did not end in time");
        services = null;
    }
}
