package com.qo.nepatest;

import java.util.ArrayList;
import java.util.List;
import java.util.Queue;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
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

    /** The I/O threads that have not yet ended. */
    private static final Set<Thread> RUNNING = ConcurrentHashMap.newKeySet();

    /** Runs I/O on a thread of its own, which does not keep the process alive. */
    static Thread inBackground(String name, Runnable work) {
        Thread thread = new Thread(() -> {
            try {
                work.run();
            } finally {
                RUNNING.remove(Thread.currentThread());
            }
        }, name);
        thread.setDaemon(true);
        RUNNING.add(thread);
        thread.start();
        return thread;
    }

    /**
     * Interrupts every I/O thread, whose work has been told to end, and waits until all have ended or the time is up.
     * Answers the names of those still running.
     */
    static List<String> endAll(long milliseconds) {
        long deadline = System.nanoTime() + milliseconds * 1_000_000;
        RUNNING.forEach(Thread::interrupt);
        boolean interrupted = false;
        for (Thread thread : RUNNING) {
            long left = (deadline - System.nanoTime()) / 1_000_000;
            if (left <= 0) break;
            try {
                thread.join(left);
            } catch (InterruptedException hurried) {
                interrupted = true;
                break;
            }
        }
        if (interrupted) Thread.currentThread().interrupt();
        List<String> running = new ArrayList<>();
        for (Thread thread : RUNNING) running.add(thread.getName());
        return running;
    }
}
