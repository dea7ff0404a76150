// Dialog templates of the Display Reminders window: dialog 136 (its caption is set when it opens).
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_reminders.h"

namespace {

using namespace CtlStyle;
using namespace RemindersIds;

SDialogTemplate RemindersDialog() {
    SDialogTemplate t;
    t.id = kTemplateId;
    t.w = 340;
    t.h = 166;
    t.helpContext = kHelpReminders;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 7, 4, 180, 8});
    c.push_back({kHintLabel, CtlKind::Static, QStringLiteral("Right mouse click reminder list for menu"), 190,
                 4, 143, 8});
    c.push_back({-1, CtlKind::Static, QStringLiteral("&Reminders:"), 7, 17, 60, 8});
    c.push_back({kEventList, CtlKind::ListView, {}, 7, 27, 264, 132, MultiSelect});
    c.push_back({kAcknowledgeButton, CtlKind::Button, QStringLiteral("Ac&knowledge"), 278, 27, 55, 14});
    c.push_back({kReloadButton, CtlKind::Button, {}, 278, 27, 55, 14, Hidden | NoTabStop});
    c.push_back({kDisplayButton, CtlKind::Button, QStringLiteral("Displa&y..."), 278, 45, 55, 14});
    c.push_back({kModifyButton, CtlKind::Button, QStringLiteral("&Modify..."), 278, 63, 55, 14});
    c.push_back({kDeleteButton, CtlKind::Button, QStringLiteral("&Delete..."), 278, 81, 55, 14});
    c.push_back({kSnoozeButton, CtlKind::Button, QStringLiteral("&Snooze"), 278, 99, 55, 14});
    c.push_back({kCloseButton, CtlKind::Button, QStringLiteral("&Close"), 278, 145, 55, 14, Default});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& RemindersDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {RemindersDialog()};
    return templates;
}
