/*
 * Sets up the scene with a font and a listening owner as large as the root, to which controls are
 * added unless a parent is given.
 */
#include "GUI/Controls/ControlStage.h"

#include <set>
#include <utility>

namespace controls {

LRESULT Listener::OnChildCommand(GUI*, UINT code, WPARAM w, LPARAM l) {
    if (code < UICMD_EDIT_ATTACH_IME) return 0;
    heard.push_back({code, w, l});
    if (react) react({code, w, l});
    return 0;
}

ControlStage::ControlStage() {
    app.assets.Write("Fonts/font.fnt", "size 28\nline-height 32\n");
    owner = app.Add<Listener>(app.root->GetSize());
}

const char* ControlStage::Art(const std::string& name, const std::vector<Block>& blocks) {
    // Set nodes do not move on later inserts, so the returned pointers stay valid for the rest of
    // the run.
    static std::set<std::string> keys;
    return app.Art(keys.insert("Art." + name).first->c_str(), blocks);
}

Commands ControlStage::TakeCommands() {
    return std::exchange(owner->heard, {});
}

RECT ControlStage::InkBox() {
    return app.BoxWhere([](DWORD pixel) { return pixel != kBlack; });
}

}  // namespace controls
