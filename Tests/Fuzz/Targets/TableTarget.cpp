// Table packets and chat into the client: a new online table with the shipped layout for each input.
#include "Fuzz/Targets/Target.h"
#include "Fuzz/Targets/UserSteps.h"
#include "Lobby/Body.h"
#include "Lobby/ISceneFlow.h"
#include "Support/TestScene.h"
#include "TableClient/Host/Window/MainWnd.h"
#include "TableHost/EagerClient.h"
#include "TableServer/Messages/GameMessages.h"

namespace fuzz {
namespace {

using namespace support;

// User steps share the script with these two, so a new value must differ from every UserVerb
// letter: Take() hands anything but 'p' and 'c' on to TakeUserStep().
enum Verb : char { kReceive = 'p', kChat = 'c' };

// The ids that a test table gives to its first user.
constexpr std::uint32_t kBrand = 1;
// Open() signs the window in under this pair and Run() looks the same pair up, so both must match
// the ids inside the recorded packets.
constexpr std::uint32_t kUser = 1000;

std::string Tap(std::initializer_list<const char*> keys) {
    std::string steps;
    for (const char* key : keys) steps += Do(kTapControl, key);
    return steps;
}

// What the user at seat 0 receives in a game against two robots, one step for each packet.
Inputs RecordGame() {
    TestTable table("TaskProp=1000;SmallFortProp=1000;HaveRecharge=1;RechargeRichVal=5000");
    const EagerClient client(table, 0, 1);
    table.SeatRobot(1);
    table.SeatRobot(2);

    Inputs steps;
    // The inbox is read straight after the second robot sits down, so the whole game has to be in
    // it by then.
    for (const TablePacket& packet : client.User()->inbox) {
        // The reference holds until the next emplace_back may move the vector, so what follows a
        // packet is appended in the same pass. It also stays in the packet's own element, which
        // lets Seeds() count elements as packets.
        std::string& step = steps.emplace_back(Packet(kReceive, packet.id, packet.bytes));
        // The count is taken modulo 64 when it is played: 60 stays 60, but 64 would run no frame
        // at all.
        if (packet.id == CARDXY_TAKEFIRST || packet.id == GAMEXY_RESULT) step += Do(kFrames, 60);
        if (packet.id == CARDXY_POWER) step += Tap({"KW_BTN_HINT_CARD", "KW_BTN_PLAY_CARD"});
    }
    return steps;
}

// What a game against robots does not bring.
Inputs RarePackets() {
    const SeatCards cards(CardList{1, 14, 27, 40});
    const auto chat = [](const char* text) {
        return Do(kChat, Body().U8(1).U32(0).U32(kBrand).U32(1001).Text(text).bytes);
    };
    // Seeds() picks one of these elements at a time. Taps stand after the packets, since a tap on
    // a control that is not yet shown does nothing.
    return {
        chat("hello") + chat("[/12e]") + Tap({"KW_BTN_CHAT"}) +
            Packets(
                kReceive, msgMessageBox{.method = msgMessageBox::kDialog, .text = "hint"},
                msgMessageBox{.method = msgMessageBox::kMovingText, .text = "news"},
                msgMessageBox{.brandId = kBrand, .numberId = 1001, .method = msgMessageBox::kChatLine, .text = "hi"},
                msgMessageBox{.brandId = kBrand, .numberId = 1002, .method = msgMessageBox::kPhrase, .text = "2"},
                msgTalkMsg{.brandId = kBrand, .numberId = 1001, .phrase = 2}),
        Packets(kReceive, msgAllCard{}, msgAllBack{.count = 54}, msgBaseBack{}, msgBaseOwner{}, msgState{},
                msgHandCard{.seat = 1, .cards = cards}, msgOutCard{.seat = 2}, msgTurnData{}, msgRelinkEnter{},
                msgLookerEnter{}, msgRespPowerEx{.step = kStepPlayCard, .seat = 1, .answer = kPowerOpenHand}),
        Packets(kReceive, msgTrust{.trust = 1}, msgSpecBase{.kind = 1, .multiple = 2}, msgTaskFinish{}, msgDaFuXing{},
                msgXiaoFuXing{}, msgMultData{.value = 2, .which = msgMultData::kSpring}, msgResult{.valid = 1},
                msgRechargeConfig{.offered = true}, msgGameConfig{}) +
            Tap({"KW_BTN_NOT_TRUST"}),
        Packets(kReceive, msgPlayerTimer{.brandId = kBrand, .numberId = kUser, .seconds = 1}, msgQueryAction{},
                msgReplyAction{}, msgAdUrl{}, msgShowBtn{.buttons = msgShowBtn::kStart},
                msgPlayerLeave{.brandId = kBrand, .numberId = 1001}) +
            Tap({"KW_BTN_START_GAME"}) + Do(kTapPlace, 10, "\x50"),
    };
}

// One app serves all inputs, while each Run() opens a window and closes it again. The target is
// also the window's sender: it drops what the client sends and answers 0, so replies come from the
// script alone.
class TableTarget final : public Target, private IMainSender {
public:
    // The layouts are loaded once, for all the windows to come. The member m_app is already built
    // when this body runs.
    TableTarget() {
        std::string frame, game;
        ISceneFlow::getSceneRes(SCENE_GAME_ONLINE, frame, game);
        for (const std::string& index : {frame, game}) GUI::LoadRes(index.c_str());
    }

    // The game up to every tenth packet and up to its end, each followed by some rare packets.
    Inputs Seeds() override {
        const Inputs game = RecordGame();
        const Inputs rare = RarePackets();
        Inputs seeds;
        std::string played;
        // A game of 23 packets gives three seeds, of 10, 20 and 23 packets, ending in rare[0],
        // rare[1] and rare[2]. The last packet makes a seed whatever its number, so back() below
        // needs a game of at least one packet.
        for (std::size_t packets = 1; packets <= game.size(); ++packets) {
            played += game[packets - 1];
            if (packets % 10 != 0 && packets != game.size()) continue;
            seeds.push_back(played + rare[seeds.size() % rare.size()] + Do(kFrames, 30));
        }
        seeds.back() += Do(kDraw);
        return seeds;
    }

    bool Run(std::string_view input) override {
        MainWnd* window = Open();
        for (const Step& step : StepsOf(input)) Take(*window, step);
        m_app.Step();
        // Asked before Close() takes the window away. A script after which the table no longer
        // knows the user counts as not having got through.
        const bool seated = window->FindUserPtr(GCFW::MAKEUSERID(kBrand, kUser));
        Close(*window);
        return seated;
    }

private:
    MainWnd* Open() {
        IMainView* view = IMainView::createOnLine(m_app.root->GetGuiW(), m_app.root->GetGuiH());
        MainWnd* window = m_app.Attach(dynamic_cast<MainWnd*>(view));
        // The sender and the user's own id are set before OnEnter(), so that they are in place
        // when the window starts its work.
        window->SetMainSender(this);
        window->SetSelfUserID(kBrand, kUser);
        window->OnEnter();
        return window;
    }

    void Close(MainWnd& window) {
        window.OnExit();
        window.RemoveSelf(TRUE);
        // Boxes are answered after the window has gone and a frame has run, so that none stays
        // open over the next input's window. Log and sounds would otherwise pile up from input to
        // input.
        m_app.Step();
        while (m_app.Box()) m_app.AnswerBox(0);
        m_app.log.Clear();
        m_app.sounds.clear();
    }

    void Take(MainWnd& window, const Step& whole) {
        // Reading a step uses up its bytes. The copy is read here, and `whole` stays complete for
        // TakeUserStep(), which reads the verb again.
        Step step = whole;
        const char verb = step.Verb();
        if (verb != kReceive && verb != kChat) return TakeUserStep(m_app, &window, whole);
        // A chat step has no id, so its block follows the verb directly; a packet's id must be
        // read before its block.
        const std::uint16_t id = verb == kReceive ? step.Word() : 0;
        std::vector<char> body = step.Block();
        // The cast wraps at 65536, so the length passed on is never more than the body holds.
        const auto length = static_cast<unsigned short>(body.size());
        verb == kReceive ? window.OnPacketFromServer(id, body.data(), length)
                         : window.OnPacketChatMsg(body.data(), length);
    }

    int SendPacketClientToServer(int, const char*, int) override { return 0; }
    int Send(const char*, int) override { return 0; }
    int ChangeSeat() override { return 0; }

    TestScene m_app{{.shippedAssets = true}};
};

}  // namespace

std::unique_ptr<Target> MakeTableTarget() {
    return std::make_unique<TableTarget>();
}

}  // namespace fuzz
