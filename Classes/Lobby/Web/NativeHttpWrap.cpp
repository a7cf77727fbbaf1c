/*
 * Builds the addresses of the GET services, sends them and passes each reply to the cache and the
 * screens. An Obtain function fills in an address and hands it to the instance of its kind; the
 * reply comes back through parseReadyData, which finds the reader for that kind in the service
 * table. The instances live in one map keyed by kind, so a new request replaces the earlier one of
 * the same kind and leaves the other kinds alone. Game information can also open the update box,
 * whose button press returns to OnMessageBoxNotify.
 */
#include "Lobby/Web/NativeHttpWrap.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "Engine/System/Log.h"
#include "Lobby/Boxes.h"
#include "Lobby/Data/CZqSessionID.h"
#include "Lobby/Data/DataAcq.h"
#include "Lobby/Data/DefaultSetting.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ILobby.h"
#include "Lobby/Text/TextHelpers.h"
#include "Lobby/Web/JsonText.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"
#include "Platform/UrlCoding.h"

using platform::FillUrlTemplate;
using platform::TextOf;

namespace {

// The map is allocated and not deleted, so the instances left in it are not destroyed at program
// exit, when their destructor would still call MsgBoxInvoke.
std::map<int, std::unique_ptr<NativeHttpWrap>>& Instances() {
    static auto* const instances = new std::map<int, std::unique_ptr<NativeHttpWrap>>;
    return *instances;
}

std::string NumericId() {
    return std::to_string(static_cast<LONG>(DataCache().get_numericID()));
}

// The services number the phone games from 1000.
std::string ServiceGameType() {
    // A game type of 7 goes out as "1007".
    return std::to_string(DefaultNumber(&LobbyData::GetGameType) + 1000);
}

std::string DeviceValue(int (*getter)(std::string&)) {
    std::string text;
    getter(text);
    return EscapeQueryValue(text);
}

// The channel through which the game was first installed, whichever later versions came from.
std::string Channel() {
    const std::string file = platform::Format("%s_channel.dat", DefaultSetting(&LobbyData::GetDefKeyword).c_str());
    std::string channel;
    // The file is written only when it could not be loaded, so a later version with another
    // channel type still reads back the first one.
    if (!SysFunc::LoadStorageData(file.c_str(), channel)) {
        channel = DefaultSetting(&LobbyData::GetChannelType);
        SysFunc::SaveStorageData(file.c_str(), channel.c_str());
    }
    engine::Log("the channel is : %s", channel.c_str());
    return channel;
}

std::string BehaviourData() {
    DataAcq* counters = DataAcq::sharedDataAcq();
    std::string text;
    // Reading the text has a side effect: the result of the refresh is stored in the shared
    // DataAcq as its isupping value.
    counters->set_isupping(counters->refresh_behaviorData(text));
    return text;
}

void ShowUpdateBox() {
    const std::string version(TextOf(DataCache().get_version()));
    const std::string content(TextOf(DataCache().get_updateContent()));
    const std::string text = platform::Format("v%s更新内容 %s", version.c_str(), content.c_str());
    // The game-information instance listens because the press comes back to OnMessageBoxNotify,
    // which knows this box by boxes::kUpdate.
    MsgBoxInvoke::SysMessageBox("版本更新提醒", text.c_str(), NativeHttpWrap::instance(HTTP_GAMEINFO), "更新",
                                boxes::kUpdate);
}

void OfferOptionalUpdateOnceADay() {
    constexpr const char* kLastOfferKey = "KW_DATA_UPDATE_TIME";
    if (!_strcmpEx(TextOf(DataCache().get_updatType()), "1")) return;

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    const std::string today = platform::Format("%d.%d.%d", year, month, day);
    // If the calendar gives nothing, today is "0.0.0" as well, so with no stored day no box is
    // shown.
    std::string lastOffer = "0.0.0";
    SysFunc::LoadStringData(kLastOfferKey, lastOffer);
    if (lastOffer == today) return;
    // Saved before the box opens, so the day counts as used whichever button is pressed.
    SysFunc::SaveStringData(kLastOfferKey, today.c_str());
    ShowUpdateBox();
}

void ReadGameInfo(const char* reply) {
    // The cache must be filled first, since both offers read the update type, version and content
    // from it.
    DataCache().cacheWebData(reply);
    if (!NativeHttpWrap::OfferRequiredUpdate()) OfferOptionalUpdateOnceADay();
}

void ReadRoomCounts(const char* reply) {
    DataCache().setRoomNum(reply);
    ILobby* lobby = ILobby::CreateLobby();
    const int rooms = lobby->GetRoomCount();
    // GetSite is asked again for each room, so the loop ends once the site screen is gone, even if
    // OnRoomInfo caused that.
    for (int room = 0; room < rooms && lobby->GetSite(); ++room) lobby->GetSite()->OnRoomInfo(room);
}

void ReadFillUp(const char* reply) {
    const auto object = json::ParseObject(reply);
    if (!object) return;
    // The code 0 means success, so a text that is no number must not read as 0.
    const std::string digits = json::Text(*object, "errno");
    int code = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), code).ec != std::errc()) return;
    if (IFillUp* screen = ILobby::CreateLobby()->GetFillUp()) screen->OnRespFillUp(code, json::Text(*object, "errmsg"));
}

void ReadAnnouncement(const char* reply) {
    IAnnounce* screen = ILobby::CreateLobby()->GetAnnounce();
    // Without the screen the reply is not cached either, so it can still count as changed next
    // time.
    if (!screen) return;
    const char* known = DataCache().get_Anouncement();
    // Compared before set_Announcement replaces the cached text. The screen is told of an
    // unchanged reply too, with false.
    const bool changed = !known || TextOf(known) != reply;
    if (changed) DataCache().set_Announcement(reply);
    screen->OnRespAnnounce(changed, reply);
}

void _parseSignCardData(const char* reply) {
    std::vector<std::string> fields;
    DivideString(reply, ';', fields);
    const auto value = [&fields](std::size_t position, std::string_view key) {
        // Position and key must both match: "isPopup=100;URL=abc" gives "100" and "abc", while a
        // missing or misplaced field gives an empty text that overwrites the earlier value.
        return position < fields.size() && _strcmpEx(fields[position], key) ? fields[position].substr(key.size()) : "";
    };
    DataCache().signUp().popup = value(0, "isPopup=");
    DataCache().signUp().url = value(1, "URL=");
}

void OpenSignUpPage(std::string url) {
    constexpr std::string_view kUserName = "[USERNAME]";
    constexpr std::string_view kNumberId = "[NUMBERID]";
    // The placeholder must start exactly 27 characters from the end, 10 of its own and 17 after
    // it. In an address of 60 characters it is expected at 33.
    constexpr std::size_t kUserNameFromEnd = kUserName.size() + 17;
    // The sizes are unsigned, so a shorter address would make the subtraction below wrap round.
    if (url.size() < kUserNameFromEnd) return;
    const std::size_t userName = url.size() - kUserNameFromEnd;
    if (url.compare(userName, kUserName.size(), kUserName) != 0) return;

    url.replace(userName, kUserName.size(), EncodeURL(TextOf(DataCache().get_userID())));
    // Measured from the new end, because the encoded user name may have changed the length.
    if (url.ends_with(kNumberId)) url.replace(url.size() - kNumberId.size(), kNumberId.size(), NumericId());
    boxes::Tell("", "已切换至报名页面，报名成功后请重新进入房间。");
    WebInvoke::openURL(url.c_str());
}

void ReadSignCard(const char* reply) {
    _parseSignCardData(reply);
    const GameDataCache::SignUp& signUp = DataCache().signUp();
    if (_strcmpEx(signUp.popup, "100")) return OpenSignUpPage(signUp.url);

    // The site screen is already waiting for the seat.
    ILobby* lobby = ILobby::CreateLobby();
    // If the room cannot be entered, the site screen has to hear of the failure, or it would go on
    // waiting.
    if (!lobby->EnterRoom(signUp.roomIndex) && lobby->GetSite()) lobby->GetSite()->OnRespRoom(kRoomFailed, "");
}

struct Service {
    int kind;
    // `reply` points into the request's own copy, which is dropped after the reader returns; what
    // must last has to be copied.
    void (*read)(const char* reply);
};

// The table also decides which kinds exist here: HTTP_PAY has no row, so it gives null and
// instance() refuses it.
const Service* FindService(int kind) {
    static constexpr Service kServices[] = {
        {HTTP_GAMEINFO, ReadGameInfo},     {HTTP_ROOMINFO, ReadRoomCounts}, {HTTP_FILLUP, ReadFillUp},
        {HTTP_ANNOUNCE, ReadAnnouncement}, {HTTP_SIGNCARD, ReadSignCard},
    };
    const Service* found = std::ranges::find(kServices, kind, &Service::kind);
    return found == std::end(kServices) ? nullptr : found;
}

}  // namespace

bool _strcmpEx(std::string_view text, std::string_view prefix) {
    // starts_with alone would accept an empty prefix for any text. Only the beginning counts, so
    // "1005" matches "100".
    return !prefix.empty() && text.starts_with(prefix);
}

NativeHttpWrap* NativeHttpWrap::instance(int kind) {
    // Tested before the map is indexed, as indexing would add an empty entry for an unknown kind.
    if (!FindService(kind)) return nullptr;
    auto& wrap = Instances()[kind];
    if (!wrap) wrap = std::make_unique<NativeHttpWrap>();
    wrap->set_HttpReqType(kind);
    return wrap.get();
}

// Destroys the instance with its transfer, so pointers from instance() for this kind become
// invalid. A reader must not release its own kind: OnHttpResult still clears m_reply after it
// returns.
void NativeHttpWrap::Release(int kind) {
    Instances().erase(kind);
}

NativeHttpWrap::~NativeHttpWrap() {
    // A box may still hold this object as its listener, and a later press would reach freed
    // memory.
    MsgBoxInvoke::ReleaseListener(this);
}

void NativeHttpWrap::ObtainGameInfo() {
    const std::string pattern = DefaultSetting(&LobbyData::GetGameInfoURL);
    // Leaves before BehaviourData runs, so DataAcq is not refreshed for a request that is not
    // sent.
    if (pattern.empty()) return;
    instance(HTTP_GAMEINFO)
        ->Request(FillUrlTemplate(
            pattern, {DeviceValue(SysFunc::GetUniqueIdentifier), DeviceValue(SysFunc::GetDeviceMode),
                      DeviceValue(SysFunc::GetSystemVersion), EscapeQueryValue(Channel()),
                      DeviceValue(SysFunc::GetBundleVersion), ServiceGameType(), EscapeQueryValue(BehaviourData())}));
}

void NativeHttpWrap::ObtainRoomInfo() {
    const std::string tree = EscapeQueryValue(TextOf(DataCache().get_treeID()));
    const std::string node = EscapeQueryValue(TextOf(DataCache().get_nodeID()));
    instance(HTTP_ROOMINFO)->Request(FillUrlTemplate(DefaultSetting(&LobbyData::GetRoomInfoURL), {tree, node}));
}

void NativeHttpWrap::ObtainFillUp(const char* userName, int sex) {
    const GameDataCache& cache = DataCache();
    // Its first and last characters are cut off below, "{AB}" becoming "AB". The text must not be
    // empty, since substr(1) would then throw.
    const std::string braced = CZqSessionID(cache.getRoomSession()).StrID();
    const std::string url =
        FillUrlTemplate(DefaultSetting(&LobbyData::GetFillUpURL),
                        {std::to_string(static_cast<LONG>(cache.get_brandID())),
                         EscapeQueryValue(TextOf(cache.get_ptID())), EscapeQueryValue(TextOf(cache.get_ptNumID())),
                         braced.substr(1, braced.size() - 2), EncodeURL(TextOf(userName)), std::to_string(sex)});
    instance(HTTP_FILLUP)->Request(url);
}

void NativeHttpWrap::ObtainAnnouncement() {
    instance(HTTP_ANNOUNCE)->Request(FillUrlTemplate(DefaultSetting(&LobbyData::GetAnnounceURL), {ServiceGameType()}));
}

// The address is a server's, and may hold percent escapes of its own: only its last two characters are a placeholder.
void NativeHttpWrap::ObtainSignCard(int roomIndex) {
    constexpr std::string_view kPlaceholder = "%s";
    const std::vector<std::string>& urls = DataCache().Rooms().signUpUrls;
    if (roomIndex < 0 || roomIndex >= std::ssize(urls) || !urls[roomIndex].ends_with(kPlaceholder)) return;
    const std::string& pattern = urls[roomIndex];
    // "x?n=%s" with the number 42 becomes "x?n=42".
    instance(HTTP_SIGNCARD)->Request(pattern.substr(0, pattern.size() - kPlaceholder.size()) + NumericId());
}

bool NativeHttpWrap::OfferRequiredUpdate() {
    const bool required = _strcmpEx(TextOf(DataCache().get_updatType()), "2");
    // No day is remembered here, so the box opens on each call while the cached update type begins
    // with "2".
    if (required) ShowUpdateBox();
    return required;
}

void NativeHttpWrap::Request(std::string url) {
    if (url.empty()) return;
    set_ReqString(std::move(url));
    requestHTTP();
}

void NativeHttpWrap::requestHTTP() {
    // Read before StartTransfer, which leaves a transfer in place. A finished one counts too, as
    // it is held until the next request.
    const bool replacesOne = HasTransfer();
    WOB::HTTPTransfer* transfer = StartTransfer();
    // While this instance handles a reply, a new request is dropped, though its address has
    // already been stored.
    if (!transfer) return;
    if (replacesOne) engine::Log("delete httpConnectionWrap");
    // The query can carry a session and player ids, hence the masked form.
    engine::Log("the reqString is : %s", MaskQuery(Url()).c_str());
    transfer->Get(Url().c_str());
}

void NativeHttpWrap::parseReadyData() {
    // The data is not null here, because OnHttpResult fills m_reply first; the readers rely on
    // that.
    if (const Service* service = FindService(Kind())) service->read(get_HttpData());
}

void NativeHttpWrap::OnMessageBoxNotify(int notifyId, int button) {
    if (notifyId != boxes::kUpdate || button != boxes::kFirstButton) return;
    // Read at the press, so the address comes from the latest game information, not from the time
    // the box opened.
    if (DataCache().get_downURL()) WebInvoke::openURL(DataCache().get_downURL());
}
