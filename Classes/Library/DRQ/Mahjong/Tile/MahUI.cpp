/*
 * Draws one tile from stacked child layers and animates it as a whole. Style changes only set a
 * dirty flag, and the next UpdateMahUI loads the animations, places the layers and sizes the tile;
 * a new tile value goes straight to ShowPictures on the layers as they are. Disabling, joker marks
 * and hints then work on those layers through visibility, frames and tint. Moves pass through
 * RememberMove, which keeps the action and its target so that StopMoving can finish a move early.
 */
#include "Library/DRQ/Mahjong/Tile/MahUI.h"

#include "Library/DRQ/Mahjong/MahParts.h"
#include "Library/DRQ/Mahjong/MahSeats.h"
#include "Library/GUI/Resources/CResMgr.h"

GUI_DEFINE_CLASS(MahUI, GUI);

namespace {

constexpr DWORD kUntinted = 0xFFFFFF;
constexpr BYTE kOpaque = 255;

// The frames of a block animation. The disabled set repeats them.
constexpr LONG kFaceUpFrame = 0;
constexpr LONG kFaceDownFrame = 1;
constexpr LONG kBlockFrames = 2;

// The old animation goes first, so a name that is not registered leaves the layer without a
// picture instead of with that of the former style.
void Dress(GUI& layer, const std::string& animation) {
    layer.DetachAnimate();
    if (CResMgr::instance()->getAnimate(animation.c_str())) layer.AttachAnimate(animation.c_str(), TRUE);
}

// Any other value of `fade` leaves the layer untouched.
void Fade(GUI& layer, UINT frames, LONG fade, LONG delay) {
    if (fade == MahUI::kFadeOut) {
        layer.SetAlpha(kOpaque);
        layer.AutoFaceOut(frames, delay);
    } else if (fade == MahUI::kFadeIn) {
        // Showing it stops a fade-out that would end later in this frame and hide the layer for good.
        layer.SetRender(TRUE);
        layer.SetAlpha(0);
        layer.AutoFaceIn(frames, delay);
    }
}

}  // namespace

MahUI::MahUI() {
    LoadMahFace();
    LoadMahjongConfig();
}

BOOL MahUI::OnCreate(LONG, LONG) {
    using mahjong::EnsurePart;
    return EnsurePart(*this, m_block, "麻将子", 0, FALSE) && EnsurePart(*this, m_face, "花牌", 0, FALSE) &&
           EnsurePart(*this, m_joker, "财神", 0, FALSE);
}

BOOL MahUI::OnUpdate(float) {
    UpdateMahUI();
    return TRUE;
}

// All layers fade together, so the block speaks for them.
LRESULT MahUI::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    // Passing on the report of one layer gives the parent a single message for each fade instead
    // of one per layer.
    if (code == UICMD_FADE_FINISHED && sender == m_block) SendChildCommand(code, w, l);
    return 0;
}

BOOL MahUI::Restyle(BYTE& field, BYTE id) {
    // Stores the new id and compares the old one in one step. Setting the same id again costs no
    // rebuild.
    if (std::exchange(field, id) == id) return FALSE;
    m_dirty = true;
    return TRUE;
}

void MahUI::SetStyle(const tagMahParam& param) {
    SetGroupID(param.GroupID);
    SetGatherID(param.GatherID);
}

int MahUI::GetDisWidth() const {
    return Style() ? Style()->MahDisWidth : 0;
}

int MahUI::GetDisHeight() const {
    return Style() ? Style()->MahDisHeight : 0;
}

// The tile is stored even when the answer is FALSE.
BOOL MahUI::SetMah(TMAH_C tile) {
    m_tile = std::move(tile);
    // Players never see the backs of their own standing tiles.
    if (m_gather == mahjong::kOwnHandGather && IsFaceDown()) m_tile.value = GetMahVal("MV_FACE");
    if (!Style()) return FALSE;
    if (HasLayers()) ShowPictures(Style()->art);
    return TRUE;
}

BOOL MahUI::UpdateMahUI() {
    // The layers are tested first, so a style set before they exist keeps its dirty flag until
    // they do.
    if (!HasLayers() || !std::exchange(m_dirty, false)) return TRUE;
    if (!Style()) return FALSE;
    const tagMahConfig& art = Style()->art;
    if (!DressLayers(art)) return FALSE;
    // A value that is neither the back nor a known face keeps the old caption.
    if (IsFaceDown() || MahUIAniFrame(m_tile) >= 0) SetCaption(MahUIName(m_tile).c_str());
    ShowPictures(art);
    SetSize(art.blockWidth, art.blockHeight);
    return TRUE;
}

bool MahUI::DressLayers(const tagMahConfig& art) {
    Dress(*m_block, art.ResMahBlock);
    Dress(*m_face, art.ResMahFace);
    Dress(*m_joker, art.ResJoker);
    if (!m_disableMark && !art.ResMarkBack.empty()) {
        m_disableMark = mahjong::AddPicture(*this, "不可选牌", art.ResMarkBack);
        if (!m_disableMark) return false;
        m_disableMark->SetCapture(FALSE);
    }
    m_block->SetStartPos(0, 0);
    m_face->SetStartPos(art.FaceOffset);
    m_joker->SetStartPos(art.JokerOffset);
    if (m_disableMark) m_disableMark->SetStartPos(art.DisableOffset);
    return true;
}

void MahUI::ShowPictures(const tagMahConfig& art) {
    // The disabled pictures follow the normal ones. With two sets and a PieceCount of 40, a
    // disabled tile with face 5 shows block frame 2 and face frame 45; face down it shows block
    // frame 3.
    const LONG set = IsDisable() && art.SetCount > 1 ? 1 : 0;
    if (IsFaceDown()) {
        SetCapture(FALSE);
        m_block->SetRender(TRUE);
        m_block->GoAniFrame(set * kBlockFrames + kFaceDownFrame);
        m_face->SetRender(FALSE);
        m_joker->SetRender(FALSE);
        if (m_disableMark) m_disableMark->SetRender(FALSE);
    } else if (const int frame = MahUIAniFrame(m_tile); frame >= 0) {
        m_block->SetRender(TRUE);
        m_block->GoAniFrame(set * kBlockFrames + kFaceUpFrame);
        m_face->SetRender(TRUE);
        m_face->GoAniFrame(set * art.PieceCount + frame);
        // Puts the tile's own marks back on the layers, and turns capture on again after a
        // face-down tile unless this one is disabled.
        SetDisable(m_tile.disabled);
        SetJoker(m_tile.joker);
    }
}

void MahUI::Tint(DWORD color) {
    for (GUI* layer : FixedLayers()) {
        if (layer) layer->SetColor(color);
    }
}

BOOL MahUI::SetDisable(BYTE disabled) {
    m_tile.disabled = disabled;
    // The flag and the capture are set before the group is looked up, so they hold even when FALSE
    // is returned.
    SetCapture(!disabled);
    const tagMahGroupConfig* group = GetmahGroupConfig(m_group);
    if (!group) return FALSE;
    if (m_disableMark) {
        m_disableMark->SetRender(IsDisable());
    } else {
        Tint(disabled ? group->ColorDisable : kUntinted);
    }
    return TRUE;
}

BOOL MahUI::SetJoker(BYTE mark) {
    if (!Style()) return FALSE;
    m_tile.joker = mark;
    if (!m_joker) return TRUE;
    m_joker->SetRender(IsJoker());
    if (mark == TMAH_C::kLoopingJoker) {
        m_joker->PlayAni(-1, 1);
        return TRUE;
    }
    // Stopping shows frame 0, which stays when the animation is too short for the mark.
    m_joker->StopAni();
    // Marks count from 1 and frames from 0, so mark 3 shows frame 2.
    if (IsJoker() && mark <= TMAH_C::kLastStillJoker) m_joker->GoAniFrame(mark - 1);
    return TRUE;
}

// The weakest of the tints: it neither covers another nor takes it away.
BOOL MahUI::SetHintExist(BOOL on) {
    const tagMahGroupConfig* group = GetmahGroupConfig(m_group);
    if (!group) return FALSE;
    for (GUI* layer : FixedLayers()) {
        if (!layer) continue;
        const DWORD color = layer->GetColor();
        if (on && color == kUntinted) layer->SetColor(group->ColorExist);
        // Matches a color whose bits all lie within ColorExist, with or without its alpha byte.
        // With the default colors, 0xFFC0C0C0 masked by 0xFFB0FFB0 gives 0xFF80C080, which
        // differs, so the disabled tint stays.
        if (!on && (color & group->ColorExist) == color) layer->SetColor(kUntinted);
    }
    return TRUE;
}

BOOL MahUI::SetHintAlready4(BOOL on) {
    const tagMahGroupConfig* group = GetmahGroupConfig(m_group);
    // Replaces whatever tint is there, both when it is turned on and when it is turned off.
    if (group) Tint(on ? group->ColorAlready4 : kUntinted);
    return group != nullptr;
}

void MahUI::ClearEffects() {
    StopMoving();
    SetScale(1);
    SetAlpha(kOpaque, TRUE);
    SetDragDrop(FALSE);
    Tint(kUntinted);
}

UINT MahUI::FlyMah(UINT frames, LONG rise, LONG fade, LONG delay) {
    // On a fade-out the joker is hidden at once, since FadeLayers is told to leave it out.
    if (fade == kFadeOut && m_joker) m_joker->SetRender(FALSE);
    FadeLayers(frames, fade, delay, fade == kFadeIn);
    // The place is read before the tile is lifted, as it is the target of the move: at y 100 with
    // a rise of 30 it starts at 70 and ends at 100.
    const POINT place = GetStartPos();
    SetStartPos(place.x, place.y - rise);
    return AutoSlowDownMoveTo(place.x, place.y, frames, delay);
}

UINT MahUI::FlyMah(UINT frames, tagPOINT point, LONG delay) {
    if (!GetParent()) return 0;
    const POINT origin = GetParent()->GetWorldPos();
    // With the tile at x 20, the parent's corner at 100 and the point at 300, the target is 20 +
    // 300 - 100 = 220.
    return AutoMoveTo(GetStartPosX() + point.x - origin.x, GetStartPosY() + point.y - origin.y, frames, delay);
}

void MahUI::FadeMah(UINT frames, LONG fade, LONG delay) {
    FadeLayers(frames, fade, delay, true);
}

void MahUI::FadeLayers(UINT frames, LONG fade, LONG delay, bool withJoker) {
    SetRender(TRUE);
    if (!HasLayers()) return;
    // Fading in shows a layer, so the hidden face of a face-down tile must be left out or it would
    // appear over the back.
    if (!IsFaceDown()) Fade(*m_face, frames, fade, delay);
    Fade(*m_block, frames, fade, delay);
    if (withJoker && IsJoker()) Fade(*m_joker, frames, fade, delay);
}

UINT MahUI::AutoMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return RememberMove(GUI::AutoMoveTo(x, y, frames, delay), {x, y});
}

UINT MahUI::AutoSpeedUpMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return RememberMove(GUI::AutoSpeedUpMoveTo(x, y, frames, delay), {x, y});
}

UINT MahUI::AutoSlowDownMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return RememberMove(GUI::AutoSlowDownMoveTo(x, y, frames, delay), {x, y});
}

UINT MahUI::RememberMove(UINT action, POINT target) {
    m_moveAction = action;
    m_moveTarget = target;
    return action;
}

BOOL MahUI::StopMoving() {
    if (!m_moveAction) return FALSE;
    // The action is forgotten before it is stopped, so a second call finds nothing to stop. The
    // tile then jumps to its target and does not stay halfway.
    StopAction(*std::exchange(m_moveAction, std::nullopt));
    SetStartPos(m_moveTarget);
    return TRUE;
}
