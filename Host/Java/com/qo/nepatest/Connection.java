package com.qo.nepatest;

import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.ByteBuffer;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.FutureTask;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/** A TCP socket with a thread for each direction, so that no frame waits for the network. */
final class Connection {
    private static final int CONNECT_MILLISECONDS = 3000;
    /** Every server of ours answers the first packet; later a link may rightly be silent for long. */
    private static final int FIRST_ANSWER_MILLISECONDS = 10000;
    private static final int LINGER_MILLISECONDS = 1000;
    private static final int RECEIVE_BYTES = 256 << 10;
    private static final int WAITING_PACKETS = 1024;
    private static final byte[] LAST_PACKET = {};

    private final Socket socket = new Socket();
    private final BlockingQueue<byte[]> outgoing = new LinkedBlockingQueue<>(WAITING_PACKETS);
    private final ByteBuffer incoming = ByteBuffer.allocate(RECEIVE_BYTES);
    private volatile boolean ended;
    private final Thread sender;
    /** Only the sending thread's: set once it is told to end. */
    private boolean draining;

    /** The core wants to know at once whether the connection stands, so this waits, but not for long. */
    Connection(String host, int port) throws IOException {
        // A name lookup has no time-out of its own.
        FutureTask<Void> attempt = new FutureTask<>(() -> {
            socket.connect(new InetSocketAddress(host, port), CONNECT_MILLISECONDS);
            socket.setTcpNoDelay(true);
            socket.setKeepAlive(true);
            socket.setSoTimeout(FIRST_ANSWER_MILLISECONDS);
            return null;
        });
        Callbacks.inBackground("connect", attempt);
        try {
            attempt.get(CONNECT_MILLISECONDS, TimeUnit.MILLISECONDS);
        } catch (ExecutionException | InterruptedException | TimeoutException failure) {
            end();
            throw new IOException(failure.getCause() == null ? "timed out" : failure.getCause().toString());
        }
        Callbacks.inBackground("receive", this::receiveAll);
        sender = Callbacks.inBackground("send", this::sendAll);
    }

    /** A server that has stopped reading is as good as gone. */
    boolean send(byte[] packet) {
        if (!outgoing.offer(packet)) end();
        return !ended;
    }

    synchronized byte[] take(int limit) {
        incoming.flip();
        byte[] bytes = new byte[Math.max(0, Math.min(limit, incoming.remaining()))];
        incoming.get(bytes).compact();
        notifyAll();
        return bytes;
    }

    synchronized boolean hasBytes() { return incoming.position() > 0; }

    boolean hasEnded() { return ended; }

    /** What was sent just before, such as the player's leaving, still goes out. */
    void close() {
        outgoing.offer(LAST_PACKET);
        Callbacks.inBackground("close", this::linger);
    }

    /** As close, without waiting for the server's last words: the app is ending. */
    void closeNow() {
        outgoing.offer(LAST_PACKET);
        awaitSender();
        end();
    }

    private void receiveAll() {
        byte[] chunk = new byte[16 << 10];
        try {
            for (int count; (count = socket.getInputStream().read(chunk)) > 0;) {
                socket.setSoTimeout(0);
                keep(chunk, count);
            }
        } catch (IOException | InterruptedException lost) {
            // The core hears of a lost link as it does of a closed one.
        }
        end();
    }

    private synchronized void keep(byte[] chunk, int count) throws InterruptedException {
        while (!ended && incoming.remaining() < count) wait();
        if (!ended) incoming.put(chunk, 0, count);
    }

    private void sendAll() {
        try {
            for (byte[] packet; (packet = next()) != LAST_PACKET;) socket.getOutputStream().write(packet);
            socket.shutdownOutput();
        } catch (IOException lost) {
            // The receiving thread ends the connection, once it has the server's last words.
        }
    }

    /** The next packet to send. When the app ends, what is queued still goes out, and then the connection ends. */
    private byte[] next() {
        if (!draining) {
            try {
                return outgoing.take();
            } catch (InterruptedException ending) {
                draining = true;
            }
        }
        byte[] packet = outgoing.poll();
        return packet != null ? packet : LAST_PACKET;
    }

    private void linger() {
        try {
            Thread.sleep(LINGER_MILLISECONDS);
        } catch (InterruptedException ending) {
            awaitSender();
        }
        end();
    }

    /** Waits, but no longer than a linger, for the packets queued before the last to be written. */
    private void awaitSender() {
        try {
            sender.join(LINGER_MILLISECONDS);
        } catch (InterruptedException hurried) {
            Thread.currentThread().interrupt();
        }
    }

    private synchronized void end() {
        ended = true;
        notifyAll();
        try {
            socket.close();
        } catch (IOException alreadyBroken) {
            // There is nothing more to do for it.
        }
    }
}
