#pragma once
// Builds a URL query string ("a=1&b=x%20y") with every key and value percent-encoded, in the
// order the pairs were added.
#include <string>
#include <string_view>

class UrlQuery {
 public:
  void Add(std::string_view key, std::string_view value);
  const std::string& Text() const { return text_; }
  // RFC 3986: letters, digits and "-._~" stay, every other byte becomes %XX.
  static std::string Encode(std::string_view text);

 private:
  std::string text_;
};
