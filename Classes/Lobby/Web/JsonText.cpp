#include "Lobby/Web/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace json {

std::optional<Json::Value> ParseObject(std::string_view text) {
    constexpr int kMaxDepth = 64;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject()) return root;
        return std::nullopt;
    } catch (const Json::Exception&) {
        // The reader's way of saying that the nesting is too deep.
        return std::nullopt;
    }
}

const Json::Value& Member(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

// Cut at a zero byte, so that what is checked here is what the C interfaces will see.
std::string Text(const Json::Value& object, const char* key) {
    const Json::Value& member = Member(object, key);
    return member.isString() ? member.asCString() : std::string();
}

int Integer(const Json::Value& object, const char* key) {
    const Json::Value& member = Member(object, key);
    return member.isInt() ? member.asInt() : 0;
}

std::string Compact(const Json::Value& object) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, object) + '\n';
}

}  // namespace json
