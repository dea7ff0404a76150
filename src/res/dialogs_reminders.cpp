// Dialog templates of the Display Reminders window: dialog 136 (its caption is set when it opens).
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_reminders.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;
using namespace RemindersIds;

// Describes the reminders window as data, with the event list on the left and a column of buttons
// on the right. Setting kHelpReminders gives the window its own help topic instead of the
// contents. RemindersDialogTemplates wraps the single template in a language table, where
// FindDialogTemplate finds it by id.
SDialogTemplate RemindersDialog() {
    SDialogTemplate t;
    t.id = kTemplateId;
    t.w = 340;
    t.h = 166;
    t.helpContext = kHelpReminders;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 7, 4, 180, 8});
    c.push_back({kHintLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsReminders", "Right mouse click reminder list for menu"),
                 190, 4, 143, 8});
    // Must stay right before the list, because its mnemonic R goes to the next control.
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsReminders", "&Reminders:"), 7, 17, 60, 8});
    c.push_back({kEventList, CtlKind::ListView, {}, 7, 27, 264, 132, MultiSelect});
    c.push_back({kAcknowledgeButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsReminders", "Ac&knowledge"), 278, 27, 55, 14});
    // Shares the box of kAcknowledgeButton, so only one of the two should be visible at a time.
    // This one starts hidden, without a caption and out of the Tab order.
    c.push_back({kReloadButton, CtlKind::Button, {}, 278, 27, 55, 14, Hidden | NoTabStop});
    c.push_back({kDisplayButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsReminders", "Displa&y..."), 278, 45, 55, 14});
    c.push_back({kModifyButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsReminders", "&Modify..."), 278, 63, 55, 14});
    c.push_back({kDeleteButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsReminders", "&Delete..."), 278, 81, 55, 14});
    c.push_back({kSnoozeButton, CtlKind::Button, QCoreApplication::translate("DialogsReminders", "&Snooze"),
                 278, 99, 55, 14});
    // The bottom edge, 145 + 14 = 159, is level with the list's, 27 + 132.
    c.push_back({kCloseButton, CtlKind::Button, QCoreApplication::translate("DialogsReminders", "&Close"),
                 278, 145, 55, 14, Default});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& RemindersDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates(
        [] { return std::vector<SDialogTemplate>{RemindersDialog()}; });
    return templates.Items();
}
