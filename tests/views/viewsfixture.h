// Shared pieces of the event command tests: a profile in a temporary folder, a fixed clock, scripted
// message boxes and modal runs, events made to order and the checks every GUI test ends with.
#pragma once

#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "quietwarnings.h"
#include "testdates.h"
#include "ui/dialogbuilder.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace ViewTest {

inline QString DateText(const COleDateTime& d) {
    return d.IsValid() ? ToQDate(d).toString(Qt::ISODate) : QStringLiteral("invalid");
}

// A plain event: the description, the start date, the begin hour, no reminder, no rule.
inline std::unique_ptr<CEventItem> MakeEvent(const QString& description, const COleDateTime& start,
                                             int hour = 9) {
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetStartDate(start);
    e->m_begin.Set(hour, 0, true);
    return e;
}

// Every week on one day (1 = Sunday .. 7 = Saturday).
inline void MakeWeekly(CEventItem& e, int dayOfWeek) {
    WeekdayFlags days{};
    days[size_t(dayOfWeek - 1)] = 1;
    e.m_repeat.SetRule(1, 1, 0, 0, days);
}

// Every day, up to the "To" date when it is valid.
inline void MakeDaily(CEventItem& e, const COleDateTime& to = COleDateTime::Null()) {
    e.m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
    e.m_repeat.SetEndDate(to);
}

// Every year on a month and day.
inline void MakeYearly(CEventItem& e, int month, int day) {
    e.m_repeat.SetRule(4, month, day, 0, WeekdayFlags{});
}

// Profile, clock, message boxes and modal runs for one test.
class CServicesFixture {
public:
    void Init(const QDateTime& now) {
        QuietSizeHintWarnings();
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        CProfile::SetProfileRoot(m_profile->path());
        m_clock = std::make_shared<CFakeClock>(now);
        SetClock(m_clock);
        m_boxes = std::make_shared<CScriptedMessageBoxes>();
        m_modal = std::make_shared<CScriptedModalRunner>();
        SServices s;
        s.messageBoxes = m_boxes;
        s.modal = m_modal;
        InstallServices(s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Fails when a box came unasked for, a dialog ran without a script or a window is left.
    void Cleanup() {
        const int unanswered = m_boxes ? m_boxes->Unanswered() : 0;
        const int unscripted = m_modal ? m_modal->Unscripted() : 0;
        InstallServices({});
        SetClock(nullptr);
        CProfile::SetProfileRoot({});
        m_profile.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
        QCOMPARE(unanswered, 0);
        QCOMPARE(unscripted, 0);
    }

    CFakeClock& Clock() { return *m_clock; }
    CScriptedMessageBoxes& Boxes() { return *m_boxes; }
    CScriptedModalRunner& Modal() { return *m_modal; }
    QString ProfilePath() const { return m_profile->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_profile;
    std::shared_ptr<CFakeClock> m_clock;
    std::shared_ptr<CScriptedMessageBoxes> m_boxes;
    std::shared_ptr<CScriptedModalRunner> m_modal;
};

} // namespace ViewTest
