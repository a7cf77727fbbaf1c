// A system message box, drawn in the window above the game. It takes all input until one of its buttons is pressed.
#pragma once

#include <optional>
#include <vector>

#include "Desktop/JavaHost.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/InputEvent.h"

namespace desktop {

class BoxView {
public:
    BoxView(SystemBox box, engine::Size picture);

    const SystemBox& Box() const { return m_box; }
    // Where a touch presses the button.
    engine::Vec2 ButtonCentre(int index) const;

    // Answers the index of the button that the event has pressed. The arrows choose a button, Enter presses the chosen
    // one, and Esc the last, which is the one that cancels.
    std::optional<int> Handle(const engine::InputEvent& event);
    void Draw() const;

private:
    // The places are y upward, as the canvas has them.
    struct Piece {
        engine::Ref<engine::Texture> texture;
        engine::Rect place;
    };
    struct Button {
        Piece face;
        Piece label;
    };

    Piece Text(const std::string& text, float size, bool bold) const;
    void PlaceButtons(float bottom);
    std::optional<int> ButtonAt(engine::Vec2 touch) const;
    std::optional<int> HandleKey(const engine::InputEvent& event);

    SystemBox m_box;
    engine::Size m_picture;
    float m_scale;
    Piece m_panel;
    Piece m_title;
    Piece m_text;
    std::vector<Button> m_buttons;
    int m_chosen = 0;
    std::optional<int> m_touched;
    int m_heldKey = 0;
};

}  // namespace desktop
