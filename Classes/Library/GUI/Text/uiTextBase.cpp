/*
 * Turns the common text operations into calls on CTextSpriteBase, so that one set of methods
 * serves sprites of different kinds. RequireSpriteAs guards each of them and aborts when the
 * control has no such sprite. Derived controls override parts of this, and Format reaches their
 * version of SetText.
 */
#include "Library/GUI/Text/uiTextBase.h"

#include <cstdlib>

#include "Engine/System/Log.h"
#include "Library/GUI/Text/Sprites/CTextSpriteBase.h"

// `caller` comes from a default argument that is filled in where RequireSpriteAs is called, so the
// log names the method that needed the sprite and not the template.
void uiTextBase::AbortWithoutTextSprite(std::source_location caller) {
    engine::LogError("%s:%u: %s: Assertion `GetTextSprite()' failed.", caller.file_name(), caller.line(),
                     caller.function_name());
    std::abort();
}

void uiTextBase::ClearText() {
    RequireSpriteAs<CTextSpriteBase>().clearText();
}

const char* uiTextBase::GetText() const {
    return RequireSpriteAs<CTextSpriteBase>().getString();
}

UINT uiTextBase::GetTextLength() const {
    return RequireSpriteAs<CTextSpriteBase>().getTextLength();
}

UINT uiTextBase::GetLineLimit() const {
    return RequireSpriteAs<CTextSpriteBase>().getLineLimit();
}

UINT uiTextBase::SetLineLimit(UINT characters) {
    RequireSpriteAs<CTextSpriteBase>().setLineLimit(characters);
    // Echoes the request; GetLineLimit tells what the sprite holds.
    return characters;
}

UINT uiTextBase::InsertText(UINT position, const char* text, UINT) {
    // The position is in bytes but the answer is in characters: in "éa" the "a" starts at byte 2,
    // and the length is 2.
    RequireSpriteAs<CTextSpriteBase>().insertText(position, text);
    return GetTextLength();
}

UINT uiTextBase::SetText(const char* text, UINT) {
    RequireSpriteAs<CTextSpriteBase>().setString(text);
    return GetTextLength();
}

UINT uiTextBase::Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The result is a string of its own, so an argument may point into the text that SetText is
    // about to replace.
    const std::string text = CTextSpriteBase::FormatText(format, arguments);
    va_end(arguments);
    // This call is virtual, so a uiBorderFont passes the formatted text on to its copies too.
    return SetText(text.c_str(), 0);
}

BOOL uiTextBase::HasEndEllipsis() const {
    return RequireSpriteAs<CTextSpriteBase>().hasEndEllipsis();
}

BOOL uiTextBase::SetEndEllipsis(BOOL on) {
    RequireSpriteAs<CTextSpriteBase>().setEndEllipsis(on);
    return on;
}

DWORD uiTextBase::GetTextColor() const {
    return RequireSpriteAs<CTextSpriteBase>().getTextColor();
}

DWORD uiTextBase::SetTextColor(DWORD color) {
    RequireSpriteAs<CTextSpriteBase>().setTextColor(color);
    return GetTextColor();
}

TextLayout uiTextBase::GetHorzLayout() const {
    return RequireSpriteAs<CTextSpriteBase>().getHorzLayout();
}

void uiTextBase::SetHorzLayout(TextLayout layout) {
    RequireSpriteAs<CTextSpriteBase>().setHorzLayout(layout);
}

LONG uiTextBase::GetFontSize() const {
    return RequireSpriteAs<CTextSpriteBase>().getFontSize();
}

void uiTextBase::SetFontSize(LONG size) {
    RequireSpriteAs<CTextSpriteBase>().setFontSize(size);
}

SIZE uiTextBase::GetDimensions() const {
    return RequireSpriteAs<CTextSpriteBase>().getDimensions();
}

void uiTextBase::SetDimensions(const SIZE& box) {
    RequireSpriteAs<CTextSpriteBase>().setDimensions(box);
}
