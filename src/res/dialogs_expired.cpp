// Dialog templates of the Delete Expired Events window: dialog 142.
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_expired.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;
using namespace ExpiredIds;

// Lays out one window: a cutoff date on top, the list of expired events below it and a column of
// buttons on the right. The template holds only fixed texts, places and styles; the clock label,
// cutoff and list start empty and have ids for code to fill them. ExpiredDialogTemplates wraps the
// builder in a static table that runs it through a lambda.
SDialogTemplate ExpiredEventsDialog() {
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsExpired", "Delete Expired Events");
    t.w = 340;
    t.h = 196;
    // Help for the window as a whole; the Archive button names its own topic, kHelpICalendar.
    t.helpContext = kHelpDeleteExpired;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 7, 4, 180, 8});
    c.push_back(
        {kHintLabel, CtlKind::Static,
         QCoreApplication::translate("DialogsExpired", "Right mouse click expired event list for menu"), 175,
         4, 158, 8});
    c.push_back({-1, CtlKind::Static,
                 QCoreApplication::translate("DialogsExpired", "&The following events expired before"), 7, 20,
                 126, 8});
    c.push_back({kCutoffEdit, CtlKind::Edit, {}, 135, 18, 126, 12, ReadOnly});
    // Placed by hand against the edit's right edge, 135 + 126 = 261, so the two must be moved
    // together.
    c.push_back({kCutoffSpin, CtlKind::UpDown, {}, 261, 18, 10, 12, Vertical});
    c.push_back(
        {-1, CtlKind::Static,
         QCoreApplication::translate("DialogsExpired",
                                     "Deleting them will save memory, disk space, and improve performance."),
         7, 35, 264, 8});
    c.push_back({-1, CtlKind::Static, QCoreApplication::translate("DialogsExpired", "E&xpired Events:"), 7,
                 50, 80, 8});
    // MultiSelect lets one command act on several events. The list ends at 60 + 129 = 189, level
    // with the Close button's 175 + 14.
    c.push_back({kEventList, CtlKind::ListView, {}, 7, 60, 264, 129, MultiSelect});
    c.push_back({kDisplayButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsExpired", "D&isplay..."), 278, 60, 55, 14});
    c.push_back({kModifyButton, CtlKind::Button, QCoreApplication::translate("DialogsExpired", "M&odify..."),
                 278, 78, 55, 14});
    c.push_back({kDeleteButton, CtlKind::Button, QCoreApplication::translate("DialogsExpired", "De&lete..."),
                 278, 96, 55, 14});
    c.push_back({kDeleteAllButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsExpired", "&Delete All..."), 278, 114, 55, 14});
    // Writes the listed events to an iCalendar file, to keep them before they are deleted.
    c.push_back({kArchiveButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsExpired", "&Archive..."), 278, 136, 55, 14, None, 0,
                 kHelpICalendar});
    c.push_back({kCloseButton, CtlKind::Button, QCoreApplication::translate("DialogsExpired", "&Close"), 278,
                 175, 55, 14, Default});
    // Has the same rectangle as Close, which works only because it is hidden; NoTabStop keeps the
    // Tab key from stopping on it.
    c.push_back({kReloadButton, CtlKind::Button, {}, 278, 175, 55, 14, Hidden | NoTabStop});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& ExpiredDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates(
        [] { return std::vector<SDialogTemplate>{ExpiredEventsDialog()}; });
    return templates.Items();
}
