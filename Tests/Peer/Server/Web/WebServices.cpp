/*
 * Plays the web services that the game talks to, with the World as their only store. A table ties
 * a verb, a path start and a method to a handler, which checks the request, updates the account
 * and returns the reply's body. Malformed requests throw, while a request marked as refused gets a
 * well-formed error reply from the handlers that look at the mark. A purchase runs through Order
 * and then either CancelOrder or Receipt, linked by the account's open order.
 */
#include "Peer/Server/Web/WebServices.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <utility>

#include "Peer/Server/Links/Record.h"
#include "Peer/Server/Web/CoinPicture.h"

namespace peer {
namespace {

using std::to_string;

// The price is text because it goes letter for letter into the data and the signature that Receipt
// checks.
struct Product {
    const char* key;
    const char* name;
    const char* price;
    int score;
};

constexpr Product kProducts[] = {{"beans.6", "一把开心豆", "6.00", 6000},
                                 {"beans.12", "一袋开心豆", "12.00", 13000},
                                 {"beans.30", "一箱开心豆", "30.00", 35000},
                                 {"beans.68", "一车开心豆", "68.00", 85000},
                                 {"beans.128", "一仓开心豆", "128.00", 180000}};
constexpr char kScoreDelivery[] = "8";
constexpr int kDailyPresent = 500;
constexpr char kSeparator[] = "=|=|=";

Json::Value Object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object;
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

std::string Answer(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    return Object(members).toStyledString();
}

Json::Value ParseCompactJson(const std::string& text) {
    Json::Value value;
    std::istringstream stream(text);
    Require(Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr) && value.isObject(), "not JSON");
    Require(text.ends_with("}\n") && text.find("\\u") == text.npos, "the JSON text is not in its compact form");
    return value;
}

// The signature is the MD5 of the field exactly as received, followed by the signing text. It is
// checked on the raw text, since writing parsed JSON out again could change its bytes.
Json::Value SignedJson(const WebRequest& request, const char* key, const char* signingText) {
    Require(request["md5key"] == Md5Hex(request[key] + signingText), "wrong signature");
    return ParseCompactJson(request[key]);
}

// Formats 16 bytes as a GUID. The case is mixed: the third group is in lower case and the others
// in upper case, so numbers 0x12AB, 0xCD and 0xEF give "000012AB-00CD-00ef-". Comparisons with
// this text are exact, so the case matters.
std::string SessionText(const std::string& session) {
    Reader bytes(session);
    // Each read moves the reader on. Braces guarantee evaluation from left to right, which keeps
    // the groups in order.
    const std::array numbers{bytes.U32(), bytes.U16(), bytes.U16()};
    std::string tail = ToHex(bytes.Bytes(8)).insert(4, "-");
    std::ranges::transform(tail, tail.begin(), toupper);
    std::array<char, 32> head{};
    std::snprintf(head.data(), head.size(), "%08X-%04X-%04x-", numbers[0], numbers[1], numbers[2]);
    return head.data() + tail;
}

std::string GameInformation(World& world, const WebRequest& request) {
    Require(!request["IMEI"].empty() && request["gametype"] == to_string(kGameId), "wrong query");
    // The fields are told apart by position between the bars. The "update" command sets the one
    // before the keyword.
    return "127.0.0.1:" + to_string(world.lobbyPort) + "|0|0|9.9|新增周末比赛场。|" + world.Url("/page/download") +
           '|' + world.updateType + '|' + kGameKeyword;
}

std::string Announcement(World&, const WebRequest&) {
    return "\xEF\xBB\xBF欢迎来到测试服务器#这里的对手都是机器人，商城也不收钱。&祝您好运"
           "|,,|每日礼物#每天登录可领取500开心豆。&运营团队";
}

// The reply is one line of pairs, "ok:id:players:id:players" and so on, in the order of kRooms.
std::string RoomCounts(World&, const WebRequest& request) {
    Require(request["treeid"] == "33" && request["nodeid"] == "3070", "wrong game");
    std::string counts = "ok";
    for (const Room& room : kRooms) counts += ':' + to_string(room.id) + ':' + to_string(room.players);
    return counts;
}

std::string SignCard(World& world, const WebRequest& request) {
    // The account itself isn't used. A player that is no number throws in std::stoul and ends as a
    // 400.
    world.AccountNumbered(std::stoul(request["player"]));
    return std::string("isPopup=") + (request.refused ? "100" : "0") +
           ";URL=" + world.Url("/page/signup?user=[USERNAME]&numid=[NUMBERID]") + ";width=0;height=0;caption=报名";
}

// The checks come before the refusal, so a wrong request is reported even while refusals are
// switched on. The user's id is compared in GBK, and the error number is sent as a string, unlike
// the numeric codes of the other services.
std::string FillUp(World& world, const WebRequest& request) {
    Account& account = world.AccountNumbered(std::stoul(request["ptnumid"]));
    Require(request["areaid"] == to_string(account.brandId) && request["ptid"] == ToGbk(account.userId),
            "wrong account");
    Require(request["ssid"] == SessionText(account.roomSession), "wrong session");
    if (request.refused) return Answer({{"errno", "1"}, {"errmsg", "这个名字已经有人用了"}});
    account.nickname = request["username"];
    account.sex = request["sex"].at(0);
    account.needsFillUp = false;
    return Answer({{"errno", "0"}, {"errmsg", ""}});
}

// Only looks the name up and reserves nothing, which is why Register checks it again.
std::string CheckName(World& world, const WebRequest& request) {
    const Json::Value info = SignedJson(request, "register_info", kNameCheckSigningText);
    const bool taken = request.refused || world.FindAccount(info["userid"].asString());
    return Answer({{"code", taken ? 1 : 0}, {"message", taken ? "用户名已存在" : "可以使用"}});
}

std::string Register(World& world, const WebRequest& request) {
    const Json::Value info = SignedJson(request, "register_info", kRegisterSigningText);
    const std::string name = info["userid"].asString();
    if (request.refused || world.FindAccount(name)) return Answer({{"code", 1}, {"message", "用户名已存在"}});
    world.AddAccount(name, info["pwd"].asString(), info["nickname"].asString()).sex = info["sex"].asInt() ? '1' : '0';
    return Answer({{"code", 0}, {"message", "欢迎加入，" + name + "！"}});
}

std::string Present(World& world, const WebRequest& request) {
    const Json::Value info = SignedJson(request, "request_info", kPresentSigningText);
    Account* account = world.FindAccount(info["userid"].asString());
    Require(account && info["areaid"].asUInt() == account->brandId && info["gameid"] == to_string(kGameId),
            "wrong account or game");
    // The exchange marks the present as taken and yields the earlier state, so the first request
    // pays and the second is turned down. A refused request stops before the exchange and leaves
    // the present for later.
    if (request.refused || std::exchange(account->tookPresent, true)) {
        return Answer({{"code", 1}, {"message", "今天已经领过了，明天再来吧。"}});
    }
    account->score += kDailyPresent;
    return Answer({{"code", 0},
                   {"message", "领取成功，获得" + to_string(kDailyPresent) + "开心豆！"},
                   {"data", Object({{"data", kDailyPresent}})}});
}

std::string Products(World& world, const WebRequest& request) {
    Require(request["remark"] == Md5Hex(request["storekey"] + kStoreSigningText), "wrong signature");
    if (request.refused) return Answer({{"error", 1}, {"msg", "商城正在维护"}});
    Json::Value list;
    for (const Product& product : kProducts) {
        list.append(Object({{"propid", product.key},
                            {"name", product.name},
                            {"desc", "购买后立即获得" + to_string(product.score) + "开心豆。"},
                            {"parprice", product.price},
                            {"pic", world.Url("/pictures/" + to_string(list.size() + 1) + ".png")}}));
    }
    return Answer({{"error", 0}, {"data", list}});
}

std::string Picture(World&, const WebRequest& request) {
    // std::stoi stops at the dot: "/pictures/3.png" gives 3 rows.
    return CoinPicture(std::stoi(request.path.substr(request.path.rfind('/') + 1)));
}

// What the three requests of a purchase have in common.
struct Purchase {
    // Members are initialised in the order of their declaration, and the account is found through
    // the data, so data must stay declared first. The number after the first bar names the buyer:
    // "7|1001|1" finds account 1001.
    Purchase(World& world, const WebRequest& request)
        : data(FromBase64(request["datastr"])),
          account(world.AccountNumbered(std::stoul(data.substr(data.find('|') + 1)))),
          product(std::ranges::find(kProducts, request["productkey"], &Product::key)),
          m_remark(request["remark"]) {
        Require(product != std::end(kProducts), "no such product");
    }

    // The data must match to the letter: brand, number and a flag that is 0 for a guest, then the
    // tail. Cancelling "order1" for account 1001 of brand 7 takes "7|1001|1|order1". The signature
    // is hashed twice: the MD5 of product key, signing text, separator, brand and tail is joined
    // with signedWith and hashed again.
    void Check(const std::string& dataTail, const std::string& signedTail, const std::string& signedWith) const {
        const std::string brand = to_string(account.brandId);
        const std::string buyer = brand + '|' + to_string(account.numericId) + (account.IsGuest() ? "|0" : "|1");
        Require(data == buyer + dataTail, "wrong data");
        const std::string first =
            Md5Hex(std::string(product->key) + kStoreSigningText + kSeparator + brand + signedTail);
        Require(m_remark == Md5Hex(first + signedWith), "wrong signature");
    }

    std::string data;
    Account& account;
    const Product* product;

private:
    std::string m_remark;
};

std::string Order(World& world, const WebRequest& request) {
    const Purchase purchase(world, request);
    purchase.Check("", "", to_string(purchase.account.numericId));
    if (request.refused) return Answer({{"error", 1}, {"data", ""}});
    // An account has one open order at a time, so a new one replaces the last. Refused requests
    // use up no number.
    purchase.account.openOrder = "order" + to_string(++world.ordersTaken);
    return Answer({{"error", 0}, {"data", purchase.account.openOrder}});
}

std::string CancelOrder(World& world, const WebRequest& request) {
    const Purchase purchase(world, request);
    // The order is closed before the check, so it is gone even if the check throws. A refusal
    // fault has no effect on this service.
    const std::string order = std::exchange(purchase.account.openOrder, "");
    purchase.Check('|' + order, "", order);
    return Answer({{"error", 0}});
}

std::string Receipt(World& world, const WebRequest& request) {
    const Purchase purchase(world, request);
    Account& account = purchase.account;
    // Taking the order out first means that a second receipt for it finds none open. A refused
    // receipt uses the order up too, without adding to the score.
    const std::string order = std::exchange(account.openOrder, "");
    const std::string price = purchase.product->price;
    Require(!order.empty(), "no order is open");
    purchase.Check('|' + price + '|' + order + '|' + to_string(kGameId),
                   kSeparator + to_string(account.numericId) + kSeparator + price, order);

    const Json::Value receipt = ParseCompactJson(FromBase64(request["receipt"]));
    const std::string session = '{' + SessionText(account.paymentSession) + '}';
    // The receipt names the payment session in braces, and its MD5 covers the GBK user id, a bar
    // and that same text with its braces.
    Require(receipt["session"] == session && receipt["md5"] == Md5Hex(ToGbk(account.userId) + '|' + session),
            "wrong receipt");

    if (request.refused) return Answer({{"error", 1}, {"msg", "订单正在核对，请稍候。"}});
    account.score += purchase.product->score;
    return Answer(
        {{"error", 0},
         {"msg", ""},
         {"data", Object({{"depDesType", kScoreDelivery}, {"depValue", to_string(purchase.product->score)}})}});
}

std::string Page(World&, const WebRequest&) {
    return "<title>测试服务器</title><p>这是测试服务器的页面。";
}

std::string Echo(World&, const WebRequest& request) {
    return request["text"];
}

constexpr char kText[] = "text/plain; charset=utf-8";
constexpr char kJson[] = "application/json";

// The first match wins and paths match by their start, so "/" has to stay last or it would take
// the GET requests of rows below it. Rows with an empty method match only requests whose method is
// absent or empty. The name in front is the one that faults are set under.
constexpr WebService kServices[] = {
    {"gameinfo", "GET", "/Chess/lurop_login.asp", "", kText, GameInformation},
    {"announcement", "GET", "/2.0jk/gonggao.asp", "", kText, Announcement},
    {"counts", "GET", "/getRoomCount.php", "", kText, RoomCounts},
    {"signcard", "GET", "/signcard", "", kText, SignCard},
    {"fillup", "GET", "/registerV2/IpadReg.ashx", "", kJson, FillUp},
    {"checkname", "POST", "/register", "CheckUserid", kJson, CheckName},
    {"register", "POST", "/register", "", kJson, Register},
    {"present", "POST", "/present", "", kJson, Present},
    {"products", "POST", "/index.php", "NewProplist", kJson, Products},
    {"order", "POST", "/index.php", "SubmitLog", kJson, Order},
    {"cancel", "POST", "/index.php", "DelLog", kJson, CancelOrder},
    {"receipt", "POST", "/index.php", "NewCharge", kJson, Receipt},
    {"picture", "GET", "/pictures/", "", "image/png", Picture},
    {"echo", "POST", "/echo", "", kText, Echo},
    {"page", "GET", "/", "", "text/html; charset=utf-8", Page},
};

}  // namespace

// Unlike the map's own operator, this never inserts a missing key, so a forgotten field turns into
// a complaint and not an empty value.
const std::string& WebRequest::operator[](const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) throw std::runtime_error(key + " is missing");
    return found->second;
}

const WebService* FindWebService(const std::string& verb, const WebRequest& request) {
    // The method is optional, so it is looked for first; reading it directly would throw for each
    // service without one.
    const std::string method = request.values.contains("method") ? request["method"] : "";
    const auto* found = std::ranges::find_if(kServices, [&](const WebService& service) {
        return verb == service.verb && request.path.starts_with(service.pathStart) && method == service.method;
    });
    return found == std::end(kServices) ? nullptr : found;
}

}  // namespace peer
