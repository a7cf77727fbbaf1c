/*
 * Keeps the tiles of a row or meld in m_tiles, over one stretched shadow. Adding a tile marks the
 * widget dirty, and Rebuild then restyles the tiles, refreshes the shadow and lets the subclass
 * lay everything out, which sizes the widget and shadow through Resize. Deleted tiles go to the
 * spare list that GetOneMahUI takes from, so their effects are cleared first.
 */
#include "Library/DRQ/Mahjong/Rows/TileRun.h"

#include <algorithm>

#include "Library/GUI/Resources/CResMgr.h"

BOOL TileRun::OnCreate(LONG, LONG) {
    return mahjong::EnsurePart(*this, m_shadow, "阴影", 1, FALSE);
}

UINT TileRun::DeleteAllMahjongs() {
    const UINT count = GetMahCount();
    // m_tiles is emptied before the first tile is recycled, so the run never holds a tile that is
    // already a spare.
    for (MahUI* tile : std::exchange(m_tiles, {})) RecycleOneMahUI(tile);
    ShowShadow(FALSE);
    return count;
}

void TileRun::RecycleOneMahUI(MahUI* tile) {
    if (tile) tile->ClearEffects();
    m_spares.Keep(tile);
}

bool TileRun::AttachTile(MahUI* tile, bool atFront) {
    if (!AppendChild(tile)) return false;
    if (atFront) SendToBack(*tile);
    m_tiles.insert(atFront ? m_tiles.begin() : m_tiles.end(), tile);
    MarkDirty();
    return true;
}

void TileRun::SendToBack(MahUI& tile) {
    // The tile goes to the very bottom first and the shadow then goes below it; the other way
    // round, the tile would lie under the shadow.
    tile.BringToBottom();
    if (m_shadow) m_shadow->BringToBottom();
}

void TileRun::ShowExist(BYTE value, BOOL on) {
    for (MahUI* tile : m_tiles) {
        if (tile->GetMah().value == value) tile->SetHintExist(on);
    }
}

MahUI* TileRun::GetOneExist(BYTE value) const {
    const auto found = std::ranges::find(m_tiles, value, [](const MahUI* tile) { return tile->GetMah().value; });
    return found == m_tiles.end() ? nullptr : *found;
}

void TileRun::SetSubUICapture(BOOL capture) {
    for (MahUI* tile : m_tiles) tile->SetCapture(capture);
}

bool TileRun::Rebuild() {
    for (UINT index = 0; index < GetMahCount(); ++index) {
        m_tiles[index]->SetStyle(ParamOfTile(index));
        m_tiles[index]->UpdateMahUI();
    }
    UpdateShadow();
    ArrangeMahjongPosition();
    return true;
}

void TileRun::ShowShadow(BOOL show) {
    if (m_shadow) m_shadow->SetRender(show);
}

BOOL TileRun::UpdateShadow() {
    if (!Style() || !m_shadow) return FALSE;
    const char* art = Style()->ResShadow.c_str();
    m_shadow->DetachAnimate();
    // A frame keeps the pieces of its last art, so a style without a shadow must hide it.
    ShowShadow(CResMgr::instance()->getAnimate(art) && m_shadow->AttachAnimate(art, TRUE));
    return TRUE;
}

void TileRun::Resize(SIZE size, const tagMahGatherConfig& style) {
    SetSize(size.cx, size.cy);
    if (!m_shadow) return;
    const POINT start = style.ShadowStartOffset;
    const POINT end = style.ShadowEndOffset;
    m_shadow->SetStartRect(start.x, start.y, size.cx + end.x, size.cy + end.y);
}

void TileRun::PlaySound(const std::string& effect) {
    if (!effect.empty()) PlayEffect(effect.c_str());
}
