// COleDateTime representation, statuses, arithmetic and field getters; the calendar toolkit.
#include "model/calendar.h"
#include "model/oledatetime.h"

#include <QTest>

class TstOleDateTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyDayRoundTrips();
};

void TstOleDateTime::everyDayRoundTrips() {
    COleDateTime first(100, 1, 1, 0, 0, 0);
    QCOMPARE(first.m_dt, COleDateTime::kMinDate);
    int dow = first.GetDayOfWeek();
    int count = 0;
    for (int y = 100; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1, n = y == 9999 && m == 12 ? 31 : GetDaysInMonth(m, y); d <= n; ++d) {
                const COleDateTime date(y, m, d, 0, 0, 0);
                const SDateFields f = date.GetFields();
                if (f.year != y || f.month != m || f.day != d || f.dayOfWeek != dow)
                    QFAIL(qPrintable(QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d)));
                dow = dow % 7 + 1;
                ++count;
            }
    QCOMPARE(COleDateTime(9999, 12, 31, 0, 0, 0).m_dt, COleDateTime::kMaxDate);
    QCOMPARE(count, int(COleDateTime::kMaxDate - COleDateTime::kMinDate) + 1);
}

QTEST_GUILESS_MAIN(TstOleDateTime)
#include "tst_oledatetime.moc"
