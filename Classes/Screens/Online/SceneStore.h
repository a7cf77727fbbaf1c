// The store: a scrolling row of products that buy game score, and a panel that follows a purchase.
#pragma once

#include <map>
#include <optional>

#include "Library/DRQ/Panels/uiSitePanel.h"
#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiStore : public ScreenRoot<SCENE_STORE>, public IStore {
public:
    static inline unsigned ms_nBackScene = 0;

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float) override;

    int OnRespProducts(int count) override;
    int OnReqTransaction(int state) override;
    int OnReqServerTransaction(bool ok, int value, int kind) override;

    // Puts the picture that was downloaded with the product list on the button.
    static void CreateProductPic(const std::string& productKey, GUI* button);
    // The waiting panel.
    void ShowPayBack(BOOL show, const std::string& hint);

private:
    void OnControlCommand(const ControlCommand& command) override;

    void AskForProducts();
    void ListProducts(int count);
    void ShowArrivedPictures();
    void FitRowToProducts();
    void FollowScrolling();
    void FocusProduct(UINT index);
    void ClearFocus();

    GuiPtr<uiSitePanel> m_products;
    GuiPtr<GUI> m_leftArrow;
    GuiPtr<GUI> m_rightArrow;
    GuiPtr<GUI> m_window;
    GuiPtr<GUI> m_focusPicture;
    GuiPtr<GUI> m_focusedButton;
    // The keys of the products whose pictures are still being downloaded, by their place in the row.
    std::map<UINT, std::string> m_awaitedPictures;
    bool m_awaitsProducts = false;
    std::optional<DWORD> m_productsAskedAt;
    LobbyRegistration<&ILobby::GetStore, &ILobby::SetStore> m_registration;
};

class SceneStore : public ScreenScene<SceneStore, uiStore> {
public:
    static void setBackScene(unsigned id) { uiStore::ms_nBackScene = id; }
};
