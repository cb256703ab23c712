#pragma once
// The player's money: an arbitrary-precision signed integer, shown and stored as plain decimal
// text ("-" for negatives, no separators). Single amounts (drops, rewards, prices) are int64.
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

using BigInteger = boost::multiprecision::cpp_int;

struct BigIntegerParse {
  BigInteger value;
  bool exact = true;  // false when only a leading part of the text could be trusted
};

// Reads decimal text. Surrounding spaces and one leading sign are accepted. Text that is not a
// whole decimal number keeps the digits it starts with ("12a" reads 12, "1e9" reads 1) and
// anything without leading digits reads 0 ("", "--5", "abc"); `exact` is false for all of them.
BigIntegerParse ParseBigInteger(std::string_view text);
std::string ToDecimalString(const BigInteger& value);
// total + amount (kept out of line: GCC 12 raises a false bounds warning when the addition is
// inlined into callers).
BigInteger AddAmount(const BigInteger& total, int64_t amount);
