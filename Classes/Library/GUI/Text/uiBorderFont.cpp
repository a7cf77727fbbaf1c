/*
 * Builds a shadow or outline by laying child text controls at small offsets over the control's own
 * text. OnCreate makes them once, from the style and steps set by then. Later changes of text,
 * font, box and layout are repeated on the copies and on the control, which keeps the layers
 * alike. Colour is the exception: the last copy takes the text colour, and the other layers take
 * the border colour.
 */
#include "Library/GUI/Text/uiBorderFont.h"

#include <array>
#include <span>

GUI_DEFINE_CLASS(uiBorderFont, uiTextCtrl);

namespace {

// Where the copies lie, in steps from the control's own text. A style takes the last ones, so the face is always on
// top.
constexpr std::array<POINT, 8> kCopyOffsets{
    {{-2, -2}, {-1, -2}, {-2, -1}, {0, -2}, {-2, 0}, {0, -1}, {-1, 0}, {-1, -1}}};

}  // namespace

// Does nothing before OnCreate has filled the list. An entry that reads null is skipped.
template <class Operation, class... Arguments>
void uiBorderFont::ForCopies(Operation operation, const Arguments&... arguments) {
    for (uiTextCtrl* copy : m_copies)
        if (copy) (copy->*operation)(arguments...);
}

BOOL uiBorderFont::OnCreate(LONG w, LONG h) {
    // The style is also the number of copies, so it must be a known value before last() uses it:
    // more than 8 would run past the table. The check for an empty list keeps a second attachment
    // from adding another set.
    const bool knownStyle = m_style == kShadow || m_style == kThickShadow || m_style == kOutline;
    if (!knownStyle || !m_copies.empty()) return TRUE;
    // kShadow takes only {-1, -1}; kThickShadow takes {0, -1}, {-1, 0} and {-1, -1}. With steps of
    // 2, the face then lies at (-2, -2).
    for (const POINT& offset : std::span(kCopyOffsets).last(m_style)) {
        auto* copy = new uiTextCtrl;
        // The model travels as void* and Create casts it back to GUI*, so it has to be a GUI*
        // before it is passed.
        copy->Create("BorderFont", w, h, this, static_cast<GUI*>(this));
        copy->SetLineLimit(GetLineLimit());
        copy->SetEndEllipsis(HasEndEllipsis());
        AppendChild(copy, offset.x * m_step.cx, offset.y * m_step.cy);
        m_copies.emplace_back(copy);
    }
    return TRUE;
}

UINT uiBorderFont::SetBorderRender(BOOL show) {
    ForCopies(&GUI::SetRender, show, FALSE, FALSE);
    return static_cast<UINT>(m_copies.size());
}

void uiBorderFont::ClearText() {
    SetText("", 0);
}

UINT uiBorderFont::SetLineLimit(UINT characters) {
    ForCopies(&uiTextCtrl::SetLineLimit, characters);
    return uiTextCtrl::SetLineLimit(characters);
}

// The copies are given the result, since `text` may point into the text that it replaces.
UINT uiBorderFont::InsertText(UINT position, const char* text, UINT length) {
    const UINT result = uiTextCtrl::InsertText(position, text, length);
    // SetText does not use the length, so the copies get the whole text although `length`
    // describes only the inserted piece.
    ForCopies(&uiTextCtrl::SetText, GetText(), length);
    return result;
}

UINT uiBorderFont::SetText(const char* text, UINT length) {
    const UINT result = uiTextCtrl::SetText(text, length);
    ForCopies(&uiTextCtrl::SetText, GetText(), length);
    return result;
}

BOOL uiBorderFont::SetEndEllipsis(BOOL on) {
    ForCopies(&uiTextCtrl::SetEndEllipsis, on);
    return uiTextCtrl::SetEndEllipsis(on);
}

DWORD uiBorderFont::SetTextColor(DWORD color) {
    if (m_copies.empty() || !m_copies.back()) return 0;
    m_copies.back()->SetTextColor(color);
    return color;
}

DWORD uiBorderFont::SetBorderColor(DWORD color) {
    // Adding 1 to the index, rather than taking 1 from the size, keeps an empty list from wrapping
    // around. With eight copies this colours 0 to 6 and leaves the face, 7.
    for (std::size_t index = 0; index + 1 < m_copies.size(); ++index)
        if (m_copies[index]) m_copies[index]->SetTextColor(color);
    // The base call is named in full because this class's own SetTextColor would colour the face.
    return uiTextCtrl::SetTextColor(color);
}

void uiBorderFont::SetHorzLayout(TextLayout layout) {
    ForCopies(&uiTextCtrl::SetHorzLayout, layout);
    uiTextCtrl::SetHorzLayout(layout);
}

void uiBorderFont::SetFontName(const char* name) {
    ForCopies(&uiTextCtrl::SetFontName, name);
    uiTextCtrl::SetFontName(name);
}

void uiBorderFont::SetFontSize(LONG size) {
    ForCopies(&uiTextCtrl::SetFontSize, size);
    uiTextCtrl::SetFontSize(size);
}

void uiBorderFont::SetDimensions(const SIZE& box) {
    ForCopies(&uiTextCtrl::SetDimensions, box);
    uiTextCtrl::SetDimensions(box);
}

UINT uiBorderFont::AutoFaceIn(UINT frames, UINT delay) {
    ForCopies(&GUI::AutoFaceIn, frames, delay, FALSE);
    // The third argument picks the overload for the control alone; the copies have had their call
    // already.
    return AutoFaceIn(frames, delay, FALSE);
}

UINT uiBorderFont::AutoFaceOut(UINT frames, UINT delay) {
    ForCopies(&GUI::AutoFaceOut, frames, delay, FALSE);
    return AutoFaceOut(frames, delay, FALSE);
}

UINT uiBorderFont::AutoFaceIn(UINT frames, UINT delay, BOOL recursive) {
    return uiTextCtrl::AutoFaceIn(frames, delay, recursive);
}

UINT uiBorderFont::AutoFaceOut(UINT frames, UINT delay, BOOL recursive) {
    return uiTextCtrl::AutoFaceOut(frames, delay, recursive);
}
