/*
 * Plays the web server to the lobby and checks what comes out at the screens, the message boxes,
 * the opened pages, the server connections and the log. Web fills the cache with one account and
 * hands made-up replies straight to a request's result handler, so that no test waits for a
 * network. Store adds a list of two products and a purchase carried up to the platform's answer. A
 * test sends or prepares a request, plays the reply, then compares what was recorded. Taking the
 * screens' record also empties it, so each check sees only what came since the last.
 */
#include <optional>

#include "Engine/System/NextFrame.h"
#include "Lobby/Data/StoredPassword.h"
#include "Lobby/Web/HTTPTransfer_android.h"
#include "Lobby/Web/HttpInvoke.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "OnlineTest.h"
#include "Platform/ServiceSettings.h"
#include "Platform/SysFunc.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The digests in these tests are those of `openssl md5`.
namespace {

// None of these may pass for a success. The fifth gives each code in the type its reader does not
// take, as the tests below accept error and code as numbers but errno as a string. The sixth has a
// number beyond any integer, and the last nests 5000 deep, which is hard on a recursive parser.
const Lines kUnreadable = {"",
                           "<html>",
                           "[0]",
                           "{}",
                           R"({"error":"0","code":"0","errno":0})",
                           R"({"error":1e99,"code":null,"errno":"x"})",
                           std::string(5000, '[')};

class Web : public OnlineTest {
protected:
    Web() {
        cache.set_userID("ann");
        // As a signed 32-bit number this is -5, the form in which the addresses below must show
        // it.
        cache.set_numericID(0xFFFFFFFB);
        cache.set_gameID("15");
    }

    // A kind is looked up among the native requests first. One that is not found there must exist
    // among the mutable ones, as that result is dereferenced unchecked.
    static WebRequest& Service(int kind) {
        if (WebRequest* service = NativeHttpWrap::instance(kind)) return *service;
        return *MutableHttpWrap::instance(kind);
    }

    // Runs the handler before it returns, so its effects can be checked on the next line. The
    // result 0 stands for a completed transfer; tests that need a failed one call the handler with
    // 1.
    static void Reply(int kind, const std::string& text) {
        Service(kind).OnHttpResult(nullptr, 0, text.data(), text.size());
    }
    static std::string Posted(int kind) { return MutableHttpWrap::instance(kind)->Body(); }
};

TEST_F(Web, ALateReplyCannotReachANewerRequest) {
    // The temporary transfer uses up one handle, and the two requests that follow must get the
    // next two numbers. This holds only while handles are counted up by one.
    const int first = HTTPTransfer_android().Handle() + 1;
    HttpInvoke::ObtainAnnouncement();
    HttpInvoke::ObtainAnnouncement();
    HTTPTransfer_android::doOnHttpResult(0, "old", first);
    HTTPTransfer_android::doOnHttpResult(1, "failed", first + 1);
    HTTPTransfer_android::doOnHttpResult(0, "news", first + 1);
    HTTPTransfer_android::doOnHttpResult(0, "news", first + 1);
    // Four results go in and two reports come out, both with the text of the second request.
    // Neither old nor failed may show.
    EXPECT_THAT(screens.Take(), ElementsAre("announce:1:news", "announce:0:news"));
    EXPECT_FALSE(java.log.Contains("news"));
}

// Beyond the whole of Java's heap, so that no string can be made of it.
const std::string kTooLargeForJava(64 << 20, 'x');

TEST_F(Web, ARequestThatJavaCannotTakeFailsOnTheNextFrame) {
    // Declared ahead of the transfers that point to it, so it is destroyed after them.
    struct Results final : WOB::HTTPListener {
        void OnHttpResult(WOB::HTTPTransfer*, long result, const char*, unsigned long) override {
            heard.push_back(result);
        }
        std::vector<long> heard;
    } results;
    HTTPTransfer_android get, post;
    for (HTTPTransfer_android* transfer : {&get, &post}) transfer->AttachListener(&results);
    get.Get(("http://127.0.0.1:1/?q=" + kTooLargeForJava).c_str());
    post.Post("http://127.0.0.1:1/", kTooLargeForJava.c_str());
    // The optional lets this transfer die in the middle of the test, while its failure is still to
    // be announced.
    std::optional<HTTPTransfer_android> released(std::in_place);
    released->AttachListener(&results);
    released->Get(("http://127.0.0.1:1/?q=" + kTooLargeForJava).c_str());
    released.reset();
    EXPECT_THAT(results.heard, IsEmpty()) << "not from inside the call";
    engine::RunFrameTasks();
    // Three requests failed but two are heard: the one whose transfer is gone must not call its
    // listener.
    EXPECT_THAT(results.heard, ElementsAre(1, 1));
}

TEST_F(Web, QueriesCarryTheirValuesEscapedAndKeepThemOutOfTheLog) {
    LoadRoomList();
    HttpInvoke::ObtainRoomInfo();
    // The ampersand belongs to the node id. Unescaped, it would end the value and make b a
    // parameter of its own.
    EXPECT_THAT(Service(HTTP_ROOMINFO).Url(), EndsWith("?treeid=33&nodeid=a%26b"));
    HttpInvoke::ObtainSignCard(1);
    // The percent signs in the address must come through untouched, which they would not if it
    // were used as a printf format.
    EXPECT_THAT(Service(HTTP_SIGNCARD).Url(), EndsWith("/card?n=%d0%s%n&id=-5"));

    cache.set_ptID("p t");
    cache.setRoomSession(platform::CountingBytes<16>().data(), 16);
    HttpInvoke::ObtainFillUp("a-b", 1);
    // The session bytes count up from 0 and are printed as a GUID: the first three groups are
    // little-endian, so 00 01 02 03 becomes 03020100 and 04 05 becomes 0504, while the last eight
    // bytes keep their order. A space must be %20, and even the hyphen in the name is escaped.
    EXPECT_THAT(
        Service(HTTP_FILLUP).Url(),
        EndsWith("?areaid=10&ptid=p%20t&ptnumid=&ssid=03020100-0504-0706-0809-0A0B0C0D0E0F&username=a%2Db&sex=1"));

    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    SysFunc::SaveStorageData("ZaDozUvOdu_channel.dat", "first shop");
    HttpInvoke::ObtainGameInfo();
    // The stored channel text has to return, escaped, as the type. The pattern leaves the value of
    // m open but allows no space in it.
    EXPECT_THAT(Service(HTTP_GAMEINFO).Url(),
                testing::ContainsRegex("IMEI=" + device + "&m=[^ ]*&type=first%20shop&cv=.*&gametype=1015&dataacq=$"));
    EXPECT_FALSE(java.log.Contains(device) || java.log.Contains("03020100"));
}

TEST_F(Web, AnOptionalUpdateIsOfferedOnceADayAndARequiredOneAlways) {
    // Plays an update reply whose last field is the kind of update, and counts the boxes it put
    // up. The %s in the news shows whether the server's text is ever taken for a format.
    const auto offers = [this](const std::string& type) {
        Reply(HTTP_GAMEINFO, "1.2.3.4:5|a|b|2.5|%s news|http://host/get|" + type);
        return TakeBoxes().size();
    };
    EXPECT_EQ(offers("0"), 0u);
    EXPECT_EQ(offers("1"), 1u);
    EXPECT_EQ(offers("1"), 0u);
    // The test's own clock moves on, so the optional update is due again without any waiting.
    clock.Advance(24h);
    EXPECT_EQ(offers("1"), 1u);
    // The required update is offered although a box was shown a moment ago.
    EXPECT_EQ(offers("2"), 1u);

    lobby.Login("ann", "pw", ILobby::USERTYPE_FERN);
    // The version comes from the reply's fourth field and the news from its fifth. The page opened
    // below is the sixth.
    EXPECT_EQ(java.boxes.at(0).text, "v2.5更新内容 %s news");
    java.AnswerBox(0);
    java.Deliver();
    EXPECT_THAT(java.pages, ElementsAre("http://host/get"));
}

// A game may list more rooms than a short can count.
TEST_F(Web, ARoomFarDownTheListAsksForItsOwnSignCard) {
    // The largest short is 32767, and 33000 cut to 16 bits would be -32536. The plain rooms take
    // the indexes 0 to 32999, so the one with a sign card stands exactly at kRoom.
    constexpr int kRoom = 33'000;
    std::string list = "<?xml version='1.0' encoding='GBK'?><list><game keyword='ZaDozUvOdu' treeid='33' nodeid='3'>";
    for (int room = 0; room < kRoom; ++room) list += "<room caption='r'/>";
    list += "<room caption='match' config='popupurl=http://127.0.0.1:1/card?id=[NUMBERID]'/></game></list>";
    ASSERT_TRUE(cache.setRoomList(list.data(), list.size(), "GBK"));
    ASSERT_TRUE(lobby.IsNeedSignCard(kRoom));
    HttpInvoke::ObtainSignCard(kRoom);
    EXPECT_THAT(Service(HTTP_SIGNCARD).Url(), EndsWith("/card?id=-5"));
}

TEST_F(Web, ASignCardOpensTheSignUpPageOrEntersTheRoom) {
    LoadRoomList();
    ASSERT_TRUE(lobby.IsNeedSignCard(1));
    EXPECT_FALSE(lobby.IsNeedSignCard(-1));
    // This address is not one to open, so the page list below must hold only the next reply's.
    // There the address ends at the semicolon and both placeholders are filled in.
    Reply(HTTP_SIGNCARD, "isPopup=100;URL=short");
    Reply(HTTP_SIGNCARD, "isPopup=100;URL=http://host/?u=[USERNAME]&numid=[NUMBERID];width=1");
    EXPECT_THAT(java.pages, ElementsAre("http://host/?u=ann&numid=-5"));
    EXPECT_THAT(server.connects, IsEmpty());
    Reply(HTTP_SIGNCARD, "isPopup=0");
    EXPECT_THAT(server.connects, ElementsAre("10.0.0.2:5002"));
    EXPECT_THAT(screens.Take(), IsEmpty());

    // Called for its effect and not its answer: it makes room 2 the one that the next reply
    // enters.
    lobby.IsNeedSignCard(2);
    Reply(HTTP_SIGNCARD, "isPopup=0");
    EXPECT_THAT(screens.Take(), ElementsAre("room:1:")) << "it has no address";
}

TEST_F(Web, AccountRequestsAreSignedOverTheirCompactJson) {
    HttpInvoke::ObtainRegisterCheck("小安");
    // The bodies are compared byte for byte, because the same values with other spacing or key
    // order would give another digest. Keys stand in alphabetical order and the name stays as
    // plain UTF-8.
    EXPECT_EQ(Posted(HTTP_REGISTERCHECK),
              "register_info={\"areaid\":10,\"userid\":\"小安\"}\n"
              "&md5key=9576a6fa7ac39180bd214c478039609b&method=CheckUserid");
    HttpInvoke::ObtainDailyPresent();
    EXPECT_EQ(Posted(HTTP_DAILYPRESENT),
              "request_info={\"areaid\":10,\"gameid\":\"15\",\"userid\":\"ann\"}\n"
              "&md5key=c1760aa92ec50155af686ed0bd1f4d56");
    HttpInvoke::ObtainRegisterData("ann", "s3cret", 1);
    EXPECT_EQ(Posted(HTTP_REGISTERDATA),
              "register_info={\"areaid\":10,\"nickname\":\"ann\",\"pwd\":\"s3cret\",\"sex\":1,\"userid\":\"ann\"}\n"
              "&md5key=18db7e70631e01ce01151c355d1245d8");

    std::string stored;
    ASSERT_TRUE(SysFunc::LoadStringData("KW_DATA_TEMP_KEY", stored));
    // Registering keeps the password for later, but only in a form that Reveal can turn back.
    EXPECT_NE(stored, "s3cret");
    EXPECT_EQ(password::Reveal(stored), "s3cret");
    EXPECT_FALSE(java.log.Contains("s3cret") || java.log.Contains("c1760aa9"));
}

TEST_F(Web, AnAccountReplyCountsOnlyWithItsCode) {
    for (const int kind : {HTTP_FILLUP, HTTP_REGISTERCHECK, HTTP_REGISTERDATA, HTTP_DAILYPRESENT, HTTP_PRODUCTSLIST}) {
        // These five kinds must stay silent on every unreadable reply; the list at the end has
        // room only for the five replies that follow.
        for (const std::string& reply : kUnreadable) Reply(kind, reply);
    }
    Reply(HTTP_FILLUP, R"({"errno":"-3","errmsg":"taken"})");
    // A message that is not a string is reported as empty, and the code still counts. In the last
    // reply the same goes for data that is no object: its amount becomes 0.
    Reply(HTTP_REGISTERCHECK, R"({"code":0,"message":[1]})");
    Reply(HTTP_REGISTERDATA, R"({"code":2,"message":"no"})");
    Reply(HTTP_DAILYPRESENT, R"({"code":0,"message":"gift","data":{"data":500}})");
    Reply(HTTP_DAILYPRESENT, R"({"code":1,"data":"none"})");
    EXPECT_THAT(screens.Take(),
                ElementsAre("fill-up:-3:taken", "name:0:", "register:2:no", "present:0:500:gift", "present:1:0:"));
}

class Store : public Web {
protected:
    Store() {
        // The dearer product comes first in the reply, yet the tests buy gold.6 as product 0, so
        // the list must be sorted by price. Prices arrive as strings.
        Reply(HTTP_PRODUCTSLIST, R"({"error":0,"data":[{"propid":"gold.30","parprice":"30","name":"many"},
                                    {"propid":"gold.6","parprice":"6","pic":"http://127.0.0.1:1/6"}]})");
        EXPECT_THAT(screens.Take(), ElementsAre("products:2"));
    }

    // The cheaper product, up to the platform's answer.
    void Buy(bool approved) {
        // Has to be set before Deliver, which brings the platform's answer.
        java.approvePayments = approved;
        lobby.PayProduct(0);
        EXPECT_EQ(Posted(HTTP_PRODUCTSLOG),
                  "method=SubmitLog&productkey=gold.6&remark=f44453eab90ac1ec4d9fb9f6e19c821b&datastr=MTB8LTV8MQ==");
        Reply(HTTP_PRODUCTSLOG, R"({"error":0,"data":"A77"})");
        // The real request is refused by the closed port, and that must not be heard.
        MutableHttpWrap::Release(HTTP_PRODUCTSLOG);
        MutableHttpWrap::instance(HTTP_PAY)->setListener(_callStoreListern);
        java.Deliver();
        // 4 is reported when the purchase starts and 0 when the order number has come. The
        // platform's answer then gives 1 for paid or 2 for refused.
        EXPECT_THAT(screens.Take(), ElementsAre("purchase:4", "purchase:0", approved ? "purchase:1" : "purchase:2"));
    }
};

TEST_F(Store, APaidPurchaseIsVerifiedWithATemporarySession) {
    Buy(true);
    server.ShakeHands();
    EXPECT_THAT(server.TakeCommands(), ElementsAre(10111));
    // A zero status, the sixteen session bytes and a closing number. With these the connection has
    // done its work, and the client must close it by itself.
    server.Push(10112, Body().U8(0).Counting(16).U32(0));
    EXPECT_FALSE(server.open);
    EXPECT_EQ(Posted(HTTP_PAY),
              "method=NewCharge&productkey=gold.6&receipt=eyJtZDUiOiIwZGY5NTg2MDYzODMxZGFiYjNhNzYwZmZlMmE2ZTgwOCIsInJl"
              "Y2VpcHRfZGF0YSI6IiIsInNlc3Npb24iOiJ7MDMwMjAxMDAtMDUwNC0wNzA2LTA4MDktMEEwQjBDMEQwRTBGfSJ9Cg=="
              "&remark=97ac7170222ee3ddb04d7d9644477f76&datastr=MTB8LTV8MXw2LjAwfEE3N3wxNQ==");
    EXPECT_FALSE(java.log.Contains("03020100") || java.log.Contains("97ac7170"));

    Reply(HTTP_PAY, R"({"error":0,"data":{"depDesType":"2","depValue":"6000"}})");
    Reply(HTTP_PAY, R"({"error":0,"data":{"depValue":"6000"}})");
    Reply(HTTP_PAY, R"({"error":3,"msg":"later"})");
    // The second reply names no type, so its value is not reported either: the verdict is still 1,
    // but with two zeros. An error code gives 0, and its message goes to a box.
    EXPECT_THAT(screens.Take(), ElementsAre("verdict:1:6000:2", "verdict:1:0:0", "verdict:0:0:0"));
    EXPECT_EQ(TakeBoxes().back(), "支付成功:later");
}

TEST_F(Store, AFailedPaymentWithdrawsTheOrder) {
    Buy(false);
    EXPECT_EQ(Posted(HTTP_PRODUCTSLOG_FAIL),
              "method=DelLog&productkey=gold.6&remark=332a7d01c75445b065dc75543482bec4&datastr=MTB8LTV8MXxBNzc=");
    // Without a payment there is nothing to verify, so no temporary session is asked for.
    EXPECT_THAT(server.connects, IsEmpty());
}

TEST_F(Store, APaymentThatJavaCannotTakeFailsOnTheNextFrame) {
    lobby.PayProduct(0);
    MutableHttpWrap::Release(HTTP_PRODUCTSLOG);
    // Swapped in after the order was placed, so that the order's reply hands Java a key it cannot
    // take.
    cache.set_productKey((kTooLargeForJava + ".6").c_str());
    Reply(HTTP_PRODUCTSLOG, R"({"error":0,"data":"A77"})");
    EXPECT_THAT(screens.Take(), ElementsAre("purchase:4", "purchase:0"));
    engine::RunFrameTasks();
    EXPECT_THAT(screens.Take(), ElementsAre("purchase:2"));
}

TEST_F(Store, NoBreakInThePurchaseLeavesTheScreenWaiting) {
    for (const auto& [kind, report] : {std::pair{HTTP_PRODUCTSLOG, "purchase:5"}, {HTTP_PAY, "verdict:0:0:0"}}) {
        for (const std::string& reply : kUnreadable) Reply(kind, reply);
        // A failed transfer brings no text at all, so the handler must not touch the null pointer.
        Service(kind).OnHttpResult(nullptr, 1, nullptr, 0);
        // One report for each reply and one for the failed transfer, 7 + 1 = 8. More or fewer
        // would leave the screen out of step.
        EXPECT_EQ(screens.Take(), Lines(kUnreadable.size() + 1, report));
    }

    lobby.SetLogin(nullptr);
    Buy(true);
    // The temporary session now breaks in three ways: the connection drops, the status is 1, or
    // the status is 0 but the sixteen bytes are missing. Each must end in one failed verdict.
    server.Drop();
    EXPECT_THAT(screens.Take(), ElementsAre("verdict:0:0:0"));
    Buy(true);
    server.ShakeHands();
    server.Push(10112, Body().U8(1).Zeros(20));
    EXPECT_THAT(screens.Take(), ElementsAre("verdict:0:0:0"));
    Buy(true);
    server.ShakeHands();
    server.Push(10112, Body().U8(0));
    EXPECT_THAT(screens.Take(), ElementsAre("verdict:0:0:0")) << "the session is cut short";

    // A product without an id is still listed, but buying it has to fail at once and aloud.
    Reply(HTTP_PRODUCTSLIST, R"({"error":0,"data":[{"name":"without an id"}]})");
    lobby.PayProduct(0);
    EXPECT_THAT(screens.Take(), ElementsAre("products:1", "purchase:4", "verdict:0:0:0"));
}

TEST_F(Store, AServersProductIdCannotReachOurSettingsOrLeaveTheFolder) {
    // Product ids also serve as names in storage. One here equals a settings key, one holds a path
    // separator and one is the parent folder; the 7 is no object at all.
    Reply(HTTP_PRODUCTSLIST, R"({"error":0,"data":[{"propid":"KW_DATA_CUR_NAME","pic":"x","parprice":"nan"},
                                {"propid":"a/b","pic":"x"},{"propid":"..","pic":"x"},7]})");
    std::string stored;
    for (const char* key : {"KW_DATA_CUR_NAME", "a/b", ".."}) EXPECT_FALSE(SysFunc::LoadStringData(key, stored)) << key;
    EXPECT_FALSE(SysFunc::LoadStringData("gold.6", stored)) << "its picture has not come";
    // The price nan has to become zero and not reach the text.
    EXPECT_EQ(cache.getProduct(0).priceText, "￥0.00");

    HttpInvoke::ObtainProductsList();
    EXPECT_EQ(Posted(HTTP_PRODUCTSLIST),
              "method=NewProplist&storekey=com.qo.nepatest&remark=e91999cf95b10fc1aa4acc921ed9bc5a");
}

}  // namespace
