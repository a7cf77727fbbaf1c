// Read-write views of a loaded animation and its frames. A change is seen by every control that plays the animation.
#pragma once

#include "Platform/Types.h"

struct AniFrame;
struct Animate;

// The numeric setters answer the previous value.
class AniUnit {
public:
    virtual ~AniUnit() = default;

    virtual LONG SetDelayTime(LONG updates) = 0;
    virtual LONG GetDelayTime() const = 0;
    virtual LONG SetOffsetX(LONG x) = 0;
    virtual LONG GetOffsetX() const = 0;
    virtual LONG SetOffsetY(LONG y) = 0;
    virtual LONG GetOffsetY() const = 0;
    virtual void SetTexture(const char* key) = 0;
    virtual const char* GetTexture() const = 0;
    virtual BOOL HasTexture() const = 0;
    virtual BOOL SetSurface(LONG x, LONG y, LONG w, LONG h) = 0;
    virtual LONG GetSurfaceX() const = 0;
    virtual LONG GetSurfaceY() const = 0;
    virtual LONG GetSurfaceW() const = 0;
    virtual LONG GetSurfaceH() const = 0;
    virtual BYTE SetAlpha(BYTE alpha) = 0;
    virtual BYTE GetAlpha() const = 0;
    virtual void SetEffect(const char* key) = 0;
    virtual const char* GetEffect() const = 0;
    virtual BOOL HasEffect() const = 0;
};

// Without a frame the numbers read 0, the alpha 255 and the texts null.
class ResAniUnit : public AniUnit {
public:
    void SetAniFrame(AniFrame* frame) { m_frame = frame; }
    AniFrame* GetAniFrame() const { return m_frame; }

    LONG SetDelayTime(LONG updates) override;
    LONG GetDelayTime() const override;
    LONG SetOffsetX(LONG x) override;
    LONG GetOffsetX() const override;
    LONG SetOffsetY(LONG y) override;
    LONG GetOffsetY() const override;
    void SetTexture(const char* key) override;
    const char* GetTexture() const override;
    BOOL HasTexture() const override;
    BOOL SetSurface(LONG x, LONG y, LONG w, LONG h) override;
    LONG GetSurfaceX() const override;
    LONG GetSurfaceY() const override;
    LONG GetSurfaceW() const override;
    LONG GetSurfaceH() const override;
    BYTE SetAlpha(BYTE alpha) override;
    BYTE GetAlpha() const override;
    void SetEffect(const char* key) override;
    const char* GetEffect() const override;
    BOOL HasEffect() const override;

private:
    AniFrame* m_frame = nullptr;
};

// Without an animation everything reads 0.
class ResAniInfo {
public:
    virtual ~ResAniInfo() = default;

    void SetAnimate(Animate* animate) { m_animate = animate; }
    Animate* GetAnimate() const { return m_animate; }

    virtual void SetAniSize(LONG w, LONG h);
    virtual LONG GetAniSizeW() const;
    virtual LONG GetAniSizeH() const;
    virtual UINT GetTotalFrames() const;
    virtual UINT GetCountFrames() const { return GetTotalFrames(); }
    // One shared view, bound to that frame until the next call. Null past the last frame.
    virtual AniUnit* AniUnitByIndex(UINT index);
    // The frames are those of the file; none can be added or taken away.
    virtual AniUnit* AniUnitCreate(UINT /*index*/) { return nullptr; }
    virtual BOOL AniUnitErase(UINT /*index*/) { return FALSE; }
    virtual BOOL AniUnitClear() { return FALSE; }
    virtual LONG QueryAniSafeW(UINT /*index*/) const { return GetAniSizeW(); }
    virtual LONG QueryAniSafeH(UINT /*index*/) const { return GetAniSizeH(); }

private:
    Animate* m_animate = nullptr;
};

// One shared view, bound to the key's animation until the next call. Null for an unknown key.
ResAniInfo* AnimateByResname(const char* key);
