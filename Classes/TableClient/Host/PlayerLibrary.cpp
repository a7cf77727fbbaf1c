/*
 * Holds the last records that the table sent about a user and works out titles and shares from
 * them.
 */
#include "TableClient/Host/PlayerLibrary.h"

#include "Platform/SysFunc.h"
#include "Platform/Text.h"

namespace {

const char* TitleFor(std::int64_t value, const std::map<LONG, TTITLEITEM>& titles, const std::string& topTitle) {
    // The first limit not below the value wins, by ascending rank: with limits 100 and 500, 100
    // gets the first title, 101 the second and 501 topTitle.
    for (const auto& [rank, title] : titles) {
        if (value <= title.m_nLimit) return title.m_strTitle.c_str();
    }
    return topTitle.c_str();
}

}  // namespace

void PlayerLibrary::LoadXml() {
    for (auto* titles : {&ms_mapRichTitle, &ms_mapScoreTitle, &ms_mapExpTitle}) titles->clear();
    for (auto* title : {&ms_strMaxRichTitle, &ms_strMaxScoreTitle, &ms_strMaxExpTitle}) title->clear();
}

void PlayerLibrary::Set(const msgPlayerData* data) {
    if (!data) return;
    m_data = *data;
    // Converted here, once for a record, so that the getters can return pointers into strings that
    // stay until the next Set.
    m_nickName = platform::ToUtf8(std::string(platform::FieldText(m_data.nickName)));
    m_ptNumberId = platform::ToUtf8(std::string(platform::FieldText(m_data.ptNumberId)));
}

void PlayerLibrary::SetEx(const msgPlayerDataEx* data) {
    if (data) m_dataEx = *data;
}

const char* PlayerLibrary::GetTitleMoney() const {
    return TitleFor(getGameRich(), ms_mapRichTitle, ms_strMaxRichTitle);
}

const char* PlayerLibrary::GetTitleScore() const {
    return TitleFor(getGameScore(), ms_mapScoreTitle, ms_strMaxScoreTitle);
}

const char* PlayerLibrary::GetTitleExp() const {
    return TitleFor(m_data.gameExp, ms_mapExpTitle, ms_strMaxExpTitle);
}

float PlayerLibrary::Share(std::uint32_t count, std::uint32_t total) {
    // No rounds give 0 instead of a division by zero.
    return total == 0 ? 0 : static_cast<float>(double(static_cast<LONG>(count)) / static_cast<LONG>(total));
}
