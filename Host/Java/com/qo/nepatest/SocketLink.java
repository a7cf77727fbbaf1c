package com.qo.nepatest;

import java.io.IOException;
import java.util.Arrays;

/** The app's one TCP connection, as the frame loop sees it. Closing it forgets all that it still had to tell. */
final class SocketLink {
    private static final int BYTES_READY = 0;
    private static final int CLOSED = 1;
    /** A server that floods us must not hold up the frame. */
    private static final int MOST_NOTICES_A_FRAME = 64;

    private Connection current;

    boolean connect(String host, int port) {
        close();
        try {
            current = new Connection(host, port);
            return true;
        } catch (IOException failure) {
            Desktop.log("Cannot connect to " + host + ":" + port + ": " + failure.getMessage());
            return false;
        }
    }

    int send(byte[] bytes, int length) {
        boolean valid = current != null && length > 0 && length <= bytes.length;
        return valid && current.send(Arrays.copyOf(bytes, length)) ? length : 0;
    }

    byte[] receive(int limit) { return current == null ? new byte[0] : current.take(limit); }

    void close() {
        if (current != null) current.close();
        current = null;
    }

    /** As close, but the connection ends as soon as its last packets are sent. */
    void stop() {
        if (current != null) current.closeNow();
        current = null;
    }

    /** The core reads once for each notice, and may close or connect anew from inside it. */
    void deliver(SysFunc core) {
        Connection connection = current;
        if (connection == null) return;
        boolean ended = connection.hasEnded();
        for (int notices = 0; notices < MOST_NOTICES_A_FRAME && connection.hasBytes(); notices++) {
            core.haveBytes(BYTES_READY);
            if (connection != current) return;
        }
        if (ended && !connection.hasBytes()) {
            close();
            core.haveBytes(CLOSED);
        }
    }
}
