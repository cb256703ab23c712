// GCC 12 at -O2 reports a false -Warray-bounds inside Boost's addition when it is inlined;
// nothing in this file reads past an object. (Its false -Wrestrict is off project-wide.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
#include "game/session/BigInteger.h"

#include <cctype>

namespace {
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

BigIntegerParse ParseBigInteger(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  const size_t digitsStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  BigIntegerParse result;
  result.exact = i == text.size() && i > digitsStart;
  if (i == digitsStart) return result;  // no digits: nothing to trust
  // The big-integer constructor reads a leading 0 as octal, so leading zeros go first; only
  // digits reach it, so it cannot fail.
  std::string_view digits = text.substr(digitsStart, i - digitsStart);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  result.value = BigInteger(std::string(digits));
  if (negative) result.value = -result.value;
  return result;
}

std::string ToDecimalString(const BigInteger& value) { return value.str(); }

BigInteger AddAmount(const BigInteger& total, int64_t amount) { return total + amount; }
