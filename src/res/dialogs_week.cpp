// Dialog templates of the Week View window: dialog 131 with its seven day columns.
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_week.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;
using namespace WeekViewIds;

// Lays out the week window as data: the date range on top, seven day columns in the middle and a
// row of buttons below. One loop makes each column's header and list from the same index and x
// position, so the pair stays together. WeekDialogTemplates keeps the result in a language table
// for lookup by id.
SDialogTemplate WeekView() {
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsWeek", "Week View");
    t.w = 382;
    t.h = 250;
    t.helpContext = kHelpWeekView;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 3, 5, 209, 8});
    c.push_back({kHintLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsWeek", "Right mouse click day columns for menu"), 247, 5,
                 128, 8});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsWeek", "Date &Range:"), 3, 18, 42, 8});
    // ReadOnly keeps the range from being typed; the arrows pushed next attach to this edit.
    c.push_back({kRangeEdit, CtlKind::Edit, {}, 54, 18, 321, 14, ReadOnly});
    // The arrows take the right end of the range edit's box; the window narrows the edit to make room.
    c.push_back({kRangeSpin, CtlKind::UpDown, {}, 365, 18, 10, 14, Vertical});
    // Columns are 53 apart and 52 wide, leaving a gap of 1. The last ends at 323 + 52 = 375, level
    // with the range edit's 54 + 321.
    static constexpr int kColumnX[kColumnCount] = {5, 58, 111, 164, 217, 270, 323};
    // Each header comes right before its list, so that the header's mnemonic moves to that list.
    for (int i = 0; i < kColumnCount; ++i) {
        c.push_back({HeaderId(i), CtlKind::Static, QStringLiteral("XX"), kColumnX[i], 37, 52, 8});
        // The list ends at 49 + 179 = 228, 4 units above the bottom row.
        c.push_back({ListId(i), CtlKind::ListBox, {}, kColumnX[i], 49, 52, 179, MultiSelect | VScroll});
    }
    c.push_back({kWeekendCheck, CtlKind::CheckBox, QCoreApplication::translate("DialogsWeek", "&Weekend"), 6,
                 232, 47, 10});
    c.push_back({kThisWeekButton, CtlKind::Button, QCoreApplication::translate("DialogsWeek", "&This Week"),
                 61, 232, 44, 14});
    c.push_back({kAddButton, CtlKind::Button, QCoreApplication::translate("DialogsWeek", "&Add..."), 124, 232,
                 44, 14});
    // The mnemonic is Y because D belongs to Delete.
    c.push_back({kDisplayButton, CtlKind::Button, QCoreApplication::translate("DialogsWeek", "Displa&y..."),
                 170, 232, 44, 14});
    c.push_back({kModifyButton, CtlKind::Button, QCoreApplication::translate("DialogsWeek", "&Modify..."),
                 216, 232, 44, 14});
    c.push_back({kDeleteButton, CtlKind::Button, QCoreApplication::translate("DialogsWeek", "&Delete..."),
                 262, 232, 44, 14});
    c.push_back({kCloseButton, CtlKind::Button, QCoreApplication::translate("DialogsWeek", "&Close"), 330,
                 232, 44, 14, Default});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& WeekDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates([] { return std::vector<SDialogTemplate>{WeekView()}; });
    return templates.Items();
}
