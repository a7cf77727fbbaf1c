// The files that dress the table widgets: CardConfig.xml names the art of each card group, and MahjongConfig.xml the
// tile faces and the styles of each seat. The input is the file; rows of widgets then read it, are filled, touched and
// drawn.
#include "DRQ/LayoutScene.h"
#include "DRQ/Mahjong/MahjongArt.h"
#include "Engine/System/Files.h"
#include "Fuzz/Targets/Target.h"
#include "Fuzz/Targets/UserSteps.h"
#include "Library/DRQ/Cards/uiCard.h"
#include "Library/DRQ/Client/Events.h"
#include "Library/DRQ/Mahjong/Tile/MahUI.h"

namespace fuzz {
namespace {

using support::LayoutScene;

// Where the widgets take their fill and their touches.
class WidgetStage {
protected:
    explicit WidgetStage(bool shippedAssets) : m_scene({.width = 240, .height = 160, .shippedAssets = shippedAssets}) {}
    virtual ~WidgetStage() = default;

    // The caller names the record type, and the filler's type is deduced, so one generic lambda
    // can fill several kinds of record.
    template <class Record>
    void Send(const char* key, const auto& fill) {
        auto record = layout::EventFor<Record>(key);
        fill(record);
        m_scene.SendEvent(record);
    }

    // Tells only whether the layout was built; what the fill, the touches and the drawing lead to
    // does not change the result. Filling comes first, so that the tap and the drag meet widgets
    // with content.
    bool Show(const std::string& controls) {
        const bool built = m_scene.BuildFile(LayoutScene::FileOf(controls));
        if (built) {
            Fill();
            m_scene.Tap(engine::Vec2{40, 40});
            m_scene.Drag({20, 40}, {120, 60}, 2);
            m_scene.Step(3);
            Draw(m_scene);
        }
        // Also done when the build failed, so that no input leaves controls behind for the next.
        m_scene.StartAfresh();
        return built;
    }

    // Show calls this once the controls exist. The keys used here must match those in the layout
    // that was passed to Show.
    virtual void Fill() = 0;

    LayoutScene m_scene;
};

// The stage is a private base, so outside code sees only a Target. The input goes into the card
// configuration, while the layout that reads it stays the same from run to run.
class CardsTarget final : public Target, WidgetStage {
public:
    CardsTarget() : WidgetStage(true) {
        for (const char* index : {"Share.xml", "Game.xml"}) GUI::LoadRes(index);
    }

    Inputs Seeds() override {
        // A file that cannot be read gives an empty seed rather than an exception. Of the groups
        // written out below, 258 does not fit in a BYTE, the type Run uses for a group; its low
        // byte is 2, the group of the third row.
        const std::string shipped = engine::files::Read(kFile).value_or("");
        return {shipped, NestedToTheLimit(shipped),
                "<Cards><CardGroup GroupID='258' ResSurface='Cards.Small' ResChecked='Cards.Checked'/>"
                "<CardGroup GroupID='0' ResSurface='Cards.Large' ResShadows='Cards.Clear' ResGlowBox='Cards.Glow'/>"
                "<CardGroup GroupID='1' ResSurface='Cards.Medium' ResOverlay='Cards.Swept'/></Cards>"};
    }

    bool Run(std::string_view input) override {
        m_scene.assets.Write(kFile, input);
        // Cleared after the file is written and before the rows are built, so that the
        // configuration counts as not yet loaded. Otherwise the groups of an earlier input could
        // stay in use.
        uiCard::ms_bCardPropLoaded = FALSE;
        const bool shown = Show(
            "<GUI Type='PlayCard' Size='1,1' Key='HAND' Offset='10,100' PopupSpacing='10' DefGroupID='0'/>"
            "<GUI Type='PlayCard' Size='1,1' Key='TABLE' Offset='10,10' DefGroupID='1' FlyRate='2'/>"
            "<GUI Type='PlayCard' Size='1,1' Key='SIDE' Offset='150,10' DefGroupID='2' HorLayout='0' VerLayout='1'/>");
        BYTE group = 0;
        LONG width = 0;
        LONG height = 0;
        // Group 0 is the one that the HAND row uses. Its size is asked for only if the rows were
        // built, and an input without a usable group 0 counts as rejected.
        return shown && uiCard::GetCardSize(group, width, height) == TRUE;
    }

private:
    static constexpr const char* kFile = "CardConfig.xml";

    void Fill() override {
        for (const char* key : {"HAND", "TABLE", "SIDE"}) {
            Send<event::EventSetCards>(key, [](auto& record) {
                // Ten cards, 1, 7, 13 and so on up to 55. The count doubles as the next free
                // index, so the two cannot drift apart.
                for (std::uint8_t card = 1; card <= 55; card += 6) record.cards[record.count++] = card;
            });
        }
        // Card 7 is the second one dealt above, so the row holds the card that is to be checked.
        Send<event::EventSetCheckedCards>("HAND", [](auto& record) { record.cards[record.count++] = 7; });
        Send<event::EventFlyCards>("HAND", [](auto& record) {
            // The destination is the key of another row, so TABLE has to be in the same layout.
            platform::CopyText(record.destination, "TABLE");
            record.cards[record.count++] = 1;
        });
    }
};

class MahjongTarget final : public Target, WidgetStage {
public:
    // The art is supplied once for all inputs; only the configuration is replaced on each run.
    MahjongTarget() : WidgetStage(false) { support::SupplyMahjongArt(m_scene); }

    Inputs Seeds() override {
        const std::string supplied = engine::files::Read(kFile).value_or("");
        return {supplied, NestedToTheLimit(supplied)};
    }

    bool Run(std::string_view input) override {
        // Has to come before Show, so that the controls are built and filled with this input's
        // configuration in place.
        support::SupplyMahjongConfig(m_scene, input);
        const std::string tiles = "GroupID='1' SelEffect='Mah.select' PutEffect='Mah.put' ";
        // Puts each control in group 1, the group that the end of Run asks for. The shared
        // attributes end in a space, which keeps them apart from those in more.
        const auto control = [&](const char* type, const char* key, const std::string& more) {
            return "<GUI Type='" + std::string(type) + "' Key='" + key + "' Size='60,40' " + tiles + more + "/>";
        };
        // One control of each of eight kinds, under the keys that Fill sends to. TILE is the
        // exception: it gets no event.
        const bool shown =
            Show(control("HandMah", "HAND", "GatherID='1' Offset='10,110' TV='2101'") +
                 control("CombMah", "MELD", "GatherID='2' Offset='10,60' FromStyle='0' FromOffset='2,-3'") +
                 control("CombMahList", "CHOICE", "GatherID='3' Offset='100,60' DisX='4' DisY='4'") +
                 control("PlayerMah", "SEAT", "Local='1' Offset='150,10' GroupSpace='6' COffset='0,30'") +
                 control("OutMah", "OUT", "GatherID='11' Offset='10,10' LineLimit='3'") +
                 control("WallMah", "WALL", "GatherID='5' Offset='100,10'") +
                 control("ShowingMah", "SHOWN", "GatherID='1' Offset='200,100'") +
                 control("Mah", "TILE", "GatherID='15' Offset='200,60'"));
        return shown && MahUI::GetmahGroupConfig(1) && MahUI::MahUIAniFrame(TMAH_C{.value = 1}) >= 0;
    }

private:
    static constexpr const char* kFile = "MahjongConfig.xml";

    void Fill() override {
        const auto tiles = [](auto& record) {
            // Fourteen tiles, 1, 4, 7 and so on up to 40, where tile 4 alone has its second member
            // set. The lambda takes any record with tiles and a count, so it also fills the hand
            // and the meld inside a seat's record.
            for (std::uint8_t tile = 1; tile <= 40; tile += 3) record.tiles[record.count++] = {tile, tile == 4, 0, 0};
        };
        Send<event::EventSetHandMahs>("HAND", tiles);
        Send<event::EventSetCombMahs>("MELD", tiles);
        Send<event::EventSetAddCombListItem>("CHOICE", [&](auto& record) { tiles(record.meld); });
        Send<event::EventSetOutMahs>("OUT", tiles);
        Send<event::EventSetMahWalls>("WALL", tiles);
        Send<event::EventSetShowingMah>("SHOWN", [](auto& record) { record.tile.value = 27; });
        Send<event::EventSetPlayerMahs>("SEAT", [&](auto& record) {
            tiles(record.hand);
            tiles(record.melds[record.meldCount++]);
        });
        // The hint is for tile 4, which the first event has already put into this hand.
        Send<event::EventSetHintMahsExist>("HAND", [](auto& record) {
            record.value = 4;
            record.show = TRUE;
        });
    }
};

}  // namespace

std::unique_ptr<Target> MakeCardsTarget() {
    return std::make_unique<CardsTarget>();
}

std::unique_ptr<Target> MakeMahjongTarget() {
    return std::make_unique<MahjongTarget>();
}

}  // namespace fuzz
