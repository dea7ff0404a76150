// Dialog templates of the month view: dialog 101, the form that fills the main window.
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_views.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;
using namespace MonthViewIds;

// Lays out the month form as data: year and month pickers over a grid of day cells on the left,
// the event list with its buttons on the right. Headings and cells are generated by loops that
// share one array of column positions, so they stay aligned. ViewDialogTemplates keeps the form in
// a language table for lookup by id.
SDialogTemplate MonthViewForm() {
    SDialogTemplate t;
    t.id = kTemplateId;
    t.w = 378;
    t.h = 216;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 4, 2, 203, 8, None, 0});
    c.push_back({kHintLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsViews", "Right mouse click Calendar or Events for menu"),
                 215, 2, 154, 8});
    c.push_back({kCalendarGroup, CtlKind::GroupBox, QCoreApplication::translate("DialogsViews", "Calendar"),
                 4, 12, 153, 201});
    c.push_back({-1, CtlKind::Static, QCoreApplication::translate("DialogsViews", "&Year:"), 13, 25, 29, 8});
    c.push_back({kYearBox, CtlKind::Edit, {}, 47, 22, 40, 14, Number, 4});
    // Attaches to kYearBox, the edit before it. AddEditWithSpin doesn't fit, because these arrows
    // stand beside the edit, which ends at 47 + 40 = 87, and not inside its box.
    c.push_back({kYearSpin, CtlKind::UpDown, {}, 95, 23, 11, 8, Vertical});
    c.push_back({kMonthLabel, CtlKind::Static, QCoreApplication::translate("DialogsViews", "&Month:"), 13, 41,
                 29, 8});
    c.push_back({kMonthBox, CtlKind::DropList, {}, 47, 38, 90, 130});
    // Columns are 21 apart and cells 20 wide, which leaves a gap of 1. If kCellColumns grew past
    // seven, the extra entries would be 0.
    static constexpr int kColumnX[kCellColumns] = {7, 28, 49, 70, 91, 112, 133};
    static constexpr int kRowY[kCellRows] = {65, 86, 107, 128, 149, 170};
    // Indexes kColumnX, so kHeadingCount must not exceed kCellColumns.
    for (int i = 0; i < kHeadingCount; ++i)
        c.push_back({HeadingId(i), CtlKind::Static, QStringLiteral("XX"), kColumnX[i], 55, 18, 8, Center});
    // Ids run row by row: with seven columns, row 2, column 3 is CellId(17) at 70, 107. Six rows
    // are needed because a 31-day month starting in the last column takes 6 + 31 = 37 cells.
    for (int row = 0; row < kCellRows; ++row)
        for (int col = 0; col < kCellColumns; ++col)
            c.push_back({CellId(kCellColumns * row + col),
                         CtlKind::Custom,
                         {},
                         kColumnX[col],
                         kRowY[row],
                         20,
                         20,
                         Center});
    c.push_back({kTodayButton, CtlKind::Button, QCoreApplication::translate("DialogsViews", "&Today"), 17,
                 195, 34, 14});
    // None and 0 only fill style and limit, since the initialiser is positional and the help topic
    // comes last.
    c.push_back({kRemindersButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsViews", "&Reminders..."), 55, 195, 50, 14, None, 0,
                 kHelpReminders});
    c.push_back({kWeekButton, CtlKind::Button, QCoreApplication::translate("DialogsViews", "&Week..."), 109,
                 195, 34, 14, None, 0, kHelpWeekView});
    c.push_back({kEventsGroup, CtlKind::GroupBox, {}, 165, 12, 208, 201});
    c.push_back({kEventList, CtlKind::ListView, {}, 169, 27, 200, 163, MultiSelect});
    c.push_back({kAddButton, CtlKind::Button, QCoreApplication::translate("DialogsViews", "&Add..."), 180,
                 195, 40, 14});
    c.push_back({kDisplayButton, CtlKind::Button, QCoreApplication::translate("DialogsViews", "D&isplay..."),
                 226, 195, 40, 14});
    c.push_back({kModifyButton, CtlKind::Button, QCoreApplication::translate("DialogsViews", "M&odify..."),
                 272, 195, 40, 14});
    c.push_back({kDeleteButton, CtlKind::Button, QCoreApplication::translate("DialogsViews", "De&lete..."),
                 318, 195, 40, 14});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& ViewDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates(
        [] { return std::vector<SDialogTemplate>{MonthViewForm()}; });
    return templates.Items();
}
