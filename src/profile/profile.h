// CProfile: the per-user profile (sections of named integer and string values) on an INI file through
// QSettings, and the stored-date encoding. Nothing is cached: every call reads or writes the file.
#pragma once

#include "model/oledatetime.h"

#include <QString>

class CProfile {
public:
    // The folder that holds the profile; the INI file lies at "<folder>/Quenby Works/Orvana.ini".
    // Empty (the default) is the user's configuration folder. Tests point it at a temporary folder.
    static void SetProfileRoot(const QString& folder);
    static QString GetProfileRoot();
    // Full path of the INI file the calls below read and write.
    static QString GetProfileFileName();

    // A missing value, or one that is no 32-bit integer (text, a number too large), reads as the default.
    static int GetProfileInt(const QString& section, const QString& name, int defaultValue);
    static QString GetProfileString(const QString& section, const QString& name,
                                    const QString& defaultValue = QString());
    // False when the profile file cannot be written.
    static bool WriteProfileInt(const QString& section, const QString& name, int value);
    static bool WriteProfileString(const QString& section, const QString& name, const QString& value);

    // A date as a section of its own: "Status", "Year", "Month", "Day", written in this order.
    static bool WriteProfileDate(const QString& section, const COleDateTime& date);
    // The date stored in the section: built from year, month and day at midnight, then a stored status of
    // 1 or 2 replaces the status, then a date outside 1900..2100 or no real day becomes invalid. A section
    // never written reads as a null date.
    static COleDateTime GetProfileDate(const QString& section);
};
