// The text of an iCalendar file as content lines for libical's parser: the bytes decoded (UTF-8 with or
// without a byte-order mark, UTF-16 in either byte order, Windows-1252 for bytes that are not UTF-8),
// split at any line break and with folded lines joined, each numbered by the file line it begins on.
#pragma once

#include <QByteArray>
#include <vector>

// 16 bytes a line: a text of at most 2 GB (the import reads files of at most 512 MB).
struct SContentLine {
    qint32 number = 0;    // the file line (1-based) the content line begins on
    qint32 offset = 0;    // into SICalText::buffer, where the line's text ends with a NUL
    qint32 length = 0;    // bytes, without the NUL
    bool hasNul = false;  // the file held a NUL byte in it, which libical's C strings would cut off
    bool leftOut = false; // set by the import: too long to give to libical
};

struct SICalText {
    QByteArray buffer; // UTF-8, the content lines one after another, each followed by a NUL
    std::vector<SContentLine> lines;
    int notUtf8Line =
        0; // the file line of the first byte that is not UTF-8 (read as Windows-1252); 0 if none
    // Halves of UTF-16 surrogate pairs standing alone (in UTF-16, or in UTF-8 as CESU-8 or WTF-8
    // writes them), each read as U+FFFD: how many, and the file line of the first; 0 if none.
    int loneSurrogates = 0;
    int loneSurrogateLine = 0;

    const char* Text(const SContentLine& line) const { return buffer.constData() + line.offset; }
    // libical's parser takes a writable line; it only reads it.
    char* MutableText(const SContentLine& line) { return buffer.data() + line.offset; }
};

// Decodes and splits bytes, in their own buffer when the caller hands it over (std::move); never fails
// (an empty input gives no lines). At most 2 GB.
SICalText SplitICalText(QByteArray bytes);
// The line breaks of bytes (CR LF, LF or a lone CR), counted without decoding.
qsizetype CountLineBreaks(const QByteArray& bytes);
