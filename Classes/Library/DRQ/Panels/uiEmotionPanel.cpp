/*
 * Builds a grid with one item per animation frame, filling rows from left to right. Setting the
 * template starts the whole build: its frame total goes to SetEmotionCount, which makes the
 * buttons, arranges them and clones a frame onto each. A nonzero m_emotionCount blocks a second
 * build until ForgetParts resets it.
 */
#include "Library/DRQ/Panels/uiEmotionPanel.h"

#include "Library/DRQ/Panels/PanelItems.h"
#include "Platform/Text.h"

GUI_DEFINE_CLASS(uiEmotionPanel, uiBrowse);

BOOL uiEmotionPanel::OnCreate(LONG w, LONG h) {
    EnableScrollVer(FALSE);
    SetScrollSizeStyle(kScrollPaged);
    return uiBrowse::OnCreate(w, h);
}

void uiEmotionPanel::SetLPEmotion(GUI* model) {
    gui::KeepHidden(m_emotionTemplate, model);
    if (model) SetEmotionCount(model->GetAniFrameTotal());
}

void uiEmotionPanel::SetEmotionCount(UINT count) {
    // A count of 0 leaves this guard open, so a later call can still build.
    if (m_emotionCount != 0) return;
    m_emotionCount = count;
    CreateButtons(count);
    Arrange();
    m_emotions.resize(GetButtonCount());
    for (UINT index = 0; m_emotionTemplate && index < GetButtonCount(); ++index) {
        GUI* item = GetButton(index);
        if (!item) continue;
        const std::string caption = platform::Format("Emotion[%d]", static_cast<int>(index));
        m_emotions[index] = panel::ClonePicture(caption.c_str(), *m_emotionTemplate, index, *item,
                                                gui::PlacementOf(*m_emotionTemplate));
    }
    CreateSign();
}

void uiEmotionPanel::ArrangeButton(UINT index) {
    GUI* emotion = GetEmotionLogo(index);
    if (!emotion || !m_emotionTemplate) return;
    emotion->SetRender(TRUE);
    panel::Realign(emotion, GetButton(index), m_emotionTemplate);
}

GUI* uiEmotionPanel::GetEmotionLogo(UINT index) const {
    return panel::PartAt(m_emotions, index);
}

BOOL uiEmotionPanel::Arrange() {
    GUI* first = GetButton(0);
    if (!first) return FALSE;
    const SIZE viewport = ViewportSize();
    const SIZE item = first->GetSize();

    POINT place{m_startX, m_startY};
    first->SetStartPos(place);
    for (UINT index = 1; index < GetButtonCount(); ++index) {
        place.x += m_distanceX;
        // With a start of 0, a distance of 50, items 40 wide and a viewport of 160, the limit is
        // 120: x 0, 50 and 100 stay in the row, and 150 starts the next.
        if (place.x > viewport.cx - item.cx) {
            place = {m_startX, NextLine(place.y, m_distanceY, item.cy, m_startY, viewport.cy)};
        }
        if (GUI* button = GetButton(index)) button->SetStartPos(place);
    }
    // By now place is that of the last item, so its lower edge is where the content ends.
    SetSize(viewport.cx, LengthFor(place.y + item.cy, viewport.cy));
    return TRUE;
}

void uiEmotionPanel::ForgetParts() {
    uiBrowse::ForgetParts();
    m_emotions.clear();
    m_emotionCount = 0;
}
