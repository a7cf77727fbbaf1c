/*
 * Sells goods from a scrolling row and follows a purchase on a waiting panel. Creating the screen
 * looks up its controls, raises the panel and registers with the lobby; updates then ask for the
 * product list until one arrives. A list rebuilds the row from the lobby's product records, and
 * later updates hang pictures as they come in and move the focus as the row scrolls. A click
 * orders by product index, and two answers report the steps of the payment and its outcome.
 */
#include "Screens/Online/SceneStore.h"

#include <algorithm>
#include <memory>

#include "Lobby/Boxes.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Web/HttpInvoke.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Base/Counters.h"
#include "Screens/Base/Elapsed.h"

namespace {

constexpr const char* kProductRow = "KW_STORE_PANEL";
constexpr const char* kDescription = "KW_TEXT_STORE_DESCRIPTION";
constexpr const char* kBackButton = "KW_BTN_BACK";

constexpr int kAskAgainMs = 30'000;
constexpr int kPaymentRestored = 3;
// The kinds of goods that are game score.
constexpr int kScoreKinds[] = {8, 9};

struct PurchaseStage {
    int state;
    bool waits;
    const char* hint;
};

constexpr PurchaseStage kPurchaseStages[] = {
    {kPurchaseAsked, true, "正在生成订单..."}, {kOrderFailed, false, "生成订单失败"},
    {kPaymentStarted, true, "支付中..."},      {kPaymentSucceeded, true, "支付验证成功!正在添加分值..."},
    {kPaymentFailed, false, "支付验证失败!"},  {kPaymentRestored, true, "支付验证恢复!"},
};

ProductInfoX Product(UINT index) {
    ProductInfoX product;
    if (g_lpLobby) g_lpLobby->GetProductInfo(static_cast<int>(index), product);
    return product;
}

// A world position leaves the control's own width unscaled, so it is no edge on a screen of another size.
LONG LeftEdge(const GUI& control) {
    RECT rect;
    return control.GetWorldRectInScale(rect).left;
}

void PutInCentre(GUI& picture, GUI& button) {
    button.AppendChild(&picture);
    picture.SetReference(&button, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER);
}

}  // namespace

BOOL uiStore::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    m_products = Find<uiSitePanel>(kProductRow);
    m_leftArrow = GetCfgGui("KW_BTN_STORE_LEFT");
    m_rightArrow = GetCfgGui("KW_BTN_STORE_RIGHT");
    m_window = GetCfgGui("KW_CROP_STORE");
    m_focusPicture = GetCfgGui("KW_GUI_STORE_FOCUS");
    // The signs lie over the products at the row's edges: a touch on one may scroll the row, but it buys nothing.
    if (m_products) {
        m_products->AddCover(m_leftArrow);
        m_products->AddCover(m_rightArrow);
    }

    ShowCurrentUser(currentuser::kFetchingScore);
    ShowPayBack(TRUE, "正在获取道具...");
    // The first OnUpdate asks for the list at once, as no request has a time yet.
    m_awaitsProducts = true;
    // The user can leave while the products are awaited.
    if (GUI* back = GetCfgGui(kBackButton)) back->BringToTop();
    // Comes last, so that an answer from the lobby finds the controls looked up and the flag set.
    m_registration.Register(this);
    return TRUE;
}

void uiStore::ShowPayBack(BOOL show, const std::string& hint) {
    if (GUI* panel = GetCfgGui("KW_GUI_PAY_BACK")) {
        panel->SetRender(show);
        if (show) panel->BringToTop();
    }
    ShowText("KW_TEXT_PAY_HINT", hint);
}

BOOL uiStore::OnUpdate(float) {
    if (m_awaitsProducts) AskForProducts();
    if (m_products) ShowArrivedPictures();
    // A row as wide as the window has nowhere to scroll. That is so for a single product, where
    // FitRowToProducts adds a distance of 0 to the window's width.
    if (m_products && m_window && m_products->GetGuiW() != m_window->GetGuiW()) FollowScrolling();
    return TRUE;
}

void uiStore::AskForProducts() {
    if (m_productsAskedAt && !HasElapsed(*m_productsAskedAt, kAskAgainMs)) return;
    m_productsAskedAt = GetTickCount();
    HttpInvoke::ObtainProductsList();
}

// The focus is on the first product that begins inside the window.
void uiStore::FollowScrolling() {
    for (UINT index = 0; index < m_products->GetButtonCount(); ++index) {
        GUI* button = m_products->GetButton(index);
        // With the window's left edge at 100 and buttons at 40, 140 and 240, the first is passed
        // over and index 1 gets the focus. The effect plays on a change of focus, not on each
        // update.
        if (!button || LeftEdge(*button) < LeftEdge(*m_window)) continue;
        if (button != m_focusedButton) {
            button->PlayEffect("Store.Pop");
            FocusProduct(index);
        }
        break;
    }
    if (m_leftArrow) m_leftArrow->SetRender(m_products->GetScrollPosX() > 0);
    if (m_rightArrow) m_rightArrow->SetRender(m_products->GetScrollPosX() < 1);
}

void uiStore::FocusProduct(UINT index) {
    m_focusedButton = m_products->GetButton(index);
    if (m_focusedButton && m_focusPicture) {
        PutInCentre(*m_focusPicture, *m_focusedButton);
        m_focusPicture->SetRender(TRUE);
    }
    ShowText(kDescription, Product(index).description);
    ArrangeCfgGui(kDescription);
}

// The picture is taken off its button, with which it would die when a second list arrives.
void uiStore::ClearFocus() {
    if (m_focusedButton && m_focusPicture) {
        m_focusPicture->SetRender(FALSE);
        AppendChild(m_focusPicture);
    }
    m_focusedButton = nullptr;
}

int uiStore::OnRespProducts(int count) {
    // An empty answer leaves m_awaitsProducts set, so the panel stays up and the question is asked
    // again.
    if (count <= 0) return 1;
    m_awaitsProducts = false;
    ShowPayBack(FALSE, "");
    if (!m_products) return 1;
    if (g_lpLobby) ListProducts(count);
    if (!m_window) return 1;

    // Must be set here for a single product, because OnUpdate then skips FollowScrolling, which
    // otherwise keeps the signs.
    if (m_rightArrow) m_rightArrow->SetRender(count > 1);
    FitRowToProducts();
    FocusProduct(0);
    return 1;
}

void uiStore::ListProducts(int count) {
    ClearFocus();
    // These places belong to the old list; kept, they would put its pictures on the new buttons.
    m_awaitedPictures.clear();
    m_products->ClearSiteUI();
    m_products->SetRoomCount(count);
    for (int index = 0; index < count; ++index) {
        const ProductInfoX product = Product(index);
        if (uiBMText* name = m_products->GetTextName(index)) name->SetText(product.name.c_str());
        if (uiBMText* price = m_products->GetTextInfo(index)) price->SetText(product.priceText.c_str());
        if (IsSafeProductKey(product.productKey)) m_awaitedPictures[index] = product.productKey;
        m_products->ArrangeButton(index);
    }
    ShowArrivedPictures();
}

// The downloads start only with the list, so on a first visit the pictures come after it.
void uiStore::ShowArrivedPictures() {
    // An entry goes as soon as its picture has arrived, even if CreateProductPic then hangs
    // nothing, so a picture is tried once for a list.
    std::erase_if(m_awaitedPictures, [&](const auto& awaited) {
        const auto& [index, key] = awaited;
        if (!HasProductPicture(key)) return false;
        CreateProductPic(key, m_products->GetButton(index));
        return true;
    });
}

// The row scrolls until its last product stands where the first did, so that each can have the focus.
void uiStore::FitRowToProducts() {
    const GUI* first = m_products->GetButton(0);
    const GUI* last = m_products->GetButton(m_products->GetButtonCount() - 1);
    if (!first || !last) return;
    // With the first button at 20, the last at 620 and a window 400 wide, the row becomes 600 +
    // 400 = 1000 wide. It can then scroll by 600, which brings the last button to 20.
    m_products->SetSize(last->GetStartPosX() - first->GetStartPosX() + m_window->GetGuiW(), m_products->GetGuiH());
}

void uiStore::CreateProductPic(const std::string& productKey, GUI* button) {
    if (!button || !IsSafeProductKey(productKey)) return;
    // Owned here until the texture has loaded, so a failure destroys it; release then leaves it to
    // the button.
    auto picture = std::make_unique<GUI>();
    if (!picture->FromTextureEx("ProductPic", ProductPictureName(productKey).c_str())) return;
    PutInCentre(*picture.release(), *button);
}

void uiStore::OnControlCommand(const ControlCommand& command) {
    if (command.IsClickOf(kBackButton)) return GoTo(static_cast<int>(ms_nBackScene));
    // The index is the low sixteen bits of l; 0xFFFF there becomes -1, which orders nothing.
    const auto product = static_cast<short>(command.l);
    if (!command.IsClickOf(kProductRow) || product == -1 || !g_lpLobby) return;
    g_lpLobby->PayProduct(product);
    counters::Count(counters::kPurchaseStarted);
}

int uiStore::OnReqTransaction(int state) {
    const auto* stage = std::ranges::find(kPurchaseStages, state, &PurchaseStage::state);
    if (stage != std::end(kPurchaseStages)) ShowPayBack(stage->waits, stage->hint);
    if (state == kOrderFailed) boxes::Tell("商城获取错误", "生成订单号失败！");
    return 1;
}

int uiStore::OnReqServerTransaction(bool ok, int value, int kind) {
    ShowPayBack(FALSE, "");
    if (!ok) return 1;
    // Kind 8 with a value of 500 credits 500; a kind outside the list credits nothing here, yet
    // still counts as a completed purchase.
    if (std::ranges::find(kScoreKinds, kind) != std::end(kScoreKinds)) CreditScore(value);
    counters::Count(counters::kPurchaseCompleted);
    return 1;
}
