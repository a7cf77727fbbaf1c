/*
 * Turns scroll and check commands into stored settings and live volumes, and puts the stored
 * settings back on the controls. Two constant tables tie each control's key to its storage key,
 * its default and its usage counter, so the functions look up a row or loop over them. The
 * power-saving switch rules the bars: while it is checked they stand at 0, so the switches have to
 * be set before the bars. RememberVolumes has to run before CountVolumeChanges, which compares the
 * remembered values with the current ones.
 */
#include "TableClient/Settings/SettingsPanel.h"

#include <algorithm>
#include <optional>

#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Lobby/Data/DataAcq.h"
#include "Platform/SysFunc.h"

namespace {

struct Volume {
    std::string_view bar;
    const char* crop;
    const char* fill;
    const char* setting;
    const char* remembered;
    // A scroll position in the bar's own units, as is the stored value.
    LONG initial;
    void (GUI::*apply)(float);
    // A pointer to a member, so that one table serves each panel with its own counter groups.
    short SettingsPanel::CounterGroups::* group;
};

constexpr Volume kVolumes[] = {
    {"KW_SCROLLBAR_MUSIC", "KW_CROP_SET_MUSIC", "KW_GUI_SET_MUSIC", "KW_DATA_MUSIC", "KW_DATA_TEMP_MUSIC", 33,
     &GUI::SetBackgroundMusicVolume, &SettingsPanel::CounterGroups::music},
    {"KW_SCROLLBAR_EFFECT", "KW_CROP_SET_EFFECT", "KW_GUI_SET_EFFECT", "KW_DATA_EFFECT", "KW_DATA_TEMP_EFFECT", 100,
     &GUI::SetEffectsVolume, &SettingsPanel::CounterGroups::effects},
};

struct Switch {
    const char* button;
    const char* setting;
    LONG initial;
    short counter;
};

// This switch and the next have names because the code also asks for them singly; the table below
// copies them.
constexpr Switch kPowerSaving{"KW_BTN_LESS_ELEC", "KW_DATA_LESS_ELEC", 0, 4};
constexpr Switch kVibration{"KW_BTN_QUAKE_ALARM", "KW_DATA_QUAKE_ALARM", 0, 5};
constexpr Switch kSwitches[] = {
    {"KW_BTN_LOCAL_LAN", "KW_DATA_LOCAL_LAN", 1, 2},
    {"KW_BTN_ANIMATE", "KW_DATA_ANIMATE", 1, 1},
    kPowerSaving,
    {"KW_BTN_AUTO_START", "KW_DATA_AUTO_START", 0, 3},
    kVibration,
};

// The statistics know vibration under the table's group only.
constexpr short kVibrationGroup = 7;
// Positions 0 to 19 form the first band, 20 to 39 the second, and so on.
constexpr LONG kBandWidth = 20;
constexpr LONG kBands = 5;

std::optional<LONG> Stored(const char* setting) {
    std::string text;
    if (!SysFunc::LoadStringData(setting, text)) return std::nullopt;
    return ParseInteger(text.c_str());
}

void Store(const char* setting, LONG value) {
    SysFunc::SaveStringData(setting, std::to_string(value).c_str());
}

// Also writes the default down, so that Stored finds a value from then on; the volume counting
// skips a setting that was never stored.
LONG StoredOrInitial(const char* setting, LONG initial) {
    if (const auto value = Stored(setting)) return *value;
    Store(setting, initial);
    return initial;
}

const Volume* VolumeOf(std::string_view bar) {
    const auto* volume = std::ranges::find(kVolumes, bar, &Volume::bar);
    return volume == std::end(kVolumes) ? nullptr : volume;
}

}  // namespace

SettingsPanel::SettingsPanel(Find find, Arrange arrange, CounterGroups groups)
    : m_find(std::move(find)), m_arrange(std::move(arrange)), m_groups(groups) {}

void SettingsPanel::ShowStored() {
    for (const Volume& volume : kVolumes) {
        GUI* crop = Get(volume.crop);
        const GUI* fill = Get(volume.fill);
        if (!crop || !fill) continue;
        // The crop gets the full size of the fill before it is arranged; the call at the end then
        // narrows it to the volume.
        crop->SetSize(fill->GetGuiW(), fill->GetGuiH());
        m_arrange(volume.crop);
    }
    for (const Switch& option : kSwitches) {
        if (auto* button = Get<uiPushButton>(option.button)) {
            button->SetCheck(StoredOrInitial(option.setting, option.initial), TRUE);
        }
    }
    // Comes after the switches, because the positions depend on whether the power-saving button is
    // checked.
    ReSetSrollBarPos();
}

// Reads the button and not the storage, so a layout without the button never saves power.
bool SettingsPanel::SavesPower() const {
    const auto* button = Get<uiPushButton>(kPowerSaving.button);
    return button && button->GetCheck() == 1;
}

void SettingsPanel::ReSetSrollBarPos() {
    const auto barOf = [&](const Volume& volume) { return Get<uiScrollBar>(std::string(volume.bar)); };
    // Either both bars are set or neither is.
    if (!std::ranges::all_of(kVolumes, barOf)) return;
    for (const Volume& volume : kVolumes) {
        // The 0 is only shown and applied, never stored, so the user's volumes return when power
        // saving ends.
        const LONG position = SavesPower() ? 0 : StoredOrInitial(volume.setting, volume.initial);
        barOf(volume)->SetScrollPos(position);
        SetSrollBarPos(std::string(volume.bar), position);
    }
}

void SettingsPanel::SetSrollBarPos(const std::string& barKey, LONG position) {
    const Volume* volume = VolumeOf(barKey);
    auto* bar = volume ? Get<uiScrollBar>(barKey) : nullptr;
    // Also keeps the divisions below from dividing by 0.
    if (!bar || bar->GetScrollRange() <= 0) return;
    const LONG range = bar->GetScrollRange();
    position = std::clamp(position, 0, range);
    (bar->*volume->apply)(static_cast<float>(position) / static_cast<float>(range));

    GUI* crop = Get(volume->crop);
    GUI* fill = Get(volume->fill);
    if (!crop || !fill) return;
    // Multiplies before dividing, since these are whole numbers: position 33 of 100 on a fill 200
    // wide gives 66, while 33 / 100 would give 0 first.
    crop->SetSize(position * fill->GetGuiW() / range, fill->GetGuiH());
    fill->SetRender(position != 0);
}

void SettingsPanel::OnCommand(const std::string& key, UINT command, UINT wparam, UINT lparam) {
    if (command == UICMD_HSCROLL) OnScroll(key, static_cast<LONG>(wparam), lparam);
    if (command == UICMD_CHECK_CLICK) OnSwitch(key);
}

void SettingsPanel::OnScroll(const std::string& key, LONG position, UINT scrollCommand) {
    const Volume* volume = VolumeOf(key);
    if (!volume) return;
    SetSrollBarPos(key, position);
    // Moving a bar ends power saving. SavesPower has just found the button, so it can be used
    // without another test.
    if (SavesPower()) {
        Get<uiPushButton>(kPowerSaving.button)->SetCheck(0, TRUE);
        Store(kPowerSaving.setting, 0);
    }
    const auto* bar = Get<uiScrollBar>(key);
    // The volume follows the thumb all the way, but it is stored only on release, which spares a
    // write for each step of a drag.
    if (bar && scrollCommand == uiScrollBar::kThumbReleased) Store(volume->setting, bar->GetScrollPos());
}

void SettingsPanel::OnSwitch(const std::string& key) {
    const auto* option = std::ranges::find_if(kSwitches, [&](const Switch& one) { return key == one.button; });
    const auto* button = option == std::end(kSwitches) ? nullptr : Get<uiPushButton>(key);
    if (!button) return;
    Store(option->setting, static_cast<LONG>(button->GetCheck()));
    DataAcq::add_dataacq(key == kVibration.button ? kVibrationGroup : m_groups.switches, option->counter);
    // Silences or restores both volumes at once; the button already has its new state here.
    if (key == kPowerSaving.button) ReSetSrollBarPos();
}

void SettingsPanel::RememberVolumes() {
    for (const Volume& volume : kVolumes) {
        // A volume that was never stored leaves its remembered value alone.
        if (const auto value = Stored(volume.setting)) Store(volume.remembered, *value);
    }
}

void SettingsPanel::CountVolumeChanges() const {
    for (const Volume& volume : kVolumes) {
        const auto now = Stored(volume.setting);
        const auto before = Stored(volume.remembered);
        // Whole-number division gives the band: 39 to 41 goes from 1 to 2 and counts, while 41 to
        // 59 stays in 2 and does not.
        if (!now || !before || *now / kBandWidth == *before / kBandWidth) continue;
        // Counters run from 1 to 5. Position 45 gives 45 / 20 + 1 = 3; position 100 would give 6
        // and is held at 5.
        DataAcq::add_dataacq(m_groups.*volume.group, static_cast<short>(std::min(*now / kBandWidth + 1, kBands)));
    }
}
