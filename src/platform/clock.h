// The clock service: the one place the program reads the local time from.
// Tests install a fixed, steppable clock with SetClock.
#pragma once

#include <QDateTime>
#include <memory>

class IClock {
public:
    virtual ~IClock() = default;
    // Local date and time; callers drop the milliseconds.
    virtual QDateTime Now() const = 0;
};

class CSystemClock final : public IClock {
public:
    QDateTime Now() const override;
};

// A clock that stands still until told to move.
class CFakeClock final : public IClock {
public:
    explicit CFakeClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime Now() const override { return m_now; }
    void Set(QDateTime now) { m_now = std::move(now); }
    void AddSecs(qint64 secs) { m_now = m_now.addSecs(secs); }

private:
    QDateTime m_now;
};

// The process-wide clock; a system clock unless replaced. Passing null restores the system clock.
IClock& Clock();
void SetClock(std::shared_ptr<IClock> clock);
