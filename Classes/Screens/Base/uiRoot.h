// The root control of a screen. It builds the screen's layout and hands the commands of its controls to the screen.
// A screen skips whatever needs a control that its layout lacks.
#pragma once

#include <string>
#include <string_view>

#include "Library/DRQ/Client/LayoutHost.h"
#include "Library/GUI/GUI.h"
#include "Lobby/ISceneFlow.h"

// What a control of the layout reported: one of Commands.h, with its two parameters.
struct ControlCommand {
    std::string_view key;
    UINT code = 0;
    UINT w = 0;
    UINT l = 0;

    bool IsClickOf(std::string_view control) const { return code == UICMD_BUTTON_CLICK && key == control; }
};

class uiRoot : public GUI, public LayoutHost {
public:
    // Sets g_lpLobby. Whichever screen comes first does it: the main menu, or on a TV the site screen.
    static void CreateLobby();

    // A layout that cannot be built ends the app.
    BOOL OnCreate(LONG, LONG) override;
    void OnSize(LONG, LONG) override;
    void OnBeforeRender(LONG x, LONG y, LONG w, LONG h) override;
    int OnEventChildCommand(IClientUnknown*, const char* data, UINT len) override;
    virtual int getSceneNode(std::string& file, std::string& node, std::string& key) = 0;

    BOOL CreateCfgGui(const std::string& file, const std::string& key);
    BOOL UpdateCfgGui(const std::string& file, const std::string& key, const std::string& id);
    GUI* GetCfgGui(const std::string& key);
    // The empty key stands for the whole layout.
    BOOL ArrangeCfgGui(const std::string& key);
    BOOL ArrangeCfgGuiEx(const std::string& key);
    using GUI::SetRender;
    BOOL SetRender(const std::string& key, BOOL render, BYTE mode = 0);
    BOOL SetText(const std::string& key, const char* text, UINT length);

protected:
    virtual void OnControlCommand(const ControlCommand&) {}

    // Null when the control is missing or of another kind.
    template <class Control>
    Control* Find(const std::string& key) {
        return dynamic_cast<Control*>(GetCfgGui(key));
    }
    void Show(const std::string& key, bool shown);
    void ShowText(const std::string& key, const std::string& text);

    // The name, score and picture of the last user to log in, as far as they are stored. `withoutScore` stands in for
    // a score that is not.
    void ShowCurrentUser(const char* withoutScore = nullptr);
    void ShowStoredScore();
    // Adds to the stored score, if there is one, and shows it.
    void CreditScore(int value);

private:
    layout::ViewPtr m_view;
};

// The root control of the screen with this scene id.
template <int SceneId>
class ScreenRoot : public uiRoot {
public:
    static constexpr int kSceneId = SceneId;

    int getSceneNode(std::string& file, std::string& node, std::string& key) override {
        return ISceneFlow::getSceneNode(SceneId, file, node, key);
    }

protected:
    static void GoTo(int scene) { ISceneFlow::goScene(SceneId, scene, 0); }
};
