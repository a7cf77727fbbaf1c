// Text in URLs: form encoding for query values, and the filling of URL templates.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The value of two hexadecimal digits, or -1.
int HexPairToValue(const char* pair);

// `out` needs as much room as `in`. A broken escape becomes "?". Returns the decoded length.
int UrlDecode(const char* in, char* out);
// Encodes as much as surely fits into `capacity` bytes.
void UrlEncode(const char* in, char* out, unsigned capacity);

std::string UrlDecodeString(const std::string& text);
std::string UrlEncodeString(const std::string& text);

namespace platform {

// Puts the values, in order, in place of "%s" and "%d", and "%" in place of "%%". Templates come from settings and
// servers, so they never reach printf: any other "%" stands for itself, and a placeholder too many stays empty.
std::string FillUrlTemplate(std::string_view pattern, std::initializer_list<std::string_view> values);

bool IsWebUrl(std::string_view url);

}  // namespace platform
