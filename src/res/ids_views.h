// Ids of the month view's form (res/dialogs_views.cpp): the template number and the control ids, shared
// by the template and the view.
#pragma once

namespace MonthViewIds {
constexpr int kTemplateId = 101;

constexpr int kClockLabel = 1051;
constexpr int kHintLabel = 1090;
constexpr int kCalendarGroup = 1091;
constexpr int kYearBox = 1048;
constexpr int kYearSpin = 1047;
constexpr int kMonthLabel = 1175;
constexpr int kMonthBox = 1035;
constexpr int kTodayButton = 1050;
constexpr int kRemindersButton = 1070;
constexpr int kWeekButton = 1054;
constexpr int kEventsGroup = 1053;
constexpr int kEventList = 1055;
constexpr int kAddButton = 1057;
constexpr int kDisplayButton = 1060;
constexpr int kModifyButton = 1059;
constexpr int kDeleteButton = 1089;

// The weekday headings above the seven columns, left to right.
constexpr int kHeadingCount = 7;
constexpr int kFirstHeading = 1036;
constexpr int kLastHeading = 1042;
// The heading of a column 0..6; 0 for any other column.
constexpr int HeadingId(int column) {
    return column >= 0 && column < kHeadingCount ? kFirstHeading + column : 0;
}

// The 42 day cells, row by row from the top left.
constexpr int kCellColumns = 7;
constexpr int kCellRows = 6;
constexpr int kCellCount = kCellColumns * kCellRows;
constexpr int kFirstCell = 2001;
constexpr int kLastCell = 2042;
// The cell at an index 0..41 (row x 7 + column); 0 for any other index.
constexpr int CellId(int index) {
    return index >= 0 && index < kCellCount ? kFirstCell + index : 0;
}
// The index 0..41 of a cell's id; -1 when the id is not a day cell.
constexpr int CellIndex(int id) {
    return id >= kFirstCell && id <= kLastCell ? id - kFirstCell : -1;
}
} // namespace MonthViewIds
