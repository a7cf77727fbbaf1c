/*
 * Lays the shown children out one after another if a gap is set, and otherwise hides the rest when
 * one is shown. With a gap, showing or hiding a child runs the whole layout again.
 */
#include "Library/GUI/Controls/Containers/uiBuffer.h"

#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

GUI_DEFINE_CLASS(uiBuffer, GUI);

namespace {

// The children stacked so far, along one axis.
struct Stack {
    LONG gap = 0;
    LONG next = 0;
    LONG extent = 0;

    void Add(LONG length, bool first) {
        // With a gap of 5 and lengths 20 and 30, the children start at 0 and 25 and the extent is
        // 20 + 35 = 55. Without a gap the extent stays that of the first child.
        const LONG step = gap != 0 ? gap + length : 0;
        next += step;
        extent += first ? length : step;
    }
    LONG Size() const { return extent != 0 ? extent : 1; }
};

}  // namespace

BOOL uiBuffer::Arrange() {
    if (!HasGap()) return FALSE;
    Stack across{m_gap.cx};
    Stack down{m_gap.cy};
    bool first = true;
    for (UINT index = 0; GUI* child = GetChildByIndex(index); ++index) {
        if (!child->IsRender() || child->TestKindOf(uiStyleCtrl::GetThisClassInfo())) continue;
        child->SetStartPos(across.next, down.next);
        across.Add(child->GetGuiW(), first);
        down.Add(child->GetGuiH(), first);
        first = false;
    }
    SetSize(across.Size(), down.Size());
    return TRUE;
}

void uiBuffer::OnChildShow(GUI* child, BOOL shown) {
    if (HasGap()) {
        Arrange();
        return;
    }
    if (!shown) return;
    for (UINT index = 0; GUI* other = GetChildByIndex(index); ++index)
        if (other != child && other->IsRender()) other->SetRender(FALSE, FALSE, FALSE);
}
