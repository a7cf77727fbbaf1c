// A user of the console table. Offline play keeps no profile, so most of what it answers is fixed.
#pragma once

#include "TableServer/Framework/IUser.h"

// The table's list, the server's slots and its connections share one object through RefPtr, so a
// change made by a setter is seen by all of them at once.
class CPlayer : public IUser {
public:
    // The same for every player, so the number id alone tells them apart.
    std::uint32_t getBrandID() const override { return 1; }
    std::uint32_t getNumberID() const override { return m_numberId; }
    const char* getPTNumberID() const override { return ""; }
    // The pointer is good only until SetUsrNickName replaces the string.
    const char* getNickName() const override { return m_nickName.c_str(); }
    char getSex() const override { return m_sex; }
    std::uint32_t getVipID() const override { return 0; }
    std::int64_t getBankRich() const override { return 0; }
    std::uint32_t getRight() const override { return 0; }
    std::uint32_t getCharm() const override { return 0; }
    std::uint32_t getContribution() const override { return 0; }
    std::uint32_t getAttribute(int) const override { return 0; }
    std::uint32_t getYuanBao() const override { return 0; }
    std::uint32_t getFamily() const override { return 0; }
    std::uint16_t getFamilyDatePower() const override { return 0; }
    std::uint32_t getFaceID() const override { return 0; }
    std::list<CountProps> getCountProps() const override { return {}; }
    std::list<TimeProps> getTimeProps() const override { return {}; }
    // Stays at 100 whatever SetScore stores; getGameScore is the value that follows it.
    std::int64_t getPlayTypeScore() const override { return kStartingAmount; }
    std::int64_t getGameRich() const override { return m_gameRich; }
    std::int64_t getGameScore() const override { return m_gameScore; }
    std::int64_t getGameDou() const override { return 0; }
    std::uint32_t getGameExp() const override { return kStartingAmount; }
    std::uint32_t getWin() const override { return 0; }
    std::uint32_t getLose() const override { return 0; }
    std::uint32_t getDraw() const override { return 0; }
    std::uint32_t getEscape() const override { return 0; }
    std::int32_t getIntValue(const std::string&) const override { return 0; }
    // Null rather than an empty text, so a caller has to test it before use.
    const char* getStrValue(const std::string&) const override { return nullptr; }
    std::int32_t getGameInfo(int) const override { return 0; }
    std::int16_t getState() const override { return m_state; }
    std::int16_t getSeat() const override { return m_seat; }
    std::int32_t isClientEntered() const override { return 0; }
    std::uint32_t getIP() const override { return 0; }
    const char* getIPName() const override { return nullptr; }
    std::uint16_t getNetSpeed() const override { return 0; }
    std::uint32_t getClientType() const override { return 0; }
    std::uint32_t getHardWareFlag() const override { return 0; }
    std::uint32_t getLeftBreakCount() const override { return 1; }
    // The flag widens to 0 or 1.
    std::int32_t isRobot() const override { return m_robot; }
    bool isAnonymity() const override { return false; }
    std::string& getLuaString() override { return m_configuration; }

    // Changes what getGameRich answers; getBankRich remains 0.
    void SetRich(std::int64_t rich) { m_gameRich = rich; }
    void SetScore(std::int64_t score) { m_gameScore = score; }
    void SetUsrNickName(std::string nickName) { m_nickName = std::move(nickName); }
    void SetSex(char sex) { m_sex = sex; }
    // The table and the server both search by this value. During play the table swaps it for two
    // users together, so that neither seat is left double.
    void SetSeat(std::int16_t seat) { m_seat = seat; }
    // A new player has no state and is not counted. The server makes it seated, and the table then
    // moves it between seated and playing with each game.
    void SetStatus(std::int16_t state) { m_state = state; }
    // Has to be unique among the players, because lookups by id stop at the first match.
    void SetUsrID(std::uint32_t numberId) { m_numberId = numberId; }
    // Decides what follows a game: a robot is made ready directly, a human is shown the start
    // button.
    void SetRobot(bool robot) { m_robot = robot; }
    // Whether the player enters as one who reconnects.
    void SetContinue(bool relink) { m_continue = relink; }
    // While true, LogicEnterPlayer skips the entry test and the start button.
    bool isContinue() const { return m_continue; }

    // Also passed by MakeOnePlayer as score and riches, so a player made there starts with the
    // same amounts as the defaults below.
    static constexpr int kStartingAmount = 100;

private:
    // A placeholder until ListAddPlayer gives the id that belongs to the player's slot.
    std::uint32_t m_numberId = 1;
    std::string m_nickName = "tester";
    // MakeOnePlayer stores the characters '1' and '0' here, not the numbers.
    char m_sex = 0;
    std::int64_t m_gameRich = kStartingAmount;
    std::int64_t m_gameScore = kStartingAmount;
    std::int16_t m_state = USER_STATE_NONE;
    std::int16_t m_seat = 0;
    bool m_continue = false;
    bool m_robot = false;
    std::string m_configuration;
};
