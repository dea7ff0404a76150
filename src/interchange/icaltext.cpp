// Decoding and unfolding of iCalendar text. The content lines are what libical's parser takes one at a
// time; they are numbered here so that the import can name the file line of each component and fault.
#include "interchange/icaltext.h"

#include "platform/cp1252.h"

#include <QString>
#include <QStringDecoder>
#include <cstring>

namespace {

enum class Encoding {
    Utf8,
    Utf16Le,
    Utf16Be,
};

// The byte-order mark's encoding and length; without one, UTF-16 shows as a zero byte beside each
// ASCII letter of "BEGIN".
Encoding Detect(const QByteArray& bytes, qsizetype& bom) {
    const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0x100u; };
    bom = 0;
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        bom = 3;
        return Encoding::Utf8;
    }
    if (at(0) == 0xFF && at(1) == 0xFE) {
        bom = 2;
        return Encoding::Utf16Le;
    }
    if (at(0) == 0xFE && at(1) == 0xFF) {
        bom = 2;
        return Encoding::Utf16Be;
    }
    if (bytes.size() >= 2 && at(0) == 0 && at(1) != 0)
        return Encoding::Utf16Be;
    if (bytes.size() >= 2 && at(0) != 0 && at(1) == 0)
        return Encoding::Utf16Le;
    return Encoding::Utf8;
}

// The offset of the first byte that does not belong to a well-formed UTF-8 sequence; -1 when all do.
qsizetype FirstInvalidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // ASCII eight bytes at a time.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        uint lowest = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            lowest = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            lowest = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            lowest = 0x10000;
        } else {
            return i;
        }
        uint code = c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
        if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return i;
        i += more + 1;
    }
    return -1;
}

// The file line (as Unfold numbers them) of a byte offset.
int LineOf(const char* p, qsizetype offset) {
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (p[i] == '\n' || (p[i] == '\r' && p[i + 1] != '\n'))
            ++line;
    }
    return line;
}

int LineOf(QStringView text, qsizetype offset) {
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && text[i + 1] != u'\n'))
            ++line;
    }
    return line;
}

// A surrogate written as a three-byte UTF-8 sequence (ED A0..BF 80..BF): its value, or 0.
uint SurrogateAt(const uchar* p, qsizetype i, qsizetype n) {
    if (i + 2 >= n || p[i] != 0xED || p[i + 1] < 0xA0 || p[i + 1] > 0xBF || (p[i + 2] & 0xC0) != 0x80)
        return 0;
    return 0xD000u | (uint(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
}

// UTF-8 text with surrogates written as UTF-8 sequences of their own: a pair (CESU-8) becomes its
// character, a lone half (WTF-8) U+FFFD. False, with bytes as they were, when there is none.
bool MendSurrogates(QByteArray& bytes, SICalText& text) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n && !SurrogateAt(p, i, n)) {
        const void* next = std::memchr(p + i + 1, 0xED, size_t(n - i - 1));
        i = next ? static_cast<const uchar*>(next) - p : n;
    }
    if (i >= n)
        return false;
    QByteArray out;
    out.reserve(n);
    qsizetype copied = 0;
    for (; i < n; ++i) {
        const uint high = SurrogateAt(p, i, n);
        if (!high)
            continue;
        out.append(reinterpret_cast<const char*>(p + copied), i - copied);
        const uint low = high < 0xDC00 ? SurrogateAt(p, i + 3, n) : 0;
        if (low >= 0xDC00) {
            const uint code = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
            i += 5;
        } else {
            if (!text.loneSurrogates++)
                text.loneSurrogateLine = LineOf(bytes.constData(), i);
            out += "\xEF\xBF\xBD";
            i += 2;
        }
        copied = i + 1;
    }
    out.append(reinterpret_cast<const char*>(p + copied), n - copied);
    bytes = std::move(out);
    return true;
}

// The LF bytes of a text, for the size of its line list.
size_t LineFeeds(const QByteArray& bytes) {
    size_t count = 0;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end && (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) != nullptr) {
        ++count;
        ++p;
    }
    return count;
}

// Splits at CR LF, LF or a lone CR and joins each line that begins with a space or tab to the one
// before it (without that first character). Works in one copy of the text: every content line moves
// down over the line ends and folding blanks before it, which leave room for its NUL.
SICalText Unfold(QByteArray utf8) {
    SICalText text;
    const qsizetype n = utf8.size();
    text.lines.reserve(LineFeeds(utf8) + 1);
    // The caller's buffer when it was handed over; a copy only when it is shared.
    text.buffer = std::move(utf8);
    text.buffer.resize(n + 1);
    char* buf = text.buffer.data();
    qsizetype i = 0; // read position: the start of the next file line
    qsizetype w = 0; // write position: the end of the content line being built
    int number = 0;
    bool open = false; // a content line is being built
    while (i < n) {
        qsizetype end = i;
        bool nul = false;
        for (; end < n; ++end) {
            const char c = buf[end];
            if (c == '\n' || c == '\r')
                break;
            if (c == '\0')
                nul = true;
        }
        ++number;
        const bool continuation = open && (buf[i] == ' ' || buf[i] == '\t');
        if (continuation) {
            std::memmove(buf + w, buf + i + 1, size_t(end - i - 1));
            w += end - i - 1;
        } else {
            if (open) {
                text.lines.back().length = qint32(w - text.lines.back().offset);
                buf[w++] = '\0';
            }
            SContentLine line;
            line.number = number;
            line.offset = qint32(w);
            text.lines.push_back(line);
            std::memmove(buf + w, buf + i, size_t(end - i));
            w += end - i;
            open = true;
        }
        if (nul)
            text.lines.back().hasNul = true;
        i = end;
        if (i < n && buf[i] == '\r') {
            ++i;
            if (i < n && buf[i] == '\n')
                ++i;
        } else if (i < n) {
            ++i; // the LF
        }
    }
    if (open) {
        text.lines.back().length = qint32(w - text.lines.back().offset);
        buf[w++] = '\0';
    }
    text.buffer.truncate(w);
    return text;
}

} // namespace

qsizetype CountLineBreaks(const QByteArray& bytes) {
    // Every LF, and every CR that no LF follows.
    qsizetype count = qsizetype(LineFeeds(bytes));
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end && (p = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)))) != nullptr) {
        if (p + 1 == end || p[1] != '\n')
            ++count;
        ++p;
    }
    return count;
}

SICalText SplitICalText(QByteArray bytes) {
    qsizetype bom = 0;
    const Encoding encoding = Detect(bytes, bom);
    if (encoding != Encoding::Utf8) {
        QStringDecoder decoder(encoding == Encoding::Utf16Le ? QStringDecoder::Utf16LE
                                                             : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        QString decoded = decoder.decode(QByteArrayView(bytes).sliced(bom));
        bytes.clear();
        // A lone half of a pair would become "?" in UTF-8.
        int lone = 0;
        int loneLine = 0;
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            const QChar c = decoded[i];
            if (c.isHighSurrogate() && i + 1 < decoded.size() && decoded[i + 1].isLowSurrogate()) {
                ++i;
            } else if (c.isSurrogate()) {
                if (!lone++)
                    loneLine = LineOf(QStringView(decoded), i);
                decoded[i] = QChar::ReplacementCharacter;
            }
        }
        SICalText text = Unfold(decoded.toUtf8());
        text.loneSurrogates = lone;
        text.loneSurrogateLine = loneLine;
        return text;
    }
    if (bom)
        bytes.remove(0, bom);
    SICalText mended;
    MendSurrogates(bytes, mended);
    if (FirstInvalidUtf8(bytes) < 0) {
        SICalText text = Unfold(std::move(bytes));
        text.loneSurrogates = mended.loneSurrogates;
        text.loneSurrogateLine = mended.loneSurrogateLine;
        return text;
    }
    // A fold may cut a character in two: whether the joined text is UTF-8 decides.
    SICalText text = Unfold(bytes);
    text.loneSurrogates = mended.loneSurrogates;
    text.loneSurrogateLine = mended.loneSurrogateLine;
    const qsizetype bad = FirstInvalidUtf8(text.buffer);
    if (bad < 0)
        return text;
    // The file line of the first stray byte, then the whole file read in the code page of old programs.
    int line = 0;
    for (const SContentLine& l : text.lines)
        if (l.offset <= bad)
            line = l.number;
    text = SICalText();
    text = Unfold(Cp1252::Decode(bytes).toUtf8());
    text.notUtf8Line = line;
    return text;
}
