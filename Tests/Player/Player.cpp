/*
 * Drives the app as a user would, through the control tree of the running screen. A tap by keyword
 * finds the control, works out its centre and goes ahead only if a simulated touch at that pixel
 * reaches the control or a part of it. Waits advance frames until a condition holds. What cannot
 * be done throws PlayerStuck with text naming the control or scene, so a failed journey explains
 * itself.
 */
#include "Player/Player.h"

#include "Engine/Scene/Director.h"
#include "Library/DRQ/Client/CCfgUI.h"
#include "Library/GUI/Controls/Scrolling/uiBrowse.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Library/GUI/Sprite/CBaseSprite.h"
#include "Library/GUI/Text/uiTextBase.h"
#include "Player/OptionalNames.h"
#include "Screens/Base/SceneCommon.h"

namespace support {
namespace {

// Runs in the initialiser list, since the base class needs the final size. A malformed value
// changes only what was parsed before the mismatch: "800" sets the width and leaves the height
// alone.
TestAppOptions ForThePlayer(TestAppOptions options) {
    options.shippedAssets = true;
    if (const char* size = std::getenv("DDZ_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

// The screen is expected as the first child of the scene. Without a scene, without children or
// with a child of another class the result is null, which Scene() turns into 0.
SceneCommon* RunningScreen() {
    const engine::Scene* scene = engine::Director::Get().RunningScene();
    return scene && !scene->Children().empty() ? dynamic_cast<SceneCommon*>(scene->Children().front().Get()) : nullptr;
}

// Depth first, and a control is tested before its children. With shownOnly a hidden control cuts
// off its whole branch, so a visible child of a hidden panel is not found.
GUI* FirstBelow(GUI* control, const std::function<bool(GUI&)>& matches, bool shownOnly) {
    if (!control || (shownOnly && !control->IsVisible())) return nullptr;
    if (matches(*control)) return control;
    for (UINT index = 0; index < control->GetChildTotal(); ++index) {
        if (GUI* found = FirstBelow(control->GetChildByIndex(index), matches, shownOnly)) return found;
    }
    return nullptr;
}

std::string KeyOf(const GUI& control) {
    const auto* binder = dynamic_cast<const CBinder*>(&control);
    return binder && binder->GetCfg() ? binder->GetCfg()->GetKey() : "";
}

// Climbs to the nearest ancestor with a key, so a keyless label inside a button reads as "a part
// of" that button's key.
std::string NameOf(const GUI* control) {
    if (!control) return "nothing";
    if (!KeyOf(*control).empty()) return KeyOf(*control);
    return control->GetParent() ? "a part of " + NameOf(control->GetParent()) : "the screen";
}

// Children are tried from last to first, so of overlapping siblings the later one takes the touch.
// A control that fails its own test also keeps the touch from its children, even where a child
// sticks out beyond it. When no child takes the touch, the control itself does.
GUI* Hit(GUI* control, engine::Vec2 pixel) {
    if (!control || !control->IsVisible() || !control->IsCapture() || !control->GetSprite()->IsMyTouch(pixel)) {
        return nullptr;
    }
    for (UINT index = control->GetChildTotal(); index-- > 0;) {
        if (GUI* hit = Hit(control->GetChildByIndex(index), pixel)) return hit;
    }
    return control;
}

RECT RectOf(const GUI& control) {
    RECT rect;
    return control.GetWorldRectInScale(rect);
}

engine::Vec2 CentreOf(const GUI& control) {
    const RECT rect = RectOf(control);
    return {(rect.left + rect.right) / 2.0F, (rect.top + rect.bottom) / 2.0F};
}

}  // namespace

// The app object already exists when beforeLaunch runs, but the game has not started, so values
// stored there are in place for its first reads.
Player::Player(TestAppOptions options, const std::function<void()>& beforeLaunch)
    : TestApp(ForThePlayer(std::move(options))) {
    if (beforeLaunch) beforeLaunch();
    Launch(game);
    WaitFor("the first screen", [&] { return Scene() != 0; });
    Step();
}

int Player::Scene() const {
    SceneCommon* screen = RunningScreen();
    return screen ? static_cast<int>(screen->GetSceneID()) : 0;
}

GUI* Player::Root() const {
    const SceneCommon* screen = RunningScreen();
    return screen ? screen->GetRootGui() : nullptr;
}

GUI* Player::FindShown(const std::function<bool(GUI&)>& matches) const {
    return FirstBelow(Root(), matches, true);
}

bool Player::Sees(const std::string& key) const {
    return FindShown([&](GUI& control) { return KeyOf(control) == key; });
}

// Two passes: a shown control wins, and only then is a hidden one accepted. A result is therefore
// no proof that the user can see it.
GUI* Player::Find(const std::string& key) const {
    const auto hasKey = [&](GUI& control) { return KeyOf(control) == key; };
    GUI* shown = FindShown(hasKey);
    return shown ? shown : FirstBelow(Root(), hasKey, false);
}

bool Player::IsShown(const GUI* control) {
    return control && control->IsVisible() && (!control->GetParent() || IsShown(control->GetParent()));
}

std::string Player::Reads(const std::string& key) const {
    if (!Sees(key)) throw PlayerStuck(key + " is not shown");
    return Get<uiTextBase>(key).GetText();
}

bool Player::ReadsAnywhere(std::string_view text) const {
    return FindShown([&](GUI& control) {
        const auto* label = dynamic_cast<const uiTextBase*>(&control);
        return label && std::string_view(label->GetText()).find(text) != text.npos;
    });
}

// Pixels count from zero, so a picture 800 wide ends at x = 799. While a system box is up no
// control can be reached, whatever lies beneath it.
GUI* Player::ControlAt(engine::Vec2 pixel) const {
    const engine::Size picture = engine::Director::Get().PictureSize();
    const bool onScreen = engine::Rect{0, 0, picture.width - 1, picture.height - 1}.Contains(pixel);
    return onScreen && !Box() ? Hit(Root(), pixel) : nullptr;
}

// A touch usually lands on the innermost part, such as the label of a button, so the climb through
// the parents accepts a hit on any descendant.
bool Player::Reaches(engine::Vec2 pixel, const GUI& control) const {
    const GUI* hit = ControlAt(pixel);
    while (hit && hit != &control) hit = hit->GetParent();
    return hit != nullptr;
}

// The box is checked first because ControlAt answers null while one is up, and the failure would
// otherwise only say that the tap reaches nothing.
engine::Vec2 Player::PixelOf(const GUI& control) const {
    if (Box()) throw PlayerStuck("a system box says \"" + Box()->text + "\" in front of " + NameOf(&control));
    if (!IsShown(&control)) throw PlayerStuck(NameOf(&control) + " is hidden");
    const engine::Vec2 centre = CentreOf(control);
    if (!Reaches(centre, control))
        throw PlayerStuck("a tap on " + NameOf(&control) + " reaches " + NameOf(ControlAt(centre)));
    return centre;
}

// Walks along the middle height in steps of six from the left edge and takes the first pixel that
// reaches the control. With left = 100 it tries 106, then 112, and so on, staying short of the
// right edge. A control no wider than six has no candidate and throws.
engine::Vec2 Player::UncoveredPixelOf(const GUI& control) const {
    constexpr LONG kFinger = 6;
    const RECT rect = RectOf(control);
    for (LONG x = rect.left + kFinger; x < rect.right; x += kFinger) {
        const engine::Vec2 pixel{static_cast<float>(x), (rect.top + rect.bottom) / 2.0F};
        if (Reaches(pixel, control)) return pixel;
    }
    throw PlayerStuck(NameOf(&control) + " is hidden or wholly covered");
}

void Player::TapItem(const std::string& list, int index) {
    const auto& panel = Get<uiBrowse>(list);
    const GUI* item = panel.GetButton(index);
    // Reach is tested against the list, which takes the touches for its items. An item scrolled
    // out of view has its centre outside the list and fails here.
    if (!item || !Reaches(CentreOf(*item), panel)) {
        throw PlayerStuck("item " + std::to_string(index) + " of " + list + " is out of reach");
    }
    Tap(CentreOf(*item));
}

void Player::Fill(const std::string& key, const std::string& text) {
    Tap(key);
    const auto& edit = Get<uiTextBase>(key);
    // The byte count is only an upper limit on the key presses, since one character may hold
    // several bytes. The loop stops as soon as the text is empty, and the limit ends it even if
    // the edit never empties.
    for (auto bytes = std::string_view(edit.GetText()).size(); bytes > 0 && *edit.GetText(); --bytes) {
        Key(engine::key::kBackspace);
    }
    Type(text);
}

void Player::WaitFor(const std::string& what, const std::function<bool()>& done, int seconds) {
    const int frames = seconds * kFramesASecond;
    // The limit is counted in frames, so it follows the game's time. The condition is asked again
    // and again and should have no side effects.
    if (networked ? WaitUntil(done, frames) : StepUntil(done, frames)) return;
    throw PlayerStuck("waited in vain for " + what + " in scene " + std::to_string(Scene()) +
                      (Box() ? ", where a system box says \"" + Box()->text + '"' : ""));
}

void Player::WaitFor(const std::string& key) {
    WaitFor(key, [&] { return Sees(key); });
}

void Player::WaitForScene(int scene) {
    WaitFor("scene " + std::to_string(scene), [&] { return Scene() == scene; });
    Step();
}

void Player::Photograph(const std::string& name) {
    if (const char* folder = std::getenv("DDZ_SCREENSHOTS")) SavePng(std::filesystem::path(folder) / (name + ".png"));
}

// What follows a known opening in a log line is the missing name, and the set folds repeats into
// one. Optional names are removed last, by a match of the whole name.
std::set<std::string> Player::MissingNames() const {
    std::set<std::string> names;
    for (const std::string& line : log.Lines()) {
        for (const std::string_view opening : {std::string_view(CCfgUI::kMissingControl), CResMgr::kMissingResource}) {
            if (line.starts_with(opening)) names.insert(line.substr(opening.size()));
        }
    }
    std::erase_if(names, IsOptionalName);
    return names;
}

}  // namespace support
