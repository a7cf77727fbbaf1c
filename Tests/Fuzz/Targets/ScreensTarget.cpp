// What the servers send and what earlier runs stored, all the way into the screens of the real app. Every input starts
// at the main menu.
#include <utility>

#include "Engine/Graphics/Texture.h"
#include "Fuzz/Targets/Servers.h"
#include "Fuzz/Targets/Target.h"
#include "Fuzz/Targets/UserSteps.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/ILobby.h"
#include "Lobby/ISceneFlow.h"
#include "Lobby/Web/WebRequest.h"
#include "Platform/SysFunc.h"
#include "Player/Player.h"
#include "Support/BuildTree.h"

namespace fuzz {
namespace {

enum Verb : char {
    kStore = 's',  // "key=value", until the end of the input.
    kLogIn = 'L',
    kOpenSettings = 'O',
};

// Run, Go and ReturnToMenu step the same number of frames that Settle writes into a script, so
// seeds and cleanup give a scene switch equal time.
constexpr int kSwitchFrames = 4;

std::string Settle() {
    return Do(kFrames, kSwitchFrames);
}

// An entry such as MUSIC=50 becomes a kStore step with KW_DATA_MUSIC=50, which Save splits again.
std::string Store(std::initializer_list<const char*> entries) {
    std::string steps;
    for (const char* entry : entries) steps += Do(kStore, std::string("KW_DATA_") + entry);
    return steps;
}

// A screen that closes would drop its pictures, and decoding them again would take most of the time.
std::vector<engine::Ref<engine::Texture>> HoldAllPictures() {
    const std::filesystem::path assets = support::BuildTree() / "assets";
    std::vector<engine::Ref<engine::Texture>> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Images")) {
        if (!entry.is_regular_file()) continue;
        pictures.emplace_back(engine::textures::Load(entry.path().lexically_relative(assets).native()));
    }
    return pictures;
}

// One app serves all inputs, so Run has to bring it back to the main menu and undo what the input
// stored, or the next one would start elsewhere.
class ScreensTarget final : public Target {
public:
    Inputs Seeds() override {
        const std::string atSite = Do(kLogIn) + AcceptLogin() + Settle();
        const std::string inRoom = atSite + Do(kTapControl, "KW_BTN_QUICK_START") + Settle() + AcceptIntoRoom();
        std::string replies;
        for (const std::string& reply : WebReplies()) replies += reply;

        Inputs seeds = {
            replies + Settle() + Do(kDraw) + Do(kLogIn) + LobbyRefusals()[1] + Settle() + replies,
            atSite + AcceptIntoRoom() + replies + Do(kDraw),
            atSite + Do(kTapControl, "KW_BTN_STORE") + Settle() + ListProducts() + Do(kTapPlace, 64, "\x80") + replies,
            inRoom + RoomNews() + StartTable() + Do(kFrames, 30) + AcceptIntoGame() + Settle(),
            Store({"CUR_NAME=ann", "CUR_TYPE=2", "CUR_SEX=1", "CUR_SCORE=500", "TEMP_NAME=ann", "TEMP_KEY=pw",
                   "LIST_INDEX_2=1", "LIST_NAME_2_0=ann", "SAVE_COUNT_2=1", "SAVE_NAME_2_0=ann", "SAVE_KEY_2_0=pw"}) +
                atSite + Do(kTapControl, "KW_BTN_BACK") + Settle(),
            Store({"MUSIC=50", "EFFECT=50", "TEMP_MUSIC=20", "TEMP_EFFECT=20", "ANIMATE=1", "LESS_ELEC=1",
                   "CALENDAR=2026.1.1", "NET_CLICK=3"}) +
                Do(kOpenSettings) + Do(kTapPlace, 128, "\x50"),
        };
        for (const std::string& refusal : RoomRefusals()) seeds.push_back(inRoom + refusal + Settle());
        return seeds;
    }

    bool Run(std::string_view input) override {
        bool leftMenu = false;
        for (const Step& step : StepsOf(input)) {
            if (!m_servers.Take(step)) Take(step);
            // This is asked after each step, because a later one may lead back to the menu.
            leftMenu |= !AtMenu();
        }
        m_player.Step(kSwitchFrames);
        // The exchange empties the list before the loop, so the next input starts with none of
        // these keys.
        for (const std::string& key : std::exchange(m_storedKeys, {})) SysFunc::RemoveData(key.c_str());
        ReturnToMenu();
        m_player.log.Clear();
        m_player.sounds.clear();
        m_player.pages.clear();
        return leftMenu;
    }

private:
    // When only one of the two names the menu, the app counts as being away from it.
    bool AtMenu() const { return m_player.Scene() == SCENE_MAINMENU && ISceneFlow::ms_nLastScene == SCENE_MAINMENU; }

    void Take(const Step& whole) {
        Step step = whole;
        const char verb = step.Verb();
        if (verb == kStore) return Save(step.Text());
        // The back key offers to end the app.
        if (verb == kPressKey) return;
        // Away from the menu a kLogIn or kOpenSettings step goes to TakeUserStep as well. It gets
        // the whole step, because reading the verb has shortened the copy.
        if (!AtMenu() || verb == kFrames || verb == kDraw) return TakeUserStep(m_player, m_player.Root(), whole);
        // The menu itself takes no taps: they could start an offline game that never goes away.
        if (verb == kOpenSettings) Go(SCENE_SET);
        if (verb == kLogIn) {
            // The scene is switched first, so that the login screen is up when the servers'
            // replies arrive.
            Go(SCENE_LOGINING);
            g_lpLobby->Login("ann", "pw", ILobby::USERTYPE_FERN);
        }
    }

    void Save(const std::string& entry) {
        const std::size_t equals = entry.find('=');
        if (equals == entry.npos) return;
        // The text is cut at its first equals sign: a=b=c stores b=c under a. The key is
        // remembered for Run to remove, and both go as C strings, so a zero byte ends them early.
        SysFunc::SaveStringData(m_storedKeys.emplace_back(entry, 0, equals).c_str(), entry.c_str() + equals + 1);
    }

    void Go(int scene) {
        ISceneFlow::goScene(m_player.Scene(), scene);
        m_player.Step(kSwitchFrames);
    }

    // Each round cancels what is under way, empties the cache, answers boxes with their last
    // button, and steps before it looks at the scene. At least one round runs even when the app is
    // at the menu already.
    void ReturnToMenu() {
        constexpr int kMostSwitches = 20;
        for (int switches = 0; switches < kMostSwitches; ++switches) {
            g_lpLobby->CancelLogin();
            g_lpLobby->CancelEnterRoom();
            *GameDataCache::sharedCache() = GameDataCache();
            while (m_player.Box()) m_player.AnswerBox(static_cast<int>(m_player.Box()->buttons.size()) - 1);
            m_player.Step(kSwitchFrames);
            if (AtMenu()) return;
            const int scene = m_player.Scene();
            if (scene == SCENE_STORE || scene == SCENE_ROOM) {
                // From the store or a room the way leads over the site; the frames for this switch
                // are stepped in the next round.
                ISceneFlow::goScene(SCENE_RELINK, SCENE_SITE);
            } else {
                Go(SCENE_MAINMENU);
            }
        }
        throw support::PlayerStuck("there is no way to the main menu from scene " + std::to_string(m_player.Scene()));
    }

    Servers m_servers;
    support::Player m_player;
    // Declared after m_player, so the pictures are loaded once the player exists and released
    // before it goes.
    std::vector<engine::Ref<engine::Texture>> m_pictures = HoldAllPictures();
    std::vector<std::string> m_storedKeys;
};

}  // namespace

std::unique_ptr<Target> MakeScreensTarget() {
    return std::make_unique<ScreensTarget>();
}

}  // namespace fuzz
