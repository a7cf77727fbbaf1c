/*
 * Routes typed text to the attached receiver and tells all receivers when the keyboard opens or
 * closes. Attaching and opening are separate steps, and Consume takes events only when both have
 * been done. SetOpen merely queues its notices; SendNotices delivers them later, so no receiver is
 * called back from inside the call that opened or closed the keyboard.
 */
#include "Engine/Input/TextInput.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Backend/DesktopInput.h"
#include "Engine/Core/Lasting.h"

namespace engine {
namespace {

using Notice = void (TextReceiver::*)(const KeyboardInfo&);

struct Keyboard {
    std::vector<TextReceiver*> receivers;
    TextReceiver* attached = nullptr;
    std::vector<Notice> dueNotices;
    Rect typingArea;
    bool open = false;
};

Keyboard& State() {
    return Lasting<Keyboard>();
}

// Bytes are compared unsigned, so those of multi-byte UTF-8 characters, 128 and up, are kept.
// "a\r\n\tb" arrives as "a\nb", and text with nothing left is not sent.
void Insert(TextReceiver& receiver, std::string text) {
    // Pasted text may have a carriage return before its newline, and tabs.
    std::erase_if(text, [](unsigned char byte) { return byte < ' ' && byte != '\n'; });
    if (!text.empty()) receiver.insertText(text.c_str(), int(text.size()));
}

}  // namespace

TextReceiver::TextReceiver() {
    State().receivers.push_back(this);
}

TextReceiver::~TextReceiver() {
    std::erase(State().receivers, this);
    // The receiver is already off the list, so the notices that this queues cannot reach it.
    if (State().attached == this) keyboard::Dismiss();
}

bool TextReceiver::attachWithIME() {
    TextReceiver*& attached = State().attached;
    if (attached == this) return true;
    // Both sides must agree before anything changes; a refusal leaves the present receiver
    // attached.
    if (!canAttachWithIME() || (attached && !attached->canDetachWithIME())) return false;
    attached = this;
    return true;
}

bool TextReceiver::detachWithIME() {
    if (State().attached != this || !canDetachWithIME()) return false;
    State().attached = nullptr;
    return true;
}

namespace keyboard {

void SetOpen(bool open) {
    Keyboard& state = State();
    // Done before the early return below, so the input method is set even when no notice is due.
    DesktopInput::EnableTyping(open, state.typingArea);
    // Opening it again is announced too: the field that took it over may be a password.
    if (!std::exchange(state.open, open) && !open) return;
    state.dueNotices.push_back(open ? &TextReceiver::keyboardWillShow : &TextReceiver::keyboardWillHide);
    if (!open) state.dueNotices.push_back(&TextReceiver::keyboardDidHide);
}

bool IsOpen() {
    return State().open;
}

TextReceiver* AttachedReceiver() {
    return State().attached;
}

void SetTypingArea(const Rect& area) {
    State().typingArea = area;
    if (IsOpen()) DesktopInput::EnableTyping(true, area);
}

bool Consume(const InputEvent& event) {
    TextReceiver* receiver = State().attached;
    // Events refused here or below go on to the layers, key releases among them.
    if (!receiver || !IsOpen()) return false;
    if (event.kind == InputEvent::Kind::Text) {
        Insert(*receiver, event.text);
        return true;
    }
    if (event.kind != InputEvent::Kind::KeyDown) return false;
    switch (event.key) {
        case key::kEnter: Insert(*receiver, "\n"); return true;
        case key::kBackspace: receiver->deleteBackward(); return true;
        case key::kBack: Dismiss(); return true;
        case key::kOk: return true;  // Its blank follows as text.
        default: return false;
    }
}

void SendNotices() {
    Keyboard& state = State();
    // Taking the list first leaves notices queued by an answer for the next call.
    for (const Notice notice : std::exchange(state.dueNotices, {})) {
        // One receiver's answer may destroy another.
        for (TextReceiver* receiver : std::vector(state.receivers)) {
            if (std::ranges::count(state.receivers, receiver) > 0) (receiver->*notice)({});
        }
    }
}

void Dismiss() {
    State().attached = nullptr;
    SetOpen(false);
}

void Reset() {
    Dismiss();
    // Dismiss may just have queued the hiding notices, so the list is cleared after it.
    State().dueNotices.clear();
}

}  // namespace keyboard
}  // namespace engine
