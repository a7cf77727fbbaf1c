// What the table screen shows of the stakes: multiples, the base cards' bonus, the task, the fortunes and the result.
#include <algorithm>

#include "Library/GUI/Controls/Displays/uiNumber.h"
#include "TableClient/Table/uiGameArea.h"

using platform::Format;

namespace {

constexpr const char* kCheer = "Game.sndWin";

// They open in the frame of the result, and none is as tall as its crest.
constexpr const char* kPanelsOverTheResult[] = {"KW_GUI_SET_INGAME", "KW_GUI_CHAT_BACK", "KW_GUI_EMOTION_BACK",
                                                "RobotPanel"};
// The frames of the result's panel.
constexpr LONG kResultWithCrest = 0;
constexpr LONG kResultWithoutCrest = 1;

struct SpecialBase {
    const char* animation;
    const char* name;
};

// By SpecBaseKind from 1, which is also the order of the sign's frames.
constexpr SpecialBase kSpecialBases[] = {
    {"AniDaWang", "大王"}, {"AniTongHua", "同花"},       {"AniShunZi", "顺子"},
    {"AniBaoZi", "豹子"},  {"AniTongHuaShun", "同花顺"},
};

// Null for 0 and for anything past the table, which callers take as no special base. Kind 3 is
// entry 2, and ShowSpecBase uses the same shift for the sign's frame.
const SpecialBase* SpecialBaseOf(BYTE kind) {
    return kind >= 1 && kind <= std::size(kSpecialBases) ? &kSpecialBases[kind - 1] : nullptr;
}

struct Task {
    CardTypeId type;
    // Goes into the moving text, while the entry's position in the table picks the sign's frame. A
    // reordered table would therefore show the wrong sign.
    const char* name;
};

// In the order of the sign's frames.
constexpr Task kTasks[] = {
    {cardtype::kThree, "三张"},
    {cardtype::kThreeWithOne, "三带一(二)"},
    {cardtype::kFourWithTwo, "四带二"},
    {cardtype::kStraight, "单顺"},
    {cardtype::kPairSequence, "双顺"},
    {cardtype::kThreeSequence, "三顺"},
    {cardtype::kPlaneWithWings, "飞机带翅膀"},
    {cardtype::kBomb, "四炸"},
    {cardtype::kRocket, "火箭"},
};

// Ties the two lives of a multiple together: during the game OnMsgMultData writes it through
// running, and at the end ShowMultiples reads the final value through settled and fills the two
// named controls.
struct Multiple {
    const char* value;
    const char* label;
    const char* name;
    short CCardDataEx::* running;
    wire::S16 msgResult::* settled;
};

// In the order of the result's rows; the first six also by msgMultData::Which.
constexpr Multiple kMultiples[] = {
    {"GameAnteMult", "GameAnteMultName", "叫分", &CCardDataEx::m_nPointMult, &msgResult::callPoint},
    {"GameBombMult", "GameBombMultName", "炸弹", &CCardDataEx::m_nBombMult, &msgResult::bomb},
    {"GameRobMult", "GameRobMultName", "抢地主", &CCardDataEx::m_nRobMult, &msgResult::rob},
    {"GameOpenMult", "GameOpenMultName", "明牌", &CCardDataEx::m_nOpenMult, &msgResult::open},
    {"GameChunTianMult", "GameChunTianMultName", "春天", &CCardDataEx::m_nSpringMult, &msgResult::spring},
    {"GameFanChunMult", "GameFanChunMultName", "反春天", &CCardDataEx::m_nAntiSpringMult, &msgResult::antiSpring},
    {"GameSpecBaseMult", "GameSpecBaseMultName", "特殊底", &CCardDataEx::m_nSpecBaseMult, &msgResult::specBase},
};

// Row n lies at y 140 + 25 * n. The total takes row 0, so the first listed multiple stands at 165
// and the second at 190.
constexpr POINT kFirstRowLabel{50, 140};
constexpr LONG kRowValueX = 140;
constexpr LONG kRowHeight = 25;

}  // namespace

// Hides the extras that a game adds, so that the next one starts bare. The zeros are mere
// placeholders, since nothing is shown.
void uiGameArea::ClearExtras() {
    ShowAllMult(false);
    ShowBasePoint(0, false);
    ShowSpecBase(0, false);
    ShowTaskType(0, false);
    ShowTaskTypeR(0, false);
    ShowXiaoFuXing(kNoSeat, false);
    ShowDaFuXing(false);
    ShowHandCount(kNoSeat, false);
    ShowEnd(nullptr, false);
}

void uiGameArea::ShowNumber(const char* key, LONG value, bool show, short seat) {
    // Show answers the control when hiding as well, so the number is written either way. A control
    // of another kind is still shown or hidden, but gets no number.
    if (auto* number = dynamic_cast<uiNumber*>(Show(key, show, seat))) number->SetNumber(value, FALSE);
}

void uiGameArea::OnMsgMultData(const msgMultData& message) {
    // The bound keeps the index within the six rows that this message can address; the seventh,
    // for the base cards, arrives by OnMsgSpecBase. A value beyond it changes no field.
    if (message.which <= msgMultData::kAntiSpring) GetData()->*kMultiples[message.which].running = message.value;
    ShowAllMult(true);
}

void uiGameArea::OnMsgSpecBase(const msgSpecBase& message) {
    // Stored before ShowAllMult, which asks the logic for the total anew.
    GetData()->m_nSpecBaseMult = message.multiple;
    ShowAllMult(true);
    ShowSpecBase(message.kind, true);
    // A kind outside the table still counts with its multiple, but has neither a sign nor a text.
    if (const SpecialBase* base = SpecialBaseOf(message.kind)) {
        ShowMoveText(Format("底牌为%s,本局翻%d倍!", base->name, message.multiple.get()));
    }
}

void uiGameArea::ShowSpecBase(BYTE kind, bool show) {
    const SpecialBase* base = show ? SpecialBaseOf(kind) : nullptr;
    GUI* sign = Show("GameBaseMulKind", base != nullptr);
    // Hiding ends here, before the frame and the animation, which both need a known kind.
    if (!sign || !base) return;
    sign->GoAniFrame(kind - 1);
    ShowAni(base->animation);
}

void uiGameArea::OnMsgTaskData(const msgTaskData& message) {
    ShowTaskType(message.type, true);
    ShowTaskTypeR(message.type, false);
}

void uiGameArea::ShowTaskType(BYTE type, bool show) {
    // The text depends on the name that comes back, so hiding a task or meeting an unknown type
    // announces nothing.
    if (const char* name = ShowTaskOn("GameRenWuBack", "GameRenWuKind", type, show)) {
        ShowMoveText(Format("本局最后一手牌任务为%s,完成奖励1倍输赢!", name));
    }
}

// Answers the name of the task that it shows, or null.
const char* uiGameArea::ShowTaskOn(const char* backKey, const char* kindKey, BYTE type, bool show) {
    const auto* task = std::ranges::find(kTasks, type, &Task::type);
    // An unknown type turns the request into hiding, so that the back and the sign don't keep an
    // earlier task.
    show = show && task != std::end(kTasks);
    Show(backKey, show);
    GUI* sign = Show(kindKey, show);
    if (!sign || !show) return nullptr;
    sign->GoAniFrame(static_cast<LONG>(task - kTasks));
    return task->name;
}

void uiGameArea::OnMsgTaskFinish(const msgTaskFinish& message) {
    // The check for a player of one's own comes first, so the animation and the cheer are for the
    // one who finished the task. The text below goes out for any seat with a player.
    if (GetSelfPlayer() && GetMySeatNo() == message.seat) {
        ShowAni("AniRenWuWanCheng");
        PlayEffect(kCheer);
    }
    if (const GCFW::IPLAYER* player = GetPlayerBySeat(message.seat)) {
        ShowMoveText(Format("【系统提示】%s完成任务,奖励1倍输赢!", player->getNickName()));
    }
}

void uiGameArea::OnMsgDaFuXing(const msgDaFuXing&) {
    ShowDaFuXing(true);
    ShowMoveText("天降大福星,本局赢的人将翻2倍、输的将不扣!");
    PlayEffect(kCheer);
}

void uiGameArea::ShowDaFuXing(bool show) {
    Show("DaFuXing", show);
    // With animations off the sign alone tells of the fortune; the panel belongs to the animated
    // version.
    if (!show || !IsAni()) return;
    ShowAni("AniDaFuXing");
    Show("DaFuXingPanel", true);
}

void uiGameArea::OnMsgXiaoFuXing(const msgXiaoFuXing& message) {
    ShowXiaoFuXing(message.seat, true);
    if (const GCFW::IPLAYER* player = GetPlayerBySeat(message.seat)) {
        ShowMoveText(Format("天降小福星,本局%s赢了将翻2倍、输了将不扣!", player->getNickName()));
    }
    PlayEffect(kCheer);
}

void uiGameArea::ShowXiaoFuXing(short seat, bool show) {
    ForSeats(seat, [&](short one) {
        // The sign is switched in both cases, but the animation runs only when showing, so
        // clearing all seats sets nothing off.
        if (Show("XiaoFuXing_", show, one) && show) ShowAni("AniXiaoFuXing_", one);
    });
}

void uiGameArea::OnMsgResult(const msgResult& message) {
    ShowEnd(&message, true);
    PlayEffect(kCheer);
    ShowCurrentUser(kNoSeat, false);
}

// Hiding needs no result and passes null. The panel returns to m_ptEndBack on each call, before
// anything is filled in.
void uiGameArea::ShowEnd(const msgResult* result, bool show) {
    GUI* panel = Show("GameEndBack", show);
    if (!panel) return;
    panel->SetStartPos(m_ptEndBack);
    if (!show || !result) return;

    ForSeats(kNoSeat, [&](short seat) { ShowSeatResult(*result, seat); });
    const short own = GetMySeatNo();
    // Guards the two lookups by own seat below: without a player or a valid seat they are skipped
    // and the signs hidden.
    const bool seated = GetSelfPlayer() && Logic().checkseat(own);
    Show("EndBtnClose", true);
    Show("EndSignRenWu", seated && result->task[own] != 0);
    Show("EndSignXiaoFuXing", seated && result->smallFortune[own] != 0);
    Show("EndSignDaFuXing", result->bigFortune != 0);
    // Without a banker to judge the winner by, the list of multiples is left alone as well.
    if (ShowWinningSide(*result)) ShowMultiples(*result);
}

// Once a frame, whatever opened or closed the panels and whenever the result came: the crest steps back while one of
// them is open, or it would stand above it.
void uiGameArea::ShowCrest() const {
    const bool covered = std::ranges::any_of(kPanelsOverTheResult, [&](const char* key) { return IsShown(key); });
    const LONG frame = covered ? kResultWithoutCrest : kResultWithCrest;
    // Acts only on a change, so that the animation isn't set again in each frame. The crest's own
    // control below is handled the same way.
    if (GUI* panel = GetGUIHandle("GameEndBack"); panel && panel->GetAniFrameFocus() != frame) {
        panel->GoAniFrame(frame, TRUE);
    }
    if (IsShown("EndCrest") == covered) Show("EndCrest", !covered);
}

void uiGameArea::ShowSeatResult(const msgResult& result, short seat) {
    const GCFW::IPLAYER* player = GetPlayerBySeat(seat);
    if (!player) return;
    const long long score = result.scores[seat];
    Write("EndPlayerName_", player->getNickName(), seat);
    Write("EndPlayerScore_", Format("%lld", score), seat);
    Show("EndPlayerName_", true, seat);
    Show("EndPlayerScore_", true, seat);
    // Only a score above zero is a win; zero takes the same frame as a loss.
    if (GUI* sign = Show("EndSignWinLost_", true, seat)) sign->GoAniFrame(score > 0 ? 0 : 1);
    Show("EndSignXiaoFuXing_", result.smallFortune[seat] != 0, seat);
    Show("EndSignRenWu_", result.task[seat] != 0, seat);
}

// False when the banker has left, and there is no telling.
bool uiGameArea::ShowWinningSide(const msgResult& result) {
    const short banker = GetData()->getbanker();
    // Must come before the banker's seat indexes the scores.
    if (!Logic().checkseat(banker) || !GetPlayerBySeat(banker)) return false;
    const bool bankerWon = result.scores[banker] > 0;
    // Each side has its own spring: the banker's win looks at spring, the farmers' at antiSpring.
    // A lost banker with an antiSpring of 2 gives "AniFarmerWinEx".
    const bool bySpring = (bankerWon ? result.spring : result.antiSpring) >= 2;
    const std::string winner = std::string(bankerWon ? "AniBankerWin" : "AniFarmerWin") + (bySpring ? "Ex" : "");
    // Goes through all four names, so that the animation of an earlier result is hidden while the
    // right one starts.
    for (const char* key : {"AniFarmerWin", "AniBankerWin", "AniFarmerWinEx", "AniBankerWinEx"}) {
        GUI* animation = Show(key, key == winner);
        if (animation && key == winner) animation->ReStartAni(-1);
    }
    return true;
}

// The total heads the list, and only multiples that count are listed below it.
void uiGameArea::ShowMultiples(const msgResult& result) {
    LONG total = 1;
    LONG row = 0;
    for (const Multiple& multiple : kMultiples) {
        const short value = result.*multiple.settled;
        // Both cells are hidden first, and ShowMultipleRow shows them again if the multiple
        // counts. This clears rows left from the last result.
        Show(multiple.value, false);
        Show(multiple.label, false);
        if (value < 2) continue;
        // The row moves on only for a listed multiple, which leaves no gaps: with just a bomb and
        // a spring, they take rows 1 and 2.
        ShowMultipleRow(multiple.value, multiple.label, multiple.name, value, ++row);
        total = TotalMultiple({total, value});
    }
    ShowMultipleRow("GameTotalMult", "GameTotalMultName", "总倍数", total, 0);
}

void uiGameArea::ShowMultipleRow(const char* valueKey, const char* labelKey, const char* name, LONG multiple,
                                 LONG row) {
    const auto put = [&](GUI* cell, LONG x) {
        // A layout without this cell loses only the cell; the other one of the row is still
        // placed.
        if (!cell) return;
        cell->SetStartPos(x, kFirstRowLabel.y + kRowHeight * row);
        cell->SetRender(TRUE);
    };
    put(Write(labelKey, name), kFirstRowLabel.x);
    put(Write(valueKey, Format("×%d", multiple)), kRowValueX);
}
