/*
 * Reads and writes the bodies of the common records, field by field. The order and width of the
 * fields are the wire format, so a change here must match the other end. Readers reset a record
 * before filling it, and throw when a field breaks its bound; Decode turns that into a dropped
 * record.
 */
#include "Lobby/Protocol/CommonRecords.h"

#include "Lobby/Protocol/Fields.h"

namespace ZQProtocol::V10 {

bistream& operator>>(bistream& in, MsgBox& box) {
    box.reset();
    return in >> box.kind >> BoundedText{box.title, 100} >> BoundedText{box.text, 250} >> box.valueA >> box.valueB >>
           box.valueC >> BoundedText{box.extraText, 100} >> box.displayMode;
}

bistream& operator>>(bistream& in, EncryptVer& record) {
    record.reset();
    return in >> record.version;
}

bistream& operator>>(bistream& in, PopupMsgBox& record) {
    // No reset is needed here, as the box's own reader does it.
    return in >> record.box;
}

bistream& operator>>(bistream& in, RespCheckClientVer& record) {
    record.reset();
    in >> record.flag >> record.version;
    // The box is on the wire only for flags 1 to 3. After flag 0, or an unknown one such as 7, the
    // body is taken to end at the version.
    if (record.flag == RespCheckClientVer::kAcceptedWithMessage || record.IsRefused()) in >> record.box;
    return in;
}

bistream& operator>>(bistream& in, ChatMsg& record) {
    record.reset();
    return in >> record.kind >> record.colour >> record.brandId >> record.numericId >>
           BoundedText{record.text, ChatMsg::kMaxText};
}

bostream& operator<<(bostream& out, const EncryptVer& record) {
    return out << record.version;
}

bostream& operator<<(bostream& out, const CheckAct& record) {
    return out << record.value;
}

bostream& operator<<(bostream& out, const ReqCheckClientVer& record) {
    return out << record.version;
}

bostream& operator<<(bostream& out, const ChatMsg& record) {
    return out << record.kind << record.colour << record.brandId << record.numericId
               << Cut(record.text, ChatMsg::kMaxText);
}

namespace Encrypt {

bostream& operator<<(bostream& out, const ReqKey&) {
    // The request is its command id alone, so the frame is a header with a body length of 0.
    return out;
}

bistream& operator>>(bistream& in, RespKey& record) {
    record.reset();
    in >> record.length;
    // Must come before the read: a length of 33 would write past the 32-byte key.
    if (record.length > record.key.size()) throw biosexception{biosexception::kKeyTooLong};
    in.read(reinterpret_cast<char*>(record.key.data()), record.length);
    return in;
}

}  // namespace Encrypt
}  // namespace ZQProtocol::V10
