// The sprite of a style frame, with one child control for each frame of the style's animation:
//
//     1   the whole
//     2   first and rest, in a column or a row
//     3   first, middle and last, in a column or a row
//     4   top-left, top, left, centre
//     8   the border, row by row
//     9   the border and the centre, row by row
#pragma once

#include <string>
#include <vector>

#include "Library/GUI/Sprite/CBaseSprite.h"

struct Animate;

class CStyleSprite : public CBaseSprite {
public:
    using CBaseSprite::CBaseSprite;

    BOOL SetSize(LONG w, LONG h) override;
    using CBaseSprite::AttachAnimate;
    // Swaps the pieces and keeps the size. FALSE, keeping the old ones, for an animation that is no style.
    BOOL AttachAnimate(const char* style, BOOL) override;
    void setOpacity(std::uint8_t opacity) override;

    // Raises a size to the animation's, and makes what is stretched even, so that the pieces meet on whole pixels.
    void checkSize(LONG& w, LONG& h) const;
    // Makes the pieces if the animation is a style. Answers its number of frames either way.
    UINT setStyleRes(const char* style);
    const char* getStyleResName() const { return m_styleName.c_str(); }
    void setVertical(BOOL vertical) { m_vertical = vertical; }
    BOOL getVertical() const { return m_vertical; }

private:
    // Null unless the animation is loaded and has a style's number of frames.
    const Animate* FindStyle() const;
    void BuildPieces(const Animate& style);
    void LayOutPieces(const Animate& style, SIZE size);

    std::vector<GuiPtr<GUI>> m_pieces;
    bool m_vertical = true;
    std::string m_styleName;
};
