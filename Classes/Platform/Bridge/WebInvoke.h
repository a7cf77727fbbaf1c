// Web pages and picture downloads. Servers supply these URLs and names, so only http and https are followed, and only
// plain file names are written.
#pragma once

class WebInvoke {
public:
    // Writes "<name>.png" into the writable folder.
    static void downLoadURLToPng(const char* url, const char* name);
    static void openURL(const char* url);
    static void requestWebPage(const char* url, int height, int width);
    static void cancelWebPage();
    static void refresh();
};
