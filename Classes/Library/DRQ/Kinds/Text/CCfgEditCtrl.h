// "EditCtrl": a one-line input. With a remote control, OK starts typing. Its Res is not used.
#pragma once

#include "Library/DRQ/Kinds/RemoteBinder.h"
#include "Library/DRQ/Kinds/Text/TextBinder.h"
#include "Library/GUI/Text/uiEditCtrl.h"

class CEditCtrlCfg : public CCfg {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string value) { m_text = std::move(value); }
    const std::string& GetHolderText() const { return m_holderText; }
    void SetHolderText(std::string value) { m_holderText = std::move(value); }
    UINT GetLineLimit() const { return m_lineLimit; }
    void SetLineLimit(UINT value) { m_lineLimit = value; }
    const std::string& GetPasswordChar() const { return m_passwordChar; }
    void SetPasswordChar(std::string value) { m_passwordChar = std::move(value); }
    BOOL GetEncrypt() const { return m_encrypt; }
    void SetEncrypt(BOOL value) { m_encrypt = value; }
    DWORD GetCaretColor() const { return m_caretColor; }
    void SetCaretColor(DWORD value) { m_caretColor = value; }
    POINT GetCaretOffset() const { return m_caretOffset; }
    void SetCaretOffset(POINT value) { m_caretOffset = value; }
    DWORD GetTextColor() const { return m_textColor; }
    void SetTextColor(DWORD value) { m_textColor = value; }
    DWORD GetHolderTextColor() const { return m_holderTextColor; }
    void SetHolderTextColor(DWORD value) { m_holderTextColor = value; }
    const std::string& GetFontName() const { return m_fontName; }
    void SetFontName(std::string value) { m_fontName = std::move(value); }
    LONG GetFontSize() const { return m_fontSize; }
    void SetFontSize(LONG value) { m_fontSize = value; }
    const std::string& GetNextText() const { return m_nextText; }
    void SetNextText(std::string value) { m_nextText = std::move(value); }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("Text", m_text, "");
        list("HolderText", m_holderText, "");
        list("LineLimit", m_lineLimit, 18);
        list("PasswordChar", m_passwordChar, "•");
        list("Encrypt", m_encrypt, FALSE);
        list.Color("CaretColor", m_caretColor, 0xFF426BF2);
        list("CaretOffset", m_caretOffset, {2, -1});
        list.Color("TextColor", m_textColor, 0xFF000000);
        list.Color("HolderColor", m_holderTextColor, 0xFF888888);
        list("FontName", m_fontName, "Thonburi");
        list("FontSize", m_fontSize, 16);
        list("Next", m_nextText, "");
    }

private:
    std::string m_text;
    std::string m_holderText;
    UINT m_lineLimit{};
    std::string m_passwordChar;
    BOOL m_encrypt{};
    DWORD m_caretColor{};
    POINT m_caretOffset;
    DWORD m_textColor{};
    DWORD m_holderTextColor{};
    std::string m_fontName;
    LONG m_fontSize{};
    std::string m_nextText;
};

class CCfgEditCtrl : public RemoteBinder<SystemFontBinder<KindBinder<uiEditCtrl, CEditCtrlCfg>>> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        const CEditCtrlCfg& node = Cfg();
        if (changed("FontName")) SetFontName(node.GetFontName().c_str());
        if (changed("FontSize")) SetFontSize(node.GetFontSize());
        if (changed("LineLimit")) SetLineLimit(node.GetLineLimit());
        if (changed("PasswordChar")) SetPasswordChar(node.GetPasswordChar().c_str());
        if (changed("Encrypt")) SetEncryption(node.GetEncrypt());
        if (changed("CaretColor")) SetCaretColor(node.GetCaretColor());
        if (changed("CaretOffset")) SetCaretOffsetX(node.GetCaretOffset().x);
        if (changed("CaretOffset")) SetCaretOffsetY(node.GetCaretOffset().y);
        if (changed("TextColor")) SetTextColor(node.GetTextColor());
        if (changed("HolderColor")) SetHolderTextColor(node.GetHolderTextColor());
        if (changed.IsCreation()) SetDimensions(node.GetSize());
        if (changed("Text")) SetText(node.GetText().c_str());
        if (changed("HolderText")) SetHolderText(node.GetHolderText().c_str());
        if (changed("Next") && !changed.IsCreation()) LinkParts();
    }

    void OnKeyOK() override { SetFocus(); }

    // While the layout is being built, only the edits above this one in the file can be found.
    void LinkParts() override {
        if (auto* next = dynamic_cast<uiEditCtrl*>(FindGuiFromRoot(Cfg().GetNextText()))) SetNextEditCtrl(next);
    }
};
