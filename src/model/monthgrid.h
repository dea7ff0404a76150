// The month grid: the 42 day cells (six weeks of seven days) that the month view and the printed month
// show for one month, as a pure function of the month, the first day of the week and today.
#pragma once

#include "model/oledatetime.h"

#include <QString>
#include <array>

constexpr int kMonthGridCells = 42;
constexpr int kMonthGridColumns = 7;

struct SMonthCell {
    int day = 0;         // the day of the month shown: of the month itself, or of the month before or after
    int weekday = 0;     // day-of-week number of the cell's column (1 = Sunday .. 7 = Saturday)
    bool outside = true; // a day of the previous or the next month: shown grey (disabled)
    bool today = false;  // today's day of the month itself (never an outside cell)
};

struct SMonthGrid {
    std::array<SMonthCell, kMonthGridCells> cells{}; // row by row, column 0 the first day of the week
    int firstCell = -1;                              // index of the 1st (0..6)
    int daysInMonth = 0;
    int rows = 0;       // 5, or 6 when the sixth row holds a day of the month; 0 for no grid
    int todayCell = -1; // index of today's cell, -1 when today lies in another month
    bool IsValid() const { return rows > 0; }
};

// The grid of month (1..12) of year, columns from firstDayOfWeek (1 = Sunday .. 7 = Saturday; any other
// number counts as Sunday), with the day of today (any moment of it; invalid for none) marked. The 1st
// stands in the column of its weekday in the first row; the cells before it show the last days of the
// previous month, those after the last day the first days of the next month (1, 2, 3, ...). An empty
// grid (IsValid false) for a month that does not exist or that a date cannot hold with the month after
// it (before the year 100, from December 9999 on).
SMonthGrid MakeMonthGrid(int year, int month, int firstDayOfWeek, const COleDateTime& today);

// A cell's text: its day number ("%d"), in brackets for today ("[21]").
QString MonthCellText(const SMonthCell& cell);
