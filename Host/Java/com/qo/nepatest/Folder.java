package com.qo.nepatest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.io.InputStream;
import java.nio.channels.FileChannel;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Predicate;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A folder that only its owner can read, whose files are replaced whole: a kill leaves the old content or the new. One
 * that cannot be made or written still gives what it holds, so the game plays on with nothing stored; `failed` hears
 * of that at once, and of every write that fails later, on whatever thread wrote.
 */
final class Folder {
    /** What `replace` writes before the rename: the target's name, the number that createTempFile chose, ".new". */
    private static final Pattern UNFINISHED = Pattern.compile("(.+)\\.([0-9]{1,20})\\.new");
    // Far beyond anything that the game stores, and well within the heap.
    private static final int LARGEST_FILE = 4 << 20;

    private final Path path;
    private final Predicate<String> stored;
    private final Runnable failed;

    /** `stored` knows the names of the files that the game keeps here; the player may keep others beside them. */
    Folder(Path path, Predicate<String> stored, Runnable failed) {
        this.path = path;
        this.stored = stored;
        this.failed = failed;
        try {
            Files.createDirectories(
                path, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
            if (Files.isWritable(path)) {
                removeUnfinishedWrites();
                return;
            }
            Desktop.logError("Cannot write to the folder " + path + "; nothing will be stored");
        } catch (IOException failure) {
            Desktop.logError("Cannot make the folder " + path + "; nothing will be stored: " + failure);
        }
        failed.run();
    }

    /** Names come from servers too, so none may lead out of the folder. */
    Path file(String name) throws IOException {
        if (!isPlain(name)) throw new IOException("refused the file name " + name);
        return path.resolve(name);
    }

    private static boolean isPlain(String name) {
        return !name.isEmpty() && !name.contains("..") && !name.contains("/") && !name.contains("\\");
    }

    /**
     * A kill between createTempFile and the rename leaves the temporary file, which may be a whole copy of the
     * storage, passwords and all. Only a plain file whose name `replace` could have made for a file that the game
     * keeps is removed; a link of such a name is not ours, wherever it leads.
     */
    private void removeUnfinishedWrites() {
        List<Path> unfinished = new ArrayList<>();
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(path)) {
            for (Path entry : entries) {
                boolean ours = isUnfinishedWrite(entry.getFileName().toString());
                if (ours && Files.isRegularFile(entry, LinkOption.NOFOLLOW_LINKS)) unfinished.add(entry);
            }
        } catch (IOException | RuntimeException failure) {
            Desktop.logError("Cannot look through " + path + ": " + failure);
        }
        for (Path entry : unfinished) {
            try {
                Files.deleteIfExists(entry);
            } catch (IOException failure) {
                Desktop.logError("Cannot remove " + entry + ": " + failure);
            }
        }
    }

    private boolean isUnfinishedWrite(String name) {
        Matcher parts = UNFINISHED.matcher(name);
        if (!parts.matches() || !isPlain(parts.group(1)) || !stored.test(parts.group(1))) return false;
        // createTempFile writes a random long as an unsigned number, so never with a leading zero.
        String number = parts.group(2);
        try {
            return Long.toUnsignedString(Long.parseUnsignedLong(number)).equals(number);
        } catch (NumberFormatException beyondALong) {
            return false;
        }
    }

    /** What goes into a new file, which exists and is empty. */
    interface Content {
        void writeTo(Path file) throws IOException;
    }

    void write(String name, byte[] bytes) throws IOException { write(name, file -> Files.write(file, bytes)); }

    /** Nothing is replaced unless `content` is written whole. A refused name is no failure of the folder. */
    void write(String name, Content content) throws IOException {
        Path target = file(name);
        try {
            replace(target, content);
        } catch (IOException failure) {
            failed.run();
            throw failure;
        }
    }

    private void replace(Path target, Content content) throws IOException {
        String name = target.getFileName().toString();
        Path temporary = Files.createTempFile(path, name + ".", ".new");
        try {
            content.writeTo(temporary);
            try (FileChannel written = FileChannel.open(temporary, StandardOpenOption.WRITE)) {
                written.force(true);
            }
            Files.move(temporary, target, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(temporary);
        }
    }

    /** The player hears of a failure through `failed`, and the log says which file it was. */
    void writeText(String name, String text) {
        try {
            write(name, text.getBytes(UTF_8));
        } catch (IOException failure) {
            Desktop.logError("Cannot write " + name + " in " + path + ": " + failure);
        }
    }

    /**
     * The whole of a file of its own, never through a link: a link to a device reads without end, and opening a pipe
     * waits for a writer that never comes. The game itself never makes a link here, and its next save replaces one.
     * Null for anything else, and for a file larger than LARGEST_FILE.
     */
    byte[] read(String name) {
        try {
            Path file = file(name);
            if (!Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS).isRegularFile()) {
                return null;
            }
            try (InputStream in = Files.newInputStream(file, LinkOption.NOFOLLOW_LINKS)) {
                byte[] bytes = in.readNBytes(LARGEST_FILE + 1);
                return bytes.length > LARGEST_FILE ? null : bytes;
            }
        } catch (IOException absent) {
            return null;
        }
    }

    /** Null as for `read`. */
    String readText(String name) {
        byte[] bytes = read(name);
        return bytes == null ? null : new String(bytes, UTF_8);
    }
}
