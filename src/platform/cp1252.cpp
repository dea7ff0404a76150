// Windows-1252 conversion tables.
#include "platform/cp1252.h"

#include <QChar>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Code points of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Gives the byte for a UTF-16 unit, or -1 when there is none. Bytes outside 0x80..0x9F equal their
// code points; the rest are searched in kHigh, so U+2018 at index 17 gives 0x91, while U+0080 is
// not in the table and gives -1.
int ByteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[size_t(i)] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

namespace Cp1252 {

QString Decode(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    DecodeTo(bytes.constData(), bytes.size(), reinterpret_cast<char16_t*>(out.data()));
    return out;
}

void DecodeTo(const char* bytes, qsizetype n, char16_t* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time widened as they are (ASCII and Latin-1 are their own code points); a
    // group with a byte of 0x80..0x9F goes through the table below.
    const __m128i zero = _mm_setzero_si128();
    const __m128i flip = _mm_set1_epi8(char(0x80));
    const __m128i high = _mm_set1_epi8(0x1F);
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i shifted = _mm_xor_si128(v, flip); // 0x80..0x9F become 0x00..0x1F
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(shifted, high), shifted)) != 0)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < n; ++i) {
        const unsigned char u = in[i];
        out[i] = u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u);
    }
}

bool CanEncode(const QString& text) {
    for (const QChar c : text)
        if (ByteOf(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray Encode(const QString& text) {
    // One byte per UTF-16 unit, so a character stored as a surrogate pair becomes two question
    // marks.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* p = out.data();
    for (const QChar c : text) {
        const int b = ByteOf(c.unicode());
        *p++ = char(b < 0 ? '?' : b);
    }
    return out;
}

bool IsLetter(char16_t c) {
    return QChar(c).isLetter();
}

char16_t ToUpper(char16_t c) {
    const char16_t up = QChar(c).toUpper().unicode();
    // Keep the upper-case form inside the code page (y with diaeresis and the sharp s stay as they are).
    if (ByteOf(c) >= 0 && ByteOf(up) < 0)
        return c;
    return up;
}

} // namespace Cp1252
