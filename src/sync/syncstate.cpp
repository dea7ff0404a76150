// The sync state file: its text form, and its safe save and journal appends.
#include "syncstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a sync state into lines of text and back, and keeps that text in a file beside the
// calendar. The first line holds the magic and the version; each line after it ends in a digest of
// its own, so one damaged line is left out without losing the others. SaveSyncState replaces the
// whole file, while AppendSyncIntent adds one journal line to a file that must already be there.
// LoadSyncState checks and reads the file, then leaves the meaning of its bytes to ReadSyncState.
// A damaged line costs the token, which makes the next sync list the whole calendar.
const QByteArray kMagic = QByteArrayLiteral("ORVSYNC");

// The 32-bit FNV-1a hash: XOR first, then multiply, with the unsigned product wrapping on purpose.
// The cast to quint8 keeps a byte above 0x7f from being sign-extended, which would give other
// digests where char is signed. Changing any of this makes every line already on disk read as
// damaged.
quint32 LineDigest(const char* data, qsizetype size) {
    quint32 h = 2166136261u;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= quint8(data[i]);
        h *= 16777619u;
    }
    return h;
}

// Makes one token that holds no space, line end or '#', since those part the fields, the lines and
// the digest. Empty text becomes "-", so a real '-' must be escaped: "a-b c" is written as
// "a%2Db%20c".
QByteArray Field(const QByteArray& utf8) {
    if (utf8.isEmpty())
        return QByteArrayLiteral("-");
    QByteArray out;
    out.reserve(utf8.size());
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : utf8) {
        const auto u = quint8(c);
        if (u <= 0x20 || u >= 0x7f || c == '%' || c == '-' || c == '#') {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray Field(const QString& text) {
    return Field(text.toUtf8());
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The bytes of a field; false for a malformed one.
bool Unfield(const QByteArray& field, QByteArray* out) {
    out->clear();
    // Only an empty value is written as a lone "-"; an empty field, as two spaces in a row would
    // give, is malformed.
    if (field == "-")
        return true;
    if (field.isEmpty())
        return false;
    out->reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '%') {
            // Both digits must be there: "%41" has size 3 and passes with i at 0, while "%4" has
            // size 2 and is refused.
            if (i + 2 >= field.size())
                return false;
            const int hi = HexValue(field[i + 1]);
            const int lo = HexValue(field[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            *out += char(hi * 16 + lo);
            i += 2;
        } else if (c == '-' || quint8(c) <= 0x20 || quint8(c) >= 0x7f) {
            // Field escapes these bytes, so finding one bare means that the field was not written
            // by it.
            return false;
        } else {
            *out += c;
        }
    }
    return true;
}

bool UnfieldText(const QByteArray& field, QString* out) {
    QByteArray bytes;
    if (!Unfield(field, &bytes))
        return false;
    // Stateless makes a sequence cut off at the end an error: "%C3" alone is refused, where a
    // decoder with state would wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = decoder.decode(bytes);
    return !decoder.hasError();
}

// Sixteen hex digits are exactly 64 bits, so the length check rules out overflow before the
// conversion.
bool ReadHex64(const QByteArray& field, quint64* out) {
    if (field.isEmpty() || field.size() > 16)
        return false;
    bool ok = false;
    *out = field.toULongLong(&ok, 16);
    return ok;
}

QByteArray Hex64(quint64 value) {
    return QByteArray::number(value, 16);
}

// The digest covers the body without the " #" and is padded to eight digits, a length
// ReadSyncState insists on.
void AddLine(QByteArray& out, const QByteArray& body) {
    out += body;
    out += " #";
    out += QByteArray::number(LineDigest(body.constData(), body.size()), 16).rightJustified(8, '0');
    out += '\n';
}

// Always six fields, with "-" for an empty ifMatch and 0 for a fingerprint not set: a new event
// may give "I PUT u1 /c/u1.ics - 1f", a deletion "I DELETE u1 /c/u1.ics e1 0".
QByteArray IntentBody(const SSyncIntent& intent) {
    QByteArray body = "I ";
    body += intent.op == SyncIntentOp::Put ? "PUT" : "DELETE";
    body += ' ' + Field(intent.uid) + ' ' + Field(intent.href) + ' ' + Field(intent.ifMatch) + ' ' +
            Hex64(intent.fingerprint);
    return body;
}

QString LineProblem(int line, const QString& what) {
    return QCoreApplication::translate("SyncEngine", "line %1: %2").arg(line).arg(what);
}

// The calendar's path through links, as its save writes it.
QString Resolved(const QString& calendarPath) {
    const QFileInfo info(calendarPath);
    if (info.isSymLink()) {
        // Empty when the link leads nowhere; the path of the link itself is used then.
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return calendarPath;
}

// Reads errno as it stands, so it must be called before a close or unlink that could overwrite it.
QString ErrnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One write may take only part of the bytes: if 60 of 100 are taken, the loop goes on with the 40
// left. An interrupted call is simply repeated.
bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

// The host and port must match exactly, case included; of two entries for the same one the first
// wins, and none gives an empty array.
QByteArray SSyncState::TrustedFor(const QString& hostPort) const {
    for (const SSyncTrust& t : trusted) {
        if (t.hostPort == hostPort)
            return t.sha256;
    }
    return {};
}

// The suffix is added to the full name: work.ics gives work.ics.sync. Links are not followed here,
// so load, save and append all pass the path through Resolved first and thus meet at the same
// file.
QString GetSyncStateName(const QString& calendarPath) {
    return calendarPath + QLatin1String(".sync");
}

// The journal lines come last, so a line appended later stands where a full save would have put
// it.
QByteArray WriteSyncState(const SSyncState& state) {
    QByteArray out = kMagic + ' ' + QByteArray::number(kSyncStateVersion) + '\n';
    AddLine(out, "server " + Field(state.server));
    AddLine(out, "user " + Field(state.user));
    AddLine(out, "calendar " + Field(state.calendarUrl));
    AddLine(out, "token " + Field(state.syncToken));
    for (const SSyncTrust& t : state.trusted)
        AddLine(out, "trust " + Field(t.hostPort) + ' ' + Field(t.sha256.toHex()));
    for (const SSyncEntry& e : state.entries) {
        QByteArray body =
            "E " + Field(e.uid) + ' ' + Field(e.href) + ' ' + Field(e.etag) + ' ' + Hex64(e.fingerprint);
        // The text is an optional sixth field. Base64 has no space or '#', so it needs no Field,
        // and an entry without text ends after its fingerprint.
        if (!e.serverText.isEmpty())
            body += ' ' + e.serverText.toBase64();
        AddLine(out, body);
    }
    for (const SSyncIntent& i : state.intents)
        AddLine(out, IntentBody(i));
    return out;
}

QByteArray WriteSyncIntent(const SSyncIntent& intent) {
    QByteArray out;
    AddLine(out, IntentBody(intent));
    return out;
}

// Takes what it can: a bad first line gives an empty state, but a bad line further down is only
// left out and reported. Callers must look at file and rebuild as well as at the state.
SSyncStateRead ReadSyncState(const QByteArray& bytes) {
    SSyncStateRead r;
    r.file = SyncStateFile::Read;
    const qsizetype firstEnd = bytes.indexOf('\n');
    QByteArray first = bytes.left(firstEnd < 0 ? bytes.size() : firstEnd);
    if (first.endsWith('\r'))
        first.chop(1);
    const QList<QByteArray> head = first.split(' ');
    bool versionOk = !head.value(1).isEmpty();
    for (const char c : head.value(1))
        versionOk = versionOk && c >= '0' && c <= '9';
    // Six digits keep toInt from overflowing: 99999999999 is read as 999999 and so still counts as
    // a version, where an overflow would give 0 and be taken for damage.
    const int version = versionOk ? head[1].left(6).toInt() : 0;
    if (head.size() != 2 || head[0] != kMagic || !versionOk || version < 1) {
        r.file = SyncStateFile::Damaged;
        r.rebuild = true;
        r.problems << QCoreApplication::translate(
            "SyncEngine", "The sync state is not in a form this program can read; it is built again from the "
                          "server.");
        return r;
    }
    // Unlike damage, this does not set rebuild: the file is sound, only not for this version to
    // read.
    if (version > kSyncStateVersion) {
        r.file = SyncStateFile::Newer;
        r.problems << QCoreApplication::translate(
            "SyncEngine", "The sync state was written by a later version of Orvana; update Orvana to sync "
                          "this calendar.");
        return r;
    }
    if (firstEnd < 0)
        return r;

    const auto damaged = [&r](int line, const QString& what) {
        r.problems << LineProblem(line, what);
        r.rebuild = true;
    };
    bool seen[4] = {false, false, false, false};
    qsizetype pos = firstEnd + 1;
    int lineNo = 1;
    while (pos < bytes.size()) {
        ++lineNo;
        const qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            break; // an append cut short: that request was never sent
        // A file that went through an editor may end its lines with CR LF.
        const QByteArray line = bytes.mid(pos, end - pos - (end > pos && bytes[end - 1] == '\r' ? 1 : 0));
        pos = end + 1;
        // The last " #" is the mark. In "token -" followed by a digest it stands at 7 and the line
        // is 17 long, so 17 - 7 - 2 leaves the eight digits.
        const qsizetype mark = line.lastIndexOf(" #");
        bool digestOk = false;
        const quint32 digest = mark < 0 ? 0 : line.mid(mark + 2).toUInt(&digestOk, 16);
        if (mark < 0 || !digestOk || line.size() - mark - 2 != 8 ||
            digest != LineDigest(line.constData(), mark)) {
            damaged(lineNo, QCoreApplication::translate("SyncEngine", "the line is damaged and is left out"));
            continue;
        }
        const QList<QByteArray> f = line.left(mark).split(' ');
        const QByteArray& kind = f[0];
        bool ok = false;
        if (kind == "server" || kind == "user" || kind == "calendar" || kind == "token") {
            const int k = kind == "server" ? 0 : kind == "user" ? 1 : kind == "calendar" ? 2 : 3;
            QString* target = k == 0   ? &r.state.server
                              : k == 1 ? &r.state.user
                              : k == 2 ? &r.state.calendarUrl
                                       : &r.state.syncToken;
            // The test of seen comes before the decoding, so a repeated line is reported as
            // damaged and cannot overwrite the first value.
            ok = f.size() == 2 && !seen[k] && UnfieldText(f[1], target);
            seen[k] = true;
        } else if (kind == "trust") {
            SSyncTrust t;
            QByteArray hex;
            ok = f.size() == 3 && UnfieldText(f[1], &t.hostPort) && Unfield(f[2], &hex) && hex.size() == 64;
            if (ok) {
                t.sha256 = QByteArray::fromHex(hex);
                // fromHex skips characters that are not hex digits, so 64 characters can still
                // give fewer than 32 bytes; hence the second check of the size.
                ok = t.sha256.size() == 32;
            }
            if (ok)
                r.state.trusted << t;
        } else if (kind == "E") {
            SSyncEntry e;
            ok = (f.size() == 5 || f.size() == 6) && UnfieldText(f[1], &e.uid) && !e.uid.isEmpty() &&
                 UnfieldText(f[2], &e.href) && !e.href.isEmpty() && UnfieldText(f[3], &e.etag) &&
                 ReadHex64(f[4], &e.fingerprint);
            if (ok && f.size() == 6) {
                const auto decoded =
                    QByteArray::fromBase64Encoding(f[5], QByteArray::AbortOnBase64DecodingErrors);
                ok = bool(decoded) && !decoded.decoded.isEmpty();
                e.serverText = decoded.decoded;
            }
            if (ok)
                r.state.entries << e;
        } else if (kind == "I") {
            SSyncIntent i;
            ok = f.size() == 6 && (f[1] == "PUT" || f[1] == "DELETE") && UnfieldText(f[2], &i.uid) &&
                 !i.uid.isEmpty() && UnfieldText(f[3], &i.href) && !i.href.isEmpty() &&
                 UnfieldText(f[4], &i.ifMatch) && ReadHex64(f[5], &i.fingerprint);
            i.op = f[1] == "PUT" ? SyncIntentOp::Put : SyncIntentOp::Delete;
            if (ok)
                r.state.intents << i;
        }
        // A line of an unknown kind ends here too, even with a good digest, because ok was never
        // set.
        if (!ok)
            damaged(lineNo,
                    QCoreApplication::translate("SyncEngine", "the line cannot be read and is left out"));
    }
    // An entry may be among the lines left out, and a listing since the token would not name its
    // member if that is unchanged. With no token ReadServerView asks for everything.
    if (r.rebuild)
        r.state.syncToken.clear();
    return r;
}

SSyncStateRead LoadSyncState(const QString& calendarPath) {
    SSyncStateRead r;
    const QString path = GetSyncStateName(Resolved(calendarPath));
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; the fstat below
    // then refuses it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No file is not a problem: the result goes back as it was made, with nothing reported.
        if (errno == ENOENT)
            return r;
        r.file = SyncStateFile::Unreadable;
        r.problems << QCoreApplication::translate("SyncEngine", "The sync state %1 cannot be read: %2.")
                          .arg(path, ErrnoText());
        return r;
    }
    // Closes the descriptor on each return from here on; it is made only after the open succeeded.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.file = SyncStateFile::Unreadable;
        r.problems << QCoreApplication::translate("SyncEngine", "The sync state %1 is not a regular file.")
                          .arg(path);
        return r;
    }
    if (st.st_size > kMaxSyncStateBytes) {
        r.file = SyncStateFile::Damaged;
        r.rebuild = true;
        r.problems << QCoreApplication::translate(
                          "SyncEngine",
                          "The sync state %1 is too large to be one; it is built again from the server.")
                          .arg(path);
        return r;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.file = SyncStateFile::Unreadable;
            r.problems << QCoreApplication::translate("SyncEngine", "The sync state %1 cannot be read: %2.")
                              .arg(path, ErrnoText());
            return r;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
        // The file may have grown since fstat, so the limit is held here too, to within one
        // buffer.
        if (bytes.size() > kMaxSyncStateBytes)
            break;
    }
    return ReadSyncState(bytes);
}

// Writes a new file beside the old one, syncs it and renames it into place, so a failure before
// the rename leaves the old state as it was. The new file holds just what state holds: journal
// lines appended since are gone unless they are in its intents.
bool SaveSyncState(const QString& calendarPath, const SSyncState& state, QString* error) {
    const QString path = GetSyncStateName(Resolved(calendarPath));
    // In the same folder, because a rename cannot cross file systems; the process id keeps two
    // programs from sharing one temporary file.
    const QString temp = path + QLatin1String(".tmp-") + QString::number(::getpid());
    const QByteArray nativeTemp = QFile::encodeName(temp);
    const QByteArray native = QFile::encodeName(path);
    const auto fail = [&](const QString& what) {
        if (error)
            *error = QCoreApplication::translate("SyncEngine", "The sync state %1 cannot be written: %2.")
                         .arg(path, what);
        return false;
    };
    ::unlink(nativeTemp.constData());
    // O_EXCL makes the open fail if the name turns up again after the unlink, and 0600 leaves the
    // file to its owner alone.
    const int fd = ::open(nativeTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return fail(ErrnoText());
    // The sync must come before the rename; otherwise a crash could leave the final name on a file
    // whose bytes never reached the disk.
    const bool written = WriteAll(fd, WriteSyncState(state)) && ::fsync(fd) == 0;
    const QString writeError = ErrnoText();
    ::close(fd);
    if (!written) {
        ::unlink(nativeTemp.constData());
        return fail(writeError);
    }
    struct stat st {};
    // A rename would replace a link or another special file without asking. When nothing is there
    // yet, lstat fails and the save goes on.
    if (::lstat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        ::unlink(nativeTemp.constData());
        return fail(QCoreApplication::translate("SyncEngine", "it is not a regular file"));
    }
    if (::rename(nativeTemp.constData(), native.constData()) != 0) {
        const QString renameError = ErrnoText();
        ::unlink(nativeTemp.constData());
        return fail(renameError);
    }
    // The rename is a change to the folder, so the folder is synced as well; its outcome does not
    // alter the result.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir); // some file systems cannot sync a folder; the file itself is synced already
        ::close(dir);
    }
    return true;
}

bool AppendSyncIntent(const QString& calendarPath, const SSyncIntent& intent, QString* error) {
    const QString path = GetSyncStateName(Resolved(calendarPath));
    const QByteArray native = QFile::encodeName(path);
    // There is no O_CREAT: a state must have been saved before the first append, or this fails and
    // SendSteps sends nothing. O_APPEND puts the line at the end of the file as it is at that
    // moment.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    bool ok = fd >= 0;
    if (ok) {
        struct stat st {};
        // True only once fdatasync has returned, which is what lets the caller send its request
        // knowing that the line will outlast a crash.
        ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, WriteSyncIntent(intent)) &&
             ::fdatasync(fd) == 0;
    }
    const QString what = ErrnoText();
    if (fd >= 0)
        ::close(fd);
    if (!ok && error)
        *error = QCoreApplication::translate("SyncEngine", "The sync journal %1 cannot be written: %2.")
                     .arg(path, what);
    return ok;
}
