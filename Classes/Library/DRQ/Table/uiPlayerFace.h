// The avatar of one seat. A tap opens a card with the player's texts, which closes after a while or with a touch
// elsewhere. Every part is optional.
#pragma once

#include "Library/GUI/CTickTimer.h"
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"
#include "Library/GUI/Text/uiBMText.h"

class uiPlayerFace : public GUI {
public:
    // The parts, which stay where the layout put them. Null is ignored, and all but the face are hidden.
    void SetLPDefFace(GUI* face);
    void SetLPInfo(uiStyleCtrl* card);
    void SetLPTextName(uiBMText* text);
    void SetLPTextScore(uiBMText* text);
    void SetLPTextRank(uiBMText* text);
    void SetLPTextBlog(uiBMText* text);
    void SetLPTextWinlost(uiBMText* text);
    void SetLPTextEscape(uiBMText* text);
    // How long the card stays open.
    void SetElapseTime(DWORD milliseconds) { m_elapseTime = milliseconds; }

    void SetSex(BOOL male);
    // Fits a picture of the writable folder over the default face.
    BOOL SetFace(const char* file);
    void ShowFace(BOOL show);
    void SetNameText(const char* text);
    void SetScoreText(const char* text);
    void SetRankText(const char* text);
    void SetBlogText(const char* text);
    void SetWinlostText(const char* text);
    void SetEscapeText(const char* text);
    // For the popup of the next tap.
    void SetPlayerInfo(int faceFrame, const char* name, const char* idText, const char* scoreText, LONG wins,
                       LONG losses, LONG draws, LONG escapes);
    // Fades the card and the popup in or out.
    void RenderInfo(BOOL show);

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;
    void OnCursorDown(UINT id, LONG x, LONG y) override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;

protected:
    struct PlayerInfo {
        int faceFrame = 0;
        char name[32] = {};
        char idText[32] = {};
        char scoreText[32] = {};
        LONG wins = 0;
        LONG losses = 0;
        LONG draws = 0;
        LONG escapes = 0;
    };

    // Shows the card and the popup for the whole elapse time.
    void OpenInfo();

    // The larger view that all faces of a layout share. The layout's face finds and fills it.
    GuiPtr<GUI> m_infoPopup;
    PlayerInfo m_player;

private:
    void CloseInfo();

    GuiPtr<GUI> m_defaultFace;
    GuiPtr<GUI> m_loadedFace;
    GuiPtr<uiStyleCtrl> m_infoCard;
    GuiPtr<uiBMText> m_nameText;
    GuiPtr<uiBMText> m_scoreText;
    GuiPtr<uiBMText> m_rankText;
    GuiPtr<uiBMText> m_blogText;
    GuiPtr<uiBMText> m_winlostText;
    GuiPtr<uiBMText> m_escapeText;
    bool m_closed = false;
    CTickTimer m_timer;
    DWORD m_elapseTime = 0;
};
