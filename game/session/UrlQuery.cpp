/*
 * Percent-encodes keys and values and joins them into one growing query string.
 */
#include "game/session/UrlQuery.h"

void UrlQuery::Add(std::string_view key, std::string_view value) {
  if (!text_.empty()) text_ += '&';
  text_ += Encode(key);
  text_ += '=';
  text_ += Encode(value);
}

std::string UrlQuery::Encode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes above 127 still give table indexes from 0 to 15 below.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: a space is 0x20, so hex[2] and hex[0] make "%20".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
