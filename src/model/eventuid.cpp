// Event UIDs: UUIDs made here, texts from elsewhere.
#include "model/eventuid.h"

#include <QRandomGenerator>

CEventUid CEventUid::FromText(const QString& text) {
    CEventUid uid;
    const QUuid uuid = QUuid::fromString(text);
    // Only a text that round-trips exactly is held as a UUID, so that Text() gives back what was read.
    if (!uuid.isNull() && uuid.toString(QUuid::WithoutBraces) == text)
        uid.m_uuid = uuid;
    else
        uid.m_text = text;
    return uid;
}

CEventUid CEventUid::Create() {
    // The seeded global generator: unpredictable enough for identity and far cheaper than a system
    // call per event when a whole calendar gets its UIDs at once.
    QRandomGenerator* random = QRandomGenerator::global();
    const quint64 high = random->generate64();
    const quint64 low = random->generate64();
    QUuid uuid(uint(high >> 32), ushort(high >> 16), ushort(high), uchar(low >> 56), uchar(low >> 48),
               uchar(low >> 40), uchar(low >> 32), uchar(low >> 24), uchar(low >> 16), uchar(low >> 8),
               uchar(low));
    uuid.data3 = ushort((uuid.data3 & 0x0fff) | 0x4000);  // version 4
    uuid.data4[0] = uchar((uuid.data4[0] & 0x3f) | 0x80); // RFC 4122 variant
    return CEventUid(uuid);
}

QString CEventUid::Text() const {
    return m_text.isEmpty() && !m_uuid.isNull() ? m_uuid.toString(QUuid::WithoutBraces) : m_text;
}
