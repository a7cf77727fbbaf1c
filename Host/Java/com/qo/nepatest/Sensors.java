package com.qo.nepatest;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.time.LocalDateTime;
import java.time.ZoneOffset;
import java.util.TimeZone;

/** Network, battery and calendar, as Linux reports them. */
final class Sensors {
    private static final int NET_NONE = 0;
    private static final int NET_WIRELESS = 1;
    private static final int NET_WIRED = 9;
    /** The best link quality in /proc/net/wireless. */
    private static final int NET_LEVELS = 70;

    private static final int BATTERY_SCALE = 100;
    private static final int BATTERY_CHARGING = 2;
    private static final int BATTERY_DISCHARGING = 3;
    private static final int BATTERY_FULL = 5;

    private Sensors() {}

    /** Type, signal level, number of levels. */
    static int[] network() {
        int type = NET_NONE;
        for (File link : entries("/sys/class/net")) {
            boolean connected = new File(link, "device").exists() && read(link, "carrier").equals("1");
            if (!connected) continue;
            if (new File(link, "wireless").exists()) return new int[] {NET_WIRELESS, quality(link), NET_LEVELS};
            type = NET_WIRED;
        }
        return new int[] {type, type == NET_NONE ? 0 : NET_LEVELS, NET_LEVELS};
    }

    /** Level, scale, status, plugged. A machine without a battery is always full. */
    static int[] battery() {
        for (File supply : entries("/sys/class/power_supply")) {
            // A mouse's battery has the scope "Device".
            if (!read(supply, "type").equals("Battery") || read(supply, "scope").equals("Device")) continue;
            int level = number(read(supply, "capacity"), BATTERY_SCALE);
            String status = read(supply, "status");
            if (status.equals("Discharging")) return new int[] {level, BATTERY_SCALE, BATTERY_DISCHARGING, 0};
            return new int[] {level, BATTERY_SCALE, status.equals("Charging") ? BATTERY_CHARGING : BATTERY_FULL, 1};
        }
        return new int[] {BATTERY_SCALE, BATTERY_SCALE, BATTERY_FULL, 1};
    }

    /** Year, month from 1, day, hour, minute, second, in local time. */
    static int[] calendar() {
        long seconds = Desktop.wallSeconds();
        int offset = TimeZone.getDefault().getOffset(seconds * 1000) / 1000;
        LocalDateTime now = LocalDateTime.ofEpochSecond(seconds, 0, ZoneOffset.ofTotalSeconds(offset));
        return new int[] {
            now.getYear(), now.getMonthValue(), now.getDayOfMonth(), now.getHour(), now.getMinute(), now.getSecond()};
    }

    private static int quality(File link) {
        for (String line : read(new File("/proc/net"), "wireless").split("\n")) {
            String[] fields = line.strip().split("[\\s.]+");
            if (fields.length > 2 && fields[0].equals(link.getName() + ":")) return number(fields[2], NET_LEVELS);
        }
        return NET_LEVELS;
    }

    /** The number in 0..most; `most` when the text is none. */
    private static int number(String text, int most) {
        try {
            return Math.max(0, Math.min(most, Integer.parseInt(text)));
        } catch (NumberFormatException unknown) {
            return most;
        }
    }

    private static File[] entries(String folder) {
        File[] entries = new File(folder).listFiles();
        return entries == null ? new File[0] : entries;
    }

    private static String read(File folder, String name) {
        try (InputStream in = new FileInputStream(new File(folder, name))) {
            return new String(in.readAllBytes()).strip();
        } catch (IOException absent) {
            return "";
        }
    }
}
