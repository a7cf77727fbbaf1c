// Table messages between the host's bytes and the records that handlers take.
#pragma once

#include "Library/GUI/Basics/WriteLog.h"
#include "TableClient/Host/uiFrameworkInterface.h"
#include "TableServer/Stream/Wire.h"

// A packet that cannot be decoded is logged and does not reach the handler.
template <class Receiver, class Record>
void Deliver(Receiver& receiver, void (Receiver::*handler)(const Record&), const char* data, int length) {
    if (const auto message = wire::Decode<Record>(data, length)) return (receiver.*handler)(*message);
    WriteLog(0, "Dropped the table message %d: its %d bytes cannot be decoded", Record::kId, length);
}

template <class Record>
int SendRecord(GCFW::uiFrameworkInterface& framework, const Record& record) {
    const auto packet = wire::Encode(record);
    return framework.SendPacket(Record::kId, packet.data(), static_cast<unsigned short>(packet.size()));
}
