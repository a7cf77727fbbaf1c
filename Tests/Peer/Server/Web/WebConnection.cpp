/*
 * Reads one HTTP request from a connection and answers it, or misbehaves on demand. OnInput waits
 * for a complete request, Serve finds the matching service and applies the fault that the World
 * holds for its name, and Respond writes the reply and finishes. Whatever throws on the way is
 * noted as a complaint in the World and answered with status 400. ServeUntrusted stands apart: it
 * blocks on a raw socket for one TLS exchange under a certificate made on the spot.
 */
#include "Peer/Server/Web/WebConnection.h"

#include <fcntl.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <set>
#include <sstream>
#include <utility>

#include "Peer/Server/Web/WebServices.h"

namespace peer {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLengthHeader = "\r\nContent-Length:";
constexpr std::size_t kOversize = 2 << 20;

// Items without "=" are skipped, and a repeated key keeps its last value. Only values are
// unescaped, not keys.
void ReadQuery(const std::string& query, WebRequest& request) {
    std::istringstream items(query);
    for (std::string item; std::getline(items, item, '&');) {
        const std::size_t equals = item.find('=');
        if (equals != item.npos) request.values[item.substr(0, equals)] = FromPercentEscapes(item.substr(equals + 1));
    }
}

// The game escapes nothing in a body, so only a known key ends the value before it: a password may hold "&" and "=".
void ReadBody(const std::string& body, WebRequest& request) {
    static const std::set<std::string> kKeys = {"method",  "storekey", "productkey",    "remark",       "datastr",
                                                "receipt", "md5key",   "register_info", "request_info", "text"};
    std::istringstream items(body);
    std::string key;
    // With "text=a&b=c&method=X", "b" is no known key, so text becomes "a&b=c" and method "X". A
    // body key replaces the same key from the query, since Serve reads the query first.
    for (std::string item; std::getline(items, item, '&');) {
        const std::size_t equals = item.find('=');
        if (equals != item.npos && kKeys.contains(item.substr(0, equals))) {
            key = item.substr(0, equals);
            request.values[key] = item.substr(equals + 1);
        } else {
            request.values[key] += '&' + item;
        }
    }
}

// Ties an OpenSSL object to its release function, so that it is freed on each way out, including a
// throw.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    return {object, release};
}

void Certify(SSL_CTX* context) {
    constexpr long kDay = 24L * 60 * 60;
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    const auto address =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    // Validity starts a day ago and ends a day ahead, so a small difference between clocks doesn't
    // matter.
    X509_gmtime_adj(X509_getm_notBefore(made), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(made), kDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("test peer"), -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed. The subject must
    // be filled in before it is copied here.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_add_ext(made, address.get(), -1);
    X509_set_pubkey(made, key.get());
    // The signature covers all the fields above, so signing has to come last.
    X509_sign(made, key.get(), EVP_sha256());
    Require(SSL_CTX_use_certificate(context, made) && SSL_CTX_use_PrivateKey(context, key.get()), "no certificate");
}

}  // namespace

void WebConnection::OnInput(std::string& input) {
    const std::size_t headEnd = input.find(kHeadEnd);
    // The input stays untouched while head or body is incomplete, so that a later call sees it
    // whole.
    if (headEnd == input.npos) return;
    const std::size_t header = input.find(kLengthHeader);
    // A match after the head belongs to the body and is ignored. Not found is npos, which also
    // fails the comparison and gives length 0.
    const std::size_t length = header < headEnd ? std::strtoul(&input[header + kLengthHeader.size()], nullptr, 10) : 0;
    const std::string body = input.substr(headEnd + kHeadEnd.size());
    if (body.size() < length) return;

    std::string verb;
    std::string target;
    // Emptying the input before serving keeps the same request from being served twice.
    std::istringstream(std::exchange(input, "")) >> verb >> target;
    try {
        Serve(verb, target, body);
    } catch (const std::exception& complaint) {
        // The query is left out: a POST to "/echo?x=1" without text is noted as "/echo: text is
        // missing".
        m_world.complaints.push_back(target.substr(0, target.find('?')) + ": " + complaint.what());
        Respond("400 Bad Request", "text/plain", complaint.what());
    }
}

void WebConnection::Serve(const std::string& verb, const std::string& target, const std::string& body) {
    const std::size_t query = target.find('?');
    WebRequest request;
    request.path = target.substr(0, query);
    if (query != target.npos) ReadQuery(target.substr(query + 1), request);
    ReadBody(body, request);
    const WebService* service = FindWebService(verb, request);
    Require(service, "no such service");

    const Fault fault = m_world.Receive(service->name);
    const auto succeed = [&](const std::string& reply, std::size_t missing = 0) {
        Respond("200 OK", service->contentType, reply, missing);
    };
    request.refused = fault.kind == Fault::Refuse;
    // Refuse, Status and CutShort still run the service, so its changes to the World happen. Stall
    // leaves the connection open without a reply. The other faults never reach the service.
    switch (fault.kind) {
        case Fault::None:
        case Fault::Refuse: return succeed(service->serve(m_world, request));
        case Fault::Stall: return;
        case Fault::Drop: return Drop();
        case Fault::Garbage: Write("\x01\x02 this is not HTTP\r\n\r\n"); return Finish();
        case Fault::Status:
            // The text "503" gives the status line "503 Fault", with the usual body.
            return Respond(fault.text + " Fault", service->contentType, service->serve(m_world, request));
        case Fault::Reply: return succeed(fault.text);
        case Fault::Oversize: return succeed(std::string(kOversize, ' '));
        case Fault::CutShort: return succeed(service->serve(m_world, request), 1);
    }
}

// A nonzero `missing` promises more bytes than are sent: 10 bytes with missing 1 announce 11, and
// the connection finishes one short.
void WebConnection::Respond(const std::string& status, const std::string& type, const std::string& body,
                            std::size_t missing) {
    Write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Type: " + type +
          "\r\nContent-Length: " + std::to_string(body.size() + missing) + "\r\n\r\n" + body);
    Finish();
}

bool ServeUntrusted(int socket) {
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    // Clears the non-blocking flag, because the TLS calls below expect to wait. The receive
    // timeout then keeps a silent client from holding the peer up for good.
    fcntl(socket, F_SETFL, 0);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    const auto context = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    Certify(context.get());
    const auto tls = Own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), socket);

    constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    std::array<char, 4096> request{};
    // A finished handshake isn't enough: the client must also send request bytes to count as
    // having accepted the certificate.
    const bool asked = SSL_accept(tls.get()) == 1 && SSL_read(tls.get(), request.data(), request.size()) > 0;
    if (asked) SSL_write(tls.get(), kReply.data(), kReply.size());
    // SSL_free doesn't close a socket given through SSL_set_fd, so this function, which owns the
    // socket, does it.
    close(socket);
    return asked;
}

}  // namespace peer
