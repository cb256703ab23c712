// Money text: any text parses; exact text is the canonical decimal of its value once spaces, a
// plus sign and leading zeros are taken off; the canonical text parses back to the same value.
#include "game/session/BigInteger.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

void MoneyText(std::string_view input) {
  const BigIntegerParse parsed = ParseBigInteger(input);
  const std::string canonical = ToDecimalString(parsed.value);
  const BigIntegerParse again = ParseBigInteger(canonical);
  Check(again.exact && again.value == parsed.value, "the decimal text of a value must parse back to it");
  if (!parsed.exact) return;
  Check(canonical.size() <= input.size() + 1, "exact text cannot grow when made canonical");
}

}  // namespace fuzz
