/*
 * Reads a JSON text into the settings by way of a table that pairs each key with a Reader. A
 * Reader checks one value and either writes it to its field or returns the fault without the key,
 * which ApplySettings puts in front. ApplySettings runs the Readers on a copy and moves it over
 * the settings only when none has failed.
 */
#include "Platform/ServiceSettings.h"

#include <json/json.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "Platform/Text.h"
#include "Platform/UrlCoding.h"

namespace platform {
namespace {

using S = ServiceSettings;
using Fault = std::optional<std::string>;
using Reader = std::function<Fault(const Json::Value&, S&)>;

Reader Text(std::string S::* field, const std::string& rule, const std::function<bool(std::string_view)>& accepts) {
    return [=](const Json::Value& value, S& settings) -> Fault {
        // The type is tested first, because asString would turn a number into text and throws on
        // an array or object.
        if (!value.isString() || !accepts(value.asString())) return "must be " + rule;
        settings.*field = value.asString();
        return {};
    };
}

Reader FixedText(std::string S::* field) {
    // The length is that of the default in a fresh object, not of the current value:
    // lobbyCheckText, "ddzpc", takes 5 bytes whatever was applied before.
    const std::size_t length = (S{}.*field).size();
    return Text(field, Format("a text of %zu bytes", length), [=](auto text) { return text.size() == length; });
}

Reader Host(std::string S::* field) {
    return Text(field, "a host name or address",
                [](auto text) { return !text.empty() && text.find_first_of(" /?#@") == text.npos; });
}

Reader Url(std::string S::* field) {
    // Empty passes too: it puts a page back to the URL built on its host, or turns a service
    // without a host off.
    return Text(field, "an http or https URL", [](auto text) { return text.empty() || IsWebUrl(text); });
}

Reader Number(int S::* field, int lowest, int highest) {
    return [=](const Json::Value& value, S& settings) -> Fault {
        // The order matters: asInt throws on text and on numbers that do not fit an int, and isInt
        // keeps those away from it.
        if (!value.isInt() || value.asInt() < lowest || value.asInt() > highest) {
            return Format("must be a number from %d to %d", lowest, highest);
        }
        settings.*field = value.asInt();
        return {};
    };
}

template <std::size_t N>
Reader Bytes(std::array<std::uint8_t, N> S::* field) {
    return [=](const Json::Value& value, S& settings) -> Fault {
        const std::string digits = value.isString() ? value.asString() : "";
        for (std::size_t i = 0; i < N; ++i) {
            // With N = 16 the text must have 32 digits, and byte 3 comes from digits 6 and 7. A
            // value that is no text counts as empty and fails at the first byte. A bad pair
            // further on leaves the earlier bytes written, but only in the copy, which
            // ApplySettings then drops.
            const int byte = digits.size() == 2 * N ? HexPairToValue(&digits[2 * i]) : -1;
            if (byte < 0) return Format("must be %zu bytes as %zu hexadecimal digits", N, 2 * N);
            (settings.*field)[i] = static_cast<std::uint8_t>(byte);
        }
        return {};
    };
}

bool IsSixDigits(std::string_view text) {
    return text.size() == 6 && text.find_first_not_of("0123456789") == text.npos;
}

std::map<std::string, Reader> Readers() {
    return {
        {"lobbyHost", Host(&S::lobbyHost)},
        {"lobbyPort", Number(&S::lobbyPort, 1, 65535)},
        {"packetKey", Bytes(&S::packetKey)},
        {"packetIv", Bytes(&S::packetIv)},
        {"lobbyCheckText", FixedText(&S::lobbyCheckText)},
        {"storeSigningText", FixedText(&S::storeSigningText)},
        {"registerCheckSigningText", FixedText(&S::registerCheckSigningText)},
        {"registerSigningText", FixedText(&S::registerSigningText)},
        {"presentSigningText", FixedText(&S::presentSigningText)},
        {"gameInfoHost", Host(&S::gameInfoHost)},
        {"announceHost", Host(&S::announceHost)},
        {"roomCountHost", Host(&S::roomCountHost)},
        {"storeHost", Host(&S::storeHost)},
        {"fillUpHost", Host(&S::fillUpHost)},
        {"registerPageHost", Host(&S::registerPageHost)},
        {"ruskRegisterHost", Host(&S::ruskRegisterHost)},
        {"vorinRegisterHost", Host(&S::vorinRegisterHost)},
        {"ruskGiftHost", Host(&S::ruskGiftHost)},
        {"gameInfoUrl", Url(&S::gameInfoUrl)},
        {"announceUrl", Url(&S::announceUrl)},
        {"roomCountUrl", Url(&S::roomCountUrl)},
        {"storeUrl", Url(&S::storeUrl)},
        {"fillUpUrl", Url(&S::fillUpUrl)},
        {"registerPageUrl", Url(&S::registerPageUrl)},
        {"ruskRegisterUrl", Url(&S::ruskRegisterUrl)},
        {"vorinRegisterUrl", Url(&S::vorinRegisterUrl)},
        {"ruskGiftUrl", Url(&S::ruskGiftUrl)},
        {"registerUrl", Url(&S::registerUrl)},
        {"dailyPresentUrl", Url(&S::dailyPresentUrl)},
        {"registerMode", Number(&S::registerMode, 0, 2)},
        {"videoAddress", Host(&S::videoAddress)},
        {"videoPassword", Text(&S::videoPassword, "a text of six digits", IsSixDigits)},
    };
}

Fault Parse(std::string_view json, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // Nesting beyond the parser's limit throws instead of answering false, so both ways of failing
    // are joined here.
    try {
        if (reader->parse(json.data(), json.data() + json.size(), &root, &errors) && root.isObject()) return {};
    } catch (const Json::Exception& nestedTooDeeply) {
        errors = nestedTooDeeply.what();
    }
    // The parser's first line is the place. The rest can quote a secret.
    const std::string place = errors.substr(0, errors.find('\n'));
    // A parser message opens with "* " and the line and column, and only that place is shown.
    // Valid JSON that is no object, such as "[]", leaves no message and so gets no place.
    return "not a JSON object" + (place.starts_with("* ") ? " (" + place.substr(2) + ")" : "");
}

}  // namespace

ServiceSettings& Settings() {
    static auto* const settings = new ServiceSettings;
    return *settings;
}

std::optional<std::string> ApplySettings(std::string_view json, ServiceSettings& settings) {
    Json::Value root;
    if (Fault fault = Parse(json, root)) return fault;

    const auto readers = Readers();
    // Starts from the present values, so keys that the text leaves out keep theirs and several
    // texts can be applied in turn.
    ServiceSettings changed = settings;
    for (const std::string& key : root.getMemberNames()) {
        const auto reader = readers.find(key);
        // An unknown key is a fault as well, so a misspelt name is reported rather than passed
        // over. The first fault ends the loop, before the copy is moved.
        const Fault fault = reader == readers.end() ? "is not a setting" : reader->second(root[key], changed);
        if (fault) return '"' + key + "\" " + *fault;
    }
    settings = std::move(changed);
    return {};
}

}  // namespace platform
