/*
 * Copies a user's or a table's live values into message records and keeps a player's snapshot up
 * to date. UpdatePlayer fills the main record through GetPlayerMsg, then repeats the two ids in
 * the extra record and may replace the nick name. Texts go into fixed fields as GB18030. A null
 * source leaves the record as it was.
 */
#include "TableServer/Framework/Seats/FrameworkPlayer.h"

#include "TableServer/Framework/ITable.h"
#include "TableServer/Framework/TableText.h"

using platform::TextOf;
using table_text::CopyGb;

void GetPlayerMsg(msgPlayerData& record, RefPtr<IUser> user) {
    if (!user) return;
    record.brandId = user->getBrandID();
    record.numberId = user->getNumberID();
    CopyGb(record.nickName, TextOf(user->getNickName()));
    CopyGb(record.ptNumberId, TextOf(user->getPTNumberID()));
    record.sex = user->getSex();
    record.vipId = user->getVipID();
    record.bankRich = user->getBankRich();
    record.right = user->getRight();
    record.charm = user->getCharm();
    record.contribution = user->getContribution();
    record.yuanBao = user->getYuanBao();
    record.family = user->getFamily();
    record.familyDatePower = user->getFamilyDatePower();
    record.faceId = user->getFaceID();
    record.playTypeScore = user->getPlayTypeScore();
    record.gameRich = user->getGameRich();
    record.gameScore = user->getGameScore();
    record.gameDou = user->getGameDou();
    record.gameExp = user->getGameExp();
    record.win = user->getWin();
    record.lose = user->getLose();
    record.draw = user->getDraw();
    record.escape = user->getEscape();
    record.state = user->getState();
    record.seat = user->getSeat();
    record.ip = user->getIP();
    // A null IP name leaves the field with the text it already had.
    if (const char* ipName = user->getIPName()) CopyGb(record.ipName, ipName);
    record.netSpeed = user->getNetSpeed();
    record.clientType = user->getClientType();
    record.hardWareFlag = user->getHardWareFlag();
    record.leftBreakCount = user->getLeftBreakCount();
    record.robot = user->isRobot();
    record.anonymity = user->isAnonymity();
}

void GetTableMsg(msgTableData& record, ITable* table) {
    if (!table) return;
    record.gameId = table->getGameID();
    record.roomId = table->getRoomID();
    record.tableId = table->getTableID();
    record.roomMode = table->getRoomMode();
    record.playType = table->getPlayType();
}

// CLogicPlayer's override runs this before it clears its own watch state.
void CFrameworkPlayer::reset() {
    m_data.reset();
    m_dataEx.reset();
}

void CFrameworkPlayer::UpdatePlayer(RefPtr<IUser> user, int falseName) {
    if (!user) return;
    GetPlayerMsg(m_data, user);
    // The extra record gets just the ids, so the play state kept there survives a refresh.
    m_dataEx.brandId = m_data.brandId;
    m_dataEx.numberId = m_data.numberId;
    // Has to follow GetPlayerMsg, which writes the real name. Seat 2 becomes "玩家2号".
    if (falseName == kHideNames) CopyGb(m_data.nickName, table_text::SeatName(user->getSeat()));
}
