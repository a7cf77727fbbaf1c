// JSON as the web services write and read it. No reply, however malformed, makes these throw.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace json {

// Nothing unless the text is an object.
std::optional<Json::Value> ParseObject(std::string_view text);

// A member that is missing or of another type reads as null, empty or 0; so does any member of a non-object.
const Json::Value& Member(const Json::Value& object, const char* key);
std::string Text(const Json::Value& object, const char* key);
int Integer(const Json::Value& object, const char* key);

// The form that gets signed: keys in ascending order, no white space, UTF-8 as it is, and a final line feed.
std::string Compact(const Json::Value& object);

}  // namespace json
