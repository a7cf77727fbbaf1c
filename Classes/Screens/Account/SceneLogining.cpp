/*
 * Waits for the lobby's answer to a login and turns it into the next scene. OnCreate registers the
 * screen for the callback, and OnRespLogin branches on the code: success stores the login before
 * moving on, an account that lacks data goes to the register scene, and a failure leads back to
 * the main menu.
 */
#include "Screens/Account/SceneLogining.h"

#include "Lobby/Boxes.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Account/StoredLogins.h"
#include "Screens/Base/Counters.h"

namespace {

constexpr LONG kForever = -1;

// By user type. The types after these are not counted.
constexpr counters::Counter kLoginCounters[] = {counters::kKelpLogin, counters::kMossLogin, counters::kFernLogin,
                                                counters::kAnonymousLogin, counters::kTarloLogin};

void RememberLogin(ILobby& lobby) {
    PlayerInfoX player;
    lobby.GetUserInfo(player);
    const int type = lobby.GetUserType();

    logins::SaveCurUser(player, type);
    // A guest types no name or password, so the name list and the saved passwords are left alone.
    if (type != ILobby::USERTYPE_ANONYMOUS) {
        // A name already listed keeps its slot. Without this test each login would fill another
        // one.
        if (logins::FindListName(type) < 0) logins::SaveListName(type);
        logins::SaveDataUser(type);
    }
    // The type is an index into the table, so both ends are tested first.
    if (type >= 0 && type < std::ssize(kLoginCounters)) counters::Count(kLoginCounters[type]);
    currentuser::SetSex(player.sex);
}

}  // namespace

BOOL uiLogining::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    if (GUI* waiting = GetCfgGui("KW_LOGINING_ANI")) waiting->ReStartAni(kForever, 1, FALSE, TRUE);
    m_registration.Register(this);
    return TRUE;
}

void uiLogining::OnControlCommand(const ControlCommand& command) {
    if (!command.IsClickOf("KW_BTN_LOGINING_CANCEL")) return;
    if (g_lpLobby) g_lpLobby->CancelLogin();
    GoTo(SCENE_MAINMENU);
}

int uiLogining::OnRespLogin(int code, const std::string& message) {
    if (code == LOGINRESP_OK) {
        if (g_lpLobby) RememberLogin(*g_lpLobby);
        GoTo(SCENE_SITE);
    } else if (code >= LOGINRESP_VERSION && code <= LOGINRESP_ERROR) {
        GoTo(SCENE_MAINMENU);
        boxes::Tell(code == LOGINRESP_ERROR ? "错误" : "登陆失败", message);
    } else if (code == LOGINRESP_FILLUP) {
        GoTo(SCENE_REGISTER);
    } else if (code == LOGINRESP_LEFT) {
        GoTo(SCENE_MAINMENU);
    }
    return 1;
}
