// The referee of a game with bidding and climbing plays: who may answer what in the three biddings, who becomes the
// banker, whether a play beats the trick, whose turn is next, and when the game is over.
#pragma once

#include <optional>

#include "CardRules/CardRecords.h"
#include "TableServer/Logic/GameTerms.h"
#include "TableServer/Logic/Judges/SCardJudge.h"

class Bidding;
class CRunData;
class CRunRule;
class CSRunJudge;

// The run judge's companion. Every fact about the game is in the run data, so it holds only the way back.
class CSLRJ {
public:
    void init(CSRunJudge* judge) { m_judge = judge; }
    bool check() const { return getrd() && getrr(); }

    CSRunJudge* getrj() const { return m_judge; }
    CRunData* getrd() const;
    CRunRule* getrr() const;

private:
    CSRunJudge* m_judge = nullptr;
};

class CSRunJudge : public CSCardJudge {
public:
    using CSCardJudge::canout;
    using CSCardJudge::play;
    using CSCardJudge::play1;
    using CSCardJudge::play2;
    using CSCardJudge::play3;

    CSRunJudge() { m_companion.init(this); }

    void oncreate() override;
    bool make_act_power() override;
    bool make_play_card_power() override;
    void resetju() override;
    void resetpan() override;
    void initpan() override;
    void addbase() override;
    bool can_end_game() override;

    virtual JudgeResult judgeplay(short seat);
    virtual JudgeResult judgecancel(short seat);

    virtual bool can_stop_step();
    virtual bool can_stop_call_point();
    virtual bool can_stop_call_banker();
    virtual bool can_stop_rop_banker();

    virtual void make_call_point_power() { GivePower(get_call_point_power()); }
    virtual void make_call_banker_power() { GivePower(get_call_banker_power()); }
    virtual void make_rob_banker_power() { GivePower(get_rob_banker_power()); }

    virtual bool start_call_point();
    virtual bool start_call_banker();
    // False when nobody is left who could rob.
    virtual bool start_rob_banker();

    virtual JudgeResult callpoint(short seat, int answer);
    virtual JudgeResult callbanker(short seat, int answer);
    virtual JudgeResult robbanker(short seat, int answer);
    virtual JudgeResult opencard(short seat, int answer);
    // A pass.
    virtual JudgeResult cancel(short seat);
    virtual JudgeResult play(short seat, const TCARDCOMB& comb);
    virtual JudgeResult canout(short seat, const TCARDCOMB& comb);
    virtual void sorthands(short seat, short order);

    virtual bool is_no_one_call_point();
    virtual int get_call_point_power();
    virtual bool check_call_point(int answer);
    virtual int get_call_banker_power() { return kBidNo | kBidYes; }
    virtual bool check_call_banker(int answer) { return answer == kBidNo || answer == kBidYes; }
    virtual bool is_no_one_call_banker();
    virtual bool get_first_rob_seat(short& seat);
    virtual bool get_next_rob_seat(short& seat);
    virtual int get_rob_banker_power() { return kBidNo | kBidYes; }
    virtual bool check_rob_banker(int answer) { return answer == kBidNo || answer == kBidYes; }
    virtual int get_play_card_power();

    // The strongest, or all, of the combinations of `cards` that the seat may play now.
    virtual JudgeResult canout(short seat, const CardList& cards, TCARDCOMB& out);
    virtual JudgeResult canout(short seat, const CardList& cards, CombList& out);

    // Every move has three stages, each of which a game may replace: test it, record it, move the turn on.
    virtual JudgeResult callpoint1(short seat, int answer);
    virtual JudgeResult callpoint2(short seat, int answer) { return RaiseCall(kStepCallPoint, seat, answer); }
    virtual JudgeResult callpoint3(short, int) { return AskNextCaller(kStepCallPoint); }
    virtual JudgeResult callbanker1(short seat, int answer);
    virtual JudgeResult callbanker2(short seat, int answer) { return RaiseCall(kStepCallBanker, seat, answer); }
    virtual JudgeResult callbanker3(short, int) { return AskNextCaller(kStepCallBanker); }
    virtual JudgeResult robbanker1(short seat, int answer);
    virtual JudgeResult robbanker2(short seat, int answer);
    virtual JudgeResult robbanker3(short seat, int answer);
    virtual JudgeResult play1(short seat, const TCARDCOMB& comb) { return canout(seat, comb); }
    virtual JudgeResult play2(short seat, const TCARDCOMB& comb);
    virtual JudgeResult play3(short seat, const TCARDCOMB& comb);
    virtual JudgeResult cancel1(short seat) { return judgecancel(seat); }
    virtual JudgeResult cancel2(short seat);
    virtual JudgeResult cancel3(short seat);

    virtual CRunData* getrd() { return m_runData; }
    virtual void setrd(CRunData* data) { m_runData = data; }
    virtual CRunRule* getrr() { return m_runRule; }
    virtual void setrr(CRunRule* rule) { m_runRule = rule; }

    bool check() const { return m_companion.check(); }

    // The play that the seat to act must beat: empty when it leads.
    TCARDCOMB LastPlay();

private:
    Bidding BiddingOf(GameStepId step);
    bool StartCalling(GameStepId step);
    bool CallingIsOver(GameStepId step, int unbeatableAnswer);
    JudgeResult TestAnswer(GameStepId step, short seat, int answer, bool isKnownAnswer);
    JudgeResult RaiseCall(GameStepId step, short seat, int answer);
    JudgeResult AskNextCaller(GameStepId step);
    bool MayRob(short seat);

    bool IsLeading();
    std::optional<short> SeatAfterPlay(short seat);
    std::optional<short> SeatAfterPass(short seat);
    void ClearMove(short seat);

    CSLRJ m_companion;
    CRunData* m_runData = nullptr;
    CRunRule* m_runRule = nullptr;
};
