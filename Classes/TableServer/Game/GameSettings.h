// The money rules of a Dou Di Zhu table, as its configuration text sets them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CCardDataEx;
class ITable;

struct GameSettings {
    // All but Fixed go by the poorest player's score.
    enum class BaseScoreType { Fixed = 0, Share = 1, Steps = 2, Levels = 3 };
    enum class ServicePayType { Share = 0, Fixed = 1, Levels = 2 };

    // The keys about tasks, fortunes and bidding go straight to the card data.
    static GameSettings Read(ITable& table, std::string_view configuration, CCardDataEx& data);

    int rechargeRich = 100000;
    std::string rechargeUrl;
    bool haveRecharge = false;
    int rechargeAreaId = 0;

    BaseScoreType baseScoreType = BaseScoreType::Fixed;
    int baseScore = 20;
    int baseScoreMax = 100000000;
    int baseScorePerMille = 0;
    // The second level starts at juniorScore, and the third at levelPartitionTimes as much.
    int juniorScore = 1000;
    int levelPartitionTimes = 2;

    ServicePayType servicePayType = ServicePayType::Share;
    int fixedServicePay = 5;
    int servicePayPerMille = 0;
    // A share is charged only above this base score.
    int servicePayStartPoint = 500;

    int doubleScoringBase = 1;
    int escapeTimes = 10;

    // Hosts set these too, but no rule of this table depends on them.
    int baseScoreStartValue = 10;
    int baseScoreMaxDw = 20;
    int haveBombAward = 0;
    int bombAwardBasePercent = 0;
    int bombPaperNum = 0;
    int maxBombPaperNum = 1000;
};
