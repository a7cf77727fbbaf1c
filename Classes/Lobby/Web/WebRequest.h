// What the GET and the POST services share: one request at a time, whose reply is read according to its kind. A new
// request replaces the one under way.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Lobby/Web/HTTPTransfer.h"

enum HTTPREQTYPES : int {
    HTTP_GAMEINFO = 0,
    HTTP_ROOMINFO = 1,
    HTTP_PRODUCTSLIST = 2,
    HTTP_PRODUCTSLOG = 3,
    HTTP_PRODUCTSLOG_FAIL = 4,
    HTTP_PAY = 5,
    HTTP_FILLUP = 6,
    HTTP_BEHAVIORDATA = 7,
    HTTP_ANNOUNCE = 8,
    HTTP_REGISTERCHECK = 9,
    HTTP_REGISTERDATA = 10,
    HTTP_DAILYPRESENT = 11,
    HTTP_SIGNCARD = 12,
};

// The MD5 digest in lower-case hexadecimal.
std::string Md5Data(std::string_view text);

class WebRequest : public WOB::HTTPListener {
public:
    virtual ~WebRequest() = default;

    // Needs no transfer: any bytes may be handed in as the reply.
    void OnHttpResult(WOB::HTTPTransfer* transfer, long result, const char* data, unsigned long length) override;

    void set_HttpReqType(int kind) { m_kind = kind; }
    void set_ReqString(std::string url) { m_url = std::move(url); }
    const std::string& Url() const { return m_url; }
    // Null unless a reply is being handled.
    const char* get_HttpData() const { return m_reply ? m_reply->c_str() : nullptr; }

protected:
    virtual void parseReadyData() = 0;
    virtual void OnTransferFailed() {}

    int Kind() const { return m_kind; }
    bool HasTransfer() const { return m_transfer != nullptr; }
    // A fresh transfer in place of the last one, or null while a reply is being handled.
    WOB::HTTPTransfer* StartTransfer();

private:
    struct Releaser {
        void operator()(WOB::HTTPTransfer* transfer) const { WOB::HTTPTransfer::ReleaseHttp(transfer); }
    };

    int m_kind = 0;
    std::string m_url;
    std::optional<std::string> m_reply;
    std::unique_ptr<WOB::HTTPTransfer, Releaser> m_transfer;
};
