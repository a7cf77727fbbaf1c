#include "Library/GUI/Text/Sprites/CEditSprite.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "Engine/Graphics/Canvas.h"
#include "Library/GUI/Basics/GlState.h"
#include "Library/GUI/Text/Utf8Text.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"

namespace {

constexpr float kCaretWidth = 3;

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

// The caret lingers near full opacity and hurries through the rest.
void CEditSprite::Caret::Blink() {
    const int step = color.a > 224 ? 2 : 20;
    const int alpha = color.a + (brightening ? step : -step);
    if (alpha < 0 || alpha > 255) brightening = !brightening;
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
}

bool CEditSprite::initWithPlaceHolder(const char* placeholder, engine::Size box, engine::TextAlign align,
                                      const char* fontName, float fontSize) {
    if (placeholder) m_placeholder = placeholder;
    return initWithString(m_placeholder.c_str(), box, align, fontName, fontSize);
}

bool CEditSprite::initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize) {
    return initWithPlaceHolder(placeholder, {}, engine::TextAlign::Left, fontName, fontSize);
}

void CEditSprite::setString(const char* text) {
    m_content = CutToLimit(text);
    const std::string tail(TailThatFits(DisplayText()));
    const float outerScale = ParentNode() && Scale().x != 0 ? WorldScale().x / Scale().x : 1;
    m_caret.position.x =
        (m_content.empty() ? 0 : WidthOf(tail)) + (outerScale != 0 ? m_caret.offset.x / outerScale : 0);
    CTextSprite::setString(tail.c_str());
}

std::string CEditSprite::DisplayText() const {
    if (m_content.empty()) return m_placeholder;
    if (!m_password) return m_content;
    std::string mask;
    for (std::size_t byte = m_showLast ? 1 : 0; byte < m_content.size(); ++byte) mask += m_passwordChar;
    if (m_showLast) mask += m_content.back();
    return mask;
}

// A box without a width grows with the text.
std::string_view CEditSprite::TailThatFits(std::string_view text) const {
    if (m_box.width <= 0) return text;
    // By halving, since a pasted text can be long and each try measures all of it.
    const auto without = [&](std::size_t characters) { return text.substr(utf8PrefixBytes(text, characters)); };
    const auto counts = std::views::iota(std::size_t{0}, text.size() + 1);
    return without(*std::ranges::partition_point(counts, [&](std::size_t dropped) {
        return !without(dropped).empty() && WidthOf(without(dropped)) > m_box.width;
    }));
}

int CEditSprite::getCharCount() const {
    return utf8CharCount(m_content);
}

void CEditSprite::setText(const char* text) {
    m_showLast = false;
    setString(std::string(FirstLine(platform::TextOf(text))).c_str());
}

void CEditSprite::passwordHide(engine::Node*) {
    m_showLast = false;
    setString(m_content.c_str());
}

void CEditSprite::setPasswordChar(const char* symbol) {
    m_passwordChar = platform::TextOf(symbol);
}

void CEditSprite::setPlaceHolder(const char* text) {
    m_placeholder = platform::TextOf(text);
    if (m_content.empty()) CTextSprite::setString(m_placeholder.c_str());
}

void CEditSprite::setFontSize(LONG size) {
    CTextSprite::setFontSize(size);
    m_caret.length = size;
}

void CEditSprite::setDimensions(const SIZE& box) {
    CTextSprite::setDimensions(box);
    const LONG margin = (box.cy - m_caret.length) / 2;
    if (box.cy >= getFontSize()) m_caret.position.y = static_cast<float>(margin) - m_caret.offset.y;
}

void CEditSprite::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    const std::string_view input(text, length);
    const std::string typed(FirstLine(input));
    if (!typed.empty()) {
        if (m_delegate && m_delegate->onInsertText(this, typed.c_str(), static_cast<int>(typed.size()))) return;
        if (m_password) m_showLast = false;
        setString((m_content + typed).c_str());
    }
    const bool returnPressed = typed.size() < input.size();
    if (returnPressed && !(m_delegate && m_delegate->onInsertText(this, "\n", 1))) detachWithIME();
}

void CEditSprite::deleteBackward() {
    if (m_content.empty()) return;
    const std::string rest(gui::WithoutLastChar(m_content));
    const std::string last = m_content.substr(rest.size());
    if (m_delegate && m_delegate->onDeleteBackward(this, last.c_str(), static_cast<int>(last.size()))) return;
    if (!rest.empty()) {
        m_showLast = false;
        setString(rest.c_str());
        return;
    }
    m_content.clear();
    m_caret.position.x = 0;
    CTextSprite::setString(m_placeholder.c_str());
}

bool CEditSprite::canAttachWithIME() {
    return !(m_delegate && m_delegate->onAttachWithIME(this));
}

bool CEditSprite::canDetachWithIME() {
    return !(m_delegate && m_delegate->onDetachWithIME(this));
}

bool CEditSprite::attachWithIME() {
    if (!TextReceiver::attachWithIME()) return false;
    RECT area;
    engine::keyboard::SetTypingArea(getRect(GetWorldRectInScale(area)));
    engine::keyboard::SetOpen(true);
    setCaretAlpha(255);
    ReportToOwner(UICMD_EDIT_ATTACH_IME);
    return true;
}

bool CEditSprite::detachWithIME() {
    if (!TextReceiver::detachWithIME()) return false;
    engine::keyboard::SetOpen(false);
    return true;
}

void CEditSprite::keyboardWillShow(const engine::KeyboardInfo& info) {
    TextReceiver::keyboardWillShow(info);
    if (!IsFocus()) return;
    const engine::Ref<CEditSprite> alive(this);
    ReportToOwner(UICMD_EDIT_KEYBOARD_WILL_SHOW);
    SysFunc::SetInputPassword(m_password);
}

void CEditSprite::keyboardWillHide(const engine::KeyboardInfo& info) {
    TextReceiver::keyboardWillHide(info);
    if (IsFocus()) ReportToOwner(UICMD_EDIT_KEYBOARD_WILL_HIDE);
}

void CEditSprite::keyboardDidHide(const engine::KeyboardInfo& info) {
    TextReceiver::keyboardDidHide(info);
    const engine::Ref<CEditSprite> next = getNextEditSprite();
    if (!next || !next->canAttachWithIME() || !IsFocus()) return;
    ReportToOwner(UICMD_EDIT_KEYBOARD_DID_HIDE);
    next->setNextAttachWithIME(true);
}

void CEditSprite::ReportToOwner(UINT code) {
    Report(code, reinterpret_cast<WPARAM>(m_lpGui));
}

void CEditSprite::setNextEditSprite(CEditSprite* next) {
    m_nextEdit = next ? next->GetGui() : nullptr;
}

CEditSprite* CEditSprite::getNextEditSprite() const {
    return m_nextEdit ? dynamic_cast<CEditSprite*>(m_nextEdit->GetBaseSprite()) : nullptr;
}

BOOL CEditSprite::SetFocus() {
    const engine::Ref<CEditSprite> alive(this);
    if (m_lpGui) m_lpGui->OnMouseLButton(0, 0, kMouseClick);
    return CTextSprite::SetFocus();
}

BOOL CEditSprite::OnUpdate(float dt) {
    const engine::Ref<CEditSprite> alive(this);
    if (std::exchange(m_attachNext, false)) {
        ms_lpFocus = m_lpGui;
        attachWithIME();
    }
    if (IsFocus()) m_caret.Blink();
    return CTextSprite::OnUpdate(dt);
}

void CEditSprite::DrawContent() {
    if (m_delegate && m_delegate->onDraw(this)) return;
    const engine::Color textColor = Tint();
    if (m_content.empty()) SetTint(m_placeholderColor);
    CTextSprite::DrawContent();
    SetTint(textColor);
    drawCaret();
}

void CEditSprite::drawCaret() {
    if (!IsFocus()) return;
    const auto unit = [](std::uint8_t component) { return static_cast<float>(component) / 255; };
    glBlendFuncEx(kGlOne, kGlOneMinusSourceAlpha);
    glLineWidthEx(kCaretWidth);
    glColor4fEx(unit(m_caret.color.r), unit(m_caret.color.g), unit(m_caret.color.b), unit(m_caret.color.a));
    engine::canvas::DrawLine(m_caret.position, m_caret.position + engine::Vec2{0, static_cast<float>(m_caret.length)});
}
