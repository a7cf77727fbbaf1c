package com.qo.nepatest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.net.URLDecoder;
import java.net.URLEncoder;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The key-value storage: one file of URL-encoded "key=value" lines between a first and a last line, by which a damaged
 * file is known. Every change is on disk before the call returns, or the folder hears that it is not. What cannot be
 * read is set aside and the game starts with defaults, in a folder that cannot be written too.
 */
final class Storage {
    static final String FILE = "storage.txt";
    private static final String FIRST_LINE = "doudizhu storage 1";
    private static final String LAST_LINE = "end";

    private final Folder folder;
    private final Map<String, String> values = new TreeMap<>();

    Storage(Folder folder) throws IOException {
        this.folder = folder;
        Path file = folder.file(FILE);
        if (Files.exists(file, LinkOption.NOFOLLOW_LINKS) && !load()) setAside(file);
    }

    String get(String key) { return values.get(key); }

    int getInt(String key) {
        try {
            return Integer.parseInt(get(key));
        } catch (NumberFormatException absent) {
            return 0;
        }
    }

    void put(String key, String value) {
        if (!value.equals(values.put(key, value))) save();
    }

    void remove(String key) {
        if (values.remove(key) != null) save();
    }

    /** Anything but a file of its own, a link too, counts as damaged. */
    private boolean load() {
        byte[] bytes = folder.read(FILE);
        if (bytes == null) return false;
        try {
            List<String> lines = UTF_8.newDecoder().decode(ByteBuffer.wrap(bytes)).toString().lines().toList();
            int last = lines.size() - 1;
            if (last < 1 || !lines.get(0).equals(FIRST_LINE) || !lines.get(last).equals(LAST_LINE)) return false;
            for (String line : lines.subList(1, last)) {
                String[] pair = line.split("=", -1);
                if (pair.length != 2) return false;
                values.put(URLDecoder.decode(pair[0], UTF_8), URLDecoder.decode(pair[1], UTF_8));
            }
            return true;
        } catch (CharacterCodingException | IllegalArgumentException damaged) {
            return false;
        }
    }

    /** A rename, so a link is moved itself and never what it leads to. */
    private void setAside(Path file) throws IOException {
        values.clear();
        Path aside = folder.file(FILE + ".damaged");
        for (int n = 2; Files.exists(aside, LinkOption.NOFOLLOW_LINKS); n++) aside = folder.file(FILE + ".damaged" + n);
        String damaged = "The stored settings are damaged; starting with defaults. ";
        try {
            Files.move(file, aside);
        } catch (IOException failure) {
            Desktop.logError(damaged + "They cannot be set aside: " + failure);
            return;
        }
        Desktop.logError(damaged + "The file is kept as " + aside);
    }

    private void save() {
        StringBuilder text = new StringBuilder(FIRST_LINE).append('\n');
        for (Map.Entry<String, String> entry : values.entrySet()) {
            text.append(URLEncoder.encode(entry.getKey(), UTF_8)).append('=');
            text.append(URLEncoder.encode(entry.getValue(), UTF_8)).append('\n');
        }
        folder.writeText(FILE, text.append(LAST_LINE).append('\n').toString());
    }
}
