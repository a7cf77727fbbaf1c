/*
 * Picks one named file from a server's offer, joins its chunks in memory and unpacks the zlib
 * text. Choose must succeed before Add accepts anything, and BeginAttempt clears the bytes before
 * each try. Add reports when the last chunk has come, after which Bytes holds what Inflate can
 * take.
 */
#include "Lobby/Clients/RoomListDownload.h"

#include <zlib.h>

#include <limits>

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

// One pass over the stream, the text growing as it comes: unpacking it anew into each larger buffer took the login's
// last frame longer than reading the largest list.
std::optional<std::string> RoomListDownload::Inflate(std::string_view packed) {
    if (packed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    int result = Z_OK;
    // A text still unfinished once it passes the limit leaves the loop with Z_OK, so it is refused
    // below just like a stream cut short.
    while (result == Z_OK && text.size() <= kMaxSize) {
        const std::size_t had = text.size();
        text.resize(had + kInflateStep);
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + had);
        stream.avail_out = static_cast<uInt>(kInflateStep);
        result = inflate(&stream, Z_NO_FLUSH);
        text.resize(had + kInflateStep - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return text;
}

bool RoomListDownload::Choose(const RespFileVer& offer) {
    m_listValue = offer.listValue;
    m_entry.reset();
    for (const FileEntry& entry : offer.entries) {
        engine::Log("onRespFileVer 文件名正确-----------%s", entry.name.c_str());
        if (entry.name != kFileName) continue;
        engine::Log("onRespFileVer 文件名正确-----------4444444444444");
        // The first entry of this name decides: one that is too large leaves nothing chosen.
        if (entry.size <= kMaxSize) m_entry = entry;
        break;
    }
    return m_entry.has_value();
}

bool RoomListDownload::BeginAttempt() {
    m_received = 0;
    m_bytes.clear();
    // Calls one to three give true, the fourth false.
    return ++m_attempts <= kMaxAttempts;
}

RoomListDownload::Progress RoomListDownload::Add(const RespFile& chunk) {
    if (!m_entry || chunk.name != m_entry->name) return Progress::Ignored;
    m_received += chunk.chunk.size();
    // Bytes past the announced size are counted but not kept. With a size of 100, two chunks of 60
    // count 120, keep 60 and end as WrongSize.
    if (m_received <= m_entry->size) m_bytes += chunk.chunk;
    if (chunk.chunkCount != chunk.chunkIndex + 1) return Progress::Partial;
    return m_received == m_entry->size ? Progress::Whole : Progress::WrongSize;
}
