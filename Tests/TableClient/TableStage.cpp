/*
 * Runs the client's own table window without a server: messages are encoded and handed to it as
 * bytes, and whatever it sends is kept for the test to look at. Sit opens the window once and
 * fills the three seats; StartPlay builds a game in progress on top of that, and Follow and Lead
 * add the user's turn. Packets and sounds pile up until a test takes them. What the screen shows
 * is read back as short strings, with cards as sorted rank letters, so that tests can compare it
 * with plain text.
 */
#include "TableClient/TableStage.h"

#include <filesystem>

#include "Library/GUI/Text/uiTextBase.h"
#include "Platform/SysFunc.h"

using testcards::Cards;

namespace {

// A control is on screen only if its whole chain of parents is visible too. The null above the
// topmost parent ends the recursion with true.
bool IsShown(const GUI* control) {
    return !control || (control->IsVisible() && IsShown(control->GetParent()));
}

// Searches depth first for a label that contains the text. A hidden control ends the search in its
// branch, so text inside a closed panel does not count.
bool ShowsText(const GUI& control, std::string_view text) {
    if (!control.IsVisible()) return false;
    const auto* label = dynamic_cast<const uiTextBase*>(&control);
    if (label && std::string_view(label->GetText()).find(text) != text.npos) return true;
    for (UINT index = 0; index < control.GetChildTotal(); ++index) {
        if (ShowsText(*control.GetChildByIndex(index), text)) return true;
    }
    return false;
}

// Sorting by rank makes the result independent of the order on screen, and suits are lost. A
// character that kRanks lacks gets npos from find and so goes to the end.
std::string Spell(const CardList& cards) {
    std::string letters;
    for (const CardByte card : cards) letters += card == CARDINDEX_BACKFACES ? "#" : testcards::Letters(CardList{card});
    std::ranges::sort(letters, {}, [](char letter) { return testcards::kRanks.find(letter); });
    return letters;
}

}  // namespace

msgPlayerData PlayerAt(int seat) {
    auto player = About<msgPlayerData>(seat);
    platform::CopyText(player.nickName, "P" + std::to_string(seat));
    // The sex decides which voice calls out a player's cards, and the right seat differs so that
    // tests can hear both.
    player.sex = seat == kRight ? '0' : '1';
    player.state = USER_STATE_SEATED;
    player.seat = static_cast<short>(seat);
    player.playTypeScore = 1000;
    return player;
}

// The type and value come from the same rules that the judge tests use, so a test writes just the
// letters. An empty string gives a message without cards, which is a pass.
msgPlayCard PlayOf(BYTE seat, std::string_view letters) {
    static testcards::DouDiZhuRule rule;
    const TCARDCOMB play = rule.Read(letters);
    return {.seat = seat,
            .cards = SeatCards(play.cards),
            .type = static_cast<BYTE>(play.type.id),
            .value = static_cast<BYTE>(play.type.mainValue)};
}

std::string Stored(const char* key) {
    std::string text;
    SysFunc::LoadStringData(key, text);
    return text;
}

TableStage::TableStage() : TestScene({.shippedAssets = true}) {
    ISceneFlow::InstallSwitcher(this);
}

// The switcher is a plain pointer to this stage and has to be taken back before the stage is gone.
TableStage::~TableStage() {
    ISceneFlow::InstallSwitcher(nullptr);
}

// A scene may have just one resource file, in which case the second name is empty. The resources
// are loaded before the window is attached to the scene.
void TableStage::Open(IMainView* view, int scene) {
    std::string first, second;
    ISceneFlow::getSceneRes(scene, first, second);
    GUI::LoadRes(first.c_str());
    if (!second.empty()) GUI::LoadRes(second.c_str());
    window = Attach(dynamic_cast<MainWnd*>(view));
}

void TableStage::OpenOnline() {
    Open(IMainView::createOnLine(root->GetGuiW(), root->GetGuiH()), SCENE_GAME_ONLINE);
    // The sender and the user's own number are set before OnEnter, so that the window knows where
    // to send and who the user is from its first moment.
    window->SetMainSender(this);
    window->SetSelfUserID(kBrand, kFirstNumber + kMe);
    window->OnEnter();
    Step();
}

void TableStage::OpenOffline() {
    Open(IMainView::createConsole(root->GetGuiW(), root->GetGuiH()), SCENE_GAME_CONSOLE);
    window->UserEnter(false);
    window->OnEnter();
    Step();
}

void TableStage::Sit() {
    // Makes repeated calls harmless: Deal and StartPlay can run several times in one test and keep
    // the same window.
    if (window) return;
    OpenOnline();
    for (const int seat : {kMe, kRight, kLeft}) Receive(PlayerAt(seat), About<msgPlayerEnter>(seat));
}

// Enters the game as a returning player does: the hands are given outright and msgRelinkEnter
// shows them, so no deal has to be waited for. The hand may have any length, while the others
// count 17 each. The sounds made on the way are dropped, so a test hears just its own.
void TableStage::StartPlay(std::string_view hand, BYTE banker) {
    Sit();
    Receive(msgStarted{}, msgStartGame{}, msgGameStep{.step = kStepAddBase},
            msgHandCard{.seat = kMe, .cards = SeatCards(Cards(hand))}, msgHandBack{.seat = kLeft, .count = 17},
            msgHandBack{.seat = kRight, .count = 17}, msgBanker{.seat = banker}, msgGameStep{.step = kStepPlayCard},
            msgRelinkEnter{});
    Wait(1);
    TakeSounds();
}

// The left player is banker and has just played, so the user is next and may pass or play.
void TableStage::Follow(std::string_view hand, std::string_view played) {
    StartPlay(hand, kLeft);
    Receive(PlayOf(kLeft, played), msgPower{.seat = kMe, .power = kPowerPass | kPowerPlay});
    Wait(1);
}

// As banker the user opens the trick and gets no power to pass.
void TableStage::Lead(std::string_view hand) {
    StartPlay(hand, kMe);
    Receive(msgPower{.seat = kMe, .power = kPowerPlay});
}

void TableStage::ReceiveBytes(int id, std::string_view bytes) {
    // In a block of their own size, so that the sanitizer sees a read beyond them.
    const std::vector<char> packet(bytes.begin(), bytes.end());
    window->OnPacketFromServer(static_cast<unsigned short>(id), packet.data(),
                               static_cast<unsigned short>(packet.size()));
}

int TableStage::SendPacketClientToServer(int id, const char* data, int length) {
    sent.push_back({id, std::string(data, length)});
    return 0;
}

int TableStage::Send(const char* data, int length) {
    frames.emplace_back(data, length);
    return 0;
}

// Takes only the plays out of what was sent. A pass appears as an empty string, so it differs from
// no play at all, which leaves the list empty.
TableStage::Texts TableStage::TakePlays() {
    Texts plays;
    for (const msgPlayCard& play : TakeSent<msgPlayCard>()) plays.push_back(Spell(play.cards.ToVector()));
    return plays;
}

TableStage::Texts TableStage::TakeSounds() {
    Texts names;
    // The exchange empties the store, and events of other kinds are dropped along with it. Just
    // the bare file name is kept, without folder and extension.
    for (const auto& sound : std::exchange(sounds, {})) {
        if (sound.kind == engine::audio::Event::Kind::EffectPlayed) {
            names.push_back(std::filesystem::path(sound.file).stem());
        }
    }
    return names;
}

bool TableStage::Sees(const std::string& key) {
    return IsShown(&Get(key));
}

std::string TableStage::Text(const std::string& key) {
    return Get<uiTextBase>(key).GetText();
}

bool TableStage::Announces(std::string_view text) {
    // An announcement may take some frames to appear, so the search is repeated for up to five
    // seconds' worth of them.
    return StepUntil([&] { return ShowsText(*window, text); }, 5 * support::kFramesASecond);
}

// Each child is one place of the number, and its frame tells the symbol: 0 to 9 for the digits, 10
// for plus and 11 for minus. The remainder folds further sets of twelve frames onto the same
// symbols, so frame 13 reads as 1. Hidden places are left out.
std::string TableStage::Digits(const GUI& number) {
    constexpr std::string_view kSymbols = "0123456789+-";
    std::string digits;
    for (UINT index = 0; index < number.GetChildTotal(); ++index) {
        const GUI* place = number.GetChildByIndex(index);
        if (IsShown(place)) digits += kSymbols[place->GetAniFrameFocus() % kSymbols.size()];
    }
    return digits;
}

std::string TableStage::Row(const std::string& key) {
    CardList cards;
    Get<uiPlayCards>(key).GetCards(cards);
    return Spell(cards);
}

std::string TableStage::Raised() {
    CardList cards;
    Get<uiPlayCards>(kHand).GetCheckedCards(cards);
    return Spell(cards);
}

// Taps a card of the given rank after skipping that many in the order of the row. Cards overlap,
// so the finger goes down just inside the left edge, as the middle may lie under the next card.
// With too few cards of the rank, at throws and the test fails there.
void TableStage::TapCard(char rank, int skipped) {
    constexpr float kFinger = 10;
    std::vector<uiCard*> cards;
    Get<uiPlayCards>(kHand).GetCardPtrs(cards);
    std::erase_if(cards, [&](const uiCard* card) { return Spell({card->GetCard()}).front() != rank; });
    const uiCard* card = cards.at(skipped);
    Tap(engine::Vec2{static_cast<float>(card->GetWorldPosX()) + kFinger, Middle(card).y});
    Wait(0.5);
}

// Hands the window a control's report directly, without the gesture that would cause it. This lets
// tests send exact positions, and even values that the control itself would not produce.
void TableStage::Report(const std::string& key, UINT command, UINT wparam, UINT lparam) {
    auto record = layout::EventFor<event::EventChildCmd>(key);
    record.cmd = command;
    record.wparam = wparam;
    record.lparam = lparam;
    window->OnEventChildCommand(nullptr, reinterpret_cast<const char*>(&record), sizeof record);
}

// The cast to a reference throws if the child is of another type, so a test never goes on with a
// wrong screen.
uiGameArea& TableStage::Screen() {
    return dynamic_cast<uiGameArea&>(*Get("KW_GAME_AREA").GetChildByCaption("GameArea"));
}
