package com.qo.nepatest;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;

/** Answers on their way to the core. Any thread posts them; the frame loop delivers them. */
final class Callbacks {
    private final Queue<Consumer<SysFunc>> queue = new ConcurrentLinkedQueue<>();

    void post(Consumer<SysFunc> callback) { queue.add(callback); }

    /** What the core causes meanwhile waits for the next frame. */
    void deliver(SysFunc core) {
        for (int waiting = queue.size(); waiting > 0; waiting--) queue.remove().accept(core);
    }

    /** Runs I/O on a thread of its own, which does not keep the process alive. */
    static void inBackground(String name, Runnable work) {
        Thread thread = new Thread(work, name);
        thread.setDaemon(true);
        thread.start();
    }
}
