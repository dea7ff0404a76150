// Dialog templates of iCalendar import and export: the import report window, dialog 170.
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_interchange.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;
using namespace ImportReportIds;

// Lays out a report window: four count labels in two columns, a scrolling text box and the Copy
// and Close buttons. The labels and the text box are empty here and are reached by their ids.
// InterchangeDialogTemplates returns the template from a static table that calls the builder
// through a lambda.
SDialogTemplate ImportReportDialog() {
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsInterchange", "iCalendar Import");
    t.w = 320;
    t.h = 210;
    t.helpContext = kHelpICalendar;
    auto& c = t.controls;
    // The counts, filled in by the window.
    c.push_back({kImportedLabel, CtlKind::Static, {}, 7, 7, 150, 8});
    c.push_back({kChangedLabel, CtlKind::Static, {}, 7, 18, 150, 8});
    c.push_back({kSkippedLabel, CtlKind::Static, {}, 163, 7, 150, 8});
    c.push_back({kAlreadyLabel, CtlKind::Static, {}, 163, 18, 150, 8});
    // ReadOnly still allows text to be selected. The box leaves 7 units on both sides: 7 + 306 =
    // 313 of 320.
    c.push_back({kReportText, CtlKind::Edit, {}, 7, 32, 306, 150, ReadOnly | Multiline | VScroll});
    c.push_back({kCopyButton, CtlKind::Button, QCoreApplication::translate("DialogsInterchange", "&Copy"),
                 199, 189, 55, 14});
    // Default makes Return press Close.
    c.push_back({kCloseButton, CtlKind::Button, QCoreApplication::translate("DialogsInterchange", "Close"),
                 258, 189, 55, 14, Default});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& InterchangeDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates(
        [] { return std::vector<SDialogTemplate>{ImportReportDialog()}; });
    return templates.Items();
}
