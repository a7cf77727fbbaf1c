package com.qo.nepatest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.nio.charset.Charset;
import java.util.Locale;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.Semaphore;

/**
 * HTTP and HTTPS requests. Each is answered exactly once: with 0 and the reply, or with FAILED. A server may be
 * anything, so every reply is bounded: in each wait for bytes, in its body and in its whole time. The library
 * refuses endless headers itself.
 */
final class Web {
    private static final int FAILED = 1;
    private static final int STEP_MILLISECONDS = 10000;
    /** On the game's clock, so that a server which trickles its reply forever is given up all the same. */
    private static final long WHOLE_MILLISECONDS = 30000;
    private static final int LARGEST_REPLY = 1 << 20;

    private record Reply(byte[] bytes, Charset charset) {}

    /**
     * A request on its way. Only the frame loop reads the clock, so it gives the deadline at the first frame. Once the
     * headers are in, the request's own thread looks at the time between reads.
     */
    private static final class Attempt {
        final HttpURLConnection connection;
        long deadline;
        volatile boolean overdue;
        volatile boolean readingBody;

        Attempt(HttpURLConnection connection) { this.connection = connection; }

        /** Closing the connection ends a wait for headers, which happens inside the library. */
        void giveUp() {
            overdue = true;
            if (!readingBody) Callbacks.inBackground("http-give-up", connection::disconnect);
        }

        void checkTime() throws IOException {
            if (overdue) throw new IOException("too slow");
        }
    }

    private final Callbacks callbacks;
    /** A store may list any number of pictures, and the heap is small. */
    private final Semaphore downloads = new Semaphore(4);
    private final Set<Attempt> underway = ConcurrentHashMap.newKeySet();

    Web(Callbacks callbacks) { this.callbacks = callbacks; }

    /** Once a frame: gives up the requests that have run out of time. */
    void deliver() {
        long now = Desktop.milliseconds();
        for (Attempt attempt : underway) {
            if (attempt.deadline == 0) {
                attempt.deadline = now + WHOLE_MILLISECONDS;
            } else if (now >= attempt.deadline && underway.remove(attempt)) {
                attempt.giveUp();
            }
        }
    }

    /** A GET when `body` is null, otherwise a POST. */
    void request(String url, String body, int handle) {
        Callbacks.inBackground("http", () -> {
            try {
                Reply reply = fetch(url, body);
                String text = new String(reply.bytes(), reply.charset());
                callbacks.post(core -> core.HttpReturn(text, 0, handle));
            } catch (IOException | RuntimeException failure) {
                logFailure(failure);
                callbacks.post(core -> core.HttpReturn("", FAILED, handle));
            }
        });
    }

    void download(String url, Folder folder, String name) {
        Callbacks.inBackground("download", () -> {
            downloads.acquireUninterruptibly();
            try {
                folder.write(name, fetch(url, null).bytes());
            } catch (IOException | RuntimeException failure) {
                logFailure(failure);
            } finally {
                downloads.release();
            }
        });
    }

    /** Only the kind of failure: its message can quote a URL that holds a session. */
    private void logFailure(Exception failure) {
        callbacks.post(core -> Desktop.log("A web request failed: " + failure.getClass().getSimpleName()));
    }

    private Reply fetch(String address, String body) throws IOException {
        URL url = new URL(address);
        if (!url.getProtocol().equals("http") && !url.getProtocol().equals("https")) throw new IOException("scheme");
        Attempt attempt = new Attempt((HttpURLConnection) url.openConnection());
        underway.add(attempt);
        try {
            return exchange(attempt, body);
        } finally {
            underway.remove(attempt);
            attempt.connection.disconnect();
        }
    }

    private static Reply exchange(Attempt attempt, String body) throws IOException {
        HttpURLConnection connection = attempt.connection;
        connection.setConnectTimeout(STEP_MILLISECONDS);
        connection.setReadTimeout(STEP_MILLISECONDS);
        if (body != null) post(connection, body.getBytes(UTF_8));
        int status = connection.getResponseCode();
        attempt.readingBody = true;
        // A connection closed under the library can look like a reply that ended well.
        attempt.checkTime();
        if (status / 100 != 2) throw new IOException("status");
        return new Reply(readAll(attempt), charset(connection.getContentType()));
    }

    private static void post(HttpURLConnection connection, byte[] body) throws IOException {
        connection.setDoOutput(true);
        // With a fixed length the library never repeats a purchase on its own.
        connection.setFixedLengthStreamingMode(body.length);
        connection.setRequestProperty("Content-Type", "application/x-www-form-urlencoded");
        try (OutputStream out = connection.getOutputStream()) {
            out.write(body);
        }
    }

    private static byte[] readAll(Attempt attempt) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] chunk = new byte[8 << 10];
        try (InputStream in = attempt.connection.getInputStream()) {
            for (int count; (count = in.read(chunk)) > 0;) {
                bytes.write(chunk, 0, count);
                if (bytes.size() > LARGEST_REPLY) throw new IOException("too large");
                attempt.checkTime();
            }
        }
        attempt.checkTime();
        if (bytes.size() < attempt.connection.getContentLengthLong()) throw new IOException("cut short");
        return bytes.toByteArray();
    }

    private static Charset charset(String contentType) {
        boolean chinese = contentType != null && contentType.toLowerCase(Locale.ROOT).matches(".*charset=\"?gb.*");
        return chinese ? Charset.forName("GB18030") : UTF_8;
    }
}
