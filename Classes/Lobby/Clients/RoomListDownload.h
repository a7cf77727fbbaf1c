// Gathers the chunks of the room-list file and unpacks it. The file is only ever held in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Lobby/Protocol/LobbyRecords.h"

class RoomListDownload {
public:
    enum class Progress { Ignored, Partial, Whole, WrongSize };

    // The text of a zlib stream. Nothing when it is damaged, or far larger than any room list.
    static std::optional<std::string> Inflate(std::string_view packed);

    // Picks the room list among the files on offer. False when it is not among them.
    bool Choose(const ZQProtocol::V10::LobbyVN::RespFileVer& offer);
    std::int32_t ListValue() const { return m_listValue; }
    std::int16_t EntryValue() const { return m_entry ? m_entry->entryValue : 0; }

    // Starts the file from its beginning. False when it has been tried too often.
    bool BeginAttempt();
    Progress Add(const ZQProtocol::V10::LobbyVN::RespFile& chunk);
    std::string_view Bytes() const { return m_bytes; }

private:
    std::optional<ZQProtocol::V10::LobbyVN::FileEntry> m_entry;
    std::int32_t m_listValue = 0;
    int m_attempts = 0;
    std::size_t m_received = 0;
    std::string m_bytes;
};
