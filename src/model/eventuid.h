// CEventUid: the identity of an event, kept across edits, saves and other programs' copies. Held as a
// UUID where the text is one in canonical form (every UID this program makes), else as the text that
// another calendar program gave it; either way compared and hashed by its text.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>

class CEventUid {
public:
    CEventUid() = default;
    explicit CEventUid(const QUuid& uuid) : m_uuid(uuid) {}
    // A UID as a file gave it; a canonical lower-case UUID is kept as one.
    static CEventUid FromText(const QString& text);
    // A new random UID (version 4 UUID).
    static CEventUid Create();

    bool IsNull() const { return m_uuid.isNull() && m_text.isEmpty(); }
    // Whether the UID is a UUID (then Uuid() gives it), not a text.
    bool IsUuid() const { return !m_uuid.isNull(); }
    const QUuid& Uuid() const { return m_uuid; }
    // The UID as written in files: 36 lower-case characters for a UUID.
    QString Text() const;

    bool operator==(const CEventUid& other) const { return m_uuid == other.m_uuid && m_text == other.m_text; }
    bool operator!=(const CEventUid& other) const { return !(*this == other); }
    friend size_t qHash(const CEventUid& uid, size_t seed = 0) {
        return uid.m_text.isEmpty() ? qHash(uid.m_uuid, seed) : qHash(uid.m_text, seed);
    }

private:
    QUuid m_uuid;   // null when the UID is a text
    QString m_text; // empty when the UID is a UUID
};
