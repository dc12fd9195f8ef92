/*
 * Decodes UTF-8 from the front, and finds the last character by decoding from the start, so both
 * functions agree on broken text.
 */
#include "platform/text/utf8.h"

#include <array>
#include <bit>

namespace platform::Utf8 {

char32_t PopFront(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // 0xE3 begins with three one bits, so two bytes follow. A stray 0x80 gives 0 and is refused.
  const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
  if (trailing < 1 || trailing > 3 || trailing > text.size()) return replacement;

  char32_t character = lead & (0x3Fu >> trailing);
  for (const char byte : text.substr(0, trailing)) {
    if ((byte & 0xC0) != 0x80) return replacement;
    character = character << 6 | (byte & 0x3F);
  }

  // Refuses forms longer than needed: 0xC0 0x80 decodes to 0, below the 0x80 where two bytes
  // begin.
  static constexpr std::array<char32_t, 4> lowest{0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < lowest[trailing] || character > 0x10FFFF || surrogate) return replacement;
  text.remove_prefix(trailing);
  return character;
}

void PopBack(std::string& text) {
  std::size_t lastStart = 0;
  for (std::string_view rest = text; !rest.empty(); PopFront(rest)) lastStart = text.size() - rest.size();
  text.resize(lastStart);
}

}  // namespace platform::Utf8
