// A layout node: one "GUI" element of a layout file with its attributes and its child nodes. Each kind of control
// derives a node class that adds its own attributes in ListAttributes. Nodes come from the pool (CreateGUICfg).
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Library/DRQ/Layout/CLCFG.h"

// Formats into one buffer of 1024 bytes, which the next call overwrites.
[[gnu::format(printf, 1, 2)]] const char* FormatString(const char* format, ...);

class CCfg {
public:
    struct CfgAttribute {
        std::string name;
        std::string value;
    };
    // By the key of the control that they change.
    using Overlay = std::map<std::string, std::vector<CfgAttribute>>;

    CCfg() = default;
    virtual ~CCfg() = default;
    CCfg(const CCfg&) = delete;
    CCfg& operator=(const CCfg&) = delete;

    // Reads the layout `key` of the file into this node and new nodes below it. Failures are logged.
    BOOL Load(const std::string& file, const std::string& key);
    // Reads that layout's overlay for the screen class `id`, and sets the root scale. Having none is no failure.
    BOOL Update(const std::string& file, const std::string& key, const std::string& id);

    virtual BOOL LoadSelf();
    virtual BOOL LoadChildren();
    virtual BOOL OnLoadAttribute();
    virtual BOOL LoadUpdate();
    // TRUE for a common attribute; any other goes to the kind.
    virtual BOOL UpdateAttribute(const std::string& name, const std::string& value);
    virtual BOOL OnUpdateAttribute(const std::string& name, const std::string& value);
    // Depth first, this node included.
    virtual CCfg* FindCfg(const std::string& key);
    virtual CCfg* FindGuiFromRoot(const std::string& key);

    // Back to the defaults of the node's kind, without overlay.
    void Reset();
    // Gives the child nodes back to the pool.
    BOOL ReleaseChildren();
    BOOL Check() const { return TRUE; }

    CLCFG* GetLpCfg() { return &m_block; }
    CCfg* GetRootCfg() const { return m_block.root; }
    void SetRootCfg(CCfg* root) { m_block.root = root; }
    CCfg* GetParentCfg() const { return m_block.parent; }
    void SetParentCfg(CCfg* parent) { m_block.parent = parent; }
    const std::vector<CCfg*>& GetChildren() const { return m_children; }
    const Overlay& GetOverlay() const { return m_overlay; }

    template <class T>
    static BOOL Attribute(const char* text, T& out, std::type_identity_t<T> fallback) {
        return layout::ParseValue(text, out, std::move(fallback));
    }
    // These read the node's element, so they work only while it is being loaded.
    const char* GetAttribute(const char* name) const { return CLCFG::GetAttribute(m_block.element, name); }
    template <class T>
    BOOL GetAttribute(const char* name, T& out, std::type_identity_t<T> fallback) const {
        return Attribute(GetAttribute(name), out, std::move(fallback));
    }

    static void WriteBinderLog(const char* text);
    static std::string GetCfgInfo(const CCfg* node);
    std::string GetSelfInfo() const { return GetCfgInfo(this); }
    std::string GetParentInfo() const { return GetCfgInfo(GetParentCfg()); }

    LONG GetID() const { return m_block.id; }
    void SetID(LONG value) { m_block.id = value; }
    const std::string& GetType() const { return m_block.type; }
    void SetType(std::string value) { m_block.type = std::move(value); }
    const std::string& GetKey() const { return m_block.key; }
    void SetKey(std::string value) { m_block.key = std::move(value); }
    const std::string& GetCaption() const { return m_block.caption; }
    void SetCaption(std::string value) { m_block.caption = std::move(value); }
    const std::string& GetRes() const { return m_block.res; }
    void SetRes(std::string value) { m_block.res = std::move(value); }

    BOOL GetRender() const { return m_block.render; }
    void SetRender(BOOL value) { m_block.render = value; }
    BOOL GetCapture() const { return m_block.capture; }
    void SetCapture(BOOL value) { m_block.capture = value; }
    BOOL GetDragDrop() const { return m_block.dragDrop; }
    void SetDragDrop(BOOL value) { m_block.dragDrop = value; }
    BOOL GetFilling() const { return m_block.filling; }
    void SetFilling(BOOL value) { m_block.filling = value; }
    BOOL GetFlipX() const { return m_block.flipX; }
    void SetFlipX(BOOL value) { m_block.flipX = value; }
    BOOL GetFlipY() const { return m_block.flipY; }
    void SetFlipY(BOOL value) { m_block.flipY = value; }
    void SetFlip(BOOL x, BOOL y) { std::tie(m_block.flipX, m_block.flipY) = std::pair(x, y); }
    float GetScaleX() const { return m_block.scaleX; }
    void SetScaleX(float value) { m_block.scaleX = value; }
    float GetScaleY() const { return m_block.scaleY; }
    void SetScaleY(float value) { m_block.scaleY = value; }
    void SetScale(float x, float y) { std::tie(m_block.scaleX, m_block.scaleY) = std::pair(x, y); }
    float GetRotation() const { return m_block.rotation; }
    void SetRotation(float value) { m_block.rotation = value; }
    UINT GetFadeInFrame() const { return m_block.fadeInFrame; }
    void SetFadeInFrame(UINT value) { m_block.fadeInFrame = value; }
    UINT GetFadeOutFrame() const { return m_block.fadeOutFrame; }
    void SetFadeOutFrame(UINT value) { m_block.fadeOutFrame = value; }

    BOOL GetUnfixPos() const { return m_block.unfixPos; }
    void SetUnfixPos(BOOL value) { m_block.unfixPos = value; }
    HOR_ALIGN GetHorAlign() const { return m_block.horAlign; }
    void SetHorAlign(HOR_ALIGN value) { m_block.horAlign = value; }
    VER_ALIGN GetVerAlign() const { return m_block.verAlign; }
    void SetVerAlign(VER_ALIGN value) { m_block.verAlign = value; }
    POINT GetOffset() const { return m_block.offset; }
    void SetOffset(POINT value) { m_block.offset = value; }
    void SetOffset(LONG x, LONG y) { m_block.offset = {x, y}; }
    LONG GetOffsetX() const { return m_block.offset.x; }
    void SetOffsetX(LONG value) { m_block.offset.x = value; }
    LONG GetOffsetY() const { return m_block.offset.y; }
    void SetOffsetY(LONG value) { m_block.offset.y = value; }

    HOR_ALIGN GetEndHorAlign() const { return m_block.endHorAlign; }
    void SetEndHorAlign(HOR_ALIGN value) { m_block.endHorAlign = value; }
    VER_ALIGN GetEndVerAlign() const { return m_block.endVerAlign; }
    void SetEndVerAlign(VER_ALIGN value) { m_block.endVerAlign = value; }
    POINT GetEndOffset() const { return m_block.endOffset; }
    void SetEndOffset(POINT value) { m_block.endOffset = value; }
    void SetEndOffset(LONG x, LONG y) { m_block.endOffset = {x, y}; }
    LONG GetEndOffsetX() const { return m_block.endOffset.x; }
    void SetEndOffsetX(LONG value) { m_block.endOffset.x = value; }
    LONG GetEndOffsetY() const { return m_block.endOffset.y; }
    void SetEndOffsetY(LONG value) { m_block.endOffset.y = value; }

    BOOL GetUnfixSize() const { return m_block.unfixSize; }
    void SetUnfixSize(BOOL value) { m_block.unfixSize = value; }
    SIZE GetSize() const { return m_block.size; }
    void SetSize(SIZE value) { m_block.size = value; }
    void SetSize(LONG cx, LONG cy) { m_block.size = {cx, cy}; }
    LONG GetSizeCX() const { return m_block.size.cx; }
    LONG GetSizeCY() const { return m_block.size.cy; }

    LONG GetPlayAni() const { return m_block.playAni; }
    void SetPlayAni(LONG value) { m_block.playAni = value; }
    BOOL GetAutoRelease() const { return m_block.autoRelease; }
    void SetAutoRelease(BOOL value) { m_block.autoRelease = value; }
    LONG GetTV() const { return m_block.tv; }
    void SetTV(LONG value) { m_block.tv = value; }
    BOOL GetSyncWndSize() const { return m_block.syncWndSize; }
    void SetSyncWndSize(BOOL value) { m_block.syncWndSize = value; }
    BOOL GetRef(std::string& out) const { return Copy(m_block.ref, out); }
    void SetRef(std::string value) { m_block.ref = std::move(value); }
    BOOL GetTipText(std::string& out) const { return Copy(m_block.tipText, out); }
    void SetTipText(std::string value) { m_block.tipText = std::move(value); }
    BOOL GetTipKey(std::string& out) const { return Copy(m_block.tipKey, out); }
    void SetTipKey(std::string value) { m_block.tipKey = std::move(value); }

protected:
    // The kind's attributes. A node class that extends another lists its base's first.
    virtual void ListAttributes(layout::Attributes&) {}

private:
    static BOOL Copy(const std::string& text, std::string& out);

    BOOL LoadLayout(const TiXmlElement& element);
    BOOL LoadChild(const TiXmlElement& element);
    void LoadRootScale();

    CLCFG m_block;
    std::vector<CCfg*> m_children;
    Overlay m_overlay;
};
