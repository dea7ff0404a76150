// Dialog templates of the Search and Search Results windows: dialogs 145 and 143.
#include "res/dialogtemplate.h"
#include "res/ids_search.h"
#include "res/languagetable.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;

// Lays out the search form and its results window as templates, which SearchDialogTemplates puts
// into one language table for lookup by id. The form combines a text, two radio pairs, two
// matching options and an optional date range; the results window is a list with buttons that act
// on it. Nothing here reads or checks input: the templates only fix ids, places, styles and
// starting captions. Control order carries meaning, for mnemonics, radio groups and arrows alike.
SDialogTemplate SearchDialog() {
    using namespace SearchIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsSearch", "Search");
    t.w = 262;
    t.h = 226;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 7, 4, 248, 8});
    c.push_back(
        {-1, CtlKind::Static,
         QCoreApplication::translate(
             "DialogsSearch", "Enter one or more words separated by spaces.  Phrases must be quoted, e.g. "
                              "\"Windows 95\".  Press F1 for further details."),
         7, 16, 248, 24});
    // Its mnemonic S goes to the control pushed next, so nothing may come between this label and
    // kSearchText.
    c.push_back(
        {-1, CtlKind::Static, QCoreApplication::translate("DialogsSearch", "&Search for:"), 7, 46, 44, 8});
    // An edit in the template; the window makes it an editable drop-down of the last searched texts.
    c.push_back({kSearchText, CtlKind::Edit, {}, 54, 44, 201, 14});
    c.push_back({kSearchDescription, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSearch", "Search &Description"), 7, 64, 126, 10, Group});
    c.push_back({kSearchDescriptionAndDetails, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSearch", "Search Descri&ption and Details"), 7, 77, 126,
                 10});
    // The second column starts 7 units after the radios end at 7 + 126 = 133, and its right edge,
    // 140 + 115 = 255, keeps the 7-unit margin of the 262-unit window.
    c.push_back({kMatchWholeWord, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsSearch", "&Match whole word(s) only"), 140, 64, 115,
                 10});
    c.push_back({kMatchCase, CtlKind::CheckBox, QCoreApplication::translate("DialogsSearch", "Matc&h case"),
                 140, 77, 115, 10});
    // This box has an id, unlike the date range box below, so code can address it.
    c.push_back({kMultipleWordGroup, CtlKind::GroupBox,
                 QCoreApplication::translate("DialogsSearch", "Multiple Word Search Options"), 7, 92, 248,
                 38});
    // The second Group is needed: without it these two radios would join the description pair
    // above, and the two choices would no longer be independent.
    c.push_back({kAllWords, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSearch", "&All words must be found"), 14, 104, 234, 10,
                 Group});
    c.push_back({kAnyWord, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSearch", "At &least one word must be found"), 14, 116,
                 234, 10});
    c.push_back(
        {-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsSearch", "Date Range"), 7, 134, 248, 66});
    // The template doesn't tie the date fields to this box; they lack the Disabled style, so they
    // start enabled unless the window changes that.
    c.push_back({kUseDateRange, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsSearch", "S&earch this range of dates"), 14, 146, 234,
                 10});
    c.push_back({kFromLabel, CtlKind::Static, QCoreApplication::translate("DialogsSearch", "&From:"), 14, 163,
                 26, 8});
    c.push_back({kFromMonth, CtlKind::DropList, {}, 42, 161, 86, 130});
    // The arrows start at 134 + 30 - 10 = 154 here and at 170 + 42 - 10 = 202 for the year.
    AddEditWithSpin(c, kFromDay, kFromDaySpin, 134, 161, 30, 14, 2);
    AddEditWithSpin(c, kFromYear, kFromYearSpin, 170, 161, 42, 14, 4);
    c.push_back(
        {kToLabel, CtlKind::Static, QCoreApplication::translate("DialogsSearch", "&To:"), 14, 181, 26, 8});
    // The second date row repeats the first 18 units lower (161 becomes 179), so a change to one
    // row needs the same change in the other.
    c.push_back({kToMonth, CtlKind::DropList, {}, 42, 179, 86, 130});
    AddEditWithSpin(c, kToDay, kToDaySpin, 134, 179, 30, 14, 2);
    AddEditWithSpin(c, kToYear, kToYearSpin, 170, 179, 42, 14, 4);
    c.push_back({kOk, CtlKind::Button, QCoreApplication::translate("DialogsSearch", "&OK"), 146, 206, 52, 14,
                 Default});
    c.push_back({kCancel, CtlKind::Button, QCoreApplication::translate("DialogsSearch", "&Cancel"), 203, 206,
                 52, 14});
    return t;
}

// The window size and the list's box equal those of the reminders window. Its helpContext stays 0,
// which stands for the help contents.
SDialogTemplate SearchResultsDialog() {
    using namespace SearchResultsIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsSearch", "Search Results");
    t.w = 340;
    t.h = 166;
    auto& c = t.controls;
    c.push_back({kClockLabel, CtlKind::Static, {}, 7, 4, 180, 8});
    c.push_back({kHintLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsSearch", "Right mouse click event list for menu"), 190,
                 4, 143, 8});
    // The count is written when the list is loaded; the mnemonic moves to the list.
    c.push_back({kCountLabel, CtlKind::Static,
                 QCoreApplication::translate("DialogsSearch", "E&vents found (0):"), 7, 17, 180, 8});
    // With MultiSelect, a command that reads the selection has to expect none, one or many rows.
    c.push_back({kEventList, CtlKind::ListView, {}, 7, 27, 264, 132, MultiSelect});
    c.push_back({kDisplayButton, CtlKind::Button, QCoreApplication::translate("DialogsSearch", "D&isplay..."),
                 278, 27, 55, 14});
    c.push_back({kModifyButton, CtlKind::Button, QCoreApplication::translate("DialogsSearch", "M&odify..."),
                 278, 45, 55, 14});
    c.push_back({kDeleteButton, CtlKind::Button, QCoreApplication::translate("DialogsSearch", "De&lete..."),
                 278, 63, 55, 14});
    c.push_back({kNewSearchButton, CtlKind::Button,
                 QCoreApplication::translate("DialogsSearch", "&New Search..."), 278, 81, 55, 14});
    c.push_back({kCloseButton, CtlKind::Button, QCoreApplication::translate("DialogsSearch", "&Close"), 278,
                 145, 55, 14, Default});
    return t;
}

} // namespace

// Lookup compares ids, not positions, and stops at the first match over all areas' tables, so an
// id used twice would hide the later template.
const std::vector<SDialogTemplate>& SearchDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates([] {
        return std::vector<SDialogTemplate>{SearchDialog(), SearchResultsDialog()};
    });
    return templates.Items();
}
