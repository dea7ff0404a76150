// Date transfer through the archive.
#include "model/serialize.h"

#include "platform/archive.h"

void SerializeDate(CArchive& ar, COleDateTime& date) {
    std::int32_t status = std::int32_t(date.m_status);
    ar.Int32(status);
    ar.Double(date.m_dt);
    // Kept as read, even a status outside 0..2, so the file round-trips; nothing reads such a date as valid.
    date.m_status = DateTimeStatus(status);
}
