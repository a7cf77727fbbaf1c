// The third rule level, Dou Di Zhu. The game needs none of the engine's hooks: RegisterDouDiZhuRules says it all.
#pragma once

#include "CardRules/Rules/RunRule.h"

class CCardRuleEx : public CRunRule {};

// Gives a new rule the deck of 54 cards and the eleven card types of the game. Server and client share this one table.
void RegisterDouDiZhuRules(CRunRule& rule);
