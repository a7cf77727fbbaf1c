// The one-line text input. A tap opens the keyboard, and Return closes it or hands it on to the next edit. GetText
// gives the content, while GetTextLength counts what is shown: the placeholder, the mask or the tail that fits.
#pragma once

#include "Library/GUI/Text/uiTextCtrl.h"

class CEditSprite;

class uiEditCtrl : public uiTextCtrl {
public:
    GUI_DECLARE_CLASS(uiEditCtrl);

    BOOL Create(const char* caption, LONG w, LONG h, GUI* owner = nullptr, void* = nullptr) override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;

    using uiTextCtrl::InsertText;
    // As if it were typed.
    UINT InsertText(const char* text);
    // Takes the text up to its first newline.
    UINT SetText(const char* text, UINT length = 0) override;

    void SetPasswordChar(const char* symbol);
    const char* GetPasswordChar() const;
    // Password mode, from the next text on.
    BOOL HasEncryption() const;
    BOOL SetEncryption(BOOL on);
    const char* GetHolderText() const;
    void SetHolderText(const char* text);
    DWORD GetHolderTextColor() const;
    DWORD SetHolderTextColor(DWORD color);
    DWORD SetCaretColor(DWORD color);
    BOOL SetCaretOffsetX(LONG x);
    BOOL SetCaretOffsetY(LONG y);
    // Null is ignored.
    BOOL SetNextEditCtrl(uiEditCtrl* next);

    BOOL CanAttachWithIME();
    BOOL CanDetachWithIME();
    BOOL AttachWithIME();
    BOOL DetachWithIME();
    void DeleteBackward();

    CEditSprite* GetEditSprite() const;
};
