/*
 * Decodes UTF-8 in one pass: the lead byte gives the sequence length, the following bytes add six
 * bits each, and the result is checked before it is stored.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask removes the length bits from the lead byte: E2 82 AC starts with 2, then becomes
    // 0x82 and finally 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    bool ok = true;
    for (int k = 1; k < length && ok; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok || cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so E2 82 followed by 'A' gives two replacement characters and
      // still keeps the 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace engine::ui
