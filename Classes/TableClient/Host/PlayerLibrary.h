// What the table has told the client about one user.
#pragma once

#include <map>
#include <string>

#include "TableClient/Host/uiGameInterface.h"
#include "TableServer/Messages/FrameworkMessages.h"

// A step of a title table: the title goes to values up to and including m_nLimit that no earlier
// step has taken.
struct TTITLEITEM {
    std::int64_t m_nLimit = 0;
    std::string m_strTitle;
};

// Set and SetEx each replace one record whole, and the getters read these records, so an answer is
// as old as the last message. The title tables are static and shared by all users. A few
// questions, such as getAttribute, get a fixed answer.
class PlayerLibrary : public GCFW::IPLAYER {
public:
    // This game awards no titles, so loading leaves the tables empty.
    static inline std::map<LONG, TTITLEITEM> ms_mapRichTitle, ms_mapScoreTitle, ms_mapExpTitle;
    // The titles for a value above the last limit, and so for any value while the tables are
    // empty.
    static inline std::string ms_strMaxRichTitle, ms_strMaxScoreTitle, ms_strMaxExpTitle;
    static void LoadXml();

    // Null is ignored and leaves the last record standing, here and in SetEx.
    void Set(const msgPlayerData* data);
    void SetEx(const msgPlayerDataEx* data);
    void SetLpGameInterface(GCFW::uiGameInterface* game) { m_lpGameInterface = game; }

    std::uint32_t getBrandID() const override { return m_data.brandId; }
    std::uint32_t getNumberID() const override { return m_data.numberId; }
    // Points into a string that the next Set rewrites, as getNickName does, so a caller that keeps
    // the text must copy it.
    const char* getPTNumberID() const override { return m_ptNumberId.c_str(); }
    const char* getNickName() const override { return m_nickName.c_str(); }
    char getSex() const override { return m_data.sex; }
    std::uint32_t getVipID() const override { return m_data.vipId; }
    std::int64_t getBankRich() const override { return m_data.bankRich; }
    std::uint32_t getRight() const override { return m_data.right; }
    std::uint32_t getCharm() const override { return m_data.charm; }
    std::uint32_t getContribution() const override { return m_data.contribution; }
    std::uint32_t getAttribute(int) const override { return 0; }
    std::uint32_t getYuanBao() const override { return m_data.yuanBao; }
    std::uint32_t getFamily() const override { return m_data.family; }
    std::uint16_t getFamilyDatePower() const override { return m_data.familyDatePower; }
    std::uint32_t getFaceID() const override { return m_data.faceId; }
    std::list<CountProps> getCountProps() const override { return m_vecCountProps; }
    std::list<TimeProps> getTimeProps() const override { return m_vecTimeProps; }
    std::int64_t getPlayTypeScore() const override { return m_data.playTypeScore; }
    std::int64_t getGameRich() const override { return m_data.gameRich; }
    std::int64_t getGameScore() const override { return m_data.gameScore; }
    std::int64_t getGameDou() const override { return m_data.gameDou; }
    std::uint32_t getGameExp() const override { return m_data.gameExp; }
    std::uint32_t getWin() const override { return m_data.win; }
    std::uint32_t getLose() const override { return m_data.lose; }
    std::uint32_t getDraw() const override { return m_data.draw; }
    std::uint32_t getEscape() const override { return m_data.escape; }
    std::int32_t getIntValue(const std::string&) const override { return 0; }
    // The answer is null whatever the key, not an empty string, so a caller has to test it.
    const char* getStrValue(const std::string&) const override { return nullptr; }
    std::int32_t getGameInfo(int) const override { return 0; }
    std::int16_t getState() const override { return m_data.state; }
    std::int16_t getSeat() const override { return m_data.seat; }
    std::int32_t isClientEntered() const override { return m_data.clientEntered; }
    std::uint32_t getIP() const override { return m_data.ip; }
    const char* getIPName() const override { return m_data.ipName; }
    std::uint16_t getNetSpeed() const override { return m_data.netSpeed; }
    std::uint32_t getClientType() const override { return m_data.clientType; }
    std::uint32_t getHardWareFlag() const override { return m_data.hardWareFlag; }
    std::uint32_t getLeftBreakCount() const override { return m_data.leftBreakCount; }
    std::int32_t isRobot() const override { return m_data.robot; }
    bool isAnonymity() const override { return m_data.anonymity; }
    // Hands out the string itself for callers to change; a new record from Set leaves it as it is.
    std::string& getLuaString() override { return m_strLua; }

    const char* GetTitleMoney() const override;
    const char* GetTitleScore() const override;
    const char* GetTitleExp() const override;
    // 6 won, 3 lost and 1 drawn make 10, whatever the escapes.
    int GetRoundCount() const override { return static_cast<int>(getWin() + getLose() + getDraw()); }
    // Only the game can read the sex, so without one a player is both.
    BOOL IsMale() const override { return !m_lpGameInterface || m_lpGameInterface->IsMale(getSex()); }
    BOOL IsFemale() const override { return !m_lpGameInterface || m_lpGameInterface->IsFemale(getSex()); }
    // Changes with SetEx alone; Set does not touch it.
    short GetPlayState() const override { return m_dataEx.playState; }
    // 6 won of 10 rounds give 0.6, a fraction and not a percentage.
    float GetWinPro() const override { return Share(getWin(), GetRoundCount()); }
    float GetLosePro() const override { return Share(getLose(), GetRoundCount()); }
    float GetDrawPro() const override { return Share(getDraw(), GetRoundCount()); }
    // GetRoundCount leaves the escapes out, so they are added to the total: 2 escapes beside 10
    // rounds give 2 / 12, about 0.17. The other three shares ignore escapes, so the four need not
    // add up to 1.
    float GetEscapePro() const override { return Share(getEscape(), GetRoundCount() + getEscape()); }

private:
    static float Share(std::uint32_t count, std::uint32_t total);

    std::list<CountProps> m_vecCountProps;
    std::list<TimeProps> m_vecTimeProps;
    msgPlayerData m_data;
    msgPlayerDataEx m_dataEx;
    // The UTF-8 copies of two texts in m_data, which keeps them as received; Set renews both
    // together.
    std::string m_nickName;
    std::string m_ptNumberId;
    std::string m_strLua;
    GuiPtr<GCFW::uiGameInterface> m_lpGameInterface;
};
