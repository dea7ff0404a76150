// CCliStream: orvana-cli's standard output as it is made. Appends go to a buffer of its own, handed on
// in blocks to a file descriptor, or gathered whole in a QByteArray (the in-process form the tests use).
// A failed write is remembered and everything after it dropped, so that the command can stop and report.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstddef>
#include <cstring>
#include <memory>

class CCliStream {
public:
    // Everything written ends up appended to collected.
    explicit CCliStream(QByteArray& collected);
    // Written to the open descriptor fd (not closed here).
    explicit CCliStream(int fd);
    CCliStream(const CCliStream&) = delete;
    CCliStream& operator=(const CCliStream&) = delete;
    ~CCliStream();

    void Append(char c) {
        if (m_pos == m_end)
            Drain();
        *m_pos++ = c;
    }
    void Append(const char* data, size_t size) {
        if (size <= size_t(m_end - m_pos)) {
            if (size > 0) // an empty text may have no data at all
                std::memcpy(m_pos, data, size);
            m_pos += size;
        } else {
            AppendLong(data, size);
        }
    }
    void Append(QByteArrayView bytes) { Append(bytes.data(), size_t(bytes.size())); }
    template <size_t N> void Append(const char (&literal)[N]) { Append(literal, N - 1); }
    // The same character count times.
    void Fill(char c, size_t count);
    // A decimal integer.
    void AppendInt(long long value);
    // text as UTF-8, as QString::toUtf8 gives it.
    void AppendUtf8(QStringView text);

    // Hands on what the buffer holds; false once any write failed.
    bool Flush();
    bool Failed() const { return m_failed; }
    // The descriptor written to; -1 when gathered in a QByteArray.
    int Descriptor() const { return m_fd; }

private:
    void Drain();
    void AppendLong(const char* data, size_t size);
    bool Hand(const char* data, size_t size);

    static constexpr size_t kBufferSize = 64 * 1024;
    std::unique_ptr<char[]> m_buffer;
    char* m_pos = nullptr;
    char* m_end = nullptr;
    QByteArray* m_collected = nullptr;
    int m_fd = -1;
    bool m_failed = false;
};
