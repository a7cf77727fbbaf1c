// The sprite of a one-line input. It receives typed text, and shows the end of its content (masked for a password, or a
// placeholder while there is none) with a blinking caret.
#pragma once

#include "Engine/Input/TextInput.h"
#include "Library/GUI/Text/Sprites/CTextSprite.h"

class CEditSprite;

// May veto what an edit is about to do: TRUE refuses the step.
class CEditDelegate {
public:
    virtual BOOL onAttachWithIME(CEditSprite* edit) = 0;
    virtual BOOL onDetachWithIME(CEditSprite* edit) = 0;
    virtual BOOL onInsertText(CEditSprite* edit, const char* text, int length) = 0;
    virtual BOOL onDeleteBackward(CEditSprite* edit, const char* lastChar, int length) = 0;
    virtual BOOL onDraw(CEditSprite* edit) = 0;

protected:
    ~CEditDelegate() = default;
};

class CEditSprite : public CTextSprite, public engine::TextReceiver {
public:
    using CTextSprite::CTextSprite;

    // The placeholder is also the first content.
    bool initWithPlaceHolder(const char* placeholder, engine::Size box, engine::TextAlign align, const char* fontName,
                             float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    // These two mean the content, not what is shown of it.
    void setString(const char* text) override;
    const char* getString() const override { return m_content.c_str(); }
    // Also the length of the caret.
    void setFontSize(LONG size) override;
    // Centres the caret in the box.
    void setDimensions(const SIZE& box) override;
    BOOL OnUpdate(float dt) override;
    // Counts as a tap, so the keyboard opens.
    BOOL SetFocus() override;
    void DrawContent() override;

    bool attachWithIME() override;
    bool detachWithIME() override;
    // Asks for the focus and the keyboard in the next update.
    virtual void setNextAttachWithIME(bool attach) { m_attachNext = attach; }
    virtual bool isNextAttachWithIME() const { return m_attachNext; }
    virtual CEditDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(CEditDelegate* delegate) { m_delegate = delegate; }
    virtual int getCharCount() const;
    // Takes the text up to its first newline.
    virtual void setText(const char* text);
    // Takes effect with the next text.
    virtual void setPassword(bool password) { m_password = password; }
    virtual bool getPassword() const { return m_password; }
    // Shown once for each byte of a password.
    virtual void setPasswordChar(const char* symbol);
    virtual const char* getPasswordChar() const { return m_passwordChar.c_str(); }
    virtual void setPlaceHolder(const char* text);
    virtual const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    virtual void drawCaret();
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    using CTextSprite::insertText;
    // Appends. A newline ends the input.
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    virtual const char* getContentText() const { return getString(); }
    void keyboardWillShow(const engine::KeyboardInfo& info) override;
    void keyboardWillHide(const engine::KeyboardInfo& info) override;
    void keyboardDidHide(const engine::KeyboardInfo& info) override;

    void setColorSpaceHolder(DWORD color) { m_placeholderColor = engine::Color::FromRgb(color); }
    DWORD getColorSpaceHolder() const { return m_placeholderColor.Rgb(); }
    void setCaretAlpha(BYTE alpha) { m_caret.color.a = alpha; }
    void setCaretColor(DWORD color) { m_caret.color = engine::Color::FromRgb(color, m_caret.color.a); }
    void setCaretOffsetX(LONG x) { m_caret.offset.x = static_cast<float>(x); }
    void setCaretOffsetY(LONG y) { m_caret.offset.y = static_cast<float>(y); }
    // The edit that takes the keyboard when this one lets go of it.
    void setNextEditSprite(CEditSprite* next);
    CEditSprite* getNextEditSprite() const;
    // Masks the last byte of a password too.
    void passwordHide(engine::Node* = nullptr);

private:
    struct Caret {
        engine::Color color{66, 107, 242, 255};
        // The lower end of the line.
        engine::Vec2 position;
        engine::Vec2 offset{2, -1};
        LONG length = 20;
        bool brightening = false;

        void Blink();
    };

    std::string DisplayText() const;
    std::string_view TailThatFits(std::string_view text) const;
    void ReportToOwner(UINT code);

    CEditDelegate* m_delegate = nullptr;
    std::string m_content;
    bool m_password = false;
    bool m_showLast = true;
    std::string m_passwordChar = "•";
    std::string m_placeholder;
    engine::Color m_placeholderColor{127, 127, 127};
    Caret m_caret;
    bool m_attachNext = false;
    // The control, because it may be given a new sprite.
    GuiPtr<GUI> m_nextEdit;
};
