/*
 * Logs the user in to the lobby server and fetches the room list, or, on a session login, only
 * obtains the temporary session that a payment needs. After start has linked the socket, the
 * replies drive the exchange: key, update list, version check, account, file offer and file
 * chunks. The outcome goes to the login screen through ReportLogin, or for a session login to the
 * store. What the server says of the user is put into the shared data cache, from which the room
 * client later logs in. The constructor caches the brand, which must be there before start.
 */
#include "Lobby/Clients/LobbyEngine.h"

#include <utility>

#include "Lobby/Boxes.h"
#include "Lobby/Data/DefaultSetting.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Text/CVerNumber.h"
#include "Lobby/Text/TextHelpers.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

using namespace ZQProtocol::V10::LobbyVN;
using platform::TextOf;

namespace {

constexpr const char* kClientVersion = "2.2011.12.09";
constexpr std::uint8_t kPhoneClient = 2;

// A type that is not listed gives no value, and the constructor then leaves both the cached brand
// and the anonymous flag as they were.
std::optional<DWORD> BrandOf(ILobby::USERTYPE type) {
    switch (type) {
        case ILobby::USERTYPE_KELP: return DefaultNumber(&LobbyData::GetDefAreaID);
        case ILobby::USERTYPE_MOSS: return 1;
        case ILobby::USERTYPE_FERN: return 10;
        case ILobby::USERTYPE_ANONYMOUS: return 3;
        case ILobby::USERTYPE_TARLO: return 100;
        case ILobby::USERTYPE_RUSK: return 1156;
        case ILobby::USERTYPE_VORIN: return 22;
    }
    return std::nullopt;
}

// An anonymous player logs in under a brand of their own, but gets the version and the rooms of another.
LONG ContentBrand() {
    // Despite its name, the setting read through GetCanAnonyLogin is used here as a brand number,
    // not as a yes or no.
    return DataCache().get_isAnony() ? DefaultNumber(&LobbyData::GetCanAnonyLogin)
                                     : static_cast<LONG>(DataCache().get_brandID());
}

// The name is still in the server's encoding; GetUserInfo converts it to UTF-8.
const char* DisplayName(ILobby::USERTYPE type) {
    switch (type) {
        case ILobby::USERTYPE_KELP: return DataCache().get_ptID();
        case ILobby::USERTYPE_MOSS:
        case ILobby::USERTYPE_ANONYMOUS: return DataCache().get_nickname();
        default: return DataCache().get_userID();
    }
}

// What the fill-up request needs as well as a finished login.
void CacheAccount(const PlayerData& reply) {
    GameDataCache& cache = DataCache();
    cache.set_areaTypeID(reply.areaTypeId);
    cache.set_numericID(reply.numericId);
    cache.set_ptID(reply.platformId.c_str());
    cache.set_ptNumID(reply.platformNumericId.c_str());
    // The session goes by pointer and length, so a zero byte inside it does not cut it short.
    cache.setRoomSession(reply.roomSession.data(), reply.roomSession.size());
}

// Not called for an account that must be filled up, so until the login is complete the cache keeps
// the profile it had.
void CacheProfile(const PlayerData& reply) {
    GameDataCache& cache = DataCache();
    cache.set_userID(reply.userId.c_str());
    cache.set_nickname(reply.nickname.c_str());
    cache.set_vipID(reply.vipId);
    cache.set_sex(reply.sex);
    cache.set_head(reply.head);
    cache.set_right(reply.rights);
    cache.set_elimited(reply.limited);
    cache.set_eprotected(reply.protection);
    cache.set_eUsedTime(reply.usedTime);
    cache.set_eUsedDays(reply.usedDays);
    cache.set_eLevel(reply.level);
}

}  // namespace

// Only stores the address; start reads it when it links. If either part is empty by then, start
// falls back on the data of the last login.
int LobbyEngine::PreLogin(const std::string& address, const std::string& port) {
    DataCache().set_loginIP(address.c_str());
    DataCache().set_loginPort(port.c_str());
    return 1;
}

int LobbyEngine::GetUserID(LONG& brandId, LONG& numericId) {
    brandId = static_cast<LONG>(DataCache().get_brandID());
    numericId = static_cast<LONG>(DataCache().get_numericID());
    return 1;
}

int LobbyEngine::GetUserInfo(PlayerInfoX& info) {
    const GameDataCache& cache = DataCache();
    // This record supplies only the state and the stake. Name and sex come from the profile cached
    // at login.
    const auto player = cache.GetPlayerForBrandId(cache.get_brandID(), cache.get_numericID());
    info.name = platform::ToUtf8(std::string(TextOf(DisplayName(_userType))));
    info.sex = static_cast<char>(cache.get_sex());
    info.state = player.state;
    cache.GetStake(player, info.score);
    return 1;
}

LobbyEngine::LobbyEngine(const std::string& user, const std::string& password, ILobby::USERTYPE type) {
    setLoginInfo(user, password, type);
    if (const auto brand = BrandOf(type)) {
        DataCache().set_brandID(*brand);
        // ContentBrand and the later logins go by this flag, so it is set together with the brand.
        DataCache().set_isAnony(type == ILobby::USERTYPE_ANONYMOUS);
    }
}

void LobbyEngine::setLoginInfo(const std::string& user, const std::string& password, ILobby::USERTYPE type) {
    // An empty or overlong name or password is ignored and the earlier one stays, while the type
    // below is taken in any case.
    if (!user.empty() && user.size() <= kMaxAccountText) m_userName = user;
    if (!password.empty() && password.size() <= kMaxAccountText) m_password = password;
    _userType = type;
}

void LobbyEngine::start(bool sessionLogin) {
    NativeHttpWrap::OfferRequiredUpdate();
    InitSocket();
    m_sessionLogin = sessionLogin;

    GameDataCache& cache = DataCache();
    // One missing part is enough to reload the last login data. The next line asks the cache
    // again, because the reload may have changed both address and port.
    if (TextOf(cache.get_loginIP()).empty() || TextOf(cache.get_loginPort()).empty()) cache.readLastLoginData();
    LinkSocket(TextOf(cache.get_loginPort()), cache.get_loginIP());
}

void LobbyEngine::end() {
    GotoLinkStep(LINK_STEP_CLOSED);
    // A half-received list is dropped, so that chunks of a later login are not added to it.
    m_download = {};
}

int LobbyEngine::Logout() {
    ReqLobbyPlayerLeave request;
    GetUserID(request.brandId, request.numericId);
    request.roomSession = DataCache().getRoomSession();
    return Send(request);
}

// The update list is routed straight to RequestVersionCheck, which takes no argument: only its
// arrival counts, not what it holds.
std::span<const ProtocolLink::Route> LobbyEngine::Routes() const {
    using Self = LobbyEngine;
    static const Route routes[] = {
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_ENCRYPTVER, &Self::OnPacketEncryptVer),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_CHECKACT, &Self::OnPacketCheckAct),
        PROTOCOL_ROUTE(ZQProtocol::V10::Encrypt::CMDT_RESPKEY, &Self::OnPacketRespKey),
        PROTOCOL_ROUTE(ZQProtocol::V10::CMDT_RESPCHECKCLIENTVER, &Self::OnPacketRespCheckClientVer),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_PLAYERDATA, &Self::OnPlayerData),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_RESPTEMPSESSIONID, &Self::OnTempSession),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_RESPAUTOUPDATELIST, &Self::RequestVersionCheck),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_RESPCHECKVERSION, &Self::OnVersionChecked),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_RESPFILEVER, &Self::OnFileOffer),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_RESPFILE, &Self::OnFileChunk),
        PROTOCOL_ROUTE(ZQProtocol::V10::LobbyVN::CMDT_RESPLOBBYPLAYERLEAVE, &Self::OnPlayerLeft),
    };
    return routes;
}

void LobbyEngine::OnPacketRespKey(const char* body, int length) {
    const auto reply = ZQProtocol::Decode<ZQProtocol::V10::Encrypt::RespKey>(body, length);
    if (!reply) return;
    UseKey(*reply);
    // A session login leaves the usual path here, without a version check or account data, because
    // it relies on an earlier login whose results are still cached.
    if (m_sessionLogin) return RequestTempSession();

    ReqAutoUpdateList request;
    request.brandId = static_cast<LONG>(DataCache().get_brandID());
    Send(request);
}

void LobbyEngine::RequestVersionCheck() {
    ReqCheckVersion request;
    request.brandId = ContentBrand();
    request.areaTypeId = DataCache().get_areaTypeID();
    request.version = static_cast<DWORD>(long{CVerNumber(kClientVersion)});
    Send(request);
}

void LobbyEngine::OnVersionChecked(const RespCheckVersion& reply) {
    // Results 0 and 1 both let the login go on. Results 2, 3 and 100 end it with the same code and
    // differ only in what the user is told.
    switch (reply.result) {
        case 0:
        case 1: return RequestPlayerConnect();
        case 2: return ReportLogin(LOGINRESP_VERSION, "您的游戏版本太旧，请您升级以继续游戏。谢谢。");
        case 3:
        case 100: return ReportLogin(LOGINRESP_VERSION, "请重新下载游戏，或联系客服人员。谢谢。");
    }
}

void LobbyEngine::RequestPlayerConnect() {
    PlayerConnect request;
    request.clientKind = kPhoneClient;
    // The user's own brand, not ContentBrand: a guest logs in under 3, while the version and the
    // rooms are asked for under the default brand.
    request.brandId = DataCache().get_brandID();
    engine::Log("the area id is %ld", long{request.brandId});
    if (_userType != ILobby::USERTYPE_ANONYMOUS) {
        request.loginKind =
            _userType == ILobby::USERTYPE_KELP ? PlayerConnect::kKelpAccount : PlayerConnect::kOtherAccount;
        request.userName = m_userName;
        request.password = m_password;
    } else {
        request.loginKind = PlayerConnect::kAnonymous;
        // A name with "yk" is one that the lobby gave this guest before.
        if (m_userName.find("yk") != m_userName.npos) request.userName = m_userName;
        if (!request.userName.empty()) engine::Log("the guest name is %s", request.userName.c_str());
    }
    request.identity = DeviceIdentity();
    // Kept because RequestTempSession sends the same identity again.
    DataCache().set_identify(request.identity.c_str());
    request.systemVersion = GameDataCache::getOSVersion();
    engine::Log("the pc.osver is %d", request.systemVersion);
    request.areaTypeId = DataCache().get_areaTypeID();
    request.screenWidth = SysFunc::GetScreenWidth();
    request.screenHeight = SysFunc::GetScreenHeight();
    Send(request);
}

std::string LobbyEngine::DeviceIdentity() {
    std::string identifier, macAddress;
    SysFunc::GetUniqueIdentifier(identifier);
    SysFunc::MacAddress(macAddress);
    engine::Log("macaddr %s", kMasked);

    // ToHex makes two digits of each byte, so half the limit is kept: 10 bytes become 20 digits.
    // The device identifier stands first, so a cut takes the end of the MAC address before it
    // touches the identifier.
    std::string bytes = (identifier + macAddress).substr(0, kMaxIdentity / 2);
    engine::Log("the identify length is %ld", std::ssize(bytes));
    engine::Log("the tmpstr1 is : %s, length is %ld", kMasked, std::ssize(bytes));
    // RC4 does not change the length, so the text can be encrypted in place.
    Cipher().rc4Encrypt(bytes.data(), bytes.data(), bytes.size());
    // Encrypted bytes may include zeros, which would end the text early where it is passed on as a
    // C string. Hex digits avoid that.
    std::string identity = ToHex(bytes);
    engine::Log("the tmpstr2 is : %s, length is %ld", kMasked, std::ssize(identity));
    return identity;
}

void LobbyEngine::OnPlayerData(const PlayerData& reply) {
    if (reply.result != PlayerData::kLoggedIn && reply.result != PlayerData::kMustFillUp) {
        // The server's own message goes only to the log; the user gets one fixed text whatever the
        // reason.
        engine::Log("errmsg :  %s, %s", "print", reply.errorMessage.c_str());
        return ReportLogin(LOGINRESP_ERROR, "请核对您的输入后重试。");
    }
    // Comes before the fill-up check, because the fill-up request needs these ids and the session
    // too.
    CacheAccount(reply);
    if (reply.result == PlayerData::kMustFillUp) return ReportLogin(LOGINRESP_FILLUP, "请补填用户信息");
    CacheProfile(reply);

    // The account is accepted, but the login is not reported yet: the room list must be fetched
    // and read first.
    ReqFileVer request;
    request.brandId = ContentBrand();
    request.areaTypeId = DataCache().get_areaTypeID();
    Send(request);
}

void LobbyEngine::OnFileOffer(const RespFileVer& reply) {
    m_download.Choose(reply) ? RequestRoomList() : GiveUpRoomList();
}

void LobbyEngine::RequestRoomList() {
    // This bounds the retries. A list of the wrong size leads back here, and once no attempt is
    // left the login fails instead of asking for ever.
    if (!m_download.BeginAttempt()) return GiveUpRoomList();
    ReqFile request;
    request.listValue = m_download.ListValue();
    request.brandId = ContentBrand();
    request.areaTypeId = DataCache().get_areaTypeID();
    request.entryValue = m_download.EntryValue();
    Send(request);
}

void LobbyEngine::OnFileChunk(const RespFile& chunk) {
    engine::Log("rf.fileName : %s", chunk.name.c_str());
    switch (m_download.Add(chunk)) {
        case RoomListDownload::Progress::Ignored: return;
        // More chunks are to come, so nothing is sent or reported yet.
        case RoomListDownload::Progress::Partial: break;
        case RoomListDownload::Progress::Whole: FinishLogin(); break;
        case RoomListDownload::Progress::WrongSize: RequestRoomList(); break;
    }
    engine::Log("长度正确-----------3");
}

void LobbyEngine::FinishLogin() {
    const auto xml = RoomListDownload::Inflate(m_download.Bytes());
    // A list that cannot be inflated and one that the cache cannot read are treated alike. The
    // first test also keeps the second from using an empty result.
    if (!xml || !DataCache().setRoomList(xml->data(), xml->size(), "GBK")) return GiveUpRoomList();
    m_download = {};
    // Reported last, because the screen may ask for the rooms as soon as it hears of the success,
    // and they are read from the cache.
    ReportLogin(LOGINRESP_OK, "");
}

void LobbyEngine::GiveUpRoomList() {
    engine::LogError("The lobby server has no room list that can be read");
    // The link is closed before the report. If the screen began a new login on hearing of the
    // failure, closing afterwards would end that one.
    end();
    ReportLogin(LOGINRESP_ERROR, "获取房间列表失败，请稍后重试。");
}

void LobbyEngine::ReportLogin(int code, const std::string& message) {
    if (ILogin* login = Screen(&ILobby::GetLogin)) login->OnRespLogin(code, message);
}

// User id, room session and identity all come from the cache, so a full login must have filled it
// before.
void LobbyEngine::RequestTempSession() {
    const GameDataCache& cache = DataCache();
    ReqTempSessionID request;
    request.brandId = static_cast<LONG>(cache.get_brandID());
    request.roomSession = cache.getRoomSession();
    request.userId = TextOf(cache.get_userID());
    request.identity = TextOf(cache.get_identify());
    request.anonymous = cache.get_isAnony();
    Send(request);
}

// The player has paid and waits, so a reply that cannot be read is not dropped: it counts as a refusal.
void LobbyEngine::OnTempSession(const char* body, int length) {
    const auto reply = ZQProtocol::Decode<RespTempSessionID>(body, length);
    GotoLinkStep(LINK_STEP_CLOSED);
    // Cleared before the result is dealt with, so that a later OnSocketClose does not report the
    // same payment as failed.
    m_sessionLogin = false;
    if (reply && reply->result == 0) {
        engine::Log("onRespTempSessionID  session");
        DataCache().setTempSession(reply->session.data(), reply->session.size());
        // The purchase goes on from here with the product key and receipt cached earlier.
        return MutableHttpWrap::ObtainPayProduct(DataCache().get_productKey(), DataCache().get_receipt());
    }
    if (reply) engine::Log("onRespTempSessionID UNSUCCESS : %d", reply->result);
    // Reached by a refusal and by an unreadable reply alike. The box is shown only if the store
    // screen is there to be told.
    if (IStore* store = Screen(&ILobby::GetStore)) {
        store->OnReqServerTransaction(false, 0, 0);
        boxes::Tell("充值失败", "获取SessionID错误,如果您已付款,请联系客服补发分值!");
    }
}

void LobbyEngine::OnSocketClose(void* socket, int code) {
    // The calls below may drop the last other owner of this engine, and this reference keeps it
    // alive until the function ends. If no shared pointer owns it, lock gives an empty pointer
    // instead of throwing.
    const auto keepAlive = weak_from_this().lock();
    SmartSocket::OnSocketClose(socket, code);
    boxes::Tell("网络异常", "无法连接网络，请检查你的网络是否正常！");
    // The flag is read and cleared in one step, so a second close does not tell the store of the
    // failure again.
    if (std::exchange(m_sessionLogin, false)) {
        if (IStore* store = Screen(&ILobby::GetStore)) store->OnReqServerTransaction(false, 0, 0);
    }
    // The text is empty because the box above has already told the user.
    ReportLogin(LOGINRESP_LEFT, "");
}
