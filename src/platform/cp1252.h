// Windows-1252, the code page of the text in calendar files.
#pragma once

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// Every byte decodes; the five bytes that code page leaves undefined map to U+0081, U+008D, U+008F,
// U+0090 and U+009D, so any byte string survives a decode and encode unchanged.
QString Decode(const QByteArray& bytes);
// The same into out, which has room for n characters.
void DecodeTo(const char* bytes, qsizetype n, char16_t* out);
// False when some character has no byte in the code page.
bool CanEncode(const QString& text);
// Characters without a byte become '?'.
QByteArray Encode(const QString& text);

// Letter test and upper-casing as the code page defines them.
bool IsLetter(char16_t c);
char16_t ToUpper(char16_t c);

} // namespace Cp1252
