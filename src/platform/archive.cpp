// The calendar file's byte stream.
#include "platform/archive.h"

#include "platform/cp1252.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

// Carries values to and from a little-endian byte stream, in one direction fixed at construction.
// When storing, every write claims its bytes through Grow, and Bytes trims the slack. When
// loading, every read passes through Ensure, which buffers enough bytes at m_pos or sets the
// error. That error is sticky: later reads give zero or empty without moving on, so a caller can
// read a whole record and check Failed once at the end.
CArchive::CArchive() : m_storing(true) {}

CArchive::CArchive(QByteArray bytes) : m_bytes(std::move(bytes)), m_total(m_bytes.size()), m_storing(false) {}

CArchive::CArchive(ArchiveSource source, qint64 size)
    : m_source(std::move(source)), m_total(qMax<qint64>(size, 0)), m_storing(false) {}

namespace {

// How much a loading archive takes from its source at a time, beyond what a value needs.
constexpr qint64 kSourcePiece = 256 * 1024;
// Characters of a text block; a text longer than a quarter of it gets an allocation of its own.
constexpr qsizetype kBlockChars = 32 * 1024;

} // namespace

// The first error wins, so the failures that follow from it cannot hide the cause.
void CArchive::SetError(ArchiveError error) {
    if (m_error == ArchiveError::None)
        m_error = error;
}

void CArchive::FailSchema(std::int32_t version) {
    if (m_error != ArchiveError::None)
        return;
    m_error = ArchiveError::BadSchema;
    m_badSchema = version;
}

// Only the buffer gets longer here; m_size stays, so the extra bytes do not count as written.
void CArchive::Reserve(qsizetype n) {
    if (m_storing && m_bytes.size() < m_size + n)
        m_bytes.resize(m_size + n);
}

bool CArchive::Refill(qint64 n) {
    if (m_error != ArchiveError::None)
        return false;
    if (n > Remaining()) {
        SetError(ArchiveError::EndOfFile);
        return false;
    }
    qsizetype filled = m_bytes.size();
    if (filled - m_pos >= n)
        return true;
    if (!m_source) {
        SetError(ArchiveError::EndOfFile);
        return false;
    }
    // Drop what was read, then take what the value needs, at least a piece, never beyond the end.
    m_bytes.remove(0, m_pos);
    m_base += m_pos;
    m_pos = 0;
    filled = m_bytes.size();
    const qint64 want = qMin(qMax(n, kSourcePiece), m_total - m_base);
    m_bytes.resize(qsizetype(want));
    while (filled < n) {
        const qint64 got = m_source(m_bytes.data() + filled, want - filled);
        if (got <= 0) {
            m_bytes.resize(filled);
            // A source that ends early is shorter than its size said: the value is cut short.
            SetError(got < 0 ? ArchiveError::ReadFailed : ArchiveError::EndOfFile);
            return false;
        }
        filled += qsizetype(got);
    }
    m_bytes.resize(filled);
    return true;
}

bool CArchive::Take(void* out, qsizetype n) {
    if (!Ensure(n)) {
        std::memset(out, 0, size_t(n));
        return false;
    }
    std::memcpy(out, m_bytes.constData() + m_pos, size_t(n));
    m_pos += n;
    return true;
}

void CArchive::String(QString& value) {
    if (m_storing)
        WriteString(value);
    else
        value = ReadString();
}

// The returned pointer is good only until the next Grow, which may move the buffer. The first
// 4-byte write allocates 256 bytes, and the next growth makes it 512.
char* CArchive::Grow(qsizetype n) {
    // The buffer runs ahead of the bytes written (doubling when full) and is cut to size in Bytes().
    if (m_bytes.size() - m_size < n)
        m_bytes.resize(qMax(m_size + n, qMax<qsizetype>(2 * m_bytes.size(), 256)));
    char* at = m_bytes.data() + m_size;
    m_size += n;
    return at;
}

const QByteArray& CArchive::Bytes() const {
    if (m_storing && m_bytes.size() != m_size)
        m_bytes.resize(m_size);
    return m_bytes;
}

void CArchive::WriteInt32(std::int32_t value) {
    qToLittleEndian(value, Grow(4));
}

void CArchive::WriteUInt16(std::uint16_t value) {
    qToLittleEndian(value, Grow(2));
}

void CArchive::WriteDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    qToLittleEndian(bits, Grow(8));
}

// 254 takes one byte; 255 becomes FF FF 00. 0xFFFE is the UTF-16 marker, so a length of 65534
// already takes the seven-byte form FF FF FF FE FF 00 00.
void CArchive::WriteLength(qint64 n) {
    if (n < 255) {
        *Grow(1) = char(n);
    } else if (n < 0xFFFE) {
        *Grow(1) = char(0xFF);
        WriteUInt16(std::uint16_t(n));
    } else {
        *Grow(1) = char(0xFF);
        WriteUInt16(0xFFFF);
        WriteInt32(std::int32_t(n));
    }
}

void CArchive::WriteString(const QString& value) {
    const qsizetype n = value.size();
    const char16_t* chars = reinterpret_cast<const char16_t*>(value.constData());
    // Plain ASCII, the common case, goes straight into the buffer.
    if (std::all_of(chars, chars + n, [](char16_t c) { return c < 0x80; })) {
        WriteLength(n);
        char* out = Grow(n);
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char(chars[i]);
        return;
    }
    if (Cp1252::CanEncode(value)) {
        const QByteArray bytes = Cp1252::Encode(value);
        WriteLength(bytes.size());
        std::memcpy(Grow(bytes.size()), bytes.constData(), size_t(bytes.size()));
        return;
    }
    // The UTF-16 form: 0xFF, 0xFFFE, then the length in characters and the UTF-16LE text.
    *Grow(1) = char(0xFF);
    WriteUInt16(0xFFFE);
    // The count is in UTF-16 units, not bytes: 300 units give FF FE FF, then FF 2C 01, then 600
    // bytes of text.
    WriteLength(n);
    char* out = Grow(2 * n);
    for (qsizetype i = 0; i < n; ++i)
        qToLittleEndian<std::uint16_t>(chars[i], out + 2 * i);
}

qint64 CArchive::ReadLength(std::uint8_t first) {
    if (first < 0xFF)
        return first;
    const std::uint16_t n16 = ReadUInt16();
    if (n16 < 0xFFFF)
        return n16;
    const std::int32_t n32 = ReadInt32();
    if (n32 < 0) {
        SetError(ArchiveError::EndOfFile);
        return -1;
    }
    return n32;
}

QString CArchive::ReadString() {
    // The common form, a length byte and the text, in the piece at hand.
    if (m_error == ArchiveError::None && m_pos < m_bytes.size()) {
        const auto first = std::uint8_t(m_bytes.constData()[m_pos]);
        if (first < 0xFF && m_bytes.size() - m_pos > first) {
            const char* p = m_bytes.constData() + m_pos + 1;
            m_pos += 1 + first;
            return MakeText(p, first, false);
        }
    }
    std::uint8_t first = 0;
    if (!Take(&first, 1))
        return {};
    bool utf16 = false;
    qint64 n;
    if (first == 0xFF) {
        const std::uint16_t n16 = ReadUInt16();
        if (n16 == 0xFFFE) {
            utf16 = true;
            std::uint8_t second = 0;
            Take(&second, 1);
            n = ReadLength(second);
        } else if (n16 == 0xFFFF) {
            const std::int32_t n32 = ReadInt32();
            n = n32 < 0 ? -1 : n32;
        } else {
            n = n16;
        }
    } else {
        n = first;
    }
    if (Failed())
        return {};
    const qint64 bytes = utf16 ? n * 2 : n;
    // Never size a buffer by a length the remaining bytes cannot hold.
    if (n < 0 || bytes > Remaining()) {
        SetError(ArchiveError::EndOfFile);
        return {};
    }
    if (!Ensure(bytes))
        return {};
    const char* p = m_bytes.constData() + m_pos;
    m_pos += bytes;
    return MakeText(p, qsizetype(n), utf16);
}

QString CArchive::MakeText(const char* p, qsizetype n, bool utf16) {
    if (n == 0)
        return {};
    const auto fill = [p, n, utf16](char16_t* out) {
        if (!utf16) {
            Cp1252::DecodeTo(p, n, out);
            return;
        }
        for (qsizetype i = 0; i < n; ++i)
            out[i] = qFromLittleEndian<std::uint16_t>(p + 2 * i);
    };
    if (n > kBlockChars / 4) {
        QString out(n, Qt::Uninitialized);
        fill(reinterpret_cast<char16_t*>(out.data()));
        return out;
    }
    if (!m_block.d_ptr() || m_blockUsed + n + 1 > m_block.constAllocatedCapacity()) {
        // No larger than the rest of the bytes can fill: each text takes at most a character a byte,
        // and its zero the place of its length byte.
        const qsizetype chars = qsizetype(qMin<qint64>(kBlockChars, qMax<qint64>(Remaining() + n + 1, 64)));
        m_block = QString::DataPointer(QTypedArrayData<char16_t>::allocate(chars));
        m_blockUsed = 0;
    }
    char16_t* at = m_block.data() + m_blockUsed;
    fill(at);
    at[n] = 0;
    m_blockUsed += n + 1;
    QString::DataPointer text(m_block);
    text.setBegin(at);
    text.size = n;
    return QString(std::move(text));
}
