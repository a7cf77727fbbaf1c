/*
 * Holds one transfer at a time and turns its result into a call of the subclass's reader or of its
 * failure hook.
 */
#include "Lobby/Web/WebRequest.h"

#include "Lobby/Link/CZqEncrypt.h"
#include "Lobby/Text/TextHelpers.h"

std::string Md5Data(std::string_view text) {
    return ToHex(CZqEncrypt::md5Data(text));
}

void WebRequest::OnHttpResult(WOB::HTTPTransfer*, long result, const char* data, unsigned long length) {
    if (result != 0) return OnTransferFailed();
    m_reply = data ? std::string(data, length) : std::string();
    parseReadyData();
    m_reply.reset();
}

WOB::HTTPTransfer* WebRequest::StartTransfer() {
    // Replacing the transfer now could release it while its own callback is still running.
    if (m_reply) return nullptr;
    m_transfer.reset(WOB::HTTPTransfer::CreateHttp());
    m_transfer->AttachListener(this);
    return m_transfer.get();
}
