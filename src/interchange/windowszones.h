// The Windows time zone names that Outlook and Exchange write as TZID, mapped to IANA zones.
#pragma once

#include <QByteArray>

// The IANA zone of a Windows zone name ("W. Europe Standard Time": "Europe/Berlin"); empty for a name
// the table does not hold. Exact names only, as Windows spells them.
QByteArray IanaOfWindowsZone(const QByteArray& windowsName);
