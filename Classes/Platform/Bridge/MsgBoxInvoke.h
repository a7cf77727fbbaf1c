// System message boxes. A box is known by its id, and its answer goes to the listener last given for that id.
#pragma once

class MsgBoxListern {
public:
    // `button` counts the labels from 0.
    virtual void OnMessageBoxNotify(int box, int button) = 0;

protected:
    ~MsgBoxListern() = default;
};

class MsgBoxInvoke {
public:
    // `buttons` holds the labels joined by "|"; without any the box has the one button "确定".
    static void SysMessageBox(const char* title, const char* text, MsgBoxListern* listener, const char* buttons,
                              int notifyId);
    // Takes over the answer of a box that may already be showing.
    static void AttachListener(MsgBoxListern* listener, int notifyId);
    // A listener calls this before it dies.
    static void ReleaseListener(MsgBoxListern* listener);
};
