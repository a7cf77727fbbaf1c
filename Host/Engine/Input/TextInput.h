// Typed text, which goes to one receiver at a time, and the phone's soft keyboard, which here is the desktop's
// input method being switched on.
#pragma once

#include "Engine/Input/InputEvent.h"

namespace engine {

// A desktop has no keyboard on the screen, so the area is always empty.
struct KeyboardInfo {
    Rect area;
};

// Every receiver hears the keyboard's notices from its construction to its destruction.
class TextReceiver {
public:
    TextReceiver();
    TextReceiver(const TextReceiver&) = delete;
    virtual ~TextReceiver();

    // Becomes the one that gets the text, if it and the present one agree. Does not open the keyboard.
    virtual bool attachWithIME();

    // False when it is not attached or does not agree. Does not close the keyboard.
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return true; }
    virtual bool canDetachWithIME() { return true; }

    // UTF-8. The Enter key arrives as "\n".
    virtual void insertText(const char* text, int length) = 0;
    virtual void deleteBackward() = 0;

    // Sent with the next update after the keyboard was opened or closed.
    virtual void keyboardWillShow(const KeyboardInfo&) {}
    virtual void keyboardWillHide(const KeyboardInfo&) {}
    virtual void keyboardDidHide(const KeyboardInfo&) {}
};

namespace keyboard {

// It also closes when the attached receiver dies, or is a node that a change of scene leaves behind.
void SetOpen(bool open);
bool IsOpen();

TextReceiver* AttachedReceiver();

// Where the text appears (from the picture's top-left corner, y downward), so that the input method can put its
// list of candidates beside it. Every touch that begins sets it too.
void SetTypingArea(const Rect& area);

// For the director. While the keyboard is open, text, Enter, Backspace and Space belong to the receiver, and the back
// key closes the keyboard; Consume says whether the event was one of those.
bool Consume(const InputEvent& event);
void SendNotices();

// Closes the keyboard and lets go of the receiver without asking it.
void Dismiss();

// The same, and forgets the notices that are due.
void Reset();

}  // namespace keyboard
}  // namespace engine
