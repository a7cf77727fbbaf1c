// The attributes that every layout node has, and the few values that all layouts share.
#pragma once

#include <string>

#include "Library/DRQ/Layout/Attributes.h"

class CCfg;

struct CLCFG {
    static constexpr SIZE kDefaultRefSize{960, 640};

    // The layout that was loaded or overlaid last sets these for all.
    static inline SIZE ms_szRefSize = kDefaultRefSize;
    static inline std::string ms_strFullScreenGUI;
    static inline float ms_fRootScaleX = 1;
    static inline float ms_fRootScaleY = 1;
    static inline BOOL ms_bAutoScale = TRUE;

    // Null when the element or the attribute is missing.
    static const char* GetAttribute(const TiXmlElement* element, const char* name);

    CLCFG() { Reset(); }
    void Reset();
    void Load();
    // False when the name is not one of the common attributes.
    bool Change(const std::string& name, const std::string& value);

    CCfg* root = nullptr;
    CCfg* parent = nullptr;
    // Only while a file is being read.
    const TiXmlElement* element = nullptr;

    LONG id{};
    std::string type;
    std::string key;
    std::string caption;
    std::string res;
    BOOL render{};
    BOOL capture{};
    BOOL dragDrop{};
    BOOL filling{};
    float scaleX{};
    float scaleY{};
    BOOL flipX{};
    BOOL flipY{};
    float rotation{};
    UINT fadeInFrame{};
    UINT fadeOutFrame{};

    std::string ref;
    BOOL unfixPos{};
    HOR_ALIGN horAlign{};
    VER_ALIGN verAlign{};
    POINT offset;
    // The element has no "Size", so the control stretches to its end anchors.
    BOOL unfixSize{};
    SIZE size;
    HOR_ALIGN endHorAlign{};
    VER_ALIGN endVerAlign{};
    POINT endOffset;

    LONG playAni{};
    BOOL autoRelease{};
    LONG tv{};

    // Kept for the host; the layout does nothing with them.
    BOOL syncWndSize{};
    std::string tipText;
    std::string tipKey;

private:
    void List(layout::Attributes& list);
    void ListEndAnchors(layout::Attributes& list);
};
