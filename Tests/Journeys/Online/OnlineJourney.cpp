/*
 * Carries a test player through the networked app, from its launch through the login and the site
 * to the table, and compares what is seen with what the test peer has recorded. The steps build on
 * each other: Start launches the app and clears the announcement, both logins end in ArriveAtSite,
 * and PlayUntil takes turns between the waits of WaitAtTable. The player exists only after Launch,
 * so a test calls Launch or Start before the other helpers, while orders to the peer may come
 * earlier.
 */
#include "OnlineJourney.h"

#include "Library/GUI/Controls/Scrolling/uiBrowse.h"

namespace {

constexpr int kLongestGameSeconds = 900;
// ShowsProductPicture knows a picture by this height alone, so nothing else inside a product's
// button may be as high.
constexpr LONG kPeerPictureHeight = 150;

}  // namespace

void OnlineJourney::TearDown() {
    EXPECT_THAT(peer.Ask().complaints, testing::IsEmpty());
    // A test may end before Launch, and then only the peer can be asked.
    if (!player) return;
    EXPECT_THAT(player->MissingNames(), testing::IsEmpty());
    if (HasFailure() && !player->HasEnded()) {
        player->Photograph(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
}

void OnlineJourney::Launch(support::TestAppOptions options) {
    player.emplace(std::move(options));
    // The flag belongs to the player that emplace has just made, so it is set after each launch.
    player->networked = true;
}

void OnlineJourney::Start(support::TestAppOptions options) {
    Launch(std::move(options));
    player->WaitFor("the announcement", [&] { return player->ReadsAnywhere("欢迎来到测试服务器"); });
    player->Settle();
    player->Tap("KW_BTN_ANNOUNCE_CLOSE");
    player->Settle();
}

// Any box ends the wait, and a wrong one fails at once with its own words. Title and text are
// joined by a space, so the words may run across both: a title A over a text B is found by "A B".
void OnlineJourney::AnswerBox(const std::string& words, int button) {
    player->WaitFor("a box saying " + words, [&] { return player->Box() != nullptr; });
    const std::string said = player->Box()->title + ' ' + player->Box()->text;
    if (said.find(words) == said.npos) throw support::PlayerStuck("the box says " + said + ", not " + words);
    player->AnswerBox(button);
    player->Step();
}

// The times are counted over the peer's whole record, not from this call on.
void OnlineJourney::WaitForRequest(const std::string& request, int times) {
    player->WaitFor("the request " + request, [&] { return peer.Ask().Count(request) >= times; });
}

// The trip to the settings and back fails if a leftover box or indicator swallows touches. The
// scene is noted first, so this works from the menu and from the site.
void OnlineJourney::ExpectMenuOrSiteTakesTouches() {
    player->Settle();
    EXPECT_FALSE(player->IsLoadingShown());
    const int scene = player->Scene();
    player->Tap("KW_BTN_SET");
    player->WaitForScene(SCENE_SET);
    player->Tap("KW_BTN_BACK");
    player->WaitForScene(scene);
}

void OnlineJourney::OpenLoginPanel() {
    player->Tap("KW_BTN_CHANGE_USER");
    player->Settle();
}

void OnlineJourney::TypeLogin(const std::string& name, const std::string& password) {
    player->Fill("KW_EDIT_USERNAME", name);
    player->Fill("KW_EDIT_PASSWORD", password);
}

void OnlineJourney::ArriveAtSite() {
    // The count is taken before the wait: after one earlier visit, the second request is awaited.
    // Call this right after the tap that leads to the site, before the request goes out.
    const int visits = peer.Ask().Count("11003");
    player->WaitForScene(SCENE_SITE);
    WaitForRequest("11003", visits + 1);
    // The score is read only once the peer has no link open, when the visit is over.
    player->WaitFor("the end of the visit", [&] { return peer.Ask().links == 0; });
    EXPECT_EQ(player->Reads("KW_TEXT_SCORE"), std::to_string(peer.Ask().score));
}

void OnlineJourney::LogInAsGuest() {
    player->Tap("KW_BTN_ONLINE");
    ArriveAtSite();
}

void OnlineJourney::LogInWithAccount() {
    OpenLoginPanel();
    TypeLogin(peer.kUser, peer.kPassword);
    player->Tap("KW_BTN_LOGIN_TARLO");
    ArriveAtSite();
}

void OnlineJourney::TapItem(const std::string& panel, int index) {
    const GUI* item = player->Get<uiBrowse>(panel).GetButton(index);
    if (!item) throw support::PlayerStuck(panel + " has no item " + std::to_string(index));
    RECT rect;
    item->GetWorldRectInScale(rect);
    player->Tap(engine::Vec2{(rect.left + rect.right) / 2.0F, (rect.top + rect.bottom) / 2.0F});
}

const GUI* OnlineJourney::ProductAt(engine::Vec2 pixel) const {
    const auto& row = player->Get<uiBrowse>("KW_STORE_PANEL");
    for (UINT product = 0; product < row.GetButtonCount(); ++product) {
        RECT rect;
        row.GetButton(product)->GetWorldRectInScale(rect);
        // The edges do not count as inside, so a pixel on the border of two products belongs to
        // neither.
        if (pixel.x > rect.left && pixel.x < rect.right && pixel.y > rect.top && pixel.y < rect.bottom) {
            return row.GetButton(product);
        }
    }
    return nullptr;
}

bool OnlineJourney::ShowsProductPicture(UINT product) const {
    const GUI* button = player->Get<uiBrowse>("KW_STORE_PANEL").GetButton(product);
    for (UINT child = 0; button && child < button->GetChildTotal(); ++child) {
        if (button->GetChildByIndex(child)->GetGuiH() == kPeerPictureHeight) return true;
    }
    return false;
}

void OnlineJourney::ArriveAtTable() {
    player->WaitForScene(SCENE_GAME_ONLINE);
    player->WaitFor("KW_BTN_START_GAME");
    player->Settle();
}

void OnlineJourney::SitDown() {
    TapItem("KW_SITE_PANEL", 1);
    ArriveAtTable();
}

void OnlineJourney::WaitAtTable(const std::string& what, const std::function<bool()>& done) {
    for (int second = 0; second < kLongestGameSeconds; ++second) {
        // A pass gives the game nearly a second of frames and then a short wait for what comes
        // from outside.
        if (player->StepUntil(done, support::kFramesASecond - 1) || player->WaitUntil(done, 1)) return;
        // The peer's clock stands still during the player's turn, so the turn cannot run out while
        // the test lingers.
        if (!peer.Ask().playersTurn) peer.Tell("advance 1");
    }
    throw support::PlayerStuck("waited at the table in vain for " + what);
}

void OnlineJourney::PlayUntil(const std::string& what, const std::function<bool()>& done) {
    constexpr int kMostTurns = 60;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        WaitAtTable(what, [&] { return done() || MustBid(*player) || MustPlay(*player); });
        // The goal is checked before a move is made, so PlayToFirstTurn makes the bids on its way
        // but leaves the first play to the test.
        if (done()) return;
        TakeTurn(*player, press);
    }
    throw support::PlayerStuck("played in vain for " + what);
}

void OnlineJourney::PlayToTheEnd() {
    PlayUntil("the result", [&] { return player->Sees(support::kResultPanel); });
    player->Settle();
}

void OnlineJourney::PlayToFirstTurn() {
    PlayUntil("a turn to play", [&] { return MustPlay(*player); });
}
