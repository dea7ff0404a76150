// The lock that keeps two orvana-cli runs from changing one calendar at once: a lock on the file
// CAL.orv.lock beside it, held from reading the calendar to putting the new file in place.
#pragma once

#include <QString>

class CCalendarLock {
public:
    CCalendarLock() = default;
    ~CCalendarLock();
    CCalendarLock(const CCalendarLock&) = delete;
    CCalendarLock& operator=(const CCalendarLock&) = delete;

    // Waits up to timeoutMs for the lock of the calendar at path (through links, the file they name);
    // false with the reason in error when another holds it that long. Where no lock file can be made
    // (a folder that cannot be written) there is none to take: true.
    bool Acquire(const QString& path, int timeoutMs, QString& error);
    // The lock file's name for a calendar.
    static QString LockName(const QString& path);

private:
    int m_fd = -1;
};
