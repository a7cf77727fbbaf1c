/*
 * Lays out a message box, draws it and turns touches and keys into the index of the chosen button.
 * The constructor does the whole layout once: it renders the texts, sizes the panel from their
 * heights, then places everything from the bottom up. Places count y upwards from the picture's
 * bottom while touches count it downwards, so ButtonAt and ButtonCentre convert between the two.
 * Handle keeps the touched button, the chosen button and the held key, and Draw colours the
 * buttons from the first two.
 */
#include "Desktop/BoxView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Text/SystemText.h"

namespace desktop {
namespace {

using engine::Color;
using engine::InputEvent;
using engine::Rect;

// Lengths are those of a 960x640 picture.
constexpr float kWidth = 560;
constexpr float kMargin = 30;
constexpr float kGap = 20;
constexpr float kButtonWidth = 180;
constexpr float kButtonHeight = 58;
constexpr float kTallestText = 380;
constexpr float kTitleSize = 30;
constexpr float kTextSize = 25;
constexpr float kSmallestTextSize = 14;

constexpr Color kShade{0, 0, 0, 150};
constexpr Color kPaper = Color::FromRgb(0xFFF6DF);
constexpr Color kGold = Color::FromRgb(0xE2A93B);
constexpr Color kRed = Color::FromRgb(0xB8281C);
constexpr Color kPressed = Color::FromRgb(0x7E170F);
constexpr Color kTan = Color::FromRgb(0xEBD3A0);
constexpr Color kInk = Color::FromRgb(0x4A2812);

// A share of 0 gives `from` and 1 gives `to`; halfway from 0 to 255 rounds to 128. The share must
// stay within 0 and 1, or a channel could leave the range of a byte.
Color Mix(Color from, Color to, float share) {
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, share))); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

engine::Ref<engine::Texture> RoundedPlate(const Rect& place, float radius, Color fill, Color rim, float rimWidth) {
    engine::Image image(static_cast<int>(place.width), static_cast<int>(place.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Both distances are measured from the pixel's centre to where the rounded corner
            // starts, and are negative along the straight parts. On a 100x60 plate of radius 20,
            // pixel (0, 30) gets 19.5 across and nothing down, so its depth is 0.5 and it comes
            // out half transparent; pixel (0, 0) has a depth of about -7.6 and is clear.
            const float beyondX = std::abs(x + 0.5f - image.width / 2.0f) - (image.width / 2.0f - radius);
            const float beyondY = std::abs(y + 0.5f - image.height / 2.0f) - (image.height / 2.0f - radius);
            const float depth = radius - std::hypot(std::max(beyondX, 0.0f), std::max(beyondY, 0.0f));
            // With a rim of 4, the colour is all rim up to a depth of 4 and all fill from 5. Depth
            // never exceeds the radius, so the radius must be at least one more than the rim for
            // the fill to show fully.
            const Color color = Mix(rim, fill, std::clamp(depth - rimWidth, 0.0f, 1.0f));
            image.At(x, y) = Mix(color.WithAlpha(0), color, std::clamp(depth, 0.0f, 1.0f));
        }
    }
    return engine::Texture::FromImage(image);
}

// The size must be set first, since x depends on the width. Rounding keeps the texture on whole
// pixels.
void CentreOn(Rect& place, float x, float bottom) {
    place.x = std::round(x - place.width / 2);
    place.y = std::round(bottom);
}

}  // namespace

BoxView::BoxView(SystemBox box, engine::Size picture)
    : m_box(std::move(box)), m_picture(picture), m_scale(std::min(picture.width / 960, picture.height / 640)) {
    // Without a button no touch could answer the box, and the last index in HandleKey would be -1.
    if (m_box.buttons.empty()) m_box.buttons.emplace_back();
    m_title = Text(m_box.title, kTitleSize, true);
    m_text = Text(m_box.text, kTextSize, false);
    // Tries 23, 21, 19, 17 and 15 until the text is low enough.
    for (int size = kTextSize - 2; size >= kSmallestTextSize && m_text.place.height > kTallestText * m_scale;
         size -= 2) {
        m_text = Text(m_box.text, size, false);
    }
    // A text still too tall at the smallest size is cut off here, as Draw takes only as much of
    // the texture as the place covers.
    m_text.place.height = std::min(m_text.place.height, std::floor(kTallestText * m_scale));

    const float margin = kMargin * m_scale;
    const float titleRoom = m_box.title.empty() ? 0 : m_title.place.height + kGap * m_scale;
    // At scale 1, a title 40 high and a text 100 high give a panel of 60 + 100 + 88 + 60 = 308.
    const float buttonRoom = kButtonHeight * m_scale + margin;
    m_panel.place = {0, 0, std::round(kWidth * m_scale),
                     std::round(titleRoom + m_text.place.height + buttonRoom + 2 * margin)};
    m_panel.texture = RoundedPlate(m_panel.place, 20 * m_scale, kPaper, kGold, 4 * m_scale);

    const float middle = picture.width / 2;
    CentreOn(m_panel.place, middle, (picture.height - m_panel.place.height) / 2);
    // The order matters, as each place builds on the one below. In that 308-high panel the buttons
    // start 30 above its bottom, the text 118 and the title 238, which leaves 30 above the title.
    PlaceButtons(m_panel.place.y + margin);
    CentreOn(m_text.place, middle, m_panel.place.y + margin + buttonRoom);
    CentreOn(m_title.place, middle, m_text.place.y + m_text.place.height + kGap * m_scale);
}

// Takes the size in units of the 960x640 picture and scales it here. Button labels get the panel's
// text width too, not their button's.
BoxView::Piece BoxView::Text(const std::string& text, float size, bool bold) const {
    const engine::TextStyle style{.fontSize = std::round(size * m_scale),
                                  .box = {std::round((kWidth - 2 * kMargin) * m_scale), 0},
                                  .align = engine::TextAlign::Center,
                                  .bold = bold};
    auto texture = engine::RenderText(text, style);
    return {texture, texture->WholeRegion()};
}

void BoxView::PlaceButtons(float bottom) {
    const auto count = static_cast<float>(m_box.buttons.size());
    // Two buttons sit 200 apart, centred at 380 and 580 in a 960x640 picture. Three would not fit
    // that way, so they share 530 and sit about 177 apart.
    const float pitch = std::min(kButtonWidth + kGap, (kWidth - kMargin) / count) * m_scale;
    float x = (m_picture.width - pitch * (count - 1)) / 2;
    for (const std::string& label : m_box.buttons) {
        Button& button = m_buttons.emplace_back(Piece{}, Text(label, kTextSize, true));
        Rect& face = button.face.place;
        // From 27 buttons on, the pitch is smaller than the gap; the minimum keeps the width from
        // going negative.
        face = {0, 0, std::round(std::max(pitch - kGap * m_scale, 1.0f)), std::round(kButtonHeight * m_scale)};
        // Fill and rim are alike because Draw supplies the colour as a tint, so one texture serves
        // the touched, chosen and idle states.
        button.face.texture = RoundedPlate(face, face.height / 2, Color{}, Color{}, 0);
        CentreOn(face, x, bottom);
        CentreOn(button.label.place, x, bottom + (face.height - button.label.place.height) / 2);
        x += pitch;
    }
}

// The answer is in touch coordinates, so ButtonAt can take it as it is: a face at y 200, 58 high,
// in a picture 640 high gives 411. An index out of range throws.
engine::Vec2 BoxView::ButtonCentre(int index) const {
    const Rect& face = m_buttons.at(index).face.place;
    return {face.x + face.width / 2, m_picture.height - face.y - face.height / 2};
}

std::optional<int> BoxView::ButtonAt(engine::Vec2 touch) const {
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        if (m_buttons[index].face.place.Contains({touch.x, m_picture.height - touch.y})) return index;
    }
    return std::nullopt;
}

std::optional<int> BoxView::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::TouchBegan) m_touched = ButtonAt(event.position);
    if (event.kind != InputEvent::Kind::TouchEnded) return HandleKey(event);
    // The exchange also ends the highlight. Only a release on the button where the touch began
    // answers; sliding off and back again still counts.
    const std::optional<int> touched = std::exchange(m_touched, std::nullopt);
    return touched == ButtonAt(event.position) ? touched : std::nullopt;
}

// A key answers when it comes up, and only if it went down in this box: the one that raised the box must not answer
// it, and the game behind must not hear half a keystroke.
std::optional<int> BoxView::HandleKey(const InputEvent& event) {
    namespace key = engine::key;
    const int last = static_cast<int>(m_buttons.size()) - 1;
    if (event.kind == InputEvent::Kind::KeyDown) {
        // Only the latest key pressed is remembered, so pressing a second key makes the release of
        // the first one do nothing.
        m_heldKey = event.key;
        if (event.key == key::kLeft) m_chosen = std::max(m_chosen - 1, 0);
        if (event.key == key::kRight) m_chosen = std::min(m_chosen + 1, last);
    }
    if (event.kind != InputEvent::Kind::KeyUp || event.key != m_heldKey) return std::nullopt;
    if (event.key == key::kEnter || event.key == key::kOk) return m_chosen;
    if (event.key == key::kBack) return last;
    return std::nullopt;
}

void BoxView::Draw() const {
    const auto draw = [](const Piece& piece, Color tint) {
        // The region follows the place, not the texture, so a shortened text is cropped instead of
        // squeezed.
        const Rect region{0, 0, piece.place.width, piece.place.height};
        engine::canvas::DrawTexture(*piece.texture, region, piece.place, {.color = tint});
    };
    engine::canvas::FillRect({0, 0, m_picture.width, m_picture.height}, kShade);
    draw(m_panel, Color{});
    draw(m_title, kRed);
    draw(m_text, kInk);
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        // An empty m_touched equals no index. When a button is both touched and chosen, the
        // touched colour wins.
        const bool touched = index == m_touched;
        const bool chosen = index == m_chosen;
        draw(m_buttons[index].face, touched ? kPressed : chosen ? kRed : kTan);
        draw(m_buttons[index].label, touched || chosen ? kPaper : kInk);
    }
}

}  // namespace desktop
