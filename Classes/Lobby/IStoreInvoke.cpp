/*
 * Carries a purchase between the store screen, the web requests and the Java payment. The step
 * kOpenOrder logs the product and keeps its key in the data cache; kPay then passes the product
 * and the cached order id to Java, so that id must be in the cache by then. The outcome returns
 * through the JNI callback, or from a later frame when the Java call failed, and both ways end in
 * ReportPayment.
 */
#include "Lobby/IStoreInvoke.h"

#include "CardRules/BaseFunc.h"
#include "Engine/System/NextFrame.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ILobby.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/Text.h"

namespace {

// Without a listener the outcome is dropped whole: no session is requested and no failure is
// logged.
void ReportPayment(bool ok) {
    if (!_callStoreListern) return;
    GameDataCache& cache = DataCache();
    if (ok) {
        ILobby::CreateLobby()->SessionLogin();
        cache.set_receipt("");
    } else {
        MutableHttpWrap::ObtainProductsLog(cache.get_productKey(), HTTP_PRODUCTSLOG_FAIL);
    }
    _callStoreListern->onReqAppleTransaction(ok ? kPaymentSucceeded : kPaymentFailed);
}

// A product key is "name.amount".
void StartPlatformPayment(const std::string& key) {
    // For "gold.30" the name is "gold" and the amount is read from "30". Without a dot the whole
    // key is the name and the amount is 0.
    const std::size_t dot = key.find('.');
    const int amount = dot == key.npos ? 0 : CBaseFunc::ston(key.substr(dot + 1));
    android_PayProduct(key.substr(0, dot).c_str(), amount, 1, DataCache().get_orderID());
    if (_callStoreListern) _callStoreListern->onReqAppleTransaction(kPaymentStarted);
}

}  // namespace

void IStoreInvoke::AttachListener(IStoreListener* listener) {
    _callStoreListern = listener;
    MutableHttpWrap::instance(HTTP_PRODUCTSLIST)->setListener(listener);
    MutableHttpWrap::instance(HTTP_PAY)->setListener(listener);
}

void IStoreInvoke::PayProduct(int step, const char* productKey) {
    if (step == kOpenOrder) {
        MutableHttpWrap::ObtainProductsLog(productKey, HTTP_PRODUCTSLOG);
        DataCache().set_productKey(productKey);
    } else if (step == kPay) {
        StartPlatformPayment(std::string(platform::TextOf(productKey)));
    }
}

// A payment that Java did not take has failed, and the store screen hears so on a later frame, as from Java.
void android_PayProduct(const char* name, int amount, int count, const char* orderId) {
    const bool taken = platform::JavaCall("PayProduct", "(Ljava/lang/String;IILjava/lang/String;)V")
                           .Void(name, amount, count, orderId);
    // Waiting for a later frame lets kPaymentStarted reach the listener first, since
    // StartPlatformPayment sends that only after this function returns.
    if (!taken) engine::RunNextFrame([] { ReportPayment(false); });
}

void Java_com_qo_nepatest_SysFunc_onPayResult(JNIEnv*, jobject, jboolean ok) {
    ReportPayment(ok);
}
