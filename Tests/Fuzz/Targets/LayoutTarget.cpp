// Layout XML: the file is built and overlaid as a screen would do it, and the control "A" is then filled, tapped and
// drawn.
#include "DRQ/LayoutScene.h"
#include "DRQ/Mahjong/MahjongArt.h"
#include "Fuzz/Targets/Target.h"
#include "Fuzz/Targets/UserSteps.h"
#include "Library/DRQ/Client/Events.h"

namespace fuzz {
namespace {

using support::LayoutScene;

// The extra attributes must not repeat Type, Key, Res or Size, as XML forbids an attribute to
// occur twice in one element. The parts are put in unescaped, as child elements.
std::string Control(const std::string& type, const std::string& key, const std::string& more = "",
                    const std::string& parts = "") {
    return "<GUI Type='" + type + "' Key='" + key + "' Res='Art.block' Size='60,40' " + more + ">" + parts + "</GUI>";
}

// Gives one child for each key, in the order listed: two keys with "Number" make two Number
// elements side by side.
std::string Parts(const char* type, std::initializer_list<const char*> keys) {
    std::string parts;
    for (const char* key : keys) parts += Control(type, key);
    return parts;
}

// One for each kind, with its attributes and its parts.
Inputs Controls() {
    // This and the two attribute strings below end in a space, because further attributes are
    // appended straight behind them. An attribute that is already in here cannot be added again by
    // a control that uses it.
    const std::string text =
        "Text='一二 three' TextColor='0xFF102030' FontSize='16' LineLimit='9' EndEllipsis='1' HorLayout='C' ";
    const std::string panel =
        "DragDrop='1' AutoScroll='1' SizeStyle='2' DisX='20' DisY='30' StartXHor='3' StartYVer='3' ";
    const std::string tiles = "GroupID='1' GatherID='1' SelEffect='Mah.select' PutEffect='Mah.put' ";
    const std::string button = Parts("Button", {"KW_PANEL_BTN"});
    // Wraps the control in a Crop with the key C. The inner one keeps the key A, so the events
    // from Fill are still addressed to it and not to its frame.
    const auto cropped = [&](const char* type, const std::string& parts) {
        return Control("Crop", "C", "", Control(type, "A", panel + "ResHor='Art.block'", parts));
    };
    // The control under test has the key A throughout. Where one refers to B, as in Ref='B' or
    // Next='B', it means the edit control that Seeds places in front of it.
    return {
        Control("Gui", "A", "Filling='1' FlipX='1' Scale='1.5' Rotation='30' FadeInFrame='3' DragDrop='1' TV='2103'"),
        Control("Gui", "A", "Ref='B' HorAlign='RL' VerAlign='CC' Offset='4,5' AutoRelease='1' UnfixPos='0'",
                "<GUI Type='Gui' Key='S' EndHorAlign='C' EndVerAlign='B' EndOffset='-2,-2'/>"),
        Control("Button", "A", "Enable='1' PushScale='0.9' PushColor='0xffc0c0c0' TV='2101'"),
        Control("PushButton", "A", "Radio='1' Check='1'"),
        Control("StyleCtrl", "A", "Vertical='1'"),
        Control("Number", "A"),
        Control("Buffer", "A", "DisX='2' DisY='2'",
                Control("Gui", "P", "UnfixPos='1'") + Control("Gui", "Q", "UnfixPos='1'")),
        Control("BMText", "A", text),
        Control("TextCtrl", "A", text + "FontName='x'"),
        Control("BorderFont", "A", text + "BorderColor='0' DisX='1' DisY='1' Style='8'"),
        Control("EditCtrl", "A", text + "HolderText='name' Encrypt='1' PasswordChar='*' CaretOffset='2,-1' Next='B'"),
        Control("MovingText", "A",
                text + "Delay='5' MoveWidth='1' MoveHeight='-40' MoveFrame='4' FadeOutFrame='2' DisX='1' DisY='1' "
                       "DisType='1'"),
        Control("ListBox", "A", "ResTop='Art.block' ResCenter='Art.block' ResBottom='Art.block' DisX='1' DisY='1'",
                Parts("Button", {"KW_LIST_ITEM_HOVER", "KW_LIST_ITEM_OPEN"}) + Parts("BMText", {"KW_LIST_ITEM_TEXT"})),
        Control("MessageBox", "A", "ReverseCenter='1' OutTime='1'",
                Parts("Button", {"KW_MESSAGE_BOX_OK"}) + Parts("BMText", {"KW_MESSAGE_BOX_OUTTEXT"})),
        Control("ScrollBar", "A", "ScrollLine='1' ScrollPage='10' Vertical='0' TV='2101'",
                Parts("Button", {"KW_SCROLL_BTN_LAST", "KW_SCROLL_BTN_MOVE", "KW_SCROLL_BTN_NEXT"})),
        Control("PlayCard", "A",
                "ColsSpacing='20' MaxColsSpacing='30' LineSpacing='16' PopupSpacing='20' WidenSpacing='1' "
                "SuitSpacing='4' LineLimit='2' HorLayout='0' VerLayout='1' DefGroupID='2' FlyRate='10' TV='2101'"),
        Control("Clock", "A", "EffectTime='5'",
                Parts("Number", {"KW_LEFT_NUM", "KW_RIGHT_NUM"}) + Parts("Gui", {"KW_BLINK_BACK", "KW_ASPECT"})),
        Control("PlayerFace", "A", "ElapseTime='15'",
                Parts("Gui", {"KW_PF_DEFFACE"}) +
                    Control("StyleCtrl", "KW_PF_INFO", "", Parts("BMText", {"KW_PF_TEXT_NAME"}))),
        cropped("Panel", button),
        cropped("SitePanel", button + Parts("BMText", {"KW_SITE_NAME_TEXT"})),
        cropped("RoomPanel", Parts("Gui", {"KW_ROOM_TABLE"}) + Parts("Button", {"KW_TABLE_BTN_0"})),
        cropped("EmotionPanel", button + Parts("Gui", {"KW_PANEL_SIGN", "KW_CHAT_EMOTION"})),
        cropped("ChatPanel", button + Parts("BMText", {"KW_CHAT_TEXT"})),
        cropped("AnnouncePanel", button + Parts("BMText", {"KW_TEXT_ANNOUNCE_HEAD", "KW_TEXT_ANNOUNCE_INFO"})),
        Control("Mah", "A", tiles),
        Control("HandMah", "A", tiles + "VerArr='1' BackOrder='1' TV='2101'"),
        Control("CombMah", "A", tiles + "FromStyle='0' FromOffset='2,-3'"),
        Control("CombMahList", "A", tiles + "DisX='4' DisY='4' StartXHor='3' EndXHor='40'"),
        Control("PlayerMah", "A", tiles + "Local='1' GroupSpace='6' COffset='0,30' SOffset='4,0' CVerArr='0'"),
        Control("OutMah", "A", tiles + "Local='2' LineLimit='2'"),
        Control("WallMah", "A", tiles + "Local='0'"),
        Control("ShowingMah", "A", tiles, Parts("Gui", {"KW_SHOWING_MAH_BLINK"})),
    };
}

// The whole input is one layout file. It is built, filled through events to the key A, touched,
// drawn and thrown away, while the art and the resource indexes from the constructor stay for all
// runs.
class LayoutTarget final : public Target {
public:
    LayoutTarget() {
        // Twelve blocks of 8 by 8 under the name that Control writes into each Res attribute. It
        // is supplied once, before any layout asks for it.
        m_scene.Art("Art.block", std::vector<support::Block>(12, {{8, 8}}));
        support::SupplyMahjongArt(m_scene);
        for (const char* index : {"Share.xml", "Game.xml"}) GUI::LoadRes(index);
    }

    Inputs Seeds() override {
        Inputs seeds;
        for (const std::string& control : Controls()) {
            // Wraps each control in a complete file: a root with the edit control B and the
            // control itself, then two overlays. The first, for the screen's class, moves and
            // resizes A; the second, for "TV", changes B. Each seed thus goes through both
            // building and overlaying.
            seeds.push_back(
                "<Root TVMode='1'><GUI Key='KW_ROOT' RefSize='200,150' FullScreenGUI='B'>" + Control("EditCtrl", "B") +
                control + "</GUI>" +
                LayoutScene::OverlayOf(LayoutScene::kScreenClass, "<UUI Key='A' Offset='8,8' Size='90,50'/>") +
                LayoutScene::OverlayOf("TV", "<UUI Key='B' TV='1101'/>") + "</Root>");
        }
        // Only the first control gets a nested variant. front() relies on Controls() returning at
        // least one entry.
        seeds.push_back(NestedToTheLimit(seeds.front()));
        return seeds;
    }

    bool Run(std::string_view input) override {
        const bool built = m_scene.BuildFile(input);
        if (built) {
            // Filling comes before touching, so that lists, cards and tiles have something to hit,
            // and drawing comes last, so that it shows the state the touches left behind.
            Fill();
            Touch();
            Draw(m_scene);
        }
        // Needed after a failed build as well, so that parts of one input cannot mix with the
        // next.
        m_scene.StartAfresh();
        return built;
    }

private:
    // The key is fixed to A, so a layout has to use that key for its control to be filled.
    template <class Record>
    void Send(const auto& fill) {
        auto record = layout::EventFor<Record>("A");
        fill(record);
        m_scene.SendEvent(record);
    }

    // A control of another kind refuses each of these.
    void Fill() {
        Send<event::EventSetRender>([](auto& record) { record.render = record.fade = TRUE; });
        Send<event::EventSetText>([](auto& record) { platform::CopyText(record.text, "斗地主 text"); });
        Send<event::EventSetMovingText>([](auto& record) { platform::CopyText(record.text, "news"); });
        // Negative and three digits long, so a number control has to deal with a sign, several
        // digits and a zero at the end.
        Send<event::EventSetNumberUI>([](auto& record) { record.number = -120; });
        Send<event::EventSetClock>([](auto& record) { record.seconds = 3; });
        Send<event::EventSetScrollPos>([](auto& record) { record.position = 50; });
        Send<event::EventSetCards>([](auto& record) {
            // Cards 1 to 5; the count is also the next free index and ends at 5.
            for (std::uint8_t card = 1; card <= 5; ++card) record.cards[record.count++] = card;
        });
        // Sets the value alone and leaves the other members of a tile as EventFor made them. It
        // fits any record with tiles and a count, so it also serves the hand and the meld of a
        // player's record.
        const auto fiveTiles = [](auto& record) {
            for (std::uint8_t tile = 1; tile <= 5; ++tile) record.tiles[record.count++].value = tile;
        };
        Send<event::EventSetHandMahs>(fiveTiles);
        Send<event::EventSetCombMahs>(fiveTiles);
        Send<event::EventSetOutMahs>(fiveTiles);
        Send<event::EventSetMahWalls>(fiveTiles);
        Send<event::EventSetPlayerMahs>([&](auto& record) {
            fiveTiles(record.hand);
            // Raises meldCount to 1, so the player has one meld with the same five tiles as the
            // hand.
            fiveTiles(record.melds[record.meldCount++]);
        });
        // Nothing to fill in here. It is sent last, so that the arranging finds the content from
        // the events above.
        Send<event::EventArrange>([](auto&) {});
    }

    void Touch() {
        // The tap comes before the typing, so that an edit control under it can take the focus
        // first. In the seeds the overlay gives A the offset 8,8 and the size 90,50; unless its
        // parent shifts or scales it, it spans 8 to 98 and 8 to 58, and both ends of the drag lie
        // inside.
        m_scene.Tap(engine::Vec2{30, 25});
        m_scene.Type("ab");
        m_scene.Drag({30, 25}, {70, 50}, 2);
        // Sent after the tap and the drag, so the keys reach whatever those have left focused.
        for (const int key : {engine::key::kRight, engine::key::kOk, engine::key::kDown}) m_scene.Key(key);
    }

    // Small, because drawing it takes most of the time.
    LayoutScene m_scene{{.width = 240, .height = 160, .shippedAssets = true}};
};

}  // namespace

std::unique_ptr<Target> MakeLayoutTarget() {
    return std::make_unique<LayoutTarget>();
}

}  // namespace fuzz
