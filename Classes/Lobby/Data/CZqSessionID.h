// A 16-byte session id in the text form that the web services expect.
#pragma once

#include <string>

#include "Lobby/Protocol/Record.h"

class CZqSessionID {
public:
    explicit CZqSessionID(const ZQProtocol::V10::SessionId& bytes) : m_bytes(bytes) {}

    // Like "{03020100-0504-0706-0809-0A0B0C0D0E0F}".
    std::string StrID() const;

private:
    ZQProtocol::V10::SessionId m_bytes;
};
