// Credentials that wipe their password.
#include "davcredentials.h"

CDavCredentials::CDavCredentials(QString user, QString password)
    : m_user(std::move(user)), m_password(std::move(password)) {}

// Each value has a buffer of its own, so that wiping one never leaves a shared copy behind.
CDavCredentials::CDavCredentials(const CDavCredentials& other)
    : m_user(other.m_user), m_password(other.m_password.data(), other.m_password.size()) {}

CDavCredentials& CDavCredentials::operator=(const CDavCredentials& other) {
    if (this != &other) {
        ClearPassword();
        m_user = other.m_user;
        m_password = QString(other.m_password.data(), other.m_password.size());
    }
    return *this;
}

CDavCredentials::~CDavCredentials() {
    ClearPassword();
}

void CDavCredentials::ClearPassword() {
    // A buffer still shared is copied by fill() and wiped by its other holder.
    m_password.fill(QChar(0));
    m_password.clear();
}
