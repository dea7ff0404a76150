// A user name and password for a CalDAV server, held only in memory: no stream or debug output, and
// the password's characters are overwritten when the value is destroyed or cleared.
#pragma once

#include <QString>

class CDavCredentials {
public:
    CDavCredentials() = default;
    CDavCredentials(QString user, QString password);
    CDavCredentials(const CDavCredentials& other);
    CDavCredentials& operator=(const CDavCredentials& other);
    ~CDavCredentials();

    const QString& User() const { return m_user; }
    const QString& Password() const { return m_password; }
    bool IsEmpty() const { return m_user.isEmpty(); }
    // Overwrites and forgets the password; the user name stays.
    void ClearPassword();

private:
    QString m_user;
    QString m_password;
};
