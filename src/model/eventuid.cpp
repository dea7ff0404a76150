// Event UIDs: UUIDs made here, texts from elsewhere.
#include "model/eventuid.h"

#include <QRandomGenerator>

namespace {

// Whether text is a UUID as Text() writes it: 8-4-4-4-12 lower-case hexadecimal digits.
bool IsCanonicalUuid(const QString& text) {
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < 36; ++i) {
        const char16_t c = text[i].unicode();
        if (i == 8 || i == 13 || i == 18 || i == 23 ? c != u'-'
                                                    : !((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

} // namespace

CEventUid CEventUid::FromText(const QString& text) {
    CEventUid uid;
    const QUuid uuid = QUuid::fromString(text);
    // A canonical text round-trips by its form; any other is written back to be compared.
    if (!uuid.isNull() && IsCanonicalUuid(text)) {
        uid.m_uuid = uuid;
        return uid;
    }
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
