/*
 * Turns a table's configuration text into a GameSettings and, on the way, fills the card data's
 * task, fortune and bidding fields. Each key is fetched by name through the table, and KeyReader
 * decides whether the text may replace what the setting holds. Read starts from a
 * default-constructed GameSettings, so a number or choice whose text is empty or out of range
 * keeps its default.
 */
#include "TableServer/Game/GameSettings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "CardRules/Data/CardDataEx.h"
#include "TableServer/Framework/ITable.h"

namespace {

// A setting holds its default until a key replaces it.
class KeyReader {
public:
    // Only a reference and a view are kept, so the table and the configuration text must outlive
    // the reader.
    KeyReader(ITable& table, std::string_view configuration) : m_table(table), m_configuration(configuration) {}

    std::string Text(std::string_view key) const { return m_table.getLuaStrValue(m_configuration, key); }

    // A value below `least` leaves the default too.
    template <class Integer>
    void Number(std::string_view key, Integer& setting, int least = std::numeric_limits<int>::min()) const {
        const std::string text = Text(key);
        if (text.empty()) return;
        // atoi gives 0 for text without a leading number. With a least of 1, "abc" therefore keeps
        // the default, while with a least of 0 it stores 0.
        if (const int value = std::atoi(text.c_str()); value >= least) setting = static_cast<Integer>(value);
    }

    // Exactly one digit, up to that of `last`.
    template <class Enum>
    void Choice(std::string_view key, Enum& setting, Enum last) const {
        const std::string text = Text(key);
        // With Levels = 3 as the last, "2" selects Steps, while "4", "12" and "-1" change nothing.
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '0' + static_cast<int>(last)) {
            setting = static_cast<Enum>(text[0] - '0');
        }
    }

    // No least is passed, so a negative number gets through and is then raised to 0 instead of
    // leaving the default: "-5" ends as 0.
    void Chance(std::string_view key, short& perMille) const {
        Number(key, perMille);
        perMille = std::max<short>(perMille, 0);
    }

private:
    ITable& m_table;
    std::string_view m_configuration;
};

void ReadCardKeys(const KeyReader& read, CCardDataEx& data) {
    bool specialBase = true;
    // The number is cast to bool: "0" switches it off, any other number switches it on, and empty
    // text leaves it on.
    read.Number("SpecBase", specialBase);
    data.m_bSpecBase = specialBase;
    read.Chance("TaskProp", data.m_nTaskProp);
    read.Chance("SmallFortProp", data.m_nSmallFortProp);
    read.Chance("BigFortProp", data.m_nBigFortProp);
    read.Number("NumNotCallStart", data.m_nNotCallLimit, 0);

    // This table never limits bombs or jokers, whatever "bKillingBomb" and "bKillingKing" say.
    data.m_bKillingBomb = data.m_bKillingKing = false;
}

}  // namespace

GameSettings GameSettings::Read(ITable& table, std::string_view configuration, CCardDataEx& data) {
    const KeyReader read(table, configuration);
    GameSettings settings;
    read.Number("RechargeRichVal", settings.rechargeRich, 0);
    // These two texts bypass the default rule: an empty one clears the URL, and only exactly "1"
    // means true.
    settings.rechargeUrl = read.Text("RechargeRichUrl");
    settings.haveRecharge = read.Text("HaveRecharge") == "1";
    read.Number("RechargeAreaID", settings.rechargeAreaId, 0);

    read.Choice("BaseScoreType", settings.baseScoreType, BaseScoreType::Levels);
    // Both level settings refuse 0, so a configured 0 cannot pull the start of the third level,
    // their product, below that of the second.
    read.Number("JuniorScore", settings.juniorScore, 1);
    read.Number("LevelPartitionTimes", settings.levelPartitionTimes, 1);
    read.Choice("ServicePayType", settings.servicePayType, ServicePayType::Levels);
    read.Number("FixedServicePay", settings.fixedServicePay, 1);
    read.Number("DoubleScoringBase", settings.doubleScoringBase, 1);
    read.Number("BasePlayTypeScore", settings.baseScore, 0);
    read.Number("BasePlayTypeScoreMaxValue", settings.baseScoreMax, 0);
    read.Number("BasePlayTypeScoreProp", settings.baseScorePerMille, 0);
    read.Number("ServicePayProp", settings.servicePayPerMille, 0);
    read.Number("ServicePayStartPoint", settings.servicePayStartPoint, 0);
    read.Number("EscapeTimes", settings.escapeTimes, 0);

    ReadCardKeys(read, data);

    read.Number("BasePlayTypeScoreStartValue", settings.baseScoreStartValue, 0);
    read.Number("BasePlayTypeScoreMaxDw", settings.baseScoreMaxDw, 0);
    read.Number("m_bHaveBombAward", settings.haveBombAward);
    read.Number("m_BombAwardBasePercent", settings.bombAwardBasePercent);
    read.Number("m_BombPaperNumSongQuan", settings.bombPaperNum);
    read.Number("m_MaxBombPaperNumSongQuan", settings.maxBombPaperNum);
    return settings;
}
