// What a broken or hostile server may send.
#include <random>

#include "Library/GUI/Text/uiTextBase.h"
#include "TableClient/TableStage.h"

using testcards::Cards;

namespace {

// Writes the visible controls as nested brackets: frame number, a label's text, then the children.
// A window on frame 0 with a label on frame 3 that reads OK gives "(0(3OK))". A hidden control
// leaves out all that is below it.
void Describe(const GUI& control, std::string& out) {
    if (!control.IsVisible()) return;
    out += platform::Format("(%d", control.GetAniFrameFocus());
    if (const auto* label = dynamic_cast<const uiTextBase*>(&control)) out += label->GetText();
    for (UINT index = 0; index < control.GetChildTotal(); ++index) Describe(*control.GetChildByIndex(index), out);
    out += ')';
}

struct BadPacket : TableStage {
    BadPacket() {
        Follow("3399JJKK", "88");
        Receive(msgClock{.seat = kMe, .seconds = 20});
    }

    // All that is shown, heard and sent, and the game as the logic knows it.
    std::string State() {
        CCardData& data = Data();
        // Sounds and sent messages enter as counts, so one more of either is enough to change the
        // text.
        std::string state = platform::Format("%d %d %d %d %zu %zu %zu ", data.get_game_step_id(), data.get_pre_player(),
                                             data.get_now_player(), data.getbanker(), data.getcards().size(),
                                             sounds.size(), sent.size());
        for (short seat = 0; seat < kSeatCount; ++seat) state += std::to_string(data.counthands(seat)) + ' ';
        Describe(*window, state);
        return state;
    }

    void ExpectNoChange(int id, std::string_view bytes) {
        const std::string before = State();
        ReceiveBytes(id, bytes);
        // Compared inside EXPECT_TRUE, so a failure prints the message and its size instead of two
        // long states.
        EXPECT_TRUE(State() == before) << "message " << id << " of " << bytes.size() << " bytes";
    }
    template <class... Records>
    void ExpectIgnored(const Records&... records) {
        (ExpectNoChange(Records::kId, wire::Encode(records).bytes()), ...);
    }
    // Sends each record without its last byte. A record must encode to at least one byte: at size
    // 0 the subtraction would wrap and nothing would be cut.
    template <class... Records>
    void ExpectDroppedWhenCut(const Records&... records) {
        const auto cut = [&](int id, std::string_view bytes) {
            // Emptied for each packet, so that "Dropped" can't come from the one before.
            log.Clear();
            ExpectNoChange(id, bytes.substr(0, bytes.size() - 1));
            EXPECT_TRUE(log.Contains("Dropped")) << id;
        };
        (cut(Records::kId, wire::Encode(records).bytes()), ...);
    }
};

TEST_F(BadPacket, ACutOneIsLoggedAndChangesNothing) {
    ExpectDroppedWhenCut(About<msgPlayerLeave>(kLeft), msgShowBtn{.buttons = msgShowBtn::kStart},
                         msgMessageBox{.method = msgMessageBox::kDialog, .text = "hint"}, msgStartGame{}, msgEndGame{},
                         msgTakeFirst{}, msgRelinkEnter{}, msgGameStep{.step = kStepEndGame}, PlayOf(kMe, "99"),
                         msgHandCard{.seat = kMe, .cards = SeatCards(Cards("345"))}, msgHandBack{.seat = kLeft},
                         msgClock{.seat = kLeft}, msgMultData{.value = 2}, msgDaFuXing{}, msgResult{});
}

TEST_F(BadPacket, ImpossibleCountsAndPlaysChangeNothing) {
    ExpectIgnored(msgAllBack{.count = 325}, msgAllBack{.count = -1}, msgEndWait{});
    // More cards than a hand can hold.
    ExpectNoChange(CARDXY_HANDCARD, std::string{kMe, 55} + std::string(55, 1));

    // The cards are a pair of nines, but the type claims a bomb. The other play names ten cards
    // for the user, against the eight that the fixture gave him.
    msgPlayCard misnamed = PlayOf(kLeft, "99");
    misnamed.type = cardtype::kBomb;
    ExpectIgnored(misnamed, PlayOf(kMe, "3456789TJQ"));
}

TEST_F(BadPacket, ASeatThatDoesNotExistStandsForNoOther) {
    // 3 is the first number past the three seats, and 255 is the largest that a BYTE holds.
    for (const BYTE seat : {3, 255}) {
        ExpectIgnored(PlayOf(seat, "AA"), PlayOf(seat, ""), msgHandBack{.seat = seat, .count = 2},
                      msgHandCard{.seat = seat, .cards = SeatCards(Cards("345"))}, msgOutCard{.seat = seat},
                      msgRespPower{.seat = seat, .answer = kPowerOpenHand}, msgTrust{.seat = seat, .trust = 1},
                      msgRespPowerEx{.step = kStepPlayCard, .seat = seat, .answer = kPowerOpenHand});
    }
    for (const int seat : {3, 200, -1}) {
        ExpectIgnored(PlayerAt(seat), About(seat, msgPlayerDataEx{.playState = PLAYER_STATE_READY}),
                      About<msgPlayerEnter>(seat), About(seat, msgPlayerTimer{.seconds = 9}));
        // Nothing changes at the table, yet the user is known by his id, and his leaving must
        // remove him again.
        EXPECT_NE(window->FindUserPtr(UserAt(seat)), nullptr);
        ExpectIgnored(About<msgPlayerLeave>(seat));
        EXPECT_EQ(window->FindUserPtr(UserAt(seat)), nullptr);
    }
}

TEST_F(BadPacket, AfterAnyNonsenseTheNextGameIsPlayable) {
    // The fixed seed gives the same numbers on each run.
    std::mt19937 random(1);
    const std::pair<int, int> families[] = {{CARDXY_ALLCARD, CARDXY_BASEOWNER}, {GAMEXY_TEST, GAMEXY_GAMECONFIG}};
    for (int packet = 0; packet < 4000; ++packet) {
        // The comparison serves as the index: packets 0, 5, 10 and so on draw from the second
        // family, the other four in five from the first.
        const auto [first, last] = families[packet % 5 == 0];
        // Small numbers are the ones that pass for seats, steps and counts.
        std::string bytes(random() % 64, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random() % (random() % 4 == 0 ? 256 : 8));
        // The 1 makes the family's last id reachable too.
        ReceiveBytes(first + static_cast<int>(random() % (last - first + 1)), bytes);
        if (packet % 8 == 0) Step();
        // Asks for a hint now and then, so that the search also meets whatever hand and play the
        // nonsense has left.
        if (packet % 50 == 0) Report("KW_BTN_HINT_CARD", UICMD_BUTTON_CLICK);
    }
    Wait(10);
    Follow("3399", "88");
    // Leaves out what was sent during the nonsense, so that the one play below must come from the
    // new game.
    sent.clear();
    Tap("KW_BTN_HINT_CARD");
    Tap("KW_BTN_PLAY_CARD");
    // Of the pairs in 3399, only the nines beat the eights.
    EXPECT_THAT(TakePlays(), testing::ElementsAre("99"));
}

}  // namespace
