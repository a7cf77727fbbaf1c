/*
 * Keeps the names, fields and defaults of the common attributes in one place. Load, Change and
 * Reset each pass List a list object in a different mode, so a new attribute needs only its field
 * and one entry there. The end anchors form a second list, because a loaded element uses them only
 * when it has no "Size".
 */
#include "Library/DRQ/Layout/CLCFG.h"

#include <tinyxml.h>

using layout::Attributes;

const char* CLCFG::GetAttribute(const TiXmlElement* element, const char* name) {
    return element && name ? element->Attribute(name) : nullptr;
}

void CLCFG::Reset() {
    root = parent = nullptr;
    element = nullptr;
    // Not an attribute itself: Load derives it, so no list would reset it.
    unfixSize = FALSE;
    auto list = Attributes::Resetting();
    List(list);
    ListEndAnchors(list);
}

void CLCFG::Load() {
    auto list = Attributes::Loading(element);
    List(list);
    // An element with "Size" gets FALSE here, and its "EndHorAlign", "EndVerAlign" and "EndOffset"
    // stay unread.
    unfixSize = !list.Find("Size");
    if (unfixSize) ListEndAnchors(list);
}

bool CLCFG::Change(const std::string& name, const std::string& value) {
    auto list = Attributes::Changing(name, value);
    List(list);
    ListEndAnchors(list);
    return list.FoundAny();
}

// Where two names share a field, the later one wins.
void CLCFG::List(Attributes& list) {
    list("Type", type, "");
    list.Identifier("ID", id);
    list("Keyword", key, "");
    list("Key", key, "");
    list("Caption", caption, "");
    list("Res", res, "");
    list("Render", render, TRUE);
    list("Capture", capture, TRUE);
    list("DragDrop", dragDrop, FALSE);
    list("Filling", filling, FALSE);
    list("ScaleX", scaleX, 1);
    list("ScaleY", scaleY, 1);
    // Comes after the single axes to overrule them: ScaleX="2" with Scale="3" gives 3 on both.
    list("Scale", scaleX, 1);
    list("Scale", scaleY, 1);
    list("FlipX", flipX, FALSE);
    list("FlipY", flipY, FALSE);
    list("Rotation", rotation, 0);
    list("FadeInFrame", fadeInFrame, 30);
    list("FadeOutFrame", fadeOutFrame, 30);
    list("Ref", ref, "");
    list("UnfixPos", unfixPos, FALSE);
    list("HorAlign", horAlign, HOR_ALIGN::LEFT_LEFT);
    list("VerAlign", verAlign, VER_ALIGN::TOP_TOP);
    list("Offset", offset, {});
    list("Size", size, {});
    list("PlayAni", playAni, 0);
    list("AutoRelease", autoRelease, FALSE);
    list("TV", tv, 0);
    list("SyncWndSize", syncWndSize, FALSE);
    list("TipText", tipText, "");
    list("TipKey", tipKey, "");
}

void CLCFG::ListEndAnchors(Attributes& list) {
    list("EndHorAlign", endHorAlign, HOR_ALIGN::RIGHT_LEFT);
    list("EndVerAlign", endVerAlign, VER_ALIGN::BOTTOM_TOP);
    list("EndOffset", endOffset, {});
}
