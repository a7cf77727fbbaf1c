// The real table with its shipped layout. Online the test plays the server: it hands the table records and reads what
// the table sends back. The user sits at seat 2, so that no seat has the number of its place on the screen.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CardRules/TestCards.h"
#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Lobby/ISceneFlow.h"
#include "Support/TestScene.h"
#include "TableClient/Host/Window/MainWnd.h"
#include "TableClient/Table/uiGameArea.h"
#include "TableServer/Logic/GameTerms.h"
#include "TableServer/Messages/CardMessages.h"
#include "TableServer/Messages/GameMessages.h"

// The seats, by where they show: the user at place 1, the next to play at place 2, the one before him at place 0.
inline constexpr BYTE kMe = 2;
inline constexpr BYTE kRight = 0;
inline constexpr BYTE kLeft = 1;

inline constexpr DWORD kBrand = 7;
inline constexpr DWORD kFirstNumber = 100;
inline constexpr const char* kHand = "KW_HAND_CARDS_1";

constexpr GCFW::UserId UserAt(int seat) {
    return GCFW::MAKEUSERID(kBrand, kFirstNumber + seat);
}

// A framework record about the user of a seat.
template <class Record>
Record About(int seat, Record record = {}) {
    record.brandId = kBrand;
    record.numberId = kFirstNumber + seat;
    return record;
}

// "P0" to "P2", of whom only the one on the right is a woman.
msgPlayerData PlayerAt(int seat);
// No letters are a pass.
msgPlayCard PlayOf(BYTE seat, std::string_view letters);

class TableStage : public support::TestScene, public testing::Test, private IMainSender, private SceneSwitcher {
public:
    using Texts = std::vector<std::string>;

    struct Packet {
        int id;
        std::string bytes;
    };

    TableStage();
    ~TableStage() override;

    // With nobody at it.
    void OpenOnline();
    // The user sits down with two robots.
    void OpenOffline();
    // An online table with its three players.
    void Sit();
    // The same, at the start of the play, with 17 cards in each other hand.
    void StartPlay(std::string_view hand, BYTE banker);
    // It is the user's turn, after the player on the left has played these cards.
    void Follow(std::string_view hand, std::string_view played);
    void Lead(std::string_view hand);

    template <class... Records>
    void Receive(const Records&... records) {
        (ReceiveBytes(Records::kId, wire::Encode(records).bytes()), ...);
    }
    void ReceiveBytes(int id, std::string_view bytes);

    // Those of one kind since they were last asked for.
    template <class Record>
    std::vector<Record> TakeSent() {
        std::vector<Record> records;
        std::erase_if(sent, [&](const Packet& packet) {
            if (packet.id == Record::kId) records.push_back(wire::Decode<Record>(packet.bytes).value());
            return packet.id == Record::kId;
        });
        return records;
    }
    Texts TakePlays();
    // The names of the sound files, without folder and extension.
    Texts TakeSounds();

    template <class Control = GUI>
    Control& Get(const std::string& key) {
        auto* control = dynamic_cast<Control*>(window->GetCfgGui({}, key));
        if (!control) throw std::logic_error("no such control: " + key);
        return *control;
    }
    bool Sees(const std::string& key);
    std::string Text(const std::string& key);
    // Whether any text that is shown contains this, now or within a few seconds.
    bool Announces(std::string_view text);
    static std::string Digits(const GUI& number);
    std::string Digits(const std::string& key) { return Digits(Get(key)); }
    // Cards as letters, from the lowest up; a face-down card is '#'.
    std::string Row(const std::string& key);
    std::string Raised();

    using TestScene::Tap;
    void Tap(const std::string& key) { Tap(Middle(&Get(key))); }
    // The first card of that rank in the user's row, or a later one.
    void TapCard(char rank, int skipped = 0);
    // What a control would report.
    void Report(const std::string& key, UINT command, UINT wparam = 0, UINT lparam = 0);
    void Wait(double seconds) { Step(static_cast<int>(seconds * support::kFramesASecond)); }

    uiGameArea& Screen();
    CCRunLogic& Logic() { return dynamic_cast<CCRunLogic&>(*Screen().GetLpCardLogic()); }
    CCardData& Data() { return *Screen().GetLpCardData(); }

    MainWnd* window = nullptr;
    std::vector<Packet> sent;
    Texts frames;
    int seatChanges = 0;
    std::vector<std::pair<int, int>> switches;

private:
    void Open(IMainView* view, int scene);

    int SendPacketClientToServer(int id, const char* data, int length) override;
    int Send(const char* data, int length) override;
    int ChangeSeat() override { return ++seatChanges; }
    void RunFirstScene() override {}
    bool SwitchScene(int from, int to) override {
        switches.emplace_back(from, to);
        return true;
    }
    void PrepareScene(int, int) override {}
};

// Empty when nothing is stored.
std::string Stored(const char* key);
