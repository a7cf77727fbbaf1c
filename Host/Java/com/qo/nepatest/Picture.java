package com.qo.nepatest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.DataInputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The store's product pictures. A server may send a PNG, JPEG, GIF or BMP, but the game reads PNG alone, so each
 * picture is decoded and stored as a PNG. A file of a few bytes can hold a decoder for minutes or make it claim
 * gigabytes, and Java can neither stop a decoder nor bound its memory; so each picture is decoded by a virtual machine
 * of its own, `PictureDecoder`, which the system stops once the picture has had its share of time or memory. The game
 * holds no more than the finished PNG. A picture that is refused or stopped stores nothing, and the picture of an
 * earlier download stays.
 */
final class Picture {
    /**
     * The longest side of a texture in the game's engine, which loads no picture beyond it. The host names it when it
     * starts the virtual machine, and the Java part does not start without it.
     */
    static final String LARGEST_SIDE_PROPERTY = "com.qo.nepatest.largestPictureSide";
    static final int LARGEST_SIDE = Integer.getInteger(LARGEST_SIDE_PROPERTY, 0);
    /** More than the whole screen of 960 x 640, and a product's picture fills only a button of it. */
    static final long MOST_PIXELS = 1L << 20;
    /** The PNG of the most pixels at four bytes each, with room for the byte before each row, its chunks and tables. */
    static final int LARGEST_PNG = (int) (MOST_PIXELS * 4 + MOST_PIXELS / 16);
    static final int LONGEST_REASON = 200;
    /** The core names each picture after its product, with this. */
    private static final String SUFFIX = ".png";
    /** The decoder's answers beside 0, which comes with a PNG. */
    static final int REFUSED = 2;
    static final int FAILED = 3;

    /**
     * Seconds of one core for all that the decoder does, from the start of its virtual machine, which takes a tenth
     * of them. The largest picture that a store sends is done in a third.
     */
    private static final int CPU_SECONDS = 2;
    /** Past this the decoder is stopped whatever it is doing, waiting too, as on a machine too busy to run it. */
    private static final long WALL_MILLISECONDS = 3000;
    /**
     * The decoder's memory beside its code and the files that it maps: its virtual machine takes 65 MB of it, heap and
     * all, and the largest picture that a store sends 6 more. The decoding of anything larger fails for want of it.
     */
    private static final int DATA_KILOBYTES = 96 << 10;
    /** The exit status of a process that the system stopped for the time it took: killed, or out of its time. */
    private static final Set<Integer> STOPPED = Set.of(128 + 9, 128 + 24);
    private static final byte[] PNG_SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    /** The shell sets the limits, with fixed words alone, and becomes the virtual machine. */
    private static final String LIMITS =
        "ulimit -c 0 && ulimit -t " + CPU_SECONDS + " && ulimit -d " + DATA_KILOBYTES + " && exec \"$0\" \"$@\"";

    /** Two decoders at once, each on a core, in the order that the pictures came, so that none waits long behind. */
    private static final Semaphore DECODERS = new Semaphore(2, true);
    private static final ScheduledThreadPoolExecutor DEADLINES = new ScheduledThreadPoolExecutor(1, work -> {
        Thread thread = new Thread(work, "picture-deadline");
        thread.setDaemon(true);
        return thread;
    });

    /** The decoders at work, which end with the app. */
    private static final Set<Process> DECODING = ConcurrentHashMap.newKeySet();

    static { DEADLINES.setRemoveOnCancelPolicy(true); }

    private Picture() {}

    static boolean isPictureName(String name) { return name.length() > SUFFIX.length() && name.endsWith(SUFFIX); }

    static void store(byte[] bytes, Folder folder, String name) throws IOException {
        folder.write(name, decodedInTurn(bytes));
    }

    /** Stops every decoder at work: the app is ending. */
    static void stopAll() { DECODING.forEach(Process::destroyForcibly); }

    private static byte[] decodedInTurn(byte[] file) throws IOException {
        try {
            DECODERS.acquire();
        } catch (InterruptedException ending) {
            Thread.currentThread().interrupt();
            throw new IOException("interrupted");
        }
        try {
            return decoded(file);
        } finally {
            DECODERS.release();
        }
    }

    /**
     * A virtual machine as small and quick to start as the game's, with a single thread that compiles and none that
     * collect garbage beside the others. What it has to say of itself goes with its errors, which no one reads, and a
     * crash of it leaves no file.
     */
    private static List<String> command() {
        String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
        return List.of("/bin/sh", "-c", LIMITS, java, "-Xmx32m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1",
            "-XX:CICompilerCount=1", "-XX:-UsePerfData", "-XX:+DisplayVMOutputToStderr", "-XX:ErrorFile=/dev/null",
            "-Djava.awt.headless=true", "-D" + LARGEST_SIDE_PROPERTY + "=" + LARGEST_SIDE, "-cp",
            System.getProperty("java.class.path"), PictureDecoder.class.getName());
    }

    private static byte[] decoded(byte[] file) throws IOException {
        ProcessBuilder builder = new ProcessBuilder(command()).redirectError(ProcessBuilder.Redirect.DISCARD);
        // Options in the player's environment would reach the decoder's machine past its limits.
        builder.environment().clear();
        Process decoder = builder.start();
        DECODING.add(decoder);
        AtomicBoolean overran = new AtomicBoolean();
        ScheduledFuture<?> deadline = DEADLINES.schedule(() -> {
            overran.set(true);
            decoder.destroyForcibly();
        }, WALL_MILLISECONDS, TimeUnit.MILLISECONDS);
        try {
            byte[] answer = answer(decoder, file);
            int status = decoder.waitFor();
            if (overran.get() || STOPPED.contains(status)) throw new IOException("took too long");
            if (status == REFUSED && answer != null) throw new IOException(new String(answer, UTF_8));
            if (status != 0 || answer == null || !isPng(answer)) throw new IOException("the decoder failed: " + status);
            return answer;
        } catch (InterruptedException stop) {
            Thread.currentThread().interrupt();
            throw new IOException("interrupted");
        } finally {
            deadline.cancel(false);
            decoder.destroyForcibly();
            DECODING.remove(decoder);
        }
    }

    /**
     * What the decoder answered, or null when it ended without an answer or was stopped meanwhile, which closes its
     * streams. Its status says why.
     */
    private static byte[] answer(Process decoder, byte[] file) {
        try (OutputStream in = decoder.getOutputStream()) {
            in.write(file);
        } catch (IOException stoppedReading) {
            // It answers all the same, or not at all.
        }
        try (DataInputStream out = new DataInputStream(decoder.getInputStream())) {
            int length = out.readInt();
            if (length < 0 || length > LARGEST_PNG) return null;
            byte[] answer = new byte[length];
            out.readFully(answer);
            return answer;
        } catch (IOException ended) {
            return null;
        }
    }

    private static boolean isPng(byte[] bytes) {
        return bytes.length >= PNG_SIGNATURE.length
            && Arrays.equals(bytes, 0, PNG_SIGNATURE.length, PNG_SIGNATURE, 0, PNG_SIGNATURE.length);
    }
}
