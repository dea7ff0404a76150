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
SICalText Unfold(const QByteArray& utf8) {
    SICalText text;
    const qsizetype n = utf8.size();
    text.buffer.resize(n + 1);
    char* buf = text.buffer.data();
    std::memcpy(buf, utf8.constData(), size_t(n));
    text.lines.reserve(LineFeeds(utf8) + 1);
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
                text.lines.back().length = w - text.lines.back().offset;
                buf[w++] = '\0';
            }
            SContentLine line;
            line.number = number;
            line.offset = w;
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
        text.lines.back().length = w - text.lines.back().offset;
        buf[w++] = '\0';
    }
    text.buffer.truncate(w);
    return text;
}

} // namespace

SICalText SplitICalText(const QByteArray& bytes) {
    qsizetype bom = 0;
    const Encoding encoding = Detect(bytes, bom);
    if (encoding != Encoding::Utf8) {
        QStringDecoder decoder(encoding == Encoding::Utf16Le ? QStringDecoder::Utf16LE
                                                             : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(QByteArrayView(bytes).sliced(bom));
        return Unfold(decoded.toUtf8());
    }
    const QByteArray body = bom ? bytes.mid(bom) : bytes;
    SICalText text = Unfold(body);
    const qsizetype bad = FirstInvalidUtf8(text.buffer);
    if (bad < 0)
        return text;
    // The file line of the first stray byte, then the whole file read in the code page of old programs.
    int line = 0;
    for (const SContentLine& l : text.lines)
        if (l.offset <= bad)
            line = l.number;
    text = Unfold(Cp1252::Decode(body).toUtf8());
    text.notUtf8Line = line;
    return text;
}
