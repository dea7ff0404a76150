// The calendar file's byte stream.
#include "platform/archive.h"

#include "platform/cp1252.h"

#include <QtEndian>
#include <cstring>

CArchive::CArchive() : m_storing(true) {}

CArchive::CArchive(QByteArray bytes) : m_bytes(std::move(bytes)), m_storing(false) {}

void CArchive::SetError(ArchiveError error) {
    if (m_error == ArchiveError::None)
        m_error = error;
}

bool CArchive::Take(void* out, qsizetype n) {
    if (m_error != ArchiveError::None || Remaining() < n) {
        SetError(ArchiveError::EndOfFile);
        std::memset(out, 0, size_t(n));
        return false;
    }
    std::memcpy(out, m_bytes.constData() + m_pos, size_t(n));
    m_pos += n;
    return true;
}

void CArchive::Int32(std::int32_t& value) {
    if (m_storing)
        WriteInt32(value);
    else
        value = ReadInt32();
}

void CArchive::UInt16(std::int32_t& value) {
    if (m_storing)
        WriteUInt16(std::uint16_t(value));
    else
        value = ReadUInt16();
}

void CArchive::Double(double& value) {
    if (m_storing)
        WriteDouble(value);
    else
        value = ReadDouble();
}

void CArchive::String(QString& value) {
    if (m_storing)
        WriteString(value);
    else
        value = ReadString();
}

void CArchive::WriteInt32(std::int32_t value) {
    char b[4];
    qToLittleEndian(value, b);
    m_bytes.append(b, 4);
}

void CArchive::WriteUInt16(std::uint16_t value) {
    char b[2];
    qToLittleEndian(value, b);
    m_bytes.append(b, 2);
}

void CArchive::WriteDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    char b[8];
    qToLittleEndian(bits, b);
    m_bytes.append(b, 8);
}

void CArchive::WriteLength(qint64 n) {
    if (n < 255) {
        m_bytes.append(char(n));
    } else if (n < 0xFFFE) {
        m_bytes.append(char(0xFF));
        WriteUInt16(std::uint16_t(n));
    } else {
        m_bytes.append(char(0xFF));
        WriteUInt16(0xFFFF);
        WriteInt32(std::int32_t(n));
    }
}

void CArchive::WriteString(const QString& value) {
    if (Cp1252::CanEncode(value)) {
        const QByteArray bytes = Cp1252::Encode(value);
        WriteLength(bytes.size());
        m_bytes.append(bytes);
        return;
    }
    // The UTF-16 form: 0xFF, 0xFFFE, then the length in characters and the UTF-16LE text.
    m_bytes.append(char(0xFF));
    WriteUInt16(0xFFFE);
    WriteLength(value.size());
    for (const QChar c : value)
        WriteUInt16(c.unicode());
}

std::int32_t CArchive::ReadInt32() {
    char b[4];
    Take(b, 4);
    return qFromLittleEndian<std::int32_t>(b);
}

std::uint16_t CArchive::ReadUInt16() {
    char b[2];
    Take(b, 2);
    return qFromLittleEndian<std::uint16_t>(b);
}

double CArchive::ReadDouble() {
    char b[8];
    Take(b, 8);
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(b);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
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
    const char* p = m_bytes.constData() + m_pos;
    m_pos += bytes;
    if (!utf16)
        return Cp1252::Decode(QByteArray::fromRawData(p, qsizetype(bytes)));
    QString out(qsizetype(n), Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        out[qsizetype(i)] = QChar(qFromLittleEndian<std::uint16_t>(p + 2 * i));
    return out;
}
