// Dialog templates of the print options and margins windows: dialogs 147 and 164.
#include "res/dialogtemplate.h"
#include "res/ids_print.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;

// Builds the print options and margins windows as data: two functions fill an SDialogTemplate with
// controls placed in dialog units, and PrintDialogTemplates hands both to a language table.
// FindDialogTemplate then reaches them by id through DialogTemplateTables. The order of the pushes
// matters, since a Static's mnemonic goes to the control after it and an up-down attaches to the
// edit before it. Captions pass through translate while the builder runs, so their language is
// fixed at that moment.
SDialogTemplate PrintOptionsDialog() {
    using namespace PrintOptionsIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    // The window sets "Print" or "Print Preview".
    t.caption = QString();
    t.w = 230;
    t.h = 150;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 7, 4, 216, 8});
    c.push_back(
        {-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsPrint", "Format"), 7, 16, 216, 38});
    // Group opens the radio group here; kDaily has no Group and so belongs to the same choice.
    c.push_back({kMonthly, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsPrint", "&Monthly (graphical)"), 14, 28, 200, 10,
                 Group});
    c.push_back({kDaily, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsPrint", "&Daily (textual)"), 14, 40, 200, 10});
    c.push_back(
        {-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsPrint", "Date Range"), 7, 58, 216, 50});
    c.push_back(
        {kFromLabel, CtlKind::Static, QCoreApplication::translate("DialogsPrint", "&From:"), 14, 73, 26, 8});
    // The height of 130 can't be that of the closed box, as 71 + 130 = 201 passes the window's
    // 150; it follows the Windows resource habit of counting the opened list.
    c.push_back({kFromMonth, CtlKind::DropList, {}, 42, 71, 86, 130});
    // The helper puts the arrows inside the given box, at x = 134 + 30 - 10 = 154, and the edit
    // takes at most 2 digits.
    AddEditWithSpin(c, kFromDay, kFromDaySpin, 134, 71, 30, 14, 2);
    AddEditWithSpin(c, kFromYear, kFromYearSpin, 170, 71, 42, 14, 4);
    c.push_back(
        {kToLabel, CtlKind::Static, QCoreApplication::translate("DialogsPrint", "&To:"), 14, 91, 26, 8});
    c.push_back({kToMonth, CtlKind::DropList, {}, 42, 89, 86, 130});
    AddEditWithSpin(c, kToDay, kToDaySpin, 134, 89, 30, 14, 2);
    AddEditWithSpin(c, kToYear, kToYearSpin, 170, 89, 42, 14, 4);
    c.push_back({kSetFont, CtlKind::Button, QCoreApplication::translate("DialogsPrint", "&Set Font..."), 7,
                 114, 64, 14});
    // The mnemonic is E because S belongs to Set Font.
    c.push_back({kSetMargins, CtlKind::Button, QCoreApplication::translate("DialogsPrint", "S&et Margins..."),
                 76, 114, 64, 14});
    c.push_back({kOk, CtlKind::Button, QCoreApplication::translate("DialogsPrint", "&OK"), 114, 132, 52, 14,
                 Default});
    c.push_back(
        {kCancel, CtlKind::Button, QCoreApplication::translate("DialogsPrint", "&Cancel"), 171, 132, 52, 14});
    return t;
}

// The using-directive stays inside the function because both windows have a kTemplateId, which
// would be ambiguous at file scope.
SDialogTemplate MarginsDialog() {
    using namespace MarginsIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsPrint", "Margins");
    t.w = 168;
    t.h = 112;
    auto& c = t.controls;
    c.push_back(
        {-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsPrint", "Margins"), 7, 4, 154, 54});
    c.push_back({-1, CtlKind::Static, QCoreApplication::translate("DialogsPrint", "&Left:"), 14, 19, 28, 8});
    // The four margin edits have neither Number nor a limit, unlike the date edits, so a decimal
    // separator can be typed.
    c.push_back({kLeft, CtlKind::Edit, {}, 44, 17, 36, 14});
    c.push_back({-1, CtlKind::Static, QCoreApplication::translate("DialogsPrint", "&Top:"), 88, 19, 28, 8});
    c.push_back({kTop, CtlKind::Edit, {}, 118, 17, 36, 14});
    c.push_back({-1, CtlKind::Static, QCoreApplication::translate("DialogsPrint", "&Right:"), 14, 38, 28, 8});
    c.push_back({kRight, CtlKind::Edit, {}, 44, 36, 36, 14});
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsPrint", "&Bottom:"), 88, 38, 28, 8});
    c.push_back({kBottom, CtlKind::Edit, {}, 118, 36, 36, 14});
    c.push_back({kInches, CtlKind::RadioButton, QCoreApplication::translate("DialogsPrint", "&Inches"), 14,
                 64, 60, 10, Group});
    c.push_back({kCentimeters, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsPrint", "Ce&ntimeters"), 80, 64, 70, 10});
    c.push_back(
        {kOk, CtlKind::Button, QCoreApplication::translate("DialogsPrint", "&OK"), 52, 92, 52, 14, Default});
    c.push_back(
        {kCancel, CtlKind::Button, QCoreApplication::translate("DialogsPrint", "&Cancel"), 109, 92, 52, 14});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& PrintDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates([] {
        return std::vector<SDialogTemplate>{PrintOptionsDialog(), MarginsDialog()};
    });
    return templates.Items();
}
