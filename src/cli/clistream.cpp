// Buffered standard output for orvana-cli.
#include "cli/clistream.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <poll.h>
#include <unistd.h>

// Gathers output in a fixed buffer and passes it on only when the next append does not fit or on
// Flush. Drain empties the buffer through Hand, the one place where bytes reach the collecting
// QByteArray or the descriptor. A failure there sets a flag that makes later calls of Hand return
// at once, so appends need no check of their own. The destructor writes nothing, so Flush must
// come last.
CCliStream::CCliStream(QByteArray& collected)
    : m_buffer(new char[kBufferSize]), m_pos(m_buffer.get()), m_end(m_buffer.get() + kBufferSize),
      m_collected(&collected) {}

CCliStream::CCliStream(int fd)
    : m_buffer(new char[kBufferSize]), m_pos(m_buffer.get()), m_end(m_buffer.get() + kBufferSize), m_fd(fd) {}

CCliStream::~CCliStream() = default;

bool CCliStream::Hand(const char* data, size_t size) {
    if (m_failed)
        return false;
    if (m_collected) {
        m_collected->append(data, qsizetype(size));
        return true;
    }
    // write may take only part of the block: of 65536 bytes it may accept 4096, and the loop goes
    // on with the other 61440.
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n > 0) {
            data += n;
            size -= size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking by whoever started us: wait until it takes more.
            pollfd ready{m_fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        m_failed = true;
        return false;
    }
    return true;
}

void CCliStream::Drain() {
    const char* begin = m_buffer.get();
    Hand(begin, size_t(m_pos - begin));
    // Reset even after a failure, so that later appends still find room.
    m_pos = m_buffer.get();
}

bool CCliStream::Flush() {
    if (m_pos != m_buffer.get())
        Drain();
    return !m_failed;
}

void CCliStream::AppendLong(const char* data, size_t size) {
    Drain();
    // Text of 65536 bytes or more could not fit even the emptied buffer, so it goes straight out,
    // behind what Drain has just sent.
    if (size >= kBufferSize) {
        Hand(data, size);
        return;
    }
    std::memcpy(m_pos, data, size);
    m_pos += size;
}

void CCliStream::Fill(char c, size_t count) {
    while (count > 0) {
        if (m_pos == m_end)
            Drain();
        const size_t n = std::min(count, size_t(m_end - m_pos));
        std::memset(m_pos, c, n);
        m_pos += n;
        count -= n;
    }
}

void CCliStream::AppendInt(long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    Append(digits, size_t(result.ptr - digits));
}

void CCliStream::AppendUtf8(QStringView text) {
    const auto* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    // Most texts are ASCII: byte for byte, without a converted copy.
    qsizetype i = 0;
    while (i < n && p[i] < 0x80)
        ++i;
    if (i == n) {
        if (size_t(n) > size_t(m_end - m_pos)) {
            Drain();
            // Still too long after draining: only the general path can pass on text larger than
            // the buffer.
            if (size_t(n) > size_t(m_end - m_pos)) {
                Append(text.toUtf8());
                return;
            }
        }
        for (qsizetype k = 0; k < n; ++k)
            m_pos[k] = char(p[k]);
        m_pos += n;
        return;
    }
    Append(text.toUtf8());
}
