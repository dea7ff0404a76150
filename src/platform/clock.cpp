// The process-wide clock service.
#include "platform/clock.h"

namespace {
// Owns the single shared clock behind Clock() and SetClock(). A replaced clock may be destroyed,
// so keep no reference across SetClock().
std::shared_ptr<IClock>& Current() {
    static std::shared_ptr<IClock> clock = std::make_shared<CSystemClock>();
    return clock;
}
} // namespace

QDateTime CSystemClock::Now() const {
    return QDateTime::currentDateTime();
}

IClock& Clock() {
    return *Current();
}

void SetClock(std::shared_ptr<IClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<CSystemClock>();
}
