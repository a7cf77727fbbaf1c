#include "Library/DRQ/Kinds/Table/CCfgPlayerFace.h"

#include <cstdint>

void CCfgPlayerFace::LinkParts() {
    SetLPInfo(FindPart<uiStyleCtrl>("KW_PF_INFO"));
    SetLPDefFace(FindPart("KW_PF_DEFFACE"));
    SetLPTextName(FindPart<uiBMText>("KW_PF_TEXT_NAME"));
    SetLPTextScore(FindPart<uiBMText>("KW_PF_TEXT_SCORE"));
    SetLPTextRank(FindPart<uiBMText>("KW_PF_TEXT_RANK"));
    SetLPTextBlog(FindPart<uiBMText>("KW_PF_TEXT_BLOG"));
    SetLPTextWinlost(FindPart<uiBMText>("KW_PF_TEXT_WINLOST"));
    SetLPTextEscape(FindPart<uiBMText>("KW_PF_TEXT_ESCAPE"));
}

void CCfgPlayerFace::OnMouseLButton(LONG x, LONG y, UINT state) {
    if (state != kMouseClick) return uiPlayerFace::OnMouseLButton(x, y, state);
    // Or the face would open the popup with its card, unfilled and showing whoever was tapped last.
    m_infoPopup = nullptr;
    uiPlayerFace::OnMouseLButton(x, y, state);
    m_infoPopup = FindGuiFromRoot("KW_PLAYER_INFO");
    if (m_infoPopup && !m_infoPopup->IsRender() && FillPopup()) OpenInfo();
}

// Three of these keys are also those of a face's own card, and the first in the layout is the one that is filled.
bool CCfgPlayerFace::FillPopup() {
    const auto text = [this](const char* key) { return dynamic_cast<uiBMText*>(FindGuiFromRoot(key)); };
    GUI* face = FindGuiFromRoot("KW_PINFO_FACE");
    uiBMText* name = text("KW_PF_TEXT_NAME");
    uiBMText* id = text("KW_PINFO_TEXT_ID");
    uiBMText* score = text("KW_PF_TEXT_SCORE");
    uiBMText* winRate = text("KW_PF_TEXT_WINLOST");
    uiBMText* summary = text("KW_PINFO_TEXT_ALLROUNG");
    if (!face || !name || !id || !score || !winRate || !summary) return false;

    // The counts are a server's, and their sum may not fit their type.
    const std::int64_t wins = m_player.wins;
    const std::int64_t total = wins + m_player.losses + m_player.draws + m_player.escapes;
    name->SetText(m_player.name);
    id->SetText(m_player.idText);
    score->SetText(m_player.scoreText);
    winRate->Format("%d％", static_cast<int>(wins * 100 / (total != 0 ? total : 1)));
    summary->Format("总%d 胜%d 负%d 平%d 逃%d", static_cast<int>(total), m_player.wins, m_player.losses, m_player.draws,
                    m_player.escapes);
    face->GoAniFrame(m_player.faceFrame);
    return true;
}
