// The art groups of CardConfig.xml, and the layers that wear them.
#include <tinyxml.h>

#include <memory>

#include "Engine/System/Files.h"
#include "Library/DRQ/Cards/uiCard.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Platform/Text.h"

namespace {

constexpr const char* kArtFile = "CardConfig.xml";
constexpr BYTE kFirstLayerAlpha = 128;
constexpr BYTE kTintAlpha = 60;
constexpr LONG kTintShowStep = 10;
constexpr LONG kTintHideStep = 5;

uiCardProperty ReadProperty(const TiXmlElement& group) {
    const auto name = [&](const char* attribute) { return std::string(platform::TextOf(group.Attribute(attribute))); };
    return {name("ResShadows"), name("ResSurface"), name("ResChecked"), name("ResOverlay"), name("ResGlowBox")};
}

// A slot that is already filled is left alone, so a repeated OnCreate adds only the layers that
// are still absent. A layer that cannot be created or appended is deleted by its unique_ptr, and
// the slot stays empty.
template <class Layer, class... Arguments>
bool EnsureLayer(GUI& card, GuiPtr<Layer>& slot, const char* caption, Arguments... arguments) {
    if (slot) return true;
    auto layer = std::make_unique<Layer>(arguments...);
    if (!layer->Create(caption, 0, 0) || !card.AppendChild(layer.get())) return false;
    layer->SetCapture(FALSE);
    slot = layer.release();
    return true;
}

void Dress(GUI* layer, const std::string& animation) {
    if (!layer) return;
    if (animation.empty()) {
        layer->DetachAnimate();
    } else {
        layer->AttachAnimate(animation.c_str());
    }
}

// New art comes with its own opacity, which would light the layer up.
void DressSlowLayer(VFX::uiSlowLayer* layer, const std::string& animation) {
    Dress(layer, animation);
    if (layer) layer->SetAlphaNow(layer->GetAlphaNow(), TRUE);
}

// Between 0 and 60, steps of 10 up and 5 down bring a tint in with 6 steps and take it out with
// 12.
void MakeTint(VFX::uiSlowLayer* layer) {
    if (!layer) return;
    layer->SetAlphaSlowRange(0, kTintAlpha);
    layer->SetAlphaStepValue(kTintShowStep, kTintHideStep);
}

}  // namespace

BOOL uiCard::LoadCardProp() {
    // The flag goes up before the file is read, so a file that cannot be read is reported once and
    // not at each lookup. Later calls then answer TRUE, and lookups find just the groups that were
    // read before the failure.
    if (std::exchange(ms_bCardPropLoaded, TRUE)) return TRUE;
    m_theCardProperty.clear();
    TiXmlDocument file;
    if (!ParseXml(engine::files::Read(kArtFile).value_or(""), file, kArtFile)) {
        CResMgr::instance()->ReportMissing("card art file", kArtFile);
        return FALSE;
    }

    const TiXmlElement* group = file.RootElement()->FirstChildElement("CardGroup");
    for (; group; group = group->NextSiblingElement()) {
        const char* id = group->Attribute("GroupID");
        if (platform::TextOf(id).empty()) {
            WriteLog(0, "[CARD_LOG]Load Card Prop Error : No GroupID ! ");
            return FALSE;
        }
        // Of two groups with the same id the first one stays, because emplace does not overwrite.
        // Ids are cut to a byte.
        m_theCardProperty.emplace(static_cast<BYTE>(ParseInteger(id)), ReadProperty(*group));
    }
    return TRUE;
}

// The pointer leads into the map and is good until the file is loaded again, which clears the map.
// Callers here use it at once and do not keep it.
const uiCardProperty* uiCard::FindProperty(BYTE group) {
    LoadCardProp();
    const auto found = m_theCardProperty.find(group);
    return found == m_theCardProperty.end() ? nullptr : &found->second;
}

BOOL uiCard::GetCardProperty(BYTE group, uiCardProperty& property) {
    const uiCardProperty* found = FindProperty(group);
    if (found) property = *found;
    return found != nullptr;
}

BOOL uiCard::SetCardProperty(BYTE group, const uiCardProperty& property) {
    // Reading the file later would wipe the group out.
    LoadCardProp();
    m_theCardProperty[group] = property;
    return TRUE;
}

// A group's card size is that of its face animation. On FALSE, for an unknown group or a face
// without animation, w and h keep their values.
BOOL uiCard::GetCardSize(BYTE group, LONG& w, LONG& h) {
    const uiCardProperty* art = FindProperty(group);
    const Animate* face = art ? CResMgr::instance()->getAnimate(art->ResSurface.c_str()) : nullptr;
    if (!face) return FALSE;
    w = face->size.cx;
    h = face->size.cy;
    return TRUE;
}

BOOL uiCard::OnCreate(LONG, LONG) {
    // The layers join the card in the order of these calls, the shadow first and the glow last.
    // The first failure ends the chain.
    const bool complete = EnsureLayer(*this, m_shadow, "牌面层") && EnsureLayer(*this, m_face, "纸牌层") &&
                          EnsureLayer(*this, m_checkedTint, "选中层", kFirstLayerAlpha) &&
                          EnsureLayer(*this, m_overlay, "覆盖层", kFirstLayerAlpha) &&
                          EnsureLayer(*this, m_glow, "光晕层", kFirstLayerAlpha);
    if (complete) UpdateCard(TRUE);
    return complete;
}

BOOL uiCard::SetGroupID(BYTE group, BOOL update) {
    // Without `update` only the number is stored, and the art follows with the next UpdateCard. A
    // row uses this on a card that is about to join, since OnCreate ends with UpdateCard.
    m_state.group = group;
    if (update) UpdateCard(TRUE);
    return TRUE;
}

BOOL uiCard::UpdateCard(BOOL now) {
    const uiCardProperty* art = FindProperty(m_state.group);
    if (!art) return FALSE;
    // An empty artGroup differs from any group number, so a renewed card is always dressed.
    // Without a face nothing is worn yet, and artGroup must stay empty so that a later call does
    // it.
    const bool newArt = m_face && m_state.artGroup != m_state.group;
    if (newArt) {
        WearArt(*art);
        m_state.artGroup = m_state.group;
    }
    // Comes after WearArt, because a newly attached animation has to be put on this card's frame.
    SetCard(m_state.card);

    MakeTint(m_checkedTint);
    SetCheckedCard(m_state.checked, now);
    MakeTint(m_overlay);
    // The drag mark is not part of the State, so it cannot be restored here and any update takes
    // it away.
    SetCheckedMark(FALSE);
    if (GetHoverFocus() == this) {
        SlowShowGlow(now);
    } else {
        SlowHideGlow(now);
    }

    // The size is that of the face, so it is right only after the art is on. The layers are
    // centred afterwards, within the new size.
    if (m_face) SetSize(m_face->GetGuiW(), m_face->GetGuiH());
    if (newArt) CenterLayers();
    return TRUE;
}

void uiCard::WearArt(const uiCardProperty& art) {
    Dress(m_shadow, art.ResShadows);
    Dress(m_face, art.ResSurface);
    DressSlowLayer(m_checkedTint, art.ResChecked);
    DressSlowLayer(m_overlay, art.ResOverlay);
    DressSlowLayer(m_glow, art.ResGlowBox);
}

void uiCard::CenterLayers() {
    for (GUI* layer : std::initializer_list<GUI*>{m_shadow, m_face, m_checkedTint, m_overlay, m_glow}) {
        if (layer) layer->SetReference(this, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER);
    }
}
