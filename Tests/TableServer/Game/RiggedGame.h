// Three people at a TestTable, with hands that the test chooses and seat 0 to bid first.
//
// Cards are written by rank, one letter each: 3-9, T, J, Q, K, A, 2, B for the small joker and R for the big one.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "CardRules/Data/CardDataEx.h"
#include "Support/TestClock.h"
#include "TableHost/TestTable.h"
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

class RiggedGame {
public:
    struct Deal {
        std::array<std::string_view, kSeatCount> hands{"345", "678", "9TJ"};
        std::string_view bases = "QA2";
    };

    // Tasks, fortunes and the base bonus are off unless `configuration` turns them on.
    explicit RiggedGame(const std::string& configuration = "");

    // Plays up to the first bid. Seat 0 holds the bases too once it is the banker.
    void Start(const Deal& deal);
    void Start() { Start(Deal{}); }
    // Each is by the seat whose turn it is. "" is a pass.
    void Bid(std::initializer_list<int> answers);
    void Play(std::initializer_list<std::string_view> plays);
    // Seat 0 calls and nobody robs.
    void StartPlay(const Deal& deal);
    void Wait(int seconds);
    void ClearInboxes();

    // The strongest reading of those cards of the seat's hand.
    msgPlayCard PlayOf(short seat, std::string_view ranks);
    CGameLogic::SeatAmounts Scores() const;

    support::TestClock clock;
    support::TestTable table;
    CCardDataEx& data = table.Data();
    std::array<RefPtr<support::TestUser>, kSeatCount> users;
};
