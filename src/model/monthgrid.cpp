// The month grid of the month view and the printed month.
#include "model/monthgrid.h"

#include "model/calendar.h"

SMonthGrid MakeMonthGrid(int year, int month, int firstDayOfWeek, const COleDateTime& today) {
    SMonthGrid grid;
    // Years a date can hold (and whose neighbours' lengths cannot overflow).
    if (month < 1 || month > 12 || year < 100 || year > 9999)
        return grid;
    const int firstDay = firstDayOfWeek >= 1 && firstDayOfWeek <= 7 ? firstDayOfWeek : 1;
    const int weekdayOfFirst = COleDateTime(year, month, 1, 0, 0, 0).GetDayOfWeek();
    const int days = GetDaysInMonth(month, year);
    const int previousDays = month == 1 ? GetDaysInMonth(12, year - 1) : GetDaysInMonth(month - 1, year);
    if (weekdayOfFirst < 1 || days < 28 || previousDays < 28)
        return grid;

    const int offset = ((weekdayOfFirst - firstDay) % 7 + 7) % 7;
    const SDateFields now = today.GetFields();
    const int todayDay = now.year == year && now.month == month ? now.day : 0;
    for (int i = 0; i < kMonthGridCells; ++i) {
        SMonthCell& cell = grid.cells[size_t(i)];
        cell.weekday = (firstDay - 1 + i % kMonthGridColumns) % 7 + 1;
        const int n = i - offset + 1; // day of the month, before the 1st and after the last day too
        if (n < 1) {
            cell.day = previousDays + n;
        } else if (n > days) {
            cell.day = n - days;
        } else {
            cell.day = n;
            cell.outside = false;
            cell.today = n == todayDay;
            if (cell.today)
                grid.todayCell = i;
        }
    }
    grid.firstCell = offset;
    grid.daysInMonth = days;
    // The fifth row is always shown; the sixth only when the month reaches into it.
    grid.rows = grid.cells[5 * kMonthGridColumns].outside ? 5 : 6;
    return grid;
}

QString MonthCellText(const SMonthCell& cell) {
    const QString number = QString::number(cell.day);
    return cell.today ? u'[' + number + u']' : number;
}
