// The registry that maps resource keys ("Group.name") to pictures, animations and sounds. Index files fill it, and
// nothing empties it between scenes.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Library/GUI/Resources/Animate.h"

class TiXmlElement;

namespace engine {
class Texture;
}

class CResMgr {
public:
    // A key that was asked for and is unknown, or a file that cannot be read, is logged once as an error that starts
    // with these words and goes on with the kind and the name:  Missing resource: sound "Game.bomb"
    static constexpr std::string_view kMissingResource = "Missing resource: ";

    static CResMgr* instance();
    virtual ~CResMgr() = default;

    // Reads an index file. The first file declared for a texture or sound stays, while an animation is replaced.
    // Always TRUE, as are the next two: what cannot be read is logged, and the rest loads.
    BOOL parseXML(const char* file);
    BOOL parseAnimate(const char* key, const char* file);
    BOOL parseAllAnimate();
    static std::unique_ptr<Animate> parseAnimate(const TiXmlElement* element);
    BOOL releaseAnimate(const char* key);
    BOOL preloadSound();

    // Each gives null for an unknown key and logs it. The null or empty key means "none", and is not logged.
    const char* getTexPath(const char* key);
    const char* getSndPath(const char* key);
    const char* getAniPath(const char* key);
    Animate* getAnimate(const char* key);
    AniFrame* getAniFrame(const char* key, UINT index);
    const char* getAniFrameTexPath(const char* key, UINT index);
    engine::Texture* getTexture(const char* key);

    // For an animation that may well be absent: asks without logging.
    bool hasAnimate(const char* key) const;

    // A picture that the app stored itself. Null, and not logged, when it is not there or the path would lead out of
    // the writable folder.
    engine::Texture* getTextureFromPath(const char* path);

    void ReportMissing(std::string_view kind, std::string_view name);

    // "x,y" and "x,y,w,h". An empty part reads as 0. FALSE leaves the output as it was.
    static BOOL convertToPoint(const char* text, tagPOINT& point);
    static BOOL convertToSize(const char* text, tagSIZE& size);
    static BOOL convertToRect(const char* text, tagRECT& rect);

private:
    template <class T>
    using ByKey = std::map<std::string, T, std::less<>>;

    template <class T>
    T* Find(ByKey<T>& entries, const char* key, std::string_view kind);
    const char* FindFile(ByKey<std::string>& files, const char* key, std::string_view kind);
    void ReadGroup(const std::string& name, const TiXmlElement& group);

    ByKey<std::string> m_textureFiles;
    // Declared by the index that is being read, and read at its end unless it holds them itself.
    ByKey<std::string> m_pendingAnimations;
    ByKey<std::string> m_animationFiles;
    ByKey<std::string> m_soundFiles;
    ByKey<Animate> m_animations;
    std::set<std::string> m_reported;
};

// Where the engine finds an asset. The text is valid until the next call.
const char* GetFullPath(const char* name, const char* = nullptr, UINT = 0);
