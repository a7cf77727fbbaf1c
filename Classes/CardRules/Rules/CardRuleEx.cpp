/*
 * Describes Dou Di Zhu to the rule engine and makes the rule objects. Registration puts in the
 * deck, then the types, then atoms for the types that are one plain group, and last the forms,
 * which build the other three types out of such groups.
 */
#include "CardRules/Rules/CardRuleEx.h"

#include "CardRules/BaseFunc.h"

using namespace cardtype;

namespace {

struct TypeRow {
    CardTypeId id;
    const char* name;
    std::int32_t weight;
    std::uint8_t minLength;
};

// Hints come in this order, so the bombs are last. They are bombs because they weigh more than the bomb level.
constexpr TypeRow kTypes[] = {
    {kSingle, "单张", 1, 1},          {kPair, "对子", 2, 1},           {kThree, "三张", 3, 1},
    {kThreeWithOne, "三带一", 30, 1}, {kFourWithTwo, "四带二", 40, 1}, {kStraight, "单顺", 10, 5},
    {kPairSequence, "双顺", 11, 3},   {kThreeSequence, "三顺", 12, 2}, {kPlaneWithWings, "飞机带翅膀", 20, 3},
    {kBomb, "炸弹", 110, 1},          {kRocket, "火箭", 120, 1},
};

constexpr int kShortestPlane = 2;
constexpr int kLongestPlane = 10;

// Each kicker tries only the two lowest candidates, which keeps the hints few.
void AddForms(CRunRule& rule) {
    // The fields of a part are its type, how many such parts, main value, cards per unit, units
    // and candidate limit, where 0 sets no bound. The main group stands first because FormSplitter
    // takes the type of the whole from it.
    rule.addform(kThreeWithOne, GetFormatString("%d'1'0'3'1'0,%d'1'0'1'1'2", kThree, kSingle));
    rule.addform(kThreeWithOne, GetFormatString("%d'1'0'3'1'0,%d'1'0'2'1'2", kThree, kPair));
    rule.addform(kFourWithTwo, GetFormatString("%d'1'0'4'1'0,%d'2'0'1'1'2", kBomb, kSingle));
    rule.addform(kFourWithTwo, GetFormatString("%d'1'0'4'1'0,%d'2'0'2'1'2", kBomb, kPair));
    // The length is both the units of the plane and the number of kickers, so each length needs
    // its own two forms.
    for (int n = kShortestPlane; n <= kLongestPlane; ++n) {
        rule.addform(kPlaneWithWings, GetFormatString("%d'1'0'3'%d'0,%d'%d'0'1'1'2", kThreeSequence, n, kSingle, n));
        rule.addform(kPlaneWithWings, GetFormatString("%d'1'0'3'%d'0,%d'%d'0'2'1'2", kThreeSequence, n, kPair, n));
    }
}

}  // namespace

void RegisterDouDiZhuRules(CRunRule& rule) {
    rule.add_by_set(1);
    for (const TypeRow& type : kTypes) rule.addtype(type.id, type.name, type.weight, type.minLength);
    for (const CardTypeId id : {kSingle, kPair, kThree, kBomb, kRocket, kStraight, kPairSequence, kThreeSequence}) {
        rule.add_atom_by_type(id, false, false, nullptr);
    }
    AddForms(rule);
}

// The caller owns the rule and gives it back through release_card_rule().
CCardRule* CCardRule::create_card_rule() {
    CCardRule* rule = new CCardRuleEx;
    rule->oncreate();
    return rule;
}

void CCardRule::release_card_rule(CCardRule* rule) {
    delete rule;
}
