// The month grid: where the 1st falls for months starting on each weekday, with Sunday and Monday
// first, leap Februaries, the tracked range's first and last months; grey days of the months around;
// five or six rows; today's cell; and every month of the tracked range against QDate's calendar.
#include "model/monthgrid.h"
#include "testdates.h"

#include <QDate>
#include <QTest>

// Builds month grids with MakeMonthGrid and holds them against tables of literal days, then
// against QDate for every month from 1900 to 2100 under all seven first weekdays. Each _data slot
// fills the table that Qt Test feeds, row by row, to the slot of the same name. The layout rows
// compare a whole grid as one string from DaysText. Weekdays run from 1 for Sunday to 7 for
// Saturday, and a today cell of -1 means that no cell is marked.
class TstMonthGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void today_data();
    void today();
    void cellText();
    void impossibleMonths_data();
    void impossibleMonths();
    void everyTrackedMonthMatchesQDate();
};

namespace {

// The grid's days as "25 26 ... | 1 2 ... 31 | 1 2": outside cells before and after the month apart.
QString DaysText(const SMonthGrid& grid) {
    QStringList before, inside, after;
    // Cells are taken in order: an outside cell goes to before until the first inside day has been
    // seen, and to after from then on. For March 1999 with Sunday first, 28 goes to before, 1 to
    // 31 to inside and 1 to 10 to after.
    for (const SMonthCell& cell : grid.cells)
        (cell.outside ? (inside.isEmpty() ? before : after) : inside) << QString::number(cell.day);
    // An empty list still leaves its bar and spaces, so a month that starts in cell 0 gives a
    // string that begins with a space and a bar, and the expected strings have to match that to
    // the space.
    return before.join(u' ') + QStringLiteral(" | ") + inside.join(u' ') + QStringLiteral(" | ") +
           after.join(u' ');
}

} // namespace

void TstMonthGrid::layout_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstDay");
    // The 1st lies (its weekday - firstDay + 7) % 7 cells in. 1 January 1999 is a Friday, 6, so
    // with Monday first, 2, it falls in cell 4.
    QTest::addColumn<int>("firstCell");
    // A sixth row is needed when firstCell plus the month's length passes 35: January 1999 gives 5
    // + 31 = 36 with Sunday first, but 4 + 31 = 35 with Monday first, hence five. The days column
    // lists all 42 cells either way.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("days"); // grey days before | the month | grey days after

    // 28 days from cell 0 fill exactly four rows, yet the count does not drop below five; the
    // fifth row is grey throughout.
    QTest::newRow("Feb 2015, 1st a Sunday, Sunday first: four rows and a grey fifth")
        << 2015 << 2 << 1 << 0 << 5
        << " | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 | "
           "1 2 3 4 5 6 7 8 9 10 11 12 13 14";
    QTest::newRow("Mar 1999, 1st a Monday")
        << 1999 << 3 << 1 << 1 << 5
        << "28 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 "
           "23 24 25 26 27 28 29 30 31 | 1 2 3 4 5 6 7 8 9 10";
    QTest::newRow("Jun 1999, 1st a Tuesday")
        << 1999 << 6 << 1 << 2 << 5
        << "30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 "
           "22 23 24 25 26 27 28 29 30 | 1 2 3 4 5 6 7 8 9 10";
    QTest::newRow("Sep 1999, 1st a Wednesday")
        << 1999 << 9 << 1 << 3 << 5
        << "29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 "
           "21 22 23 24 25 26 27 28 29 30 | 1 2 3 4 5 6 7 8 9";
    QTest::newRow("Apr 1999, 1st a Thursday")
        << 1999 << 4 << 1 << 4 << 5
        << "28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 "
           "20 21 22 23 24 25 26 27 28 29 30 | 1 2 3 4 5 6 7 8";
    QTest::newRow("Jan 1999, 1st a Friday: six rows")
        << 1999 << 1 << 1 << 5 << 6
        << "27 28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 "
           "17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 | 1 2 3 4 5 6";
    QTest::newRow("May 1999, 1st a Saturday: 30 and 31 in the sixth row")
        << 1999 << 5 << 1 << 6 << 6
        << "25 26 27 28 29 30 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 "
           "29 "
           "30 31 | 1 2 3 4 5";
    QTest::newRow("Feb 2010, 1st a Monday, Monday first")
        << 2010 << 2 << 2 << 0 << 5
        << " | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 | "
           "1 2 3 4 5 6 7 8 9 10 11 12 13 14";
    QTest::newRow("Jan 1999, Monday first: five rows")
        << 1999 << 1 << 2 << 4 << 5
        << "28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 "
           "18 19 20 21 22 23 24 25 26 27 28 29 30 31 | 1 2 3 4 5 6 7";
    QTest::newRow("Feb 2015, 1st a Sunday, Monday first: Sunday in the last column")
        << 2015 << 2 << 2 << 6 << 5
        << "26 27 28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 | "
           "1 2 3 4 5 6 7 8";
    QTest::newRow("May 1999, Monday first: six rows")
        << 1999 << 5 << 2 << 5 << 6
        << "26 27 28 29 30 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 "
           "17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 | 1 2 3 4 5 6";
    // The first day is at its upper end, above the weekday of the 1st: 6 - 7 is -1, and adding 7
    // before the remainder turns it into cell 6.
    QTest::newRow("Jan 1999, Saturday first")
        << 1999 << 1 << 7 << 6 << 6
        << "26 27 28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 "
           "19 20 21 22 23 24 25 26 27 28 29 30 31 | 1 2 3 4 5";
    QTest::newRow("leap Feb 2000 after a 31-day January")
        << 2000 << 2 << 1 << 2 << 5
        << "30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 | "
           "1 2 3 4 5 6 7 8 9 10 11";
    QTest::newRow("leap Feb 2004, 1st a Sunday: the 29th alone in the fifth row")
        << 2004 << 2 << 1 << 0 << 5
        << " | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 | "
           "1 2 3 4 5 6 7 8 9 10 11 12 13";
    QTest::newRow("Mar 2000 shows 29 February before it")
        << 2000 << 3 << 1 << 3 << 5
        << "27 28 29 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 "
           "18 19 20 21 22 23 24 25 26 27 28 29 30 31 | 1 2 3 4 5 "
           "6 7 8";
    QTest::newRow("Feb 1900 is no leap month")
        << 1900 << 2 << 1 << 4 << 5
        << "28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 "
           "20 21 22 23 24 25 26 27 28 | 1 2 3 4 5 6 7 8 9 10";
    QTest::newRow("Feb 2100 is no leap month, Monday first")
        << 2100 << 2 << 2 << 0 << 5
        << " | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 | "
           "1 2 3 4 5 6 7 8 9 10 11 12 13 14";
    QTest::newRow("Jan 1900 shows 31 December 1899")
        << 1900 << 1 << 1 << 1 << 5
        << "31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 | "
           "1 2 3 4 5 6 7 8 9 10";
    QTest::newRow("Jan 1900, Monday first")
        << 1900 << 1 << 2 << 0 << 5
        << " | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 "
           "25 26 27 28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11";
    QTest::newRow("Dec 2100 shows January 2101 after it")
        << 2100 << 12 << 1 << 3 << 5
        << "28 29 30 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 | "
           "1 2 3 4 5 6 7 8";
    QTest::newRow("Dec 2100, Monday first")
        << 2100 << 12 << 2 << 2 << 5
        << "29 30 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 "
           "23 24 25 26 27 28 29 30 31 | 1 2 3 4 5 6 7 8 9";
    // 0 is outside 1 to 7, so the expected grid equals that of the January 1999 row with firstDay
    // 1.
    QTest::newRow("an unreadable first day counts as Sunday")
        << 1999 << 1 << 0 << 5 << 6
        << "27 28 29 30 31 | 1 2 3 4 5 6 7 8 9 10 11 12 13 "
           "14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 "
           "30 31 | 1 2 3 4 5 6";
}

void TstMonthGrid::layout() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstDay);
    QFETCH(int, firstCell);
    QFETCH(int, rows);
    QFETCH(QString, days);

    const SMonthGrid grid = MakeMonthGrid(year, month, firstDay, COleDateTime::Invalid());
    QVERIFY(grid.IsValid());
    QCOMPARE(grid.firstCell, firstCell);
    QCOMPARE(grid.rows, rows);
    QCOMPARE(DaysText(grid), days);
    QCOMPARE(grid.cells[size_t(firstCell)].day, 1);
    // The part between the bars starts and ends with a space, and SkipEmptyParts drops the empty
    // pieces that these would add to the count.
    QCOMPARE(grid.daysInMonth, days.section(u'|', 1, 1).split(u' ', Qt::SkipEmptyParts).size());
    QCOMPARE(grid.todayCell, -1);
    // Columns carry the weekdays from the first day of the week on, the same in every row.
    const int first = firstDay >= 1 && firstDay <= 7 ? firstDay : 1;
    for (int i = 0; i < kMonthGridCells; ++i)
        QCOMPARE(grid.cells[size_t(i)].weekday, (first - 1 + i % 7) % 7 + 1);
}

void TstMonthGrid::today_data() {
    QTest::addColumn<COleDateTime>("today");
    QTest::addColumn<int>("todayCell");

    // March 1999 with Sunday first: the 1st in cell 1, 28 February in cell 0, 1 April in cell 32.
    QTest::newRow("a day of the month") << Day(1999, 3, 21) << 21;
    QTest::newRow("a moment of the day counts") << At(1999, 3, 21, 23, 59, 59) << 21;
    QTest::newRow("the 1st") << Day(1999, 3, 1) << 1;
    QTest::newRow("the last day") << Day(1999, 3, 31) << 31;
    // 28 February is on show in cell 0, but only days inside the month may be marked.
    QTest::newRow("a grey day of the month before is not today's cell") << Day(1999, 2, 28) << -1;
    QTest::newRow("a grey day of the month after is not today's cell") << Day(1999, 4, 1) << -1;
    QTest::newRow("the same month of another year") << Day(2000, 3, 21) << -1;
    QTest::newRow("no today") << COleDateTime::Invalid() << -1;
    QTest::newRow("a null today") << COleDateTime::Null() << -1;
}

void TstMonthGrid::today() {
    QFETCH(COleDateTime, today);
    QFETCH(int, todayCell);

    const SMonthGrid grid = MakeMonthGrid(1999, 3, 1, today);
    QCOMPARE(grid.todayCell, todayCell);
    // The cells' own flags and the grid's todayCell must not disagree: a flag in another cell
    // fails inside the loop, and a missing flag fails the count after it.
    int marked = 0;
    for (int i = 0; i < kMonthGridCells; ++i)
        if (grid.cells[size_t(i)].today) {
            ++marked;
            QCOMPARE(i, todayCell);
            QVERIFY(!grid.cells[size_t(i)].outside);
            QCOMPARE(grid.cells[size_t(i)].day, today.GetDay());
        }
    QCOMPARE(marked, todayCell < 0 ? 0 : 1);
}

void TstMonthGrid::cellText() {
    const SMonthGrid grid = MakeMonthGrid(1999, 3, 1, Day(1999, 3, 21));
    // With the 1st in cell 1, cell index and day agree all through March, so cell 21 is the 21st
    // and gets today's brackets. The grey 28 in cell 0 is plain text like any other day.
    QCOMPARE(MonthCellText(grid.cells[21]), QStringLiteral("[21]"));
    QCOMPARE(MonthCellText(grid.cells[20]), QStringLiteral("20"));
    QCOMPARE(MonthCellText(grid.cells[0]), QStringLiteral("28"));
}

void TstMonthGrid::impossibleMonths_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");

    QTest::newRow("month 0") << 1999 << 0;
    QTest::newRow("month 13") << 1999 << 13;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. A month
    // - 1 worked out before the range check would overflow here.
    QTest::newRow("negative month") << 1999 << -2147483647 - 1;
    QTest::newRow("before the year 100") << 99 << 12;
    // The month itself is a real one, but its grid would need grey days from January 10000.
    QTest::newRow("December 9999 has no month after") << 9999 << 12;
    QTest::newRow("year 10000") << 10000 << 1;
    QTest::newRow("largest year") << 2147483647 << 12;
    QTest::newRow("smallest year") << -2147483647 - 1 << 1;
}

void TstMonthGrid::impossibleMonths() {
    QFETCH(int, year);
    QFETCH(int, month);
    // A valid today is passed so that a todayCell of -1 comes from the impossible month and not
    // from a missing date.
    const SMonthGrid grid = MakeMonthGrid(year, month, 1, Day(1999, 3, 21));
    QVERIFY(!grid.IsValid());
    QCOMPARE(grid.rows, 0);
    QCOMPARE(grid.todayCell, -1);
}

// Each cell is the day that lies that many days after the grid's first day, by QDate's own calendar.
void TstMonthGrid::everyTrackedMonthMatchesQDate() {
    // 7 first days, 201 years and 12 months make 16884 grids of 42 cells, so cells are compared
    // with a plain if, and the text with the cell number is built only on failure.
    for (int firstDay = 1; firstDay <= 7; ++firstDay) {
        for (int year = 1900; year <= 2100; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const SMonthGrid grid = MakeMonthGrid(year, month, firstDay, COleDateTime::Invalid());
                const QDate first(year, month, 1);
                // Qt: 1 = Monday .. 7 = Sunday; ours: 1 = Sunday .. 7 = Saturday.
                const int weekday = first.dayOfWeek() % 7 + 1;
                // Goes back 0 to 6 days to the first day of the week. Friday 1 January 1999 with
                // Saturday first goes back (6 - 7 + 7) % 7 = 6 days, to 26 December 1998.
                const QDate gridStart = first.addDays(-((weekday - firstDay + 7) % 7));
                const QString where = QStringLiteral("%1-%2 first day %3").arg(year).arg(month).arg(firstDay);
                QVERIFY2(grid.IsValid(), qPrintable(where));
                for (int i = 0; i < kMonthGridCells; ++i) {
                    const QDate date = gridStart.addDays(i);
                    const SMonthCell& cell = grid.cells[size_t(i)];
                    // The month number alone tells an outside day, since 42 days cannot reach the
                    // same month of another year.
                    if (cell.day != date.day() || cell.outside != (date.month() != month) ||
                        cell.weekday != date.dayOfWeek() % 7 + 1)
                        QFAIL(qPrintable(where + QStringLiteral(" cell %1").arg(i)));
                }
                // Day 35 is the first cell of the sixth row, which counts only if that day is
                // still in the month. With Sunday first, January 1999's grid starts on 27
                // December, and 35 days later is 31 January, so 6.
                QCOMPARE(grid.rows, gridStart.addDays(35).month() == month ? 6 : 5);
                QCOMPARE(grid.daysInMonth, first.daysInMonth());
            }
        }
    }
}

QTEST_GUILESS_MAIN(TstMonthGrid)
#include "tst_monthgrid.moc"
