// libical's messages about a line it cannot read, told in the import report's own words.
#pragma once

#include <QString>

// "DTSTART holds "2025031T100000", which is not a date and time" for libical's "Can't parse as DATE-TIME
// value in DTSTART property. Removing entire property: 2025031T100000"; a message of another form as it is.
QString DamageReason(const QString& message);
