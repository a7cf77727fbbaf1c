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
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicReference;
import java.util.function.Consumer;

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
    static final int LARGEST_REPLY = 1 << 20;
    /** What the core hears of a picture that could not be fetched. */
    private static final Consumer<SysFunc> NO_NEWS = core -> {};

    private record Reply(byte[] bytes, Charset charset) {}

    /**
     * A request on its way. It ends once: with its reply, with a failure, or when its time runs out on the game's
     * clock, which only the frame loop reads. The frame loop gives the deadline at the first frame, and at the deadline
     * tells the caller of the failure itself, wherever the request's own thread is waiting meanwhile.
     */
    private static final class Attempt {
        final Runnable failed;
        volatile HttpURLConnection connection;
        long deadline;
        volatile boolean readingBody;
        private final AtomicBoolean ended = new AtomicBoolean();

        Attempt(Runnable failed) { this.failed = failed; }

        /** True for the first to end the request alone. */
        boolean end() { return ended.compareAndSet(false, true); }

        /**
         * Closing the connection ends a wait for headers, which happens inside the library. A wait for the body holds
         * a lock that closing waits for too, so that wait ends with its read, at the step's time at the latest.
         */
        void giveUp() {
            if (end()) failed.run();
            if (!readingBody) Callbacks.inBackground("http-give-up", connection::disconnect);
        }

        void checkTime() throws IOException {
            if (ended.get()) throw new IOException("too slow");
        }
    }

    /** What a request does with a whole good reply, on its own thread. */
    private interface Use {
        void reply(Reply reply);
    }

    private final Callbacks callbacks;
    /**
     * A store may list any number of pictures, and the heap is small: a few are downloaded at once, and a few more are
     * held while they are checked or wait for it.
     */
    private final Semaphore downloads = new Semaphore(4);
    private final Semaphore pictures = new Semaphore(6, true);
    private final Set<Attempt> underway = ConcurrentHashMap.newKeySet();
    /** By file name, from the request until the core has heard whether the picture was stored. */
    private final Set<String> picturesOnTheirWay = ConcurrentHashMap.newKeySet();

    /** Set when the app ends: no request is made any more. */
    private volatile boolean stopped;

    Web(Callbacks callbacks) { this.callbacks = callbacks; }

    /**
     * Gives up every request as the app ends, and makes none any more. A wait for the body ends with its read, as when
     * a request runs out of time.
     */
    void stop() {
        stopped = true;
        underway.forEach(Attempt::giveUp);
    }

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
        Runnable failed = () -> callbacks.post(core -> core.HttpReturn("", FAILED, handle));
        Callbacks.inBackground("http", () -> fetch(url, body, failed, reply -> {
            String text = new String(reply.bytes(), reply.charset());
            callbacks.post(core -> core.HttpReturn(text, 0, handle));
        }));
    }

    /**
     * A product's picture, which no one waits for: the store shows it when it next opens. The core hears through
     * `stored` once the picture is in its file, and hears nothing when it is not, so that it asks again. The store
     * lists its products each time it opens, however slow their pictures' server, so a picture on its way is not
     * fetched a second time.
     */
    void download(String url, Folder folder, String name, Consumer<SysFunc> stored) {
        if (!picturesOnTheirWay.add(name)) return;
        Callbacks.inBackground("download", () -> {
            Consumer<SysFunc> news = NO_NEWS;
            try {
                pictures.acquire();
                try {
                    byte[] picture = downloadInTurn(url);
                    if (picture != null) news = store(picture, folder, name, stored);
                } finally {
                    pictures.release();
                }
            } catch (InterruptedException ending) {
                // The app is ending, and asks for the picture again at its next start.
            } finally {
                // The picture stops being on its way as the core hears of it: a list read before finds it on its way,
                // and one read after finds it stored or asks for it again.
                Consumer<SysFunc> told = news;
                callbacks.post(core -> {
                    picturesOnTheirWay.remove(name);
                    told.accept(core);
                });
            }
        });
    }

    /** The picture's bytes, or null. Its slot is free again before the picture is checked, which takes longer. */
    private byte[] downloadInTurn(String url) throws InterruptedException {
        AtomicReference<byte[]> picture = new AtomicReference<>();
        downloads.acquire();
        try {
            fetch(url, null, () -> {}, reply -> picture.set(reply.bytes()));
        } finally {
            downloads.release();
        }
        return picture.get();
    }

    /** What the core is to hear of the picture once it is no longer on its way. */
    private static Consumer<SysFunc> store(byte[] bytes, Folder folder, String name, Consumer<SysFunc> stored) {
        try {
            Picture.store(bytes, folder, name);
            return stored;
        } catch (IOException | RuntimeException refused) {
            String reason = refused.getMessage() != null ? refused.getMessage() : refused.getClass().getSimpleName();
            return core -> Desktop.log("The picture " + name + " was not stored: " + reason);
        }
    }

    private void fetch(String url, String body, Runnable failed, Use use) {
        Attempt attempt = new Attempt(failed);
        try {
            Reply reply = receive(attempt, url, body);
            if (attempt.end()) use.reply(reply);
        } catch (IOException | RuntimeException failure) {
            logFailure(failure);
            if (attempt.end()) failed.run();
        }
    }

    /** Only the kind of failure: its message can quote a URL that holds a session. */
    private void logFailure(Exception failure) {
        callbacks.post(core -> Desktop.log("A web request failed: " + failure.getClass().getSimpleName()));
    }

    private Reply receive(Attempt attempt, String address, String body) throws IOException {
        URL url = new URL(address);
        if (!url.getProtocol().equals("http") && !url.getProtocol().equals("https")) throw new IOException("scheme");
        attempt.connection = (HttpURLConnection) url.openConnection();
        underway.add(attempt);
        try {
            if (stopped) throw new IOException("the app is ending");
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
