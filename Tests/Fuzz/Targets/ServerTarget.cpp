// Table packets into the server. Three sound clients and a looker sit at the table; the script lets the game go on
// round by round, and sends what it likes in anybody's name in between.
#include <utility>

#include "Fuzz/Targets/Script.h"
#include "Fuzz/Targets/Target.h"
#include "Support/TestClock.h"
#include "Support/TestJava.h"
#include "TableHost/EagerClient.h"
#include "TableServer/Messages/GameMessages.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using namespace support;

enum Verb : char {
    kSpeaker = 'u',  // Who sends, leaves and comes back from now on.
    kSend = 'p',
    kAnswer = 'a',  // The sound clients answer what they have received, so many times.
    kWait = 't',
    kLeave = 'l',
    kReconnect = 'r',
    kCommand = 'c',
};

// The flags are bits of one byte: 5 delivers at once and seats robots.
enum HostFlag { kDeliversAtOnce = 1, kLimitsScores = 2, kRobots = 4 };

constexpr int kGames = 2;

// Hears its packets only when it is told to, so that the game stands still in between.
class PacedClient {
public:
    // The handler that the EagerClient has put on its user is taken away here, so that packets
    // stay in the inbox until Answer feeds them to it. m_client has to be built first, as User()
    // comes from it.
    PacedClient(TestTable& table, short seat)
        : m_client(table, seat, kGames), m_hear(std::exchange(User()->onPacket, nullptr)) {}

    const RefPtr<TestUser>& User() const { return m_client.User(); }

    void Answer() {
        // The inbox is emptied before the first packet is heard, so packets that the answers bring
        // on wait for the next call.
        for (const TablePacket& packet : std::exchange(User()->inbox, {})) m_hear(packet);
    }

private:
    EagerClient m_client;
    std::function<void(const TablePacket&)> m_hear;
};

class Game {
public:
    Game(int flags, const std::string& configuration, TestClock& clock) : m_table(configuration), m_clock(clock) {
        m_table.deliversAtOnce = flags & kDeliversAtOnce;
        m_table.limitsScores = flags & kLimitsScores;
        for (short seat = 0; seat < kSeatCount; ++seat) {
            // Seat 0 gets a client even with kRobots, so m_clients is never empty and the
            // remainder in Answer has a divisor.
            if (seat > 0 && flags & kRobots) {
                m_users.push_back(m_table.SeatRobot(seat));
            } else {
                m_users.push_back(m_clients.emplace_back(m_table, seat).User());
            }
        }
        // The looker comes last, at index kSeatCount, which is the speaker that EveryRequest picks
        // for its query.
        m_users.push_back(m_table.Watch(0));
    }

    void Take(Step step) {
        const RefPtr<TestUser>& speaker = m_users[m_speaker];
        switch (step.Verb()) {
            // The new speaker counts from the next step. With three seats and the looker there are
            // four users, so byte 5 picks user 1.
            case kSpeaker: m_speaker = step.Byte() % m_users.size(); return;
            case kSend: return Send(speaker, step);
            case kAnswer: return Answer(step.Byte());
            case kWait: return Wait(step.Byte());
            case kLeave: return m_table.Leave(speaker);
            case kReconnect: return m_table.Reconnect(speaker);
            case kCommand: return m_table.ServerCommand(step.Byte());
            default: return;
        }
    }

    bool HasEnded() const { return m_table.gamesEnded > 0; }

private:
    void Send(const RefPtr<TestUser>& speaker, Step step) {
        // The id is read low byte first, as Packet writes it, and the rest is the body, which may
        // be empty or of the wrong length for that id.
        const std::uint16_t id = step.Word();
        const std::vector<char> body = step.Block();
        m_table.SendBytes(speaker, id, {body.data(), body.size()});
    }

    // The clients take turns, and m_answers carries the turn from step to step: with three
    // clients, 2 answers and then 2 more go to clients 0, 1, 2 and 0.
    void Answer(int times) {
        while (times-- > 0) m_clients[m_answers++ % m_clients.size()].Answer();
    }

    // The table ticks once for each second, so no timer is jumped over as it could be by a single
    // long advance.
    void Wait(int seconds) {
        while (seconds-- > 0) {
            m_clock.Advance(1s);
            m_table.Tick();
        }
    }

    TestTable m_table;
    TestClock& m_clock;
    // A deque leaves its elements in place when one is added at the end, so a client's address
    // stays good for the handler taken from it.
    std::deque<PacedClient> m_clients;
    std::vector<RefPtr<TestUser>> m_users;
    std::size_t m_speaker = 0;
    std::size_t m_answers = 0;
};

std::string EveryRequest() {
    const auto watch = [](auto message) {
        message.firstNumberId = 1003;
        message.secondNumberId = 1000;
        message.action = message.result = kActionWatch;
        return message;
    };
    const SeatCards pair(CardList{3, 16});
    return Packets(kSend, msgPlayerStart{}, msgMessageBox{.method = msgMessageBox::kChatLine, .text = "a=b;c"},
                   msgTalkMsg{.phrase = 1}, msgReplyActionSetup{.action = kActionWatch, .setting = 1},
                   watch(msgReplyAction{}), msgVideoID{}, msgEndWait{}, msgRespPower{.answer = kBidYes},
                   msgRespPowerEx{.step = kStepPlayCard, .answer = kPowerOpenHand},
                   msgPlayCard{.cards = pair, .type = cardtype::kPair, .value = 3}, msgPlayCard{}, msgTrust{.trust = 1},
                   msgTrust{}, msgRobotLevel{.level = 1}, msgTest{}) +
           Do(kSpeaker, kSeatCount) + Packets(kSend, watch(msgQueryAction{})) + Do(kSpeaker, 0);
}

class ServerTarget final : public Target {
public:
    Inputs Seeds() override {
        const char* configurations[] = {
            "",
            "NumNotCallStart=2;TaskProp=900;SmallFortProp=900;BigFortProp=500;EscapeTimes=3",
            "BaseScoreType=1;ServicePayType=1;BasePlayTypeScore=10;BasePlayTypeScoreProp=5;ServicePayProp=50;"
            "BasePlayTypeScoreMaxValue=500;HaveRecharge=1;RechargeRichVal=5000;RechargeRichUrl=http://127.0.0.1/",
            "BaseScoreType=2;ServicePayType=2;JuniorScore=100;LevelPartitionTimes=2;DoubleScoringBase=2;"
            "FixedServicePay=5;m_bHaveBombAward=1;m_BombAwardBasePercent=10",
        };
        Inputs seeds;
        // The count also sets how far the game has come when the requests break in. For 13, the
        // host step holds flags 5 and seed 13 with configurations[1], the clients answer 13 times
        // first, and rest is 2.
        for (int answers = 0; answers < 24; ++answers) {
            // Built from a list of two chars, the string keeps its zero bytes; answers 0 gives two
            // of them.
            const std::string host = std::string{static_cast<char>(answers % 8), static_cast<char>(answers)} +
                                     configurations[answers % std::size(configurations)] + std::string(kStepMark);
            const int rest = answers % 7 == 0 ? 250 : 2;
            seeds.push_back(host + Do(kAnswer, answers) + EveryRequest() + Do(kReconnect) + Do(kAnswer, rest) +
                            Do(kWait, 2) + Do(kLeave) + Do(kWait, rest) + Do(kCommand, 1));
        }
        return seeds;
    }

    // The first step has no verb: it holds the host's flags, the seed of the deal and the table's configuration.
    bool Run(std::string_view input) override {
        const std::vector<Step> steps = StepsOf(input);
        if (steps.empty()) return false;
        m_java.log.Clear();
        Step host = steps.front();
        const int flags = host.Byte();
        // The clock stands before the game, which keeps a reference to it.
        TestClock clock(host.Byte());
        Game game(flags, host.Text(), clock);
        for (const Step& step : std::span(steps).subspan(1)) game.Take(step);
        return game.HasEnded();
    }

private:
    TestJava m_java;
};

}  // namespace

std::unique_ptr<Target> MakeServerTarget() {
    return std::make_unique<ServerTarget>();
}

}  // namespace fuzz
