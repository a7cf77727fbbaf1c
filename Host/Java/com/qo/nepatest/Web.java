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
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;

/** HTTP and HTTPS requests. Each is answered exactly once: with 0 and the reply, or with FAILED. */
final class Web {
    private static final int FAILED = 1;
    private static final int STEP_MILLISECONDS = 10000;
    private static final long WHOLE_NANOSECONDS = TimeUnit.SECONDS.toNanos(30);
    private static final int LARGEST_REPLY = 1 << 20;

    private record Reply(byte[] bytes, Charset charset) {}

    private final Callbacks callbacks;
    /** A store may list any number of pictures, and the heap is small. */
    private final Semaphore downloads = new Semaphore(4);

    Web(Callbacks callbacks) { this.callbacks = callbacks; }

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

    private static Reply fetch(String address, String body) throws IOException {
        URL url = new URL(address);
        if (!url.getProtocol().equals("http") && !url.getProtocol().equals("https")) throw new IOException("scheme");
        HttpURLConnection connection = (HttpURLConnection) url.openConnection();
        try {
            connection.setConnectTimeout(STEP_MILLISECONDS);
            connection.setReadTimeout(STEP_MILLISECONDS);
            if (body != null) post(connection, body.getBytes(UTF_8));
            if (connection.getResponseCode() / 100 != 2) throw new IOException("status");
            return new Reply(readAll(connection), charset(connection.getContentType()));
        } finally {
            connection.disconnect();
        }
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

    private static byte[] readAll(HttpURLConnection connection) throws IOException {
        long start = System.nanoTime();
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] chunk = new byte[8 << 10];
        try (InputStream in = connection.getInputStream()) {
            for (int count; (count = in.read(chunk)) > 0;) {
                bytes.write(chunk, 0, count);
                if (bytes.size() > LARGEST_REPLY) throw new IOException("too large");
                if (System.nanoTime() - start > WHOLE_NANOSECONDS) throw new IOException("too slow");
            }
        }
        if (bytes.size() < connection.getContentLengthLong()) throw new IOException("cut short");
        return bytes.toByteArray();
    }

    private static Charset charset(String contentType) {
        boolean chinese = contentType != null && contentType.toLowerCase(Locale.ROOT).matches(".*charset=\"?gb.*");
        return chinese ? Charset.forName("GB18030") : UTF_8;
    }
}
