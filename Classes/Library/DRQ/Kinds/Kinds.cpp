/*
 * Ties each word of the layout language to a node class and a binder class. Row builds one entry
 * from such a pair, storing the word, the binder's type and pointers to the MakeNode and
 * MakeBinder made for these classes. Callers get the table through Kinds() and can then create
 * either object without knowing its class.
 */
#include "Library/DRQ/Kinds/Kinds.h"

#include "Library/DRQ/Kinds/Basic/CCfgBuffer.h"
#include "Library/DRQ/Kinds/Basic/CCfgButton.h"
#include "Library/DRQ/Kinds/Basic/CCfgCrop.h"
#include "Library/DRQ/Kinds/Basic/CCfgGUI.h"
#include "Library/DRQ/Kinds/Basic/CCfgNumber.h"
#include "Library/DRQ/Kinds/Basic/CCfgPushButton.h"
#include "Library/DRQ/Kinds/Basic/CCfgStyleCtrl.h"
#include "Library/DRQ/Kinds/Composite/CCfgListBox.h"
#include "Library/DRQ/Kinds/Composite/CCfgMessageBox.h"
#include "Library/DRQ/Kinds/Composite/CCfgScrollBar.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgCombMahListUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgCombMahUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgHandMahUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgMahUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgOutMahUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgPlayerMahUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgShowingMahUI.h"
#include "Library/DRQ/Kinds/Mahjong/CCfgWallMahUI.h"
#include "Library/DRQ/Kinds/Panels/CCfgAnnouncePanel.h"
#include "Library/DRQ/Kinds/Panels/CCfgChatPanel.h"
#include "Library/DRQ/Kinds/Panels/CCfgEmotionPanel.h"
#include "Library/DRQ/Kinds/Panels/CCfgPanel.h"
#include "Library/DRQ/Kinds/Panels/CCfgRoomPanel.h"
#include "Library/DRQ/Kinds/Panels/CCfgSitePanel.h"
#include "Library/DRQ/Kinds/Table/CCfgClock.h"
#include "Library/DRQ/Kinds/Table/CCfgPlayCards.h"
#include "Library/DRQ/Kinds/Table/CCfgPlayerFace.h"
#include "Library/DRQ/Kinds/Text/CCfgBMText.h"
#include "Library/DRQ/Kinds/Text/CCfgBorderFont.h"
#include "Library/DRQ/Kinds/Text/CCfgEditCtrl.h"
#include "Library/DRQ/Kinds/Text/CCfgMovingText.h"
#include "Library/DRQ/Kinds/Text/CCfgTextCtrl.h"

namespace layout {
namespace {

// The node must be of the exact class named in the row, because KindBinder::CreateSelf casts it
// back with dynamic_cast and would get null for another one. The caller owns the result.
template <class Node>
std::unique_ptr<CCfg> MakeNode() {
    return std::make_unique<Node>();
}

// Constructing a used binder anew is the one way to be sure that nothing of its last life is left in it.
template <class Binder>
CBinder* MakeBinder(CBinder* used) {
    // With nothing to reuse, the binder comes from the heap and the caller receives a plain
    // pointer to it.
    if (!used) return new Binder;
    // The cast is not checked: `used` must really be a Binder, which a caller can tell from
    // binderClass. CBinder is the second base of a KindBinder, so the cast also moves the pointer
    // back to the start of the whole object, where it must be destroyed and built again.
    auto* binder = static_cast<Binder*>(used);
    // Only the object ends here; its memory stays allocated, so the new binder has the address of
    // the old one. State that should outlive this has to be saved by the caller beforehand.
    std::destroy_at(binder);
    return std::construct_at(binder);
}

// Node has to be the class that Binder names as its own node, as CScrollBarCfg is for
// CCfgScrollBar. The compiler does not compare the two.
template <class Node, class Binder>
constexpr Kind Row(std::string_view word) {
    // The values follow the order of the fields in Kind. typeid is given a class here, so no
    // binder has to exist.
    return {word, typeid(Binder), MakeNode<Node>, MakeBinder<Binder>};
}

// A new kind needs its header above and one row here. The word need not match the class name:
// "PlayCard" makes a CCfgPlayCards.
constexpr Kind kKinds[] = {
    Row<CGUICfg, CCfgGUI>("Gui"),
    Row<CButtonCfg, CCfgButton>("Button"),
    Row<CStyleCtrlCfg, CCfgStyleCtrl>("StyleCtrl"),
    Row<CTextCtrlCfg, CCfgTextCtrl>("TextCtrl"),
    Row<CEditCtrlCfg, CCfgEditCtrl>("EditCtrl"),
    Row<CBMTextCfg, CCfgBMText>("BMText"),
    Row<CBorderFontCfg, CCfgBorderFont>("BorderFont"),
    Row<CListBoxCfg, CCfgListBox>("ListBox"),
    Row<CNumberCfg, CCfgNumber>("Number"),
    Row<CPushButtonCfg, CCfgPushButton>("PushButton"),
    Row<CMovingTextCfg, CCfgMovingText>("MovingText"),
    Row<CPlayCardsCfg, CCfgPlayCards>("PlayCard"),
    Row<CClockCfg, CCfgClock>("Clock"),
    Row<CMahUICfg, CCfgMahUI>("Mah"),
    Row<CHandMahUICfg, CCfgHandMahUI>("HandMah"),
    Row<CCombMahUICfg, CCfgCombMahUI>("CombMah"),
    Row<CPlayerMahUICfg, CCfgPlayerMahUI>("PlayerMah"),
    Row<COutMahUICfg, CCfgOutMahUI>("OutMah"),
    Row<CWallMahUICfg, CCfgWallMahUI>("WallMah"),
    Row<CShowingMahUICfg, CCfgShowingMahUI>("ShowingMah"),
    Row<CCombMahListUICfg, CCfgCombMahListUI>("CombMahList"),
    Row<CBufferCfg, CCfgBuffer>("Buffer"),
    Row<CMessageBoxCfg, CCfgMessageBox>("MessageBox"),
    Row<CPlayerFaceCfg, CCfgPlayerFace>("PlayerFace"),
    Row<CScrollBarCfg, CCfgScrollBar>("ScrollBar"),
    Row<CCropCfg, CCfgCrop>("Crop"),
    Row<CPanelCfg, CCfgPanel>("Panel"),
    Row<CSitePanelCfg, CCfgSitePanel>("SitePanel"),
    Row<CRoomPanelCfg, CCfgRoomPanel>("RoomPanel"),
    Row<CChatPanelCfg, CCfgChatPanel>("ChatPanel"),
    Row<CEmotionPanelCfg, CCfgEmotionPanel>("EmotionPanel"),
    Row<CAnnouncePanelCfg, CCfgAnnouncePanel>("AnnouncePanel"),
};

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const Kind> Kinds() {
    return kKinds;
}

}  // namespace layout
