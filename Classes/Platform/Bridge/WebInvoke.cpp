/*
 * Sends the web requests to Java through one call, told apart by the mode. Those that carry a URL
 * pass through Follow, which checks URL and name first; cancelling and refreshing carry none and
 * go straight to Java with filler texts.
 */
#include "Platform/Bridge/WebInvoke.h"

#include "Engine/System/Files.h"
#include "Engine/System/Log.h"
#include "Platform/Bridge/JavaMethods.h"
#include "Platform/Text.h"
#include "Platform/UrlCoding.h"

namespace {

// A refused request leaves only a log line; the caller gets no sign of it.
void Follow(const char* url, const char* name, int first, int second, WebMode mode) {
    if (!platform::IsWebUrl(platform::TextOf(url))) return engine::Log("Refused a URL that is not http or https");
    if (!engine::files::IsPlainName(platform::TextOf(name))) return engine::Log("Refused the name of a picture");
    WebInvoke_toJava_plus(url, name, first, second, mode);
}

}  // namespace

void WebInvoke::downLoadURLToPng(const char* url, const char* name) {
    Follow(url, name, 0, 0, WEBMODE_DOWNLOAD_PNG);
}

void WebInvoke::openURL(const char* url) {
    Follow(url, "name", 0, 0, WEBMODE_OPEN_URL);
}

void WebInvoke::requestWebPage(const char* url, int height, int width) {
    // Java takes the two the other way round.
    Follow(url, "name", width, height, WEBMODE_REQUEST_PAGE);
}

void WebInvoke::cancelWebPage() {
    WebInvoke_toJava_plus("url", "name", 0, 0, WEBMODE_CANCEL);
}

void WebInvoke::refresh() {
    WebInvoke_toJava_plus("url", "name", 0, 0, WEBMODE_REFRESH);
}
