package com.qo.nepatest;

import java.security.SecureRandom;
import java.util.Arrays;
import java.util.HexFormat;

/** What the servers are told about this device. Its id is random, so it says nothing of the real hardware. */
final class Device {
    static final String ID_FILE = "device-id";
    private static final int ID_BYTES = 16;
    private static final int MAC_BYTES = 6;

    private final Folder folder;
    private final String version;
    private final int width;
    private final int height;
    private byte[] id;

    Device(Folder folder, String version, int width, int height) {
        this.folder = folder;
        this.version = version;
        this.width = width;
        this.height = height;
    }

    static String model() { return System.getProperty("os.name") + " " + System.getProperty("os.arch"); }

    /** The indices are those of the core's DeviceInfo. The old form of the id is the first half of the new one. */
    String info(int index) {
        switch (index) {
            case 0: return HexFormat.of().formatHex(id(), 0, ID_BYTES / 2);
            case 7: return HexFormat.of().formatHex(id());
            case 1: return SysFunc.class.getPackageName();
            case 2: return version;
            case 3: return System.getProperty("os.version");
            case 4: return Integer.toString(width);
            case 5: return Integer.toString(height);
            case 6: return macAddress();
            default: return "";
        }
    }

    private String macAddress() {
        byte[] address = Arrays.copyOf(id(), MAC_BYTES);
        address[0] = 0x02; // locally administered, so it is no real card's
        return HexFormat.ofDelimiter(":").formatHex(address);
    }

    /** One that cannot be stored holds for this run: the next run makes a new one, and nothing else changes. */
    private byte[] id() {
        if (id == null) id = storedId();
        if (id == null) {
            id = new byte[ID_BYTES];
            new SecureRandom().nextBytes(id);
            folder.writeText(ID_FILE, HexFormat.of().formatHex(id));
        }
        return id;
    }

    private byte[] storedId() {
        String text = folder.readText(ID_FILE);
        try {
            return text != null && text.strip().length() == 2 * ID_BYTES ? HexFormat.of().parseHex(text.strip()) : null;
        } catch (IllegalArgumentException damaged) {
            return null;
        }
    }
}
