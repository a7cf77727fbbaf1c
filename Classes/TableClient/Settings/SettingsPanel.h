// The two volume bars and five switches of the settings, which the settings screen and the table both show. It keeps
// no values: they live in the storage and in the controls. A control that the layout lacks is skipped.
#pragma once

#include <functional>
#include <string>

#include "Library/GUI/GUI.h"

class SettingsPanel {
public:
    // The groups of usage counters differ between the two places.
    struct CounterGroups {
        short switches;
        short music;
        short effects;
    };
    using Find = std::function<GUI*(const std::string& key)>;
    using Arrange = std::function<void(const std::string& key)>;

    SettingsPanel(Find find, Arrange arrange, CounterGroups groups);

    // Shows the stored settings, storing the defaults of those that are missing, and applies the volumes.
    void ShowStored();
    // Puts the bars at the stored volumes, or at 0 while power is saved.
    void ReSetSrollBarPos();
    // Applies a bar's position to its volume and its fill.
    void SetSrollBarPos(const std::string& barKey, LONG position);

    // Scroll and check commands; any other, and those of other controls, change nothing.
    void OnCommand(const std::string& key, UINT command, UINT wparam, UINT lparam);

    // Between the two, a volume that moves to another fifth of its range is counted.
    static void RememberVolumes();
    void CountVolumeChanges() const;

private:
    template <class Control = GUI>
    Control* Get(const std::string& key) const {
        return dynamic_cast<Control*>(m_find(key));
    }

    void OnScroll(const std::string& key, LONG position, UINT scrollCommand);
    void OnSwitch(const std::string& key);
    bool SavesPower() const;

    Find m_find;
    Arrange m_arrange;
    CounterGroups m_groups;
};
