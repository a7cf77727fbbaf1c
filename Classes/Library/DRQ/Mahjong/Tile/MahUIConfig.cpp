// The reading of MahjongConfig.xml, and the lookups in its tables.
#include <tinyxml.h>

#include <algorithm>
#include <utility>

#include "Engine/System/Files.h"
#include "Library/DRQ/Mahjong/Tile/MahUI.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Library/GUI/Resources/ResAniInfo.h"

namespace {

// Faces and groups are loaded separately, so the file is read and parsed once for each table.
constexpr const char* kFile = "MahjongConfig.xml";

// The attributes of one node. A comment has none, so one that stands among the entries ends the load.
class Entry {
public:
    // Only borrows the element, so an Entry must not outlive the document it was read from.
    explicit Entry(const TiXmlNode& node) : m_element(node.ToElement()) {}

    template <class T>
    bool Read(const char* name, T& field) const {
        // The field is both the target and the fallback, so an absent attribute leaves the default
        // from the struct, such as the PopOffset of 0, 18.
        return CPXML().GetAttribute(m_element, name, field, field);
    }

    template <class T>
    bool Require(const char* name, T& field, const char* nameInLog = nullptr) const {
        if (Read(name, field)) return true;
        WriteLog(0, "[MAH_LOG]Load Mah Face Error : No %s ! ", nameInLog ? nameInLog : name);
        return false;
    }

    void ReadPoint(const char* name, const char* xName, const char* yName, POINT& point) const {
        // The combined attribute wins. Only without it are the two single ones read, and either of
        // them may be missing.
        if (Read(name, point)) return;
        Read(xName, point.x);
        Read(yName, point.y);
    }

private:
    const TiXmlElement* m_element;
};

// Faces and groups come from the one file, so only its first reading says that it cannot be read.
const TiXmlElement* LoadRoot(TiXmlDocument& file, bool readBefore) {
    // A file that cannot be read becomes an empty text and takes the same path as one that does
    // not parse. The root belongs to `file`, so the caller keeps the document alive while it walks
    // the nodes.
    const TiXmlElement* root =
        ParseXml(engine::files::Read(kFile).value_or(""), file, kFile) ? file.RootElement() : nullptr;
    if (!root && !readBefore)
        WriteLog(0, "[MAH_LOG]Load %s Error : %s ", kFile, file.Error() ? file.ErrorDesc() : "No root !");
    return root;
}

bool ReadFace(const Entry& entry, tagMahFace& face) {
    // Stops at the first missing attribute, so the log names just that one.
    return entry.Require("ID", face.ID) && entry.Require("Key", face.Key) && entry.Require("Val", face.Val) &&
           entry.Require("Name", face.Name);
}

void ReadArt(const Entry& entry, tagMahConfig& art) {
    entry.Read("ResMahBlock", art.ResMahBlock);
    entry.Read("ResMahFace", art.ResMahFace);
    entry.Read("ResJoker", art.ResJoker);
    entry.Read("ResMarkBack", art.ResMarkBack);
    entry.ReadPoint("FaceOffset", "FaceX", "FaceY", art.FaceOffset);
    entry.ReadPoint("JokerOffset", "JokerX", "JokerY", art.JokerOffset);
    entry.ReadPoint("DisableOffset", "DisableX", "DisableY", art.DisableOffset);
    entry.Read("SetCount", art.SetCount);
    entry.Read("PieceCount", art.PieceCount);
    // Without a registered animation the size stays 0. It is kept in bytes, so a block may be at
    // most 255 pixels wide and high.
    if (const ResAniInfo* block = AnimateByResname(art.ResMahBlock.c_str())) {
        art.blockWidth = static_cast<BYTE>(block->GetAniSizeW());
        art.blockHeight = static_cast<BYTE>(block->GetAniSizeH());
    }
}

bool ReadGather(const Entry& entry, tagMahGatherConfig& gather) {
    // The id is the one attribute a style cannot do without; the rest keep their defaults.
    if (!entry.Require("GatherID", gather.GatherID)) return false;
    entry.Read("Keyword", gather.Keyword);
    ReadArt(entry, gather.art);
    entry.Read("ResShadow", gather.ResShadow);
    entry.Read("MahDisWidth", gather.MahDisWidth);
    entry.Read("MahDisHeight", gather.MahDisHeight);
    entry.Read("MahDisOverlap", gather.MahDisOverlap);
    entry.ReadPoint("ShadowStartOffset", "ShadowStartX", "ShadowStartY", gather.ShadowStartOffset);
    entry.ReadPoint("ShadowEndOffset", "ShadowEndX", "ShadowEndY", gather.ShadowEndOffset);
    entry.Read("PopOffset", gather.PopOffset);
    entry.Read("FromOffset", gather.FromOffset);
    return true;
}

bool ReadGroup(const TiXmlNode& node, tagMahGroupConfig& group) {
    const Entry entry(node);
    // A missing Keyword appears in the log as KEYWORK.
    if (!entry.Require("GroupID", group.GroupID) || !entry.Require("Keyword", group.Keyword, "KEYWORK")) return false;
    entry.Read("ResShadowShowingMah", group.ResShadowShowingMah);
    entry.ReadPoint("ShadowShowingMahOffset", "ShadowShowingMahStartX", "ShadowShowingMahStartY",
                    group.ShadowShowingMahOffset);
    entry.Read("ResCombListTop", group.ResCombListTop);
    entry.Read("ResCombListBack", group.ResCombListBack);
    entry.Read("ResCombListBottom", group.ResCombListBottom);
    entry.Read("ResCombListSelect", group.ResCombListSelect);
    entry.Read("ResCombListThreeMahCircle", group.ResCombListThreeMahCircle);
    entry.Read("ResCombListFourMahCircle", group.ResCombListFourMahCircle);
    entry.Read("ResCombListClose", group.ResCombListClose);
    entry.Read("ResCombFrom", group.ResCombFrom);
    entry.Read("ColorDisable", group.ColorDisable);
    entry.Read("ColorExist", group.ColorExist);
    entry.Read("ColorAlready4", group.ColorAlready4);

    // Each child node is read as a style, whatever its tag. One without a GatherID fails the whole
    // group, and the styles read before it are lost with it, because the caller stores a group
    // only after success.
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        tagMahGatherConfig gather;
        if (!ReadGather(Entry(*child), gather)) return false;
        // With a repeated GatherID the first style stays, as emplace does not overwrite.
        group.gathers.emplace(gather.GatherID, gather);
    }
    return true;
}

template <class Field, class Wanted>
const tagMahFace* FindFace(Field tagMahFace::* field, const Wanted& wanted) {
    // Searches from the front, so the first of several equal entries wins. The pointer leads into
    // the vector and holds only while the table is not changed.
    const auto found =
        std::ranges::find_if(MahUI::ms_tMahFaces, [&](const tagMahFace& face) { return face.*field == wanted; });
    return found == MahUI::ms_tMahFaces.end() ? nullptr : &*found;
}

template <class Config>
const Config* FindById(const std::map<BYTE, Config>& table, BYTE id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

BOOL MahUI::LoadMahFace() {
    // The flag is set before the reading, so a failed load is not tried again: the first call
    // answers FALSE and later ones TRUE.
    if (std::exchange(ms_bFacesLoaded, true)) return TRUE;
    ms_tMahFaces.clear();
    TiXmlDocument file;
    // The flag of the other table tells whether the file has been tried already, which keeps a
    // second failure out of the log.
    const TiXmlElement* root = LoadRoot(file, ms_bConfigLoaded);
    const TiXmlNode* faces = root ? root->FirstChild("MahFaces") : nullptr;
    if (!faces) return FALSE;

    // Nodes before the first MahFace are skipped, but from there on each sibling is read as a
    // face, whatever its tag.
    for (const TiXmlNode* node = faces->FirstChild("MahFace"); node; node = node->NextSibling()) {
        tagMahFace face;
        // The faces already stored remain usable.
        if (!ReadFace(Entry(*node), face)) return FALSE;
        ms_tMahFaces.push_back(face);
    }
    return TRUE;
}

BOOL MahUI::LoadMahjongConfig() {
    if (std::exchange(ms_bConfigLoaded, true)) return TRUE;
    ms_tMahGroupConfigs.clear();
    TiXmlDocument file;
    const TiXmlElement* root = LoadRoot(file, ms_bFacesLoaded);
    if (!root) return FALSE;

    // As with the faces, only the first node is chosen by its tag.
    for (const TiXmlNode* node = root->FirstChild("MahGroup"); node; node = node->NextSibling()) {
        tagMahGroupConfig group;
        if (!ReadGroup(*node, group)) return FALSE;
        // The first group with an id wins here too.
        ms_tMahGroupConfigs.emplace(group.GroupID, group);
    }
    return TRUE;
}

std::string MahUI::MahUIName(const TMAH_C& tile) {
    const tagMahFace* face = FindFace(&tagMahFace::Val, tile.value);
    return face ? face->Name : "错误";
}

int MahUI::MahUIAniFrame(const TMAH_C& tile) {
    const tagMahFace* face = FindFace(&tagMahFace::Val, tile.value);
    // Frame 0 is a valid face, so callers must test for a negative answer and not for 0.
    return face ? face->ID : -1;
}

BYTE MahUI::GetMahVal(std::string_view key) {
    const tagMahFace* face = FindFace(&tagMahFace::Key, key);
    // A missing key and a face with Val 0 look alike. If the table has no MV_BACK, FaceDownValue
    // is 0 and a tile with the value 0 counts as face down.
    return face ? face->Val : 0;
}

const tagMahGroupConfig* MahUI::GetmahGroupConfig(BYTE group) {
    return FindById(ms_tMahGroupConfigs, group);
}

const tagMahGatherConfig* MahUI::GetMahGatherConfig(BYTE group, BYTE gather) {
    const tagMahGroupConfig* config = GetmahGroupConfig(group);
    // Gather ids are unique only within their group, so the group is looked up first; null means
    // that either of the two is unknown.
    return config ? FindById(config->gathers, gather) : nullptr;
}

int MahUI::MahUIWidth(BYTE group, BYTE gather) {
    const tagMahGatherConfig* style = GetMahGatherConfig(group, gather);
    // The measured picture, not the spacing: rows step by MahDisWidth, which may differ.
    return style ? style->art.blockWidth : 0;
}

int MahUI::MahUIHeight(BYTE group, BYTE gather) {
    const tagMahGatherConfig* style = GetMahGatherConfig(group, gather);
    return style ? style->art.blockHeight : 0;
}

POINT MahUI::MahUIPopOffset(BYTE group, BYTE gather) {
    const tagMahGatherConfig* style = GetMahGatherConfig(group, gather);
    // A style that is defined but names no PopOffset still gives the struct's default lift; only
    // an unknown style gives the empty point.
    return style ? style->PopOffset : POINT{};
}
