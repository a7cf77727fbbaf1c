#include "Lobby/Web/MutableHttpWrap.h"

#include <map>

#include "Engine/System/Log.h"
#include "Lobby/Boxes.h"
#include "Lobby/Data/CZqSessionID.h"
#include "Lobby/Data/DefaultSetting.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Data/StoredPassword.h"
#include "Lobby/Text/TextHelpers.h"
#include "Lobby/Web/JsonText.h"
#include "Platform/Bridge/MsgBoxInvoke.h"
#include "Platform/ServiceSettings.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

using platform::Format;
using platform::Settings;
using platform::TextOf;

namespace {

std::map<int, std::unique_ptr<MutableHttpWrap>>& Instances() {
    static auto* const instances = new std::map<int, std::unique_ptr<MutableHttpWrap>>;
    return *instances;
}

// The kind under which the instance that serves `kind` is kept.
std::optional<int> GroupOf(int kind) {
    switch (kind) {
        case HTTP_PAY: return HTTP_PRODUCTSLOG;
        case HTTP_REGISTERDATA: return HTTP_REGISTERCHECK;
        case HTTP_PRODUCTSLIST:
        case HTTP_PRODUCTSLOG:
        case HTTP_PRODUCTSLOG_FAIL:
        case HTTP_BEHAVIORDATA:
        case HTTP_REGISTERCHECK:
        case HTTP_DAILYPRESENT: return kind;
        default: return std::nullopt;
    }
}

// The user as the store's signed texts spell them.
struct Buyer {
    const GameDataCache& cache = DataCache();
    long brandId = static_cast<LONG>(cache.get_brandID());
    long numericId = static_cast<LONG>(cache.get_numericID());
    const char* hasAccount = cache.get_isAnony() ? "0" : "1";
    const char* orderId = cache.get_orderID();
};

std::optional<ProductInfoX> FindProduct(const char* key) {
    ProductInfoX product = DataCache().getProductByID(TextOf(key));
    return product.productKey.empty() ? std::nullopt : std::optional(std::move(product));
}

std::string Receipt(const GameDataCache& cache, const char* receiptData) {
    const std::string session = CZqSessionID(cache.getTempSession()).StrID();
    engine::Log("the strssid string  is : %s", kMasked);
    Json::Value receipt;
    receipt["md5"] = Md5Data(std::string(TextOf(cache.get_userID())) + '|' + session);
    engine::Log("the md5 string  is : %s", kMasked);
    receipt["receipt_data"] = std::string(TextOf(receiptData));
    receipt["session"] = session;
    return base64_encode(json::Compact(receipt));
}

std::string SignedBody(const char* field, const Json::Value& data, const std::string& signingText) {
    const std::string text = json::Compact(data);
    return Format("%s=%s&md5key=%s", field, text.c_str(), Md5Data(text + signingText).c_str());
}

std::string RegisterUrl() {
    std::string url;
    int mode = 0;
    LobbyData::sharedLobbyData()->GetRegisterURL(url, mode);
    return url;
}

}  // namespace

MutableHttpWrap* MutableHttpWrap::instance(int kind) {
    const auto group = GroupOf(kind);
    if (!group) return nullptr;
    auto& wrap = Instances()[*group];
    if (!wrap) wrap = std::make_unique<MutableHttpWrap>();
    wrap->set_HttpReqType(kind);
    return wrap.get();
}

void MutableHttpWrap::Release(int kind) {
    if (const auto group = GroupOf(kind)) Instances().erase(*group);
}

void MutableHttpWrap::requestHTTP() {
    if (WOB::HTTPTransfer* transfer = StartTransfer()) transfer->Post(Url().c_str(), m_body.c_str());
}

void MutableHttpWrap::Request(std::string url, std::string body) {
    if (url.empty()) return;
    set_ReqString(std::move(url));
    set_PostStr(std::move(body));
    requestHTTP();
}

void MutableHttpWrap::AbandonPurchase(const char* productKey, const char* text) {
    engine::Log("the price is nil, the product %s is error!!", productKey ? productKey : "");
    boxes::Tell("商城支付错误", text);
    if (m_listener) m_listener->onReqServerTransaction(false, 0, 0);
}

void MutableHttpWrap::ObtainProductsList() {
    std::string storeKey;
    SysFunc::GetBundleIdentifierKey(storeKey);
    const std::string remark = Md5Data(storeKey + Settings().storeSigningText);
    engine::Log("the result string is %s", kMasked);
    instance(HTTP_PRODUCTSLIST)
        ->Request(DefaultSetting(&LobbyData::GetProductsListURL),
                  Format("method=NewProplist&storekey=%s&remark=%s", storeKey.c_str(), remark.c_str()));
}

void MutableHttpWrap::ObtainProductsLog(const char* productKey, HTTPREQTYPES kind) {
    if (kind != HTTP_PRODUCTSLOG && kind != HTTP_PRODUCTSLOG_FAIL) return;
    MutableHttpWrap* wrap = instance(kind);
    const std::string url = DefaultSetting(&LobbyData::GetProductsListURL);
    if (url.empty()) return;
    if (!FindProduct(productKey))
        return wrap->AbandonPurchase(productKey, "如果您在支付的时候中断,请联系客服补发分值!");

    const Buyer buyer;
    const bool withdraws = kind == HTTP_PRODUCTSLOG_FAIL;
    if (withdraws && !buyer.orderId) return;

    const std::string first =
        Md5Data(Format("%s%s=|=|=%ld", productKey, Settings().storeSigningText.c_str(), buyer.brandId));
    const std::string remark = Md5Data(first + (withdraws ? buyer.orderId : std::to_string(buyer.numericId)));
    engine::Log("the remarkstr string is %s", kMasked);

    std::string data = Format("%ld|%ld|%s", buyer.brandId, buyer.numericId, buyer.hasAccount);
    if (withdraws) data += Format("|%s", buyer.orderId);
    engine::Log("the data string before base64 encode is : %s", kMasked);
    engine::Log("the data string after base64 encode is : %s", kMasked);
    wrap->Request(url, Format("method=%s&productkey=%s&remark=%s&datastr=%s", withdraws ? "DelLog" : "SubmitLog",
                              productKey, remark.c_str(), base64_encode(data).c_str()));
}

void MutableHttpWrap::ObtainPayProduct(const char* productKey, const char* receiptData) {
    MutableHttpWrap* wrap = instance(HTTP_PAY);
    const std::string url = DefaultSetting(&LobbyData::GetProductsListURL);
    if (url.empty()) return;
    const Buyer buyer;
    const auto product = FindProduct(productKey);
    if (!product) return wrap->AbandonPurchase(productKey, "没有该商品,如果您已付款,请联系客服补发分值!");
    if (!buyer.orderId) return wrap->AbandonPurchase(productKey, "支付验证失败,如果您已付款,请联系客服补发分值!");

    const std::string receipt = Receipt(buyer.cache, receiptData);
    const std::string first =
        Md5Data(Format("%s%s=|=|=%ld=|=|=%ld=|=|=%0.2f", productKey, Settings().storeSigningText.c_str(), buyer.brandId,
                       buyer.numericId, product->price));
    const std::string remark = Md5Data(first + buyer.orderId);
    engine::Log("the result string is %s", kMasked);

    const std::string gameId(TextOf(buyer.cache.get_gameID()));
    const std::string data = Format("%ld|%ld|%s|%0.2f|%s|%s", buyer.brandId, buyer.numericId, buyer.hasAccount,
                                    product->price, buyer.orderId, gameId.c_str());
    wrap->Request(url, Format("method=NewCharge&productkey=%s&receipt=%s&remark=%s&datastr=%s", productKey,
                              receipt.c_str(), remark.c_str(), base64_encode(data).c_str()));
}

void MutableHttpWrap::ObtainRegisterCheck(const char* userName) {
    Json::Value data;
    data["areaid"] = DataCache().get_brandID();
    data["userid"] = std::string(TextOf(userName));
    const std::string body = SignedBody("register_info", data, Settings().registerCheckSigningText);
    instance(HTTP_REGISTERCHECK)->Request(RegisterUrl(), body + "&method=CheckUserid");
}

void MutableHttpWrap::ObtainRegisterData(const char* userName, const char* password, int sex) {
    const std::string url = RegisterUrl();
    if (url.empty()) return;
    if (!userName || !password) return boxes::Tell("", "游戏数据获取中，注册失败，请稍候再尝试");

    // The register screen logs in with these once the account exists.
    SysFunc::SaveStringData(password::kAttemptNameKey, userName);
    password::Save(password::kAttemptPasswordKey, password);

    Json::Value data;
    data["areaid"] = static_cast<DWORD>(DefaultNumber(&LobbyData::GetDefAreaID));
    data["nickname"] = userName;
    data["pwd"] = password;
    data["sex"] = sex;
    data["userid"] = userName;
    instance(HTTP_REGISTERDATA)->Request(url, SignedBody("register_info", data, Settings().registerSigningText));
}

void MutableHttpWrap::ObtainPresentRequest() {
    const std::string url = DefaultSetting(&LobbyData::GetDailyPresentURL);
    if (url.empty()) return;
    const GameDataCache& cache = DataCache();
    if (!cache.get_gameID()) return boxes::Tell("", "游戏正在连接中，获取开心豆失败，请稍候尝试");
    if (!cache.get_userID()) return boxes::Tell("", "账户异常，获取开心豆失败，请稍候尝试");

    Json::Value data;
    data["areaid"] = cache.get_brandID();
    data["gameid"] = cache.get_gameID();
    // The lobby sent the id in the Chinese charset, and only UTF-8 crosses the bridge as it was signed.
    data["userid"] = platform::ToUtf8(cache.get_userID());
    engine::Log("[PresentRequest]the result string is %s", kMasked);
    instance(HTTP_DAILYPRESENT)->Request(url, SignedBody("request_info", data, Settings().presentSigningText));
}
