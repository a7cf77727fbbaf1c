#include "Library/DRQ/Table/uiPlayerFace.h"

#include <memory>
#include <utility>

#include "Library/GUI/Controls/Lists/LayoutTemplate.h"
#include "Platform/Text.h"

namespace {

void Write(uiBMText* control, const char* text) {
    if (control) control->SetText(text);
}

// Children do not inherit opacity, so each fades by itself.
void FadeWithChildren(GUI* panel, BOOL show) {
    if (!panel) return;
    panel->SetRender(show, TRUE, TRUE);
    for (GUI* child = panel->GetNextChild(nullptr); child; child = panel->GetNextChild(child)) {
        child->SetRender(show, TRUE, FALSE);
    }
}

float ScaleToFit(LONG length, LONG room) {
    return length == 0 ? 1 : static_cast<float>(room) / static_cast<float>(length);
}

}  // namespace

void uiPlayerFace::SetLPDefFace(GUI* face) {
    if (face) m_defaultFace = face;
}

void uiPlayerFace::SetLPInfo(uiStyleCtrl* card) {
    gui::KeepHidden(m_infoCard, card);
}

void uiPlayerFace::SetLPTextName(uiBMText* text) {
    gui::KeepHidden(m_nameText, text);
}

void uiPlayerFace::SetLPTextScore(uiBMText* text) {
    gui::KeepHidden(m_scoreText, text);
}

void uiPlayerFace::SetLPTextRank(uiBMText* text) {
    gui::KeepHidden(m_rankText, text);
}

void uiPlayerFace::SetLPTextBlog(uiBMText* text) {
    gui::KeepHidden(m_blogText, text);
}

void uiPlayerFace::SetLPTextWinlost(uiBMText* text) {
    gui::KeepHidden(m_winlostText, text);
}

void uiPlayerFace::SetLPTextEscape(uiBMText* text) {
    gui::KeepHidden(m_escapeText, text);
}

void uiPlayerFace::SetNameText(const char* text) {
    Write(m_nameText, text);
}

void uiPlayerFace::SetScoreText(const char* text) {
    Write(m_scoreText, text);
}

void uiPlayerFace::SetRankText(const char* text) {
    Write(m_rankText, text);
}

void uiPlayerFace::SetBlogText(const char* text) {
    Write(m_blogText, text);
}

void uiPlayerFace::SetWinlostText(const char* text) {
    Write(m_winlostText, text);
}

void uiPlayerFace::SetEscapeText(const char* text) {
    Write(m_escapeText, text);
}

void uiPlayerFace::SetSex(BOOL male) {
    if (m_defaultFace) m_defaultFace->GoAniFrame(male ? 1 : 0);
}

BOOL uiPlayerFace::SetFace(const char* file) {
    if (platform::TextOf(file).empty() || !m_defaultFace) return FALSE;
    if (GUI* previous = std::exchange(m_loadedFace, nullptr)) previous->RemoveSelf(TRUE);

    auto picture = std::make_unique<GUI>();
    if (!picture->FromTextureEx("PlayerFace", file)) return FALSE;
    m_loadedFace = picture.release();
    m_defaultFace->AppendChild(m_loadedFace);
    m_loadedFace->SetReference(m_defaultFace, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER);
    m_loadedFace->SetScaleX(ScaleToFit(m_loadedFace->GetGuiW(), m_defaultFace->GetGuiW()));
    m_loadedFace->SetScaleY(ScaleToFit(m_loadedFace->GetGuiH(), m_defaultFace->GetGuiH()));
    return TRUE;
}

void uiPlayerFace::ShowFace(BOOL show) {
    if (m_loadedFace) m_loadedFace->SetRender(show);
}

void uiPlayerFace::SetPlayerInfo(int faceFrame, const char* name, const char* idText, const char* scoreText, LONG wins,
                                 LONG losses, LONG draws, LONG escapes) {
    m_player = {.faceFrame = faceFrame, .wins = wins, .losses = losses, .draws = draws, .escapes = escapes};
    platform::CopyText(m_player.name, platform::TextOf(name));
    platform::CopyText(m_player.idText, platform::TextOf(idText));
    platform::CopyText(m_player.scoreText, platform::TextOf(scoreText));
}

void uiPlayerFace::RenderInfo(BOOL show) {
    FadeWithChildren(m_infoCard, show);
    FadeWithChildren(m_infoPopup, show);
}

void uiPlayerFace::OpenInfo() {
    m_timer.StopTickCount();
    m_timer.StartTickCount(static_cast<LONG>(m_elapseTime));
    RenderInfo(TRUE);
    m_closed = false;
}

void uiPlayerFace::CloseInfo() {
    m_timer.StopTickCount();
    if (!std::exchange(m_closed, true)) RenderInfo(FALSE);
}

BOOL uiPlayerFace::OnCreate(LONG, LONG) {
    m_timer.Init(this);
    return TRUE;
}

BOOL uiPlayerFace::OnUpdate(float dt) {
    if (m_timer.IsTimeUp()) CloseInfo();
    return GUI::OnUpdate(dt);
}

void uiPlayerFace::OnCursorDown(UINT, LONG x, LONG y) {
    if (!TestPointIn(x, y)) CloseInfo();
}

void uiPlayerFace::OnMouseLButton(LONG, LONG, UINT state) {
    if (state == kMouseClick && m_infoCard && !m_infoCard->IsRender()) OpenInfo();
}
