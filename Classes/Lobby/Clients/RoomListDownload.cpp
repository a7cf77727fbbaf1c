#include "Lobby/Clients/RoomListDownload.h"

#include <zlib.h>

#include "Engine/System/Log.h"
#include "Lobby/Data/RoomList.h"

using namespace ZQProtocol::V10::LobbyVN;

namespace {

constexpr std::string_view kFileName = "mobilegamelist.zip";
constexpr int kMaxAttempts = 3;
constexpr std::size_t kInflateStep = 30000;
// The list is read whole, and no larger one would be read.
constexpr std::size_t kMaxSize = RoomList::kLargestList;

}  // namespace

std::optional<std::string> RoomListDownload::Inflate(std::string_view packed) {
    std::string text;
    int result = Z_BUF_ERROR;
    uLongf length = 0;
    while (result == Z_BUF_ERROR && text.size() < kMaxSize) {
        text.resize(text.size() + kInflateStep);
        length = text.size();
        result = uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                            reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    }
    if (result != Z_OK) return std::nullopt;
    text.resize(length);
    return text;
}

bool RoomListDownload::Choose(const RespFileVer& offer) {
    m_listValue = offer.listValue;
    m_entry.reset();
    for (const FileEntry& entry : offer.entries) {
        engine::Log("onRespFileVer 文件名正确-----------%s", entry.name.c_str());
        if (entry.name != kFileName) continue;
        engine::Log("onRespFileVer 文件名正确-----------4444444444444");
        if (entry.size <= kMaxSize) m_entry = entry;
        break;
    }
    return m_entry.has_value();
}

bool RoomListDownload::BeginAttempt() {
    m_received = 0;
    m_bytes.clear();
    return ++m_attempts <= kMaxAttempts;
}

RoomListDownload::Progress RoomListDownload::Add(const RespFile& chunk) {
    if (!m_entry || chunk.name != m_entry->name) return Progress::Ignored;
    m_received += chunk.chunk.size();
    if (m_received <= m_entry->size) m_bytes += chunk.chunk;
    if (chunk.chunkCount != chunk.chunkIndex + 1) return Progress::Partial;
    return m_received == m_entry->size ? Progress::Whole : Progress::WrongSize;
}
