package com.qo.nepatest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;

/** A folder that only its owner can read, whose files are replaced whole: a kill leaves the old content or the new. */
final class Folder {
    private final Path path;

    Folder(Path path) throws IOException {
        try {
            Files.createDirectories(
                path, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
        } catch (IOException failure) {
            throw new IOException("cannot make the folder " + path, failure);
        }
        if (!Files.isWritable(path)) throw new IOException("cannot write to the folder " + path);
        this.path = path;
    }

    /** Names come from servers too, so none may lead out of the folder. */
    Path file(String name) throws IOException {
        boolean plain = !name.isEmpty() && !name.contains("..") && !name.contains("/") && !name.contains("\\");
        if (!plain) throw new IOException("refused the file name " + name);
        return path.resolve(name);
    }

    /** What goes into a new file, which exists and is empty. */
    interface Content {
        void writeTo(Path file) throws IOException;
    }

    void write(String name, byte[] bytes) throws IOException { write(name, file -> Files.write(file, bytes)); }

    /** Nothing is replaced unless `content` is written whole. */
    void write(String name, Content content) throws IOException {
        Path target = file(name);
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

    /** The core has no way to hear of a failure, so it goes to the log. */
    void writeText(String name, String text) {
        try {
            write(name, text.getBytes(UTF_8));
        } catch (IOException failure) {
            Desktop.logError("Cannot write " + name + " in " + path + ": " + failure);
        }
    }

    /** Null when there is no such file. */
    String readText(String name) {
        try {
            return new String(Files.readAllBytes(file(name)), UTF_8);
        } catch (IOException absent) {
            return null;
        }
    }
}
