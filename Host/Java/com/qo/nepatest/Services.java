package com.qo.nepatest;

import java.io.IOException;
import java.nio.file.Path;

/** The parts behind the facade, for one run of the app. */
final class Services {
    /** The one file that the core keeps outside: the channel through which the game was installed. */
    private static final String CHANNEL_FILE_END = "_channel.dat";

    final SysFunc core = new SysFunc();
    final Callbacks callbacks = new Callbacks();
    final Timer timer = new Timer();
    final SocketLink socket = new SocketLink();
    final Web web = new Web(callbacks);
    final Folder writable;
    final Folder external;
    final Storage storage;
    final Device device;
    final TvLauncher tv;
    /** The page that a screen is showing, or null. */
    String requestedPage;

    Services(Path dataFolder, String version, int width, int height, TvLauncher tv) throws IOException {
        writable = new Folder(dataFolder, Services::isStoredHere, this::saveFailed);
        external =
            new Folder(dataFolder.resolve("external"), name -> name.endsWith(CHANNEL_FILE_END), this::saveFailed);
        storage = new Storage(writable);
        device = new Device(writable, version, width, height);
        this.tv = tv;
    }

    private static boolean isStoredHere(String name) {
        return name.equals(Storage.FILE) || name.equals(Device.ID_FILE) || Picture.isPictureName(name);
    }

    /** Any thread may fail to save; the host hears of it on the frame loop's, and tells the player once. */
    private void saveFailed() { callbacks.post(core -> Desktop.saveFailed()); }
}
