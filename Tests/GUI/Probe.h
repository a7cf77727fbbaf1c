// Controls that write down what happens to them, and a scene for the toolkit's own tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Support/TestScene.h"

using Notes = std::vector<std::string>;

// Notes "<caption> <hook>" for its touch hooks, and "<sender's caption> <code>" for the commands that it receives.
// A button's state follows the hook or code, and so does a second parameter that is not 0.
class Probe : public GUI {
public:
    void OnCursorDown(UINT, LONG, LONG) override { Note("cursor down"); }
    void OnCursorUp(UINT, LONG, LONG) override { Note("cursor up"); }
    void OnCursorEnter() override { Note("cursor enter"); }
    void OnCursorLeave() override { Note("cursor leave"); }
    void OnCursorRelease(UINT, LONG, LONG) override { Note("cursor release"); }
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseLeave() override { Note("leave"); }
    void OnDragDrop() override { Note("drop"); }
    void OnKeyDown(UINT key, UINT) override { Note("key " + std::to_string(key)); }
    void OnMouseLButton(LONG x, LONG y, UINT state) override {
        touched = {x, y};
        Note("button " + std::to_string(state));
    }
    BOOL OnUpdate(float) override {
        ++updates;
        if (onUpdate) onUpdate();
        return TRUE;
    }
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override {
        std::string note = std::string(sender->GetCaption()) + ' ' + std::to_string(code);
        if (code == UICMD_MOUSE_BUTTON) note += ' ' + std::to_string(w);
        if (l != 0) note += ' ' + std::to_string(l);
        if (notes) notes->push_back(note);
        if (onEvent) onEvent();
        return 0;
    }

    Notes* notes = nullptr;
    std::function<void()> onEvent;
    std::function<void()> onUpdate;
    POINT touched;
    int updates = 0;

private:
    void Note(const std::string& hook) {
        if (notes && *GetCaption()) notes->push_back(GetCaption() + (' ' + hook));
        if (onEvent) onEvent();
    }
};

class ProbeScene : public testing::Test, public support::TestScene {
protected:
    ProbeScene() : owner(Named("", {960, 640}, {}, root)) {}

    Probe* Named(const char* caption, SIZE size = {100, 100}, POINT at = {}, GUI* parent = nullptr) {
        auto* probe = Add<Probe>(size, at, parent ? parent : owner);
        probe->SetCaption(caption);
        probe->notes = &notes;
        return probe;
    }
    Notes TakeNotes() { return std::exchange(notes, {}); }

    Notes notes;
    // Has no caption, so it notes only commands.
    Probe* owner;
};
