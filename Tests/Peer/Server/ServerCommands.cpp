// The commands that steer the peer. main.cpp lists them.
#include <functional>
#include <sstream>

#include "CardRules/Data/CardDataEx.h"
#include "Peer/Server/HostedTable.h"
#include "Peer/Server/Links/Link.h"
#include "Peer/Server/Server.h"

namespace peer {
namespace {

// Reads the next whitespace-separated word as a T. A word that doesn't parse fails just like a
// missing one, so "advance x" and "advance" give the same message.
template <class T>
T Next(std::istream& arguments) {
    T value{};
    Require(static_cast<bool>(arguments >> value), "an argument is missing");
    return value;
}

// Takes what is left of the line after leading blanks and keeps the blanks inside it. When nothing
// is left the result is empty, not an error, so an argument read this way is optional.
std::string Rest(std::istream& arguments) {
    std::string text;
    std::getline(arguments >> std::ws, text);
    return text;
}

Json::Value List(const auto& values) {
    Json::Value list(Json::arrayValue);
    for (const auto& value : values) list.append(value);
    return list;
}

Json::Value Describe(HostedTable& table) {
    Json::Value description;
    description["attached"] = table.PlayerLink() != nullptr;
    description["playersTurn"] =
        table.IsPlaying() && table.Step() > kStepTakeFirst && table.Data().get_now_player() == table.PlayerSeat();
    description["gamesEnded"] = table.gamesEnded;
    description["hand"] = List(table.Data().gethands(table.PlayerSeat()));
    return description;
}

}  // namespace

// The first word picks the command, and its lambda reads the words after it from the same stream.
// The map is built anew on each call because its lambdas capture this line's stream. "report" does
// nothing itself, since each command that succeeds ends in Report(). A std::runtime_error becomes
// an answer that holds only "error".
Json::Value Server::Obey(const std::string& line) {
    std::istringstream arguments(line);
    const std::map<std::string, std::function<void()>> commands = {
        {"report", [] {}},
        {"advance", [&] { Advance(arguments); }},
        {"on", [&] { SetFault(arguments); }},
        {"trickle", [&] { m_world.trickles = Next<std::string>(arguments) == "on"; }},
        {"drop", [&] { m_links.clear(); }},
        {"shut", [&] { m_lobby.reset(), m_room.reset(), m_web.reset(); }},
        {"flood", [&] { Flood(arguments); }},
        {"update", [&] { m_world.updateType = Next<std::string>(arguments); }},
        {"score", [&] { m_world.FindAccount("player")->score = Next<std::int64_t>(arguments); }},
        {"say", [&] { Table().LetRobotSay(Rest(arguments)); }},
        {"remove", [&] { Table().PlayerLink()->Send(kGameRemoved, Writer().U8(0)); }},
    };
    try {
        const auto command = commands.find(Next<std::string>(arguments));
        Require(command != commands.end(), "no such command");
        command->second();
        return Report();
    } catch (const std::runtime_error& failure) {
        Json::Value answer;
        answer["error"] = failure.what();
        return answer;
    }
}

void Server::Advance(std::istream& arguments) {
    Require(m_clock.has_value(), "the peer follows the wall clock");
    // Time moves in steps of one second so that the tables tick at each of them: "advance 3" makes
    // three ticks, where a single jump would make one. Zero or less does nothing.
    for (int seconds = Next<int>(arguments); seconds > 0; --seconds) {
        m_clock->Advance(std::chrono::seconds(1));
        TickTables();
    }
}

// "on order status 503" stores the kind Status with the text "503" under "order". A later command
// for the same request replaces the entry, and an unknown kind is rejected before anything is
// stored.
void Server::SetFault(std::istream& arguments) {
    static const std::map<std::string, Fault::Kind> kKinds = {
        {"serve", Fault::None},  {"refuse", Fault::Refuse},     {"stall", Fault::Stall},
        {"drop", Fault::Drop},   {"garbage", Fault::Garbage},   {"status", Fault::Status},
        {"reply", Fault::Reply}, {"oversize", Fault::Oversize}, {"cut", Fault::CutShort}};
    const auto request = Next<std::string>(arguments);
    const auto kind = kKinds.find(Next<std::string>(arguments));
    Require(kind != kKinds.end(), "no such fault");
    m_world.faults[request] = {kind->second, Rest(arguments)};
}

void Server::Flood(std::istream& arguments) {
    const int lines = Next<int>(arguments);
    // The running number keeps the lines apart: "flood 3" sends 200 dots followed by 0, 1 and 2.
    for (int line = 0; line < lines; ++line) Table().LetRobotSay(std::string(200, '.') + std::to_string(line));
}

// Callers may use PlayerLink() on the result without a null check, because the link is required
// here.
HostedTable& Server::Table() {
    const Account* player = m_world.lastPlayer;
    Require(player && player->table && player->table->PlayerLink(), "nobody is at a table");
    return *player->table;
}

Json::Value Server::Report() {
    Json::Value report;
    report["links"] = static_cast<int>(m_links.size());
    report["received"] = List(m_world.received);
    report["chat"] = List(m_world.chat);
    report["complaints"] = List(m_world.complaints);
    // "shut" resets the other three listeners but not this one, which each report dereferences.
    report["untrustedUrl"] = "https://127.0.0.1:" + std::to_string(m_untrustedWeb->Port()) + '/';

    // These members are absent until there is a last player, and "table" until that player has
    // one.
    if (const Account* player = m_world.lastPlayer) {
        report["user"] = player->userId;
        report["nickname"] = player->nickname;
        report["brand"] = player->brandId;
        report["loginKind"] = player->loginKind;
        report["score"] = player->score;
        report["secrets"] = List(std::array{ToHex(player->roomSession), ToHex(player->gameSession),
                                            ToHex(player->paymentSession), player->identity});
        if (player->table) report["table"] = Describe(*player->table);
    }
    return report;
}

}  // namespace peer
