// What the kinds that show a text have in common. Their Res is not used: a text has no picture.
#pragma once

#include <string>

#include "Library/DRQ/Kinds/KindBinder.h"

class TextCfg : public CCfg {
public:
    UINT GetLineLimit() const { return m_lineLimit; }
    void SetLineLimit(UINT value) { m_lineLimit = value; }
    const std::string& GetText() const { return m_text; }
    void SetText(std::string value) { m_text = std::move(value); }
    BOOL GetEndEllipsis() const { return m_endEllipsis; }
    void SetEndEllipsis(BOOL value) { m_endEllipsis = value; }
    DWORD GetTextColor() const { return m_textColor; }
    void SetTextColor(DWORD value) { m_textColor = value; }
    LONG GetFontSize() const { return m_fontSize; }
    void SetFontSize(LONG value) { m_fontSize = value; }
    TextLayout GetHorLayout() const { return m_horLayout; }
    void SetHorLayout(TextLayout value) { m_horLayout = value; }

protected:
    virtual LONG DefaultFontSize() const { return 16; }

    void ListAttributes(layout::Attributes& list) override {
        list("LineLimit", m_lineLimit, 512);
        list("Text", m_text, "");
        list("EndEllipsis", m_endEllipsis, FALSE);
        list.Color("TextColor", m_textColor, 0xFFFFFFFF);
        list("FontSize", m_fontSize, DefaultFontSize());
        list("HorLayout", m_horLayout, TextLayout::Left);
    }

private:
    UINT m_lineLimit{};
    std::string m_text;
    BOOL m_endEllipsis{};
    DWORD m_textColor{};
    LONG m_fontSize{};
    TextLayout m_horLayout{};
};

template <class Control, class Node>
class TextBinder : public KindBinder<Control, Node> {
protected:
    // A kind gives its own attributes first, because most settings wait for the next text.
    void ApplyAttributes(const layout::Changed& changed) override {
        const Node& node = this->Cfg();
        if (changed("FontSize")) this->SetFontSize(node.GetFontSize());
        if (changed("LineLimit")) this->SetLineLimit(node.GetLineLimit());
        if (changed("EndEllipsis")) this->SetEndEllipsis(node.GetEndEllipsis());
        if (changed("TextColor")) this->SetTextColor(node.GetTextColor());
        if (changed("HorLayout")) this->SetHorzLayout(node.GetHorLayout());
        if (changed("Text")) this->SetText(node.GetText().c_str());
    }
};

// A kind in the system font, which shows a new name or size only with the next text.
template <class Binder>
class SystemFontBinder : public Binder {
public:
    BOOL OnUpdateAttribute(const std::string& name, BOOL arrange) override {
        Binder::OnUpdateAttribute(name, arrange);
        if (arrange && layout::Changed::Only(name)("FontName", "FontSize")) {
            this->SetText(std::string(this->GetText()).c_str());
        }
        return TRUE;
    }

protected:
    BOOL MakeControl(GUI* parent) override { return this->MakeWithoutRes(parent); }
};
