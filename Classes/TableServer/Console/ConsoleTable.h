// The host table of offline play. It keeps no accounts, so results are acknowledged and never applied.
#pragma once

#include <memory>
#include <vector>

#include "TableServer/Console/Player.h"
#include "TableServer/Framework/IGameLogic.h"
#include "TableServer/Framework/ITable.h"

class CTestServer;

// Two sides use this class. The server drives the methods before getGameID, and the hosted logic
// calls the ITable overrides, often from inside a call that the server made.
class CCTable : public ITable {
public:
    // The server is not owned; it holds this table as a member and so outlives it. Without it
    // sendSocketMessage delivers nothing and answers 0.
    void InitTable(CTestServer* server) { m_server = server; }
    // Empties the list without telling the logic, and keeps both logic and server. DeleteAllPlayer
    // is the one that announces each departure.
    void InitTable() { m_users.clear(); }
    void FinishTable() {}
    // Hosts a new logic of the console's game, or the one given.
    bool CreateTable(const std::string& configuration);
    // Takes ownership of the logic and calls its onCreate. A null logic gives false and leaves the
    // table without any, even if it had one before.
    bool CreateTable(const std::string& configuration, std::unique_ptr<IGameLogic> logic);
    // The users stay listed. Until another CreateTable, timers, commands and packages are ignored,
    // and LogicEnterPlayer admits everyone.
    void DestroyTable() { m_logic.reset(); }
    void OnTimer();

    // A player who relinks is here already.
    bool InsertPlayer(RefPtr<CPlayer> player, bool relink);
    // False, and the player is dropped, when the logic refuses it.
    bool LogicEnterPlayer(RefPtr<CPlayer> player);
    // Gives the ready command on the player's behalf, in place of the start button that a human is
    // shown.
    void AutoStart(RefPtr<CPlayer> player);
    // Does nothing without a logic or with a negative length. Lengths above 65535 are cut to
    // 65535.
    void ProcessPackage(RefPtr<CPlayer> player, int id, const char* data, int length);
    // Ignores a player who is not in the list, so a second call for the same player does no harm
    // to the list.
    void DeletePlayer(RefPtr<CPlayer> player);
    void DeleteAllPlayer();

    std::uint32_t getGameID() override { return 0; }
    const char* getGameName() override { return "游戏名称"; }
    std::uint32_t getRoomID() override { return 1; }
    const char* getRoomName() override { return "TestRoom"; }
    std::uint16_t getTableID() override { return 1; }
    const char* getTableName() override { return "TestTable"; }
    std::uint16_t getRoomMode() override { return 0; }
    std::uint16_t getPlayType() override { return 1; }
    const char* getPlayTypeDesc() override { return nullptr; }
    bool isTypeScoreLimitAboveZero() override { return false; }
    // Three, taken from IConsoleServer, which is also the bound for the robots seated by
    // UserEnter.
    std::uint16_t getChairs() override;

    int getLuaIntValue(std::string_view configuration, std::string_view key) override;
    std::string getLuaStrValue(std::string_view configuration, std::string_view key) override;
    int callExpandFuction(int, const std::string&, std::string&) override { return 0; }

    // This lookup and getPlayer pass over lookers, so null may also mean that the user is here but
    // watching.
    RefPtr<IUser> getUser(std::uint32_t brandId, std::uint32_t numberId) override;
    RefPtr<IUser> getPlayer(short seat) override;
    // Start with a null cursor and call again until it answers false. Each call moves on to the
    // next seated or playing user in order of arrival, not of seat. Removing the cursor's own user
    // in between ends the walk early.
    bool getNextPlayer(RefPtr<IUser>& cursor) override;
    bool getNextSeeer(RefPtr<IUser>& cursor) override;
    // Counts seated and playing users, without lookers.
    int getPlayerCount() override;

    int reportPlayerStart(RefPtr<IUser>) override { return 1; }
    int reportGameStart(std::int64_t* gameNumber) override;
    int reportPlayerEnd(RefPtr<IUser>, const TALLY*) override { return 1; }
    int reportGameEnd(const TALLY* tallies, int count) override;
    int punishUser(RefPtr<IUser>, const TALLY*) override { return 1; }
    int chargeUser(RefPtr<IUser>, std::int64_t, const std::string&) override { return 1; }
    int calcAward(RefPtr<IUser>, const std::string&, const std::string&, std::int64_t&) override { return 0; }

    // Tells the logic first and then drops the user. It answers 1 even if the user was not listed.
    int reqRemoveUser(RefPtr<IUser> user, int reason, int extra) override;
    int reqEndGameTable(RefPtr<IUser>, int, int) override { return 1; }
    // Neither change of role happens at this table: both requests answer 0 and leave the user as
    // is.
    int reqChangeToSeeer(RefPtr<IUser>, int, std::string&) override { return 0; }
    int reqChangeToPlayer(RefPtr<IUser>, int, const std::string&, std::string&) override { return 0; }
    int occupySeat(short, bool) override { return 0; }
    // Answers 1 after the swap, or 0 with nothing changed when either user is not listed.
    int xChangePlayerSeat(RefPtr<IUser> first, RefPtr<IUser> second) override;

    int saveFP(const char*, int, APPEAL*) override { return 0; }
    // Discards its text, so the version lines that CBaseLogic writes through it appear nowhere in
    // offline play.
    void debugString(const char*, ...) override {}
    void writeGameInfo(RefPtr<IUser>, int, const std::string&) override {}
    int doChangeUserToRobot(RefPtr<IUser>, int) override { return 0; }
    int doCancelUserFromRobot(RefPtr<IUser>) override { return 0; }
    int reqSendGameCommand(RefPtr<IUser>, int, const std::string&, std::uint32_t) override { return 1; }
    int reqDoServerCommnad(RefPtr<IUser>, int, const std::string&, std::uint32_t) override { return 0; }
    int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) override;

    int getIntValue(const std::string&) override { return 0; }
    std::string getStrValue(const std::string&) override { return {}; }
    int filterWords(char*, int) override { return 0; }
    // Refers to the table's own string, so a caller's changes persist for as long as the table
    // does.
    std::string& getLuaString() override { return m_configuration; }
    bool canContinueGame(RefPtr<IUser>) override { return false; }
    int userFilterChatMsg(RefPtr<IUser> user, const char* text, int extra) override;

    virtual int regLuaVariable(const std::string&) { return 1; }
    virtual int eliminateMatchRight(RefPtr<IUser>) { return 0; }
    virtual int reqGetServerMessage(RefPtr<IUser>, int, const std::string&, std::uint32_t) { return 1; }
    virtual int getGameNeedPlayNum() { return 0; }
    virtual int getMatchMode() { return 1; }
    virtual int reportGameEndEx(const TALLY*, int) { return 0; }
    virtual int doChangeToRobot(RefPtr<IUser>, int) { return 0; }

private:
    using Users = std::vector<RefPtr<CPlayer>>;

    Users::iterator Find(const IUser* user);
    void Drop(const IUser* user);
    // Shared by both walks; the predicate decides which users count. False means that the cursor
    // was not moved.
    bool AdvanceCursor(RefPtr<IUser>& cursor, bool (*wanted)(const IUser*));
    void Command(const RefPtr<IUser>& user, int code, const std::string& text);

    Users m_users;  // Lookers too. In order of arrival, so that a game's packets go out alike on every run.
    // Null before CreateTable and after DestroyTable. Declared after m_users, so it is destroyed
    // first, while the users are still there.
    std::unique_ptr<IGameLogic> m_logic;
    CTestServer* m_server = nullptr;
    std::string m_configuration;
};
