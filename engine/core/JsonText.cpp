/*
 * Parses JSON by passing nlohmann's SAX events on to its own DOM builder, stepping in only at an
 * error, which ends as an empty result plus a message.
 */
#include "engine/core/JsonText.h"

namespace engine {
namespace {
using nlohmann::json;

// Builds the value as json::parse does and keeps the message of the first syntax error instead
// of throwing it.
class ErrorKeepingBuilder {
 public:
  // The false stops the DOM builder from throwing; it writes into `out` by reference, so `out`
  // must outlive this object.
  explicit ErrorKeepingBuilder(json& out) : dom_(out, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& text) { return dom_.number_float(v, text); }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return dom_.start_object(n); }
  bool key(json::string_t& v) { return dom_.key(v); }
  bool end_object() { return dom_.end_object(); }
  bool start_array(std::size_t n) { return dom_.start_array(n); }
  bool end_array() { return dom_.end_array(); }
  // A template because the exception type varies: a number too large, such as 1e999, arrives as
  // out_of_range. Returning false ends the parse.
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    error_ = e.what();
    return false;
  }

  const std::string& Error() const { return error_; }

 private:
  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::string error_;
};
}  // namespace

std::optional<json> ParseJson(std::string_view text, std::string& error) {
  json value;
  ErrorKeepingBuilder builder(value);
  // A partly built value is dropped on failure; on success `error` is left untouched.
  if (!json::sax_parse(text, &builder)) {
    error = builder.Error();
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
