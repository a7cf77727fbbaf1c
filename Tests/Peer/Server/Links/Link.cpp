/*
 * Speaks the packet protocol over a Connection: four plain header bytes with size and command,
 * then a body in AES-CFB. OnInput cuts the input into frames, Receive lets the world inject a
 * fault for the command, and Dispatch deals with the key exchange itself and passes the rest to
 * Serve. The key changes once it has been handed out.
 */
#include "Peer/Server/Links/Link.h"

#include <random>

namespace peer {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kLinkKeySize = 24;

// Frames with the numbers of real replies and noise for bodies, then noise alone. It is the same on every run.
std::string Garbage() {
    std::minstd_rand random;
    const auto noise = [&](std::size_t count) {
        Writer bytes;
        while (count-- > 0) bytes.U8(random());
        return bytes.Written();
    };
    Writer bytes;
    for (const Command command :
         {kFileList, kFileChunk, kPopup, kChat, kRoomInfo, kPlayerInfo, kTableInfo, kToClient}) {
        // The sizes in these headers are true, so the reader gets as far as the bodies.
        for (const std::size_t size : {1, 7, 40}) bytes.U16(size).U16(command).Bytes(noise(size));
    }
    return bytes.Bytes(noise(100'000)).Written();
}

}  // namespace

void Link::Send(Command command, const Writer& body) {
    const std::string bytes = AesCfb(Direction::Encipher, m_key, kPacketIv, body.Written());
    Write(Writer().U16(bytes.size()).U16(command).Bytes(bytes).Written());
}

void Link::OnInput(std::string& input) {
    while (!IsOver() && input.size() >= kHeaderSize) {
        Reader frame(input);
        const std::size_t size = frame.U16();
        const auto command = static_cast<Command>(frame.U16());
        // The frame has not fully arrived; it stays in the buffer until more is read.
        if (input.size() < kHeaderSize + size) return;
        const std::string body = AesCfb(Direction::Decipher, m_key, kPacketIv, frame.Bytes(size));
        // The body is already a copy, so the frame can go before it is handled.
        input.erase(0, kHeaderSize + size);
        Receive(command, body);
    }
}

void Link::Receive(Command command, const std::string& body) {
    const Fault fault = m_world.Receive(std::to_string(command));
    if (fault.kind == Fault::Stall) return;
    if (fault.kind == Fault::Drop) return Drop();
    if (fault.kind == Fault::Garbage) {
        Write(Garbage());
        return Finish();
    }

    try {
        Request request{Reader(body), command, fault.kind == Fault::Refuse, fault.text};
        Dispatch(request);
        // Leftover bytes show that the two sides disagree about the record's layout.
        Require(request.AtEnd(), "bytes follow the record");
    } catch (const std::runtime_error& complaint) {
        // Kept in the world, where it outlives this link.
        m_world.complaints.push_back(std::to_string(command) + ": " + complaint.what());
        Drop();
    }
}

void Link::Dispatch(Request& request) {
    switch (request.command) {
        case kEncryptVersion:
            // A body deciphered with the wrong key would hardly yield 1.
            Require(request.U32() == 1, "wrong encryption version, or wrong key");
            return Send(kEncryptVersion, Writer().U32(request.refused ? 0 : 1));
        case kAskKey: return HandOutKey();
        default: Require(m_key != kPacketKey, "sent before the key exchange"); return Serve(request);
    }
}

void Link::HandOutKey() {
    std::string key = RandomBytes(kLinkKeySize);
    Send(kKey, Writer().U8(key.size()).Bytes(key));
    // Only after sending: the client can read this reply with the old key alone.
    m_key = std::move(key);
}

}  // namespace peer
