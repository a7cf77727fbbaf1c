package com.qo.nepatest;

import java.io.ByteArrayOutputStream;
import java.nio.charset.Charset;

/**
 * All that the core sees of the Java part. It finds the static methods by name and signature, and is answered through
 * the native ones: always on the frame loop's thread, and never from inside the call that asked.
 */
public final class SysFunc {
    private static final int WEB_DOWNLOAD_PNG = 0;
    private static final int WEB_OPEN_URL = 1;
    private static final int WEB_REQUEST_PAGE = 2;
    private static final int WEB_CANCEL = 3;
    private static final int WEB_REFRESH = 4;

    native void Register();
    native void haveBytes(int code);
    native void HttpReturn(String content, int result, int handle);
    native void ButtonClickReturn(int notifyId, int index);
    native void sendHeartBeat();
    native void onPayResult(boolean ok);
    /** A downloaded picture is in its file, "name.png", as the one at `url`. */
    native void PictureStored(String name, String url);
    native void BundleLoginData(int areaId, String user, byte[] session);
    native void BundleRoomData(String name, int id, String ip, int port, int maxPlayer, int tableCnt, int chairCnt,
        int tableStyle, int playType, int roomMode, String roomRule);

    private static Services services() { return Desktop.services; }

    public static void SaveIntData(String key, int value) { services().storage.put(key, Integer.toString(value)); }

    public static int LoadIntData(String key) { return services().storage.getInt(key); }

    public static void SaveStringData(String key, String value) { services().storage.put(key, value); }

    public static String LoadStringData(String key) { return services().storage.get(key); }

    public static void RemoveData(String key) { services().storage.remove(key); }

    public static void SaveSDData(String name, String text) { services().external.writeText(name, text); }

    public static String LoadSDData(String name) { return services().external.readText(name); }

    /**
     * The texts of `joined`, each ended by a zero byte, read in one charset and written in another, each ended by a
     * zero byte again. The texts are parted before they are read, since a decoder may take a zero byte into a character
     * that a text leaves unfinished.
     */
    public static byte[] RecodeTexts(byte[] joined, String from, String to) {
        Charset source = Charset.forName(from);
        Charset target = Charset.forName(to);
        ByteArrayOutputStream recoded = new ByteArrayOutputStream(joined.length);
        for (int start = 0; start < joined.length;) {
            int end = start;
            while (end < joined.length && joined[end] != 0) end++;
            recoded.writeBytes(new String(joined, start, end - start, source).getBytes(target));
            recoded.write(0);
            start = end + 1;
        }
        return recoded.toByteArray();
    }

    public static int[] GetCurNet() { return Sensors.network(); }

    public static int[] GetCurBattery() { return Sensors.battery(); }

    public static int[] GetCurCalendar() { return Sensors.calendar(); }

    public static String GetDeviceName() { return Device.model(); }

    public static String GetInfoFormJava(int index) { return services().device.info(index); }

    public static void QuakeTimes(int milliseconds) { Desktop.log("Vibration of " + milliseconds + " ms"); }

    public static void LocalNotification(String text) { Desktop.log("Notification: " + text); }

    /** A desktop's keyboard is the same for every kind of text. */
    public static void SetInputPassword(boolean password) {}

    public static void AddLoadingView(int x, int y, int style) { Desktop.showLoading(x, y, style); }

    public static void RemoveLoadingView() { Desktop.hideLoading(); }

    public static void SysMessageBox(String title, String text, String buttons, int notifyId) {
        Desktop.showBox(title, text, buttons, notifyId);
    }

    public static void operateTimer(boolean start, int period) { services().timer.setPeriod(start ? period : 0); }

    /**
     * Pages open in the user's browser, which is not ours to size, close or reload: a refresh opens it again. The view
     * that a screen asks for is only logged.
     */
    public static void WebInvoke_toJava(String url, String name, int width, int height, int mode) {
        if (mode == WEB_DOWNLOAD_PNG) {
            services().web.download(url, services().writable, name + ".png", core -> core.PictureStored(name, url));
        }
        if (mode == WEB_REQUEST_PAGE) {
            Desktop.log("The page asked for in a view of " + width + " x " + height + " opens in the browser");
            services().requestedPage = url;
        }
        if (mode == WEB_OPEN_URL || mode == WEB_REQUEST_PAGE) Desktop.openPage(url);
        if (mode == WEB_CANCEL) services().requestedPage = null;
        if (mode == WEB_REFRESH && services().requestedPage != null) Desktop.openPage(services().requestedPage);
    }

    public static boolean isTV() { return services().tv != null; }

    public static void EnterTV() {
        if (isTV()) services().callbacks.post(services().tv::handOver);
    }

    public static boolean Connect(short port, String host) {
        return services().socket.connect(host, Short.toUnsignedInt(port));
    }

    public static int Send(byte[] bytes, int length) { return services().socket.send(bytes, length); }

    public static byte[] Recv(int limit) { return services().socket.receive(limit); }

    public static void Close() { services().socket.close(); }

    public static void HttpGet(String url, int handle) { services().web.request(url, null, handle); }

    public static void HttpPost(String url, String body, int handle) { services().web.request(url, body, handle); }

    /** The desktop has no payment provider, so a payment fails unless the host stands in for one. */
    public static void PayProduct(String name, int amount, int count, String orderId) {
        boolean paid = Desktop.approvePayment(name, amount, orderId);
        services().callbacks.post(core -> core.onPayResult(paid));
    }
}
