// File names on Linux are bytes, and not every byte string is UTF-8. The
// program keeps names as the bytes the file system gives; where a name must
// travel as QString (the media panels' file names, Qt's widgets) it goes
// through these conversions.
//
// FileNameToWide and WideToFileName round-trip every byte string: a byte
// that is not part of a well-formed UTF-8 sequence (a lone continuation
// byte, an overlong or truncated sequence, an encoded surrogate, 0xF8..0xFF)
// travels as the lone surrogate U+DC80..U+DCFF and comes back as that byte.
// DisplayText is for showing a name: such bytes become the replacement mark.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace win {

QString FileNameToWide(std::string_view bytes);
std::string WideToFileName(const QString& text);
QString DisplayText(std::string_view bytes);

}  // namespace win
