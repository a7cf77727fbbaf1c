// The second rule level: a registry of card types, and the engine that recognises, compares and suggests plays from it.
//
// A simple type is a list of number patterns, its atoms. A composite type is a list of forms, each of which says what
// atoms it is made of. A query clears its output first and is true when it leaves something there.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CardRules/CardRecords.h"
#include "CardRules/Rules/CardRule.h"

// The modes of CRunRule::sortcards.
inline constexpr short kSortByWeight = 1;
inline constexpr short kSortByValue = 2;

// The state of a CRunRule.
struct CLRR {
    static constexpr std::int32_t kDefaultBombLevel = 100;

    // In the order of registration, which is the order of every result.
    std::vector<CardTypeId> typeIds;
    std::map<CardTypeId, TCARDTYPEDATA> typeData;
    std::map<CardTypeId, std::vector<TCARDATOM>> atoms;
    std::map<CardTypeId, std::vector<TCARDFORM>> forms;
    // A type that weighs more is a bomb.
    std::int32_t bombLevel = kDefaultBombLevel;
    CardList wildCards;
    // Set only while findcards searches by type.
    bool ignoreWild = false;
    // Atom types that may be part of a form, but are no play of their own.
    std::vector<CardTypeId> attachmentOnly;

    // Keeps the registered types.
    void reset();

    // Empty for a type that has none.
    const std::vector<TCARDATOM>& AtomsOf(CardTypeId id) const;
    const std::vector<TCARDFORM>& FormsOf(CardTypeId id) const;
};

class CRunRule : public CCardRule {
public:
    bool sortcards(CardList& cards, short mode) const override;
    void gmrlog(const std::string&) override {}

    // Compose the deck first: a pattern that it cannot supply is not registered. `extras` may be null.
    virtual bool addtype(CardTypeId id, const std::string& name, std::int32_t weight, std::uint8_t minLength);
    virtual bool addatom(CardTypeId id, const NumberList& numbers, std::int32_t mainValue, std::int32_t cardsPerUnit,
                         std::int32_t units, std::int32_t limit, const TypeExtras* extras);
    // One atom for each lowest number from `first` to `last`, upwards or downwards.
    virtual bool add_atom_form_to(CardTypeId id, CardNumber first, CardNumber last, std::int32_t cardsPerUnit,
                                  std::int32_t units, const TypeExtras* extras);
    // All atoms of a standard type. Sequences run from the three to the ace; `fromTwo` adds those that start at the
    // two, and `fromAce` adds these and those in which the ace stands below the two.
    virtual bool add_atom_by_type(CardTypeId id, bool fromAce, bool fromTwo, const TypeExtras* extras);
    virtual bool addform(CardTypeId id, const TCARDFORM& form);
    virtual bool addform(CardTypeId id, std::string_view formText);
    virtual bool set_bomb_level(std::int32_t level);

    virtual bool card_type_name(CardTypeId id, std::string& name) const;
    // 0 for an unregistered type.
    virtual std::int32_t card_type_weight(CardTypeId id) const;
    virtual bool is_atom_type(CardTypeId id) const;
    virtual bool is_form_type(CardTypeId id) const;
    virtual bool add_ass_atom(CardTypeId id);
    virtual bool is_ass_atom(CardTypeId id) const;
    virtual bool get_type_ids(std::vector<CardTypeId>& ids) const;

    // The wild cards, which may stand for any number. Dou Di Zhu has none.
    virtual bool setjokers(const CardList& cards);
    virtual bool getjokers(CardList& cards) const;
    virtual bool isjoker(CardByte card) const;

    // Recognition: readings that use all of the cards. It goes by number, so a repeated byte counts as two cards.
    // test_card_comb settles for any main value when no reading of the type has the wanted one.
    virtual bool test_card_comb(const CardList& cards, CardTypeId id, std::int32_t mainValue, TCARDCOMB& comb);
    virtual bool test_card_combs(const CardList& cards, CombList& combs);
    virtual bool test_atom_combs(const CardList& cards, CardTypeId id, CombList& combs);
    virtual bool test_form_combs(const CardList& cards, CardTypeId id, CombList& combs);
    virtual bool test_max_card_comb(const CardList& cards, TCARDCOMB& best);
    // By type weight, then main value; of equals the last.
    virtual bool maxcomb(const CombList& combs, TCARDCOMB& best);

    // What may follow `previous`, which is empty for a lead.
    virtual bool canout(const CardList& cards, const TCARDCOMB& previous, TCARDCOMB& best);
    virtual bool canout(const CardList& cards, const TCARDCOMB& previous, CombList& combs);
    virtual bool canout(const TCARDCOMB& comb, const TCARDCOMB& previous);

    // Lets a derived rule veto a reading.
    virtual bool on_card_comb_filter(const TCARDCOMB& comb);
    // Lets a derived rule complete an atom that carries extras: `found` matched its numbers, `rest` is left over.
    virtual bool on_test_atom_combs(const TCARDTYPE& type, const CardList& found, const CardList& rest,
                                    CombList& combs);

    // The parts of a combination, main part first. Cards that split in several ways give the first way, whatever the
    // main value.
    virtual bool form_atoms(const TCARDCOMB& comb, CombList& parts);
    // Every set of cards of the type in `hand` that holds the `required` cards.
    virtual bool findcards(const CardList& hand, CardTypeId id, const CardList& required, std::vector<CardList>& sets,
                           bool ignoreWild);
    // A card of `hand` for each of `numbers`: a preferred one, else the first plain one, else a wild one.
    virtual bool findcards(const CardList& hand, const NumberList& numbers, const CardList& preferred, CardList& cards);

    // The plays in `hand` that may follow `previous`. The same play may be listed more than once.
    virtual bool hintcards(const CardList& hand, const TCARDCOMB& previous, CombList& hints);
    virtual bool hintcards(const CardList& hand, CardTypeId id, const TCARDCOMB& previous, CombList& hints);
    // Lets a derived rule veto a hint. Here, wild cards on their own may only stand for themselves.
    virtual bool on_hint_filter(const TCARDCOMB& previous, const TCARDCOMB& comb);

    virtual std::int32_t get_card_weight(CardByte card) const;
    virtual std::int32_t get_num_weight(CardNumber number) const;
    // Both descend.
    virtual bool sortbyweight(CardList& cards) const;
    virtual bool sortbyvalue(CardList& cards) const;
    // Swaps the `required` cards in for cards of the same numbers and puts them last; all of them or none.
    virtual bool replacecards(CardList& cards, const CardList& required) const;

    // A CardFormText is rules joined by commas, each type'count'main value'cards per unit'units'limit and any extras.
    // Three with one single, trying at most two singles, is 3'1'0'3'1'0,1'1'0'1'1'2.
    virtual bool s_formrule(std::string_view text, FormRules& rules) const;
    virtual bool formrule_s(const FormRules& rules, std::string& text) const;

    virtual bool check() const { return true; }
    virtual CLRR* getgrd() { return &m_runRule; }

private:
    CLRR m_runRule;
};
