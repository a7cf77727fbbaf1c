package com.qo.nepatest;

import java.io.IOException;
import java.nio.file.Path;

/** The parts behind the facade, for one run of the app. */
final class Services {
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
        writable = new Folder(dataFolder, this::saveFailed);
        external = new Folder(dataFolder.resolve("external"), this::saveFailed);
        storage = new Storage(writable);
        device = new Device(writable, version, width, height);
        this.tv = tv;
    }

    /** Any thread may fail to save; the host hears of it on the frame loop's, and tells the player once. */
    private void saveFailed() { callbacks.post(core -> Desktop.saveFailed()); }
}
