// "TextCtrl": a text in the system font.
#pragma once

#include "Library/DRQ/Kinds/Text/TextBinder.h"
#include "Library/GUI/Text/uiTextCtrl.h"

// Extends the shared text settings with a font name, which the binder passes on before the base
// class sets the text.
class CTextCtrlCfg : public TextCfg {
public:
    const std::string& GetFontName() const { return m_fontName; }
    void SetFontName(std::string value) { m_fontName = std::move(value); }

protected:
    void ListAttributes(layout::Attributes& list) override {
        TextCfg::ListAttributes(list);
        list("FontName", m_fontName, "Thonburi");
    }

private:
    std::string m_fontName;
};

template <class Control, class Node>
class SystemTextBinder : public SystemFontBinder<TextBinder<Control, Node>> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("FontName")) this->SetFontName(this->Cfg().GetFontName().c_str());
        // A later change of Size does not pass here: CBinder::UpdateAttribute answers it by
        // arranging the control again.
        if (changed.IsCreation()) this->SetDimensions(this->Cfg().GetSize());
        TextBinder<Control, Node>::ApplyAttributes(changed);
    }
};

class CCfgTextCtrl : public SystemTextBinder<uiTextCtrl, CTextCtrlCfg> {};
