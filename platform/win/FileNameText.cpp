/*
 * Both decoding directions share one strict UTF-8 reader, DecodeAt, and differ only in what Decode
 * writes for a byte that reader rejects. WideToFileName reverses the escaped form by turning the
 * reserved lone surrogates back into single bytes and encoding the rest as UTF-8. The round trip
 * depends on DecodeAt refusing encoded surrogates, so an escape can only come from a rejected
 * byte.
 */
#include "platform/win/FileNameText.h"

#include <cstdint>

namespace win {

namespace {

// Rejected bytes are at least 0x80, so escapes fall in U+DC80..U+DCFF; 0xE9 becomes U+DCE9.
constexpr char16_t kEscapeBase = 0xDC00;  // + byte 0x80..0xFF
constexpr char16_t kReplacement = 0xFFFD;

// The code point of the well-formed UTF-8 sequence at bytes[i], and its
// length; length 0 when no well-formed sequence starts there.
struct Decoded {
  char32_t codePoint = 0;
  int length = 0;
};

Decoded DecodeAt(std::string_view bytes, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  int length = 0;
  char32_t cp = 0;
  // The smallest code point that needs this sequence length; anything below it is an overlong
  // form.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    // Continuation bytes 0x80..0xBF and 0xF8..0xFF cannot lead a sequence.
    return {};
  }
  if (i + length > bytes.size()) return {};
  // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
  for (int k = 1; k < length; ++k) {
    const std::uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (next & 0x3F);
  }
  // C0 AF would yield 0x2F, below 0x80, and is refused; accepted, it would come back as the single
  // byte 2F.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, length};
}

void AppendCodePoint(QString& out, char32_t cp) {
  if (cp < 0x10000) {
    out.append(QChar(static_cast<char16_t>(cp)));
  } else {
    // Splits the 20 bits left after the offset into two halves: U+1F600 leaves 0xF600, giving D83D
    // and DE00.
    cp -= 0x10000;
    out.append(QChar(static_cast<char16_t>(0xD800 + (cp >> 10))));
    out.append(QChar(static_cast<char16_t>(0xDC00 + (cp & 0x3FF))));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

QString Decode(std::string_view bytes, bool escape) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t i = 0; i < bytes.size();) {
    const Decoded d = DecodeAt(bytes, i);
    if (d.length == 0) {
      out.append(QChar(escape ? static_cast<char16_t>(kEscapeBase + static_cast<std::uint8_t>(bytes[i]))
                              : kReplacement));
      // Skips one byte only, so valid text right after a broken lead survives: E2 41 becomes the
      // mark or escape for E2, then A.
      ++i;
      continue;
    }
    AppendCodePoint(out, d.codePoint);
    i += static_cast<size_t>(d.length);
  }
  return out;
}

}  // namespace

QString FileNameToWide(std::string_view bytes) { return Decode(bytes, true); }

QString DisplayText(std::string_view bytes) { return Decode(bytes, false); }

std::string WideToFileName(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = text[i].unicode();
    // Pairs are tested before escapes, because a true pair's low half may lie in the escape range:
    // U+10080 is D800 DC80 and must not yield byte 0x80.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1].unicode() >= 0xDC00 &&
        text[i + 1].unicode() <= 0xDFFF) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1].unicode() - 0xDC00);
      AppendUtf8(out, cp);
      ++i;
    } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
      out.push_back(static_cast<char>(u - kEscapeBase));
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacement);  // a lone surrogate no file name gave
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace win
