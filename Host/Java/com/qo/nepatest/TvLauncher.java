package com.qo.nepatest;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.Properties;
import java.util.function.Consumer;

/**
 * Stands in for a TV's launcher: the login and the room that it would hand over come from a file of "key=value" lines.
 */
final class TvLauncher {
    private final Path file;
    private final Properties values = new Properties();
    private final Consumer<SysFunc> login;
    private final Consumer<SysFunc> room;

    TvLauncher(Path file) throws IOException {
        this.file = file;
        try (Reader reader = Files.newBufferedReader(file)) {
            values.load(reader);
        } catch (IOException | IllegalArgumentException failure) {
            throw new IOException(file + ": cannot read the TV launcher's data", failure);
        }
        login = readLogin();
        room = readRoom();
    }

    void handOver(SysFunc core) {
        login.accept(core);
        room.accept(core);
    }

    private Consumer<SysFunc> readLogin() throws IOException {
        int areaId = number("areaId", null);
        String user = text("user", null);
        String digits = text("session", null);
        if (!digits.matches("\\p{XDigit}{32}")) throw fault("session", "must be 32 hexadecimal digits");
        return core -> core.BundleLoginData(areaId, user, HexFormat.of().parseHex(digits));
    }

    private Consumer<SysFunc> readRoom() throws IOException {
        String name = text("roomName", "");
        int id = number("roomId", null);
        String host = text("roomHost", null);
        int port = number("roomPort", null);
        int players = number("maxPlayer", "0");
        int tables = number("tableCnt", "0");
        int chairs = number("chairCnt", "0");
        int style = number("tableStyle", "0");
        int playType = number("playType", "0");
        int mode = number("roomMode", "0");
        String rule = text("roomRule", "");
        return core -> core.BundleRoomData(name, id, host, port, players, tables, chairs, style, playType, mode, rule);
    }

    /** A key without a fallback must be there. */
    private String text(String key, String fallback) throws IOException {
        String value = values.getProperty(key, fallback);
        if (value == null) throw fault(key, "is missing");
        return value.strip();
    }

    private int number(String key, String fallback) throws IOException {
        try {
            return Integer.parseInt(text(key, fallback));
        } catch (NumberFormatException notANumber) {
            throw fault(key, "must be a number");
        }
    }

    private IOException fault(String key, String what) { return new IOException(file + ": \"" + key + "\" " + what); }
}
