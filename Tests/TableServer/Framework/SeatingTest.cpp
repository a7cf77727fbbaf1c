/*
 * Takes users through a stay at the table: entering, getting ready, playing, leaving, coming back
 * and changing seats. The tests compare the logic's events, the records each user was sent and the
 * seats given back to the host. Some answer from inside `host.onDelivery`, in the middle of a
 * send, to show that a start set off halfway through an entry or an end waits until that step is
 * over. Waits run on the test clock.
 */
#include "TableServer/Framework/BareTable.h"

namespace {

using platform::ToGb;
using testing::ElementsAre;
using testing::IsEmpty;

// Reaches Logic::OnGamePacket, which ends the game.
constexpr int kGamePacket = 300;

class Seating : public bare::Table {
protected:
    void AnswerStartButtonsAtOnce() {
        host.onDelivery = [this](const bare::Delivery& delivery) {
            // The seat serves as an index into `users`, which holds as long as the players were
            // made in seat order, as Fill does.
            if (delivery.id == FWXY_SHOWBTN) Send(users[delivery.to->getSeat()], msgPlayerStart{});
        };
    }
};

TEST_F(Seating, NewcomerLearnsTheTableAndTheOthersLearnOfIt) {
    Open();
    const User first = Enter(0);
    looker = Enter(0, USER_STATE_LOOKER);
    EXPECT_THAT(logic->events, ElementsAre("enter", "looker"));
    Forget();

    const User second = Enter(2);
    // The newcomer hears of the table first, then of itself, then of the others. The looker comes
    // last and has no PLAYERDATAEX, and the start button closes the list.
    EXPECT_THAT(Ids(second),
                ElementsAre(FWXY_TABLEDATA, FWXY_PLAYERITEM, FWXY_PLAYERDATA, FWXY_PLAYERDATAEX, FWXY_PLAYERDATA,
                            FWXY_PLAYERDATAEX, FWXY_PLAYERDATA, FWXY_PLAYERENTER, FWXY_PLAYERENTER, FWXY_SHOWBTN));
    const auto introduced = Received<msgPlayerData>(second);
    EXPECT_EQ(introduced.at(0).seat, 2);
    EXPECT_EQ(introduced.at(1).numberId, first->getNumberID());
    EXPECT_EQ(introduced.at(2).state, USER_STATE_LOOKER);
    for (const User& other : {first, looker}) {
        EXPECT_THAT(Ids(other), ElementsAre(FWXY_PLAYERDATA, FWXY_PLAYERDATAEX, FWXY_PLAYERENTER));
    }
}

TEST_F(Seating, AdvertsNameTheUserUnlessAModeIsSetAndAreCutToTheirField) {
    // Both texts are longer than their fields: 300 characters come out as 255, and 2000 as 1023.
    const std::string links = "ADURL=u;ADGAME=" + std::string(300, 'g') + ";BtnToRoom=" + std::string(2000, 'b');
    Open(links);
    const User user = Enter(0);
    const auto adverts = Received<msgAdUrl>(user);
    ASSERT_EQ(adverts.size(), 2u);
    EXPECT_STREQ(adverts[0].url, "u?area=1&room=1&game=0&numberid=1000&pos=1");
    EXPECT_EQ(adverts[1].slot, msgAdUrl::kGame);
    EXPECT_EQ(adverts[1].url, std::string(255, 'g'));
    EXPECT_EQ(Only<msgBtnToRoom>(user).text, std::string(1023, 'b'));

    // With the mode set, the address goes out bare, without the query part that names the user.
    Open("ADTOP=t;ADMODE=1");
    EXPECT_STREQ(Only<msgAdUrl>(Enter(1)).url, "t");
}

TEST_F(Seating, FalseNamesHideEveryNickName) {
    Open("FalseName=1");
    Enter(2);
    const auto seen = Received<msgPlayerData>(Enter(2, USER_STATE_LOOKER));
    EXPECT_EQ(seen.at(0).nickName, ToGb("旁观者"));
    // The digit is written \x32 because a plain 2 after \xD2 would be read as part of that hex
    // escape.
    EXPECT_STREQ(seen.at(1).nickName, "\xCD\xE6\xBC\xD2\x32\xBA\xC5");  // 玩家2号
}

TEST_F(Seating, ChangedUserIsSentAgainWithItsNameCutBetweenCharacters) {
    Fill();
    std::string name;
    // Forty characters of two bytes make 80 bytes. The 62 that remain are 31 whole characters,
    // where an odd cut would leave half of one.
    for (int i = 0; i < 40; ++i) name += "\xCD\xE6";
    users[1]->SetUsrNickName(name);
    logic->onUpdateUserInfo(users[1], 0);
    EXPECT_EQ(Only<msgPlayerData>(looker).nickName, name.substr(0, 62));
}

TEST_F(Seating, GameStartsWithTheLastReadyAndNoOtherReadyCounts) {
    Fill("", 2);
    // Known to the host but never entered into the logic.
    const User standing = Make(3);
    // One sender is ready already, one only looks on and one has not entered. All three claim
    // number 1002, the player still missing, so a start here would mean the packet was believed
    // over its sender. Each attempt costs one log line.
    for (const User& user : {users[0], looker, standing}) Send(user, msgPlayerStart{.brandId = 1, .numberId = 1002});
    EXPECT_THAT(host.sent, IsEmpty());
    EXPECT_EQ(host.lines.size(), 3u);

    Send(users[2], msgPlayerStart{});
    EXPECT_THAT(logic->events, ElementsAre("start"));
    // The last player's own readiness comes first. The three PLAYERDATAEX after it match the three
    // players who are now playing.
    EXPECT_THAT(Ids(users[0]), ElementsAre(FWXY_PLAYERDATAEX, FWXY_PLAYERSTART, FWXY_PLAYERDATAEX, FWXY_PLAYERDATAEX,
                                           FWXY_PLAYERDATAEX, FWXY_STARTED));
    EXPECT_THAT(Received<msgStarted>(looker), IsEmpty());
    EXPECT_EQ(logic->GetPlayerCountByPlayState(PLAYER_STATE_PLAYING), 3);

    Forget();
    // A ready packet during a running game is dropped.
    Send(users[2], msgPlayerStart{});
    EXPECT_THAT(host.sent, IsEmpty());
}

TEST_F(Seating, ReadyFromInsideTheEndStartsTheNextGameOnlyAfterIt) {
    Fill("", 3);
    AnswerStartButtonsAtOnce();
    // Ending the game sends start buttons, and each is answered on the spot, so all three are
    // ready while EndGame is still at work. The start must still come after "last step".
    host.ProcessPackage(users[0], kGamePacket, "", 0);
    EXPECT_THAT(logic->events, ElementsAre("end", "last step", "start"));

    Forget();
    // The host's command takes the same path with "abort" in place of the last step, and the start
    // waits for that as well.
    logic->onReciveServerCommand(nullptr, SVRCMD_ENDGAME, "message=closed");
    EXPECT_THAT(logic->events, ElementsAre("end", "abort", "start"));
    EXPECT_STREQ(Only<msgMessageBox>(looker).text, "closed");
}

TEST_F(Seating, ReadyFromInsideTheEntryStartsTheGameOnlyAfterIt) {
    Open();
    for (const short seat : {0, 1}) host.AutoStart(Enter(seat));
    Forget();
    host.onDelivery = [&](const bare::Delivery& delivery) {
        // The table data is the first record of the entry, so the third player is ready before its
        // own entry is finished. Enter has already put it in `users`, so the index is valid here.
        if (delivery.id == FWXY_TABLEDATA) Send(users[2], msgPlayerStart{});
    };
    Enter(2);
    EXPECT_THAT(logic->events, ElementsAre("enter", "start"));
}

TEST_F(Seating, EndCommandBetweenGamesOnlyTakesBackReadiness) {
    Fill("", 2);
    logic->onReciveServerCommand(nullptr, SVRCMD_ENDGAME, "");
    // No game was running, so there is no "abort", and the two ready players are merely seated
    // again.
    EXPECT_THAT(logic->events, ElementsAre("end"));
    EXPECT_EQ(logic->GetPlayerCountByPlayState(PLAYER_STATE_SEATED), 3);
}

TEST_F(Seating, LastPlayerIsMadeReadyAfterMoreThanTheWait) {
    Fill("WaitLastReadyType=1", 1);
    // The second ready player leaves one missing, and that starts the wait.
    Send(users[1], msgPlayerStart{});
    EXPECT_EQ(Only<msgPlayerTimer>(users[0]).numberId, 1002u);
    EXPECT_EQ(Only<msgPlayerTimer>(users[0]).seconds, 60u);
    EXPECT_EQ(Only<msgMessageBox>(users[2]).text, ToGb("请在规定时间内开始游戏,否则将自动开始游戏!"));
    // Exactly 60 seconds is not yet too long; the 61st makes the player ready and thereby starts
    // the game.
    Tick(60);
    EXPECT_FALSE(logic->IsGameRunning());
    Tick(1);
    EXPECT_TRUE(logic->IsGameRunning());
}

TEST_F(Seating, LastPlayerIsRemovedUnderItsOwnName) {
    Fill("WaitLastReadyType=2", 2);
    Tick(61);
    EXPECT_FALSE(host.getPlayer(2));
    EXPECT_EQ(Only<msgMessageBox>(users[0]).text, ToGb("阿明 在规定时间内未开始游戏，自动退出！"));
}

TEST_F(Seating, WaitEndsWhenAnotherPlayerLeaves) {
    Fill("WaitLastReadyType=2", 2);
    // One of the ready players goes, so the third is no longer the last one missing. Its wait must
    // be dropped, or the tick would remove it.
    host.DeletePlayer(users[0]);
    Tick(61);
    EXPECT_TRUE(host.getPlayer(2));
    EXPECT_STREQ(Only<msgPlayerLeave>(looker).reason, "正常离开");
    EXPECT_THAT(logic->events, ElementsAre("left"));
    EXPECT_EQ(logic->GetLogicPlayerCount(), 2);
}

TEST_F(Seating, ThoseWhoLeaveARunningGameKeepTheirSeatsUntilItEnds) {
    Fill("", 3);
    // Leaving without permission counts as an escape, and the table is not told yet. The one leave
    // record the looker has by now is that of the next player, who may go early.
    host.DeletePlayer(users[1]);
    logic->mayExitEarly = true;
    host.DeletePlayer(users[2]);
    EXPECT_THAT(logic->events, ElementsAre("escaped"));
    EXPECT_STREQ(Only<msgPlayerLeave>(looker).reason, "战败离开");
    std::string error;
    // The escaped player is bound to the running game and may not sit down elsewhere; the one who
    // left with permission may.
    EXPECT_FALSE(logic->onTestSeeerEnter(users[1], 0, error));
    EXPECT_TRUE(logic->onTestSeeerEnter(users[2], 0, error));
    const TALLY tally{.brandId = 1, .numberId = 1001};
    EXPECT_TRUE(logic->EscapePlayer(users[1], &tally));
    // Only a player who has escaped can be settled this way, not one still at the table.
    EXPECT_FALSE(logic->EscapePlayer(users[0], &tally));
    EXPECT_THAT(host.freedSeats, IsEmpty());

    Forget();
    logic->EndGame(nullptr, 0);
    // The end makes up for the leave that was held back, then describes the single player still
    // there. Both empty seats go back to the host only now.
    EXPECT_THAT(Ids(looker), ElementsAre(FWXY_PLAYERLEAVE, FWXY_PLAYERDATA, FWXY_PLAYERDATAEX, FWXY_ENDING));
    EXPECT_STREQ(Only<msgPlayerLeave>(looker).reason, "逃跑");
    EXPECT_EQ(Only<msgPlayerDataEx>(looker).playState, PLAYER_STATE_SEATED);
    EXPECT_THAT(host.freedSeats, ElementsAre(1, 2));
}

TEST_F(Seating, PlayerWhoReconnectsIsStillPlaying) {
    Fill("", 3);
    // The 179 seconds are told as 2 minutes, rounded down. The user whose line broke is sent
    // nothing.
    logic->onUserWireBreak(users[1], 179);
    EXPECT_THAT(Ids(users[1]), IsEmpty());
    EXPECT_EQ(Only<msgMessageBox>(looker).title, ToGb("【系统提示】"));
    EXPECT_EQ(Only<msgMessageBox>(users[0]).text, ToGb("阿明断线,请等待2分钟."));

    // This marks the entry as a return, so the others see it as a relink and no start button is
    // offered.
    users[1]->SetContinue(true);
    host.LogicEnterPlayer(users[1]);
    EXPECT_EQ(Only<msgPlayerEnter>(users[0]).relink, 1);
    EXPECT_EQ(Only<msgPlayerDataEx>(users[0]).playState, PLAYER_STATE_PLAYING);
    EXPECT_THAT(Received<msgShowBtn>(users[1]), IsEmpty());
}

TEST_F(Seating, ExchangedPlayersHearOfTheirOwnSeatFirst) {
    Fill();
    // Seats run from 0 to 2 here, so seat 3 is refused.
    EXPECT_FALSE(logic->ExchangeSeat(0, 3));
    ASSERT_TRUE(logic->ExchangeSeat(0, 2));
    EXPECT_EQ(logic->GetLogicPlayer(0)->getNumberID(), 1002u);
    const auto seen = Received<msgPlayerData>(users[2]);
    ASSERT_EQ(seen.size(), 5u);
    // The record about the user itself, with its new seat 0, comes before those about the others.
    EXPECT_EQ(seen[0].numberId, 1002u);
    EXPECT_EQ(seen[0].seat, 0);
}

}  // namespace
