/*
 * Plays one scripted user action on the app: frames, a drawing, a tap or a key. A tap by keyword
 * searches the control tree for a control that is shown, and is dropped when there is none.
 */
#include "Fuzz/Targets/UserSteps.h"

#include "Engine/Scene/Director.h"
#include "Library/DRQ/Layout/CBinder.h"
#include "Support/TestScene.h"

namespace fuzz {
namespace {

constexpr int kMostFrames = 64;

// Depth first, and the first match wins. A hidden control ends the search of its whole subtree, so
// a visible child of a hidden parent is not found.
const GUI* FindShown(const GUI* control, const std::string& key) {
    if (!control || !control->IsVisible()) return nullptr;
    const auto* binder = dynamic_cast<const CBinder*>(control);
    if (binder && binder->GetCfg() && binder->GetCfg()->GetKey() == key) return control;
    for (UINT index = 0; index < control->GetChildTotal(); ++index) {
        if (const GUI* found = FindShown(control->GetChildByIndex(index), key)) return found;
    }
    return nullptr;
}

engine::Vec2 PlaceOf(Step step) {
    const engine::Size picture = engine::Director::Get().PictureSize();
    // The braces fix the order: first byte across, second down. Dividing by 256 keeps byte 255
    // inside the picture: 255 of 960 gives 956.
    return {picture.width * step.Byte() / 256, picture.height * step.Byte() / 256};
}

}  // namespace

void TakeUserStep(support::TestApp& app, GUI* root, Step step) {
    switch (step.Verb()) {
        case kFrames: return app.Step(step.Byte() % kMostFrames);
        case kDraw: return Draw(app);
        case kTapPlace: return app.Tap(PlaceOf(step));
        case kPressKey: return app.Key(step.Byte());
        case kTapControl:
            if (const GUI* control = FindShown(root, step.Text())) app.Tap(support::TestScene::Middle(control));
            return;
        default: return;
    }
}

}  // namespace fuzz
