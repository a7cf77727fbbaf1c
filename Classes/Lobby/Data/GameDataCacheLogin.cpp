// The login settings: taken from the game-information service, and kept in a file for a start without it.
#include <algorithm>

#include "Engine/System/Files.h"
#include "Engine/System/Log.h"
#include "Lobby/Data/DataAcq.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Text/TextHelpers.h"
#include "Platform/Text.h"
#include "TableServer/Stream/BinaryStream.h"

namespace {

using LastLoginRecord = std::array<char, 904>;

struct TextField {
    std::size_t offset;
    std::size_t size;

    // A text that does not fit is left out, not cut.
    void Write(LastLoginRecord& record, std::string_view text) const {
        if (text.size() < size) std::ranges::copy(text, &record[offset]);
    }

    std::string Read(const LastLoginRecord& record) const {
        return std::string(platform::FieldText({&record[offset], size - 1}));
    }
};

constexpr TextField kAddress{0, 64};
constexpr TextField kPort{64, 64};
// The brand id, then the area type id.
constexpr long kIdsOffset = 128;
constexpr TextField kUpdateType{200, 64};
constexpr TextField kVersion{264, 64};
constexpr TextField kUpdateContent{328, 256};
constexpr TextField kDownloadAddress{584, 256};
constexpr TextField kKeyword{840, 64};

bool check_ip_port(std::string_view text) {
    if (text.find_first_not_of("0123456789.:") != text.npos) return false;
    if (std::ranges::count(text, '.') != 3 || std::ranges::count(text, ':') != 1) return false;
    const std::size_t colon = text.find(':');
    return colon < kAddress.size && text.size() - colon - 1 < kPort.size;
}

}  // namespace

void GameDataCache::cacheWebData(const char* reply) {
    engine::Log("cacheWebData is run");
    if (!reply) return readLastLoginData();

    engine::Log("the respond string is %s", kMasked);
    TakeGameInformation(reply);
    engine::Log("loginIp is %s", m_loginIP.OrEmpty());
    engine::Log("loginPort is %s", m_loginPort.OrEmpty());
    engine::Log("the _brandID is %ld", long{static_cast<LONG>(m_user.brandId)});
    engine::Log("the _updatType is %s", m_updateType.OrEmpty());
    engine::Log("the _version is %s", m_version.OrEmpty());
    engine::Log("the _updateContent string is %s", m_updateContent.OrEmpty());
    engine::Log("the _downURL string is %s", m_downURL.OrEmpty());
    engine::Log("the keyword string is %s", m_keyword.OrEmpty());

    if (DataAcq* counters = DataAcq::sharedDataAcq(); counters->get_isupping()) counters->clear_DataAcq();
    WriteLastLoginData();
}

void GameDataCache::TakeGameInformation(std::string_view reply) {
    std::vector<std::string> pieces;
    DivideString(reply, '|', pieces);
    if (pieces.empty() || !check_ip_port(pieces[0])) return;

    const std::size_t colon = pieces[0].find(':');
    m_loginIP = pieces[0].substr(0, colon).c_str();
    m_loginPort = pieces[0].substr(colon + 1).c_str();

    std::size_t position = 3;
    for (Text* setting : {&m_version, &m_updateContent, &m_downURL, &m_updateType, &m_keyword}) {
        if (position < pieces.size()) *setting = pieces[position++].c_str();
    }
}

void GameDataCache::WriteLastLoginData() const {
    LastLoginRecord record{};
    kAddress.Write(record, m_loginIP.OrEmpty());
    kPort.Write(record, m_loginPort.OrEmpty());
    kUpdateType.Write(record, m_updateType.OrEmpty());
    kVersion.Write(record, m_version.OrEmpty());
    kUpdateContent.Write(record, m_updateContent.OrEmpty());
    kDownloadAddress.Write(record, m_downURL.OrEmpty());
    kKeyword.Write(record, m_keyword.OrEmpty());

    bostream out;
    out.attach(record.data(), record.size());
    out.seekp(kIdsOffset, bios::beg);
    out << m_user.brandId << m_areaTypeID;

    const auto path = engine::files::StoredPath(engine::files::kLastLoginFile);
    if (!engine::files::Write(path, {record.data(), record.size()})) engine::LogError("Cannot write %s", path.c_str());
}

void GameDataCache::readLastLoginData() {
    if (const auto bytes = engine::files::ReadStored(engine::files::kLastLoginFile)) applyLastLoginData(*bytes);
}

void GameDataCache::applyLastLoginData(std::string_view bytes) {
    LastLoginRecord record{};
    bytes.copy(record.data(), record.size());
    m_loginIP = kAddress.Read(record).c_str();
    m_loginPort = kPort.Read(record).c_str();
    m_keyword = kKeyword.Read(record).c_str();

    bistream in;
    in.attach(record.data(), record.size());
    in.seekg(kIdsOffset, bios::beg);
    in >> m_user.brandId >> m_areaTypeID;
}
