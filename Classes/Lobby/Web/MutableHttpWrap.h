// The web services that are signed POST requests with JSON replies: the store, registration and the daily present.
// The bodies travel as they are built, without URL encoding, because that is the text the servers check.
#pragma once

#include <jni.h>

#include "Lobby/Web/WebRequest.h"
#include "Platform/Bridge/IStoreListener.h"

namespace Json {
class Value;
}

class MutableHttpWrap final : public WebRequest {
public:
    // The one that serves the kind, made on first use and set to that kind; null for a kind that is not served here.
    // Order and receipt share one, and so do name check and registration.
    static MutableHttpWrap* instance(int kind);
    static void Release(int kind);

    static void ObtainProductsList();
    // HTTP_PRODUCTSLOG opens an order, HTTP_PRODUCTSLOG_FAIL withdraws it.
    static void ObtainProductsLog(const char* productKey, HTTPREQTYPES kind);
    static void ObtainPayProduct(const char* productKey, const char* receiptData);
    // The counters travel with the game-information request; this service has no address.
    static void ObtainBehaviorData() {}
    static void ObtainRegisterCheck(const char* userName);
    static void ObtainRegisterData(const char* userName, const char* password, int sex);
    static void ObtainPresentRequest();

    void setListener(IStoreListener* listener) { m_listener = listener; }
    IStoreListener* getListener() const { return m_listener; }

    void set_PostStr(std::string body) { m_body = std::move(body); }
    const std::string& Body() const { return m_body; }
    void requestHTTP();

private:
    void Request(std::string url, std::string body);
    void AbandonPurchase(const char* productKey, const char* text);

    void parseReadyData() override;
    void OnTransferFailed() override;
    void ReadProducts(int error, const Json::Value& reply);
    void ReadVerdict(int error, const Json::Value& reply);

    IStoreListener* m_listener = nullptr;
    std::string m_body;
};

// The Java part has stored the picture of a product, named by its key, from `url`.
extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_PictureStored(JNIEnv*, jobject, jstring name,
                                                                             jstring url);
