// Where a server's password comes from: a file only its owner can read (orvana-cli --password-file), or
// the desktop's Secret Service through QtKeychain. Never the command line, the environment or the profile.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

struct SPasswordRead {
    bool ok = false;
    QString password; // when ok: the file's first line without its line end
    QString error;    // when not ok: for the user (translated)
};

// The longest password file read.
inline constexpr qint64 kMaxPasswordFileBytes = 4096;

// Reads the password from the first line of a regular file that belongs to this user and that no one
// else may read or write; any other file is refused and left unread.
SPasswordRead ReadPasswordFile(const QString& path);

// The passwords kept in the Secret Service, one per server and user name. Each call answers once, later,
// from the event loop; without QtKeychain in the build every call answers with an error.
class CSecretPasswords : public QObject {
    Q_OBJECT

public:
    explicit CSecretPasswords(QObject* parent = nullptr) : QObject(parent) {}

    static bool Built();
    void Read(const QString& server, const QString& user, std::function<void(SPasswordRead)> done);
    void Write(const QString& server, const QString& user, const QString& password,
               std::function<void(SPasswordRead)> done);
    void Remove(const QString& server, const QString& user, std::function<void(SPasswordRead)> done);
};
