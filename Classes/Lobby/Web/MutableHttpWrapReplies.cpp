// The replies of the store, register and present services.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CardRules/BaseFunc.h"
#include "Engine/System/Log.h"
#include "Lobby/Boxes.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ILobby.h"
#include "Lobby/IStoreInvoke.h"
#include "Lobby/Web/JsonText.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/Bridge/MsgBoxInvoke.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

namespace {

// Each product may cost a stored setting and a download, so a list without end would stall the game.
constexpr Json::ArrayIndex kMaxProducts = 200;

// The product's setting names the picture last stored, and only the Java part knows when that is: a download that
// fails, or is cut off by a kill, leaves the setting as it was, and the next list asks for the picture again. The data
// folder of an earlier version can name a picture that never came, so its file must be there too.
void FetchPictureIfNew(const std::string& productKey, const std::string& url) {
    engine::Log("%s", productKey.c_str());
    engine::Log("%s", url.c_str());
    if (!IsSafeProductKey(productKey)) {
        return engine::Log("The product %s has no picture: its id cannot name a file of ours", productKey.c_str());
    }
    std::string fetched;
    const bool fetchedBefore = SysFunc::LoadStringData(productKey.c_str(), fetched) && fetched == url;
    if (fetchedBefore && HasProductPicture(productKey)) return;
    WebInvoke::downLoadURLToPng(url.c_str(), productKey.c_str());
}

ProductInfoX ReadProduct(const Json::Value& entry) {
    ProductInfoX product;
    product.description = json::Text(entry, "desc");
    product.name = json::Text(entry, "name");
    const double price = std::strtod(json::Text(entry, "parprice").c_str(), nullptr);
    product.price = std::isfinite(price) ? price : 0;
    product.priceText = platform::Format("￥%0.2f", product.price);
    product.productKey = json::Text(entry, "propid");
    return product;
}

void ReportOrderFailed() {
    if (IStore* store = ILobby::CreateLobby()->GetStore()) store->OnReqTransaction(kOrderFailed);
}

void ReadOrder(int error, const Json::Value& reply) {
    if (error != 0) return ReportOrderFailed();
    GameDataCache& cache = DataCache();
    cache.set_orderID(json::Text(reply, "data").c_str());
    engine::Log("PayProduct 2");
    IStoreInvoke::PayProduct(IStoreInvoke::kPay, cache.get_productKey());
}

void ReadAccountReply(int kind, int code, const Json::Value& reply) {
    ILobby* lobby = ILobby::CreateLobby();
    const std::string message = json::Text(reply, "message");
    if (kind == HTTP_REGISTERCHECK && lobby->GetRegister()) lobby->GetRegister()->OnRespCheckName(code, message);
    if (kind == HTTP_REGISTERDATA && lobby->GetRegister()) lobby->GetRegister()->OnRespRegister(code, message);
    if (kind == HTTP_DAILYPRESENT && lobby->GetSite()) {
        lobby->GetSite()->OnDailyPresent(code, json::Integer(json::Member(reply, "data"), "data"), message);
    }
}

}  // namespace

void Java_com_qo_nepatest_SysFunc_PictureStored(JNIEnv*, jobject, jstring name, jstring url) {
    const std::string productKey = jstring2string(name);
    if (IsSafeProductKey(productKey)) SysFunc::SaveStringData(productKey.c_str(), jstring2string(url).c_str());
}

void MutableHttpWrap::parseReadyData() {
    const int kind = Kind();
    const char* codeKey = kind <= HTTP_PAY ? "error" : "code";
    const auto reply = json::ParseObject(get_HttpData());
    // The code 0 means success, so a reply without a code must not read as 0.
    if (!reply || !json::Member(*reply, codeKey).isInt()) return OnTransferFailed();
    const int code = json::Integer(*reply, codeKey);
    engine::Log("the reply of kind %d has %s %d", kind, codeKey, code);

    switch (kind) {
        case HTTP_PRODUCTSLIST: return ReadProducts(code, *reply);
        case HTTP_PRODUCTSLOG: return ReadOrder(code, *reply);
        case HTTP_PAY: return ReadVerdict(code, *reply);
        default: return ReadAccountReply(kind, code, *reply);
    }
}

// The store screen blocks the player until it hears how the purchase went.
void MutableHttpWrap::OnTransferFailed() {
    if (Kind() == HTTP_PRODUCTSLOG) {
        ReportOrderFailed();
    } else if (Kind() == HTTP_PAY && m_listener) {
        m_listener->onReqServerTransaction(false, 0, 0);
    }
}

void MutableHttpWrap::ReadProducts(int error, const Json::Value& reply) {
    GameDataCache& cache = DataCache();
    cache.clrProductIDs();
    if (error != 0) return boxes::Tell("商城获取错误", json::Text(reply, "msg"));
    const Json::Value& entries = json::Member(reply, "data");
    if (!entries.isArray() || entries.empty()) return;

    cache.clrStoreList();
    for (Json::ArrayIndex i = 0; i < std::min(entries.size(), kMaxProducts); ++i) {
        const ProductInfoX product = ReadProduct(entries[i]);
        cache.addProductID(product.productKey);
        FetchPictureIfNew(product.productKey, json::Text(entries[i], "pic"));
        cache.addStoreList(product);
    }
    if (m_listener) m_listener->onReqProducts(cache.getProductCount());
}

void MutableHttpWrap::ReadVerdict(int error, const Json::Value& reply) {
    if (error != 0) {
        // The platform has taken the money even though the store credits nothing; its message says why.
        if (m_listener) m_listener->onReqServerTransaction(false, 0, 0);
        return boxes::Tell("支付成功", json::Text(reply, "msg"));
    }
    const Json::Value& data = json::Member(reply, "data");
    const auto number = [&data](const char* key) {
        return data.size() > 1 ? CBaseFunc::ston(json::Text(data, key)) : 0;
    };
    if (m_listener) m_listener->onReqServerTransaction(true, number("depValue"), number("depDesType"));
    boxes::Tell("购买成功", "请查看积分变化!");
}
