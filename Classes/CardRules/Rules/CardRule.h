// The first rule level: which cards make up the deck, and whether some cards can come from it.
#pragma once

#include <map>
#include <string>

#include "CardRules/Card.h"

// The state of a CCardRule.
struct CLCR {
    short maxPlayers = 4;
    // In the order of adding.
    CardList deck;
    std::map<CardByte, std::uint8_t> cardCounts;
    std::map<CardNumber, std::uint8_t> numberCounts;

    void reset() { *this = {}; }
};

class CCardRule {
public:
    // Makes the Dou Di Zhu rule, a CCardRuleEx, with an empty deck and no card types.
    static CCardRule* create_card_rule();
    static void release_card_rule(CCardRule* rule);

    virtual ~CCardRule() = default;
    virtual void oncreate() {}
    virtual void set_max_player(short players) { m_cardRule.maxPlayers = players; }
    virtual short get_max_player() const { return m_cardRule.maxPlayers; }

    // Each puts `copies` of every card that it names into the deck.
    virtual bool add(CardByte card, std::uint8_t copies);
    virtual bool add_from_to(CardByte first, CardByte last, std::uint8_t copies);
    virtual bool add_by_color(std::uint8_t colour, std::uint8_t copies);
    virtual bool add_by_set(std::uint8_t copies);
    virtual bool del(CardByte card, std::uint8_t copies);
    virtual bool getcards(CardList& deck) const;

    // Whether the deck holds each number, or each card, as often as the list does.
    virtual bool checknums(const NumberList& numbers) const;
    virtual bool checkcards(const CardList& cards) const;

    virtual bool sortcards(CardList& cards, short mode) const;
    virtual void gmrlog(const std::string&) {}

    bool check() const { return true; }
    CLCR* getcr() { return &m_cardRule; }

private:
    CLCR m_cardRule;
};
