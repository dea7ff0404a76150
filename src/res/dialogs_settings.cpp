// Dialog templates of the Settings sheet's pages: Files (160), Reminders (161) and Misc. (163).
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_settings.h"
#include "res/languagetable.h"
#include "res/strings.h"

#include <QCoreApplication>

namespace {

using namespace CtlStyle;

// Every page has the same size, so the sheet does not change shape between tabs; wide enough for the
// Reminders page's longest check box.
constexpr int kPageWidth = 300;
// The reminders page needs the most height: its last check box ends at 182 + 10 = 192.
constexpr int kPageHeight = 200;
// The width of a control across the page, and where the buttons beside the file names stand.
constexpr int kInnerWidth = kPageWidth - 14;
// This gives 300 - 80 = 220. A button 66 wide then ends at 286, which is 7 units inside the group
// box's right edge at 7 + 286 = 293.
constexpr int kSpecifyX = kPageWidth - 80;

// The three start-up radios form one choice, and the file button and name box sit among them,
// under the radio they serve. The ids come from a using-directive inside the function because
// kSpecifyFile, kFileName and kTemplateId are also names on the reminders page.
SDialogTemplate FilesPage() {
    using namespace SettingsFilesIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsSettings", "Files");
    t.w = kPageWidth;
    t.h = kPageHeight;
    t.helpContext = kHelpSettings;
    auto& c = t.controls;
    c.push_back({-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsSettings", "Startup File"), 7, 7,
                 kInnerWidth, 100});
    c.push_back({kLoadFile, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSettings", "&Load the following file on start-up:"), 14,
                 21, 152, 10, Group});
    c.push_back({kSpecifyFile, CtlKind::Button,
                 QCoreApplication::translate("DialogsSettings", "&Specify File..."), kSpecifyX, 19, 66, 14});
    // The width is 220 + 66 - 26 = 260, so the box runs from 26 to 286 and ends flush with the
    // button above. It can't be typed into, and several lines with a scroll bar leave room for a
    // long path.
    c.push_back(
        {kFileName, CtlKind::Edit, {}, 26, 37, kSpecifyX + 66 - 26, 34, ReadOnly | Multiline | VScroll});
    // Has no Group although a button and an edit separate it from kLoadFile: it continues that
    // radio's group, and a Group here would split the choice in two.
    c.push_back(
        {kLoadRecent, CtlKind::RadioButton,
         QCoreApplication::translate("DialogsSettings", "Load &most recently opened file on start-up"), 14,
         77, 222, 10});
    c.push_back({kLoadNothing, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSettings", "&Don't automatically load file on start-up"),
                 14, 91, 222, 10});
    c.push_back({kSaveBackup, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsSettings",
                                             "&Before saving a file, save the old file as <FILENAME>.BAK."),
                 7, 115, kInnerWidth, 10});
    return t;
}

// Captions come from two sources: most pass through translate here, while the last three are
// loaded by number with LoadString, so their wording is changed there. Rows are placed by hand; a
// new one means moving those below it and checking the page height.
SDialogTemplate RemindersPage() {
    using namespace SettingsRemindersIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsSettings", "Reminders");
    t.w = kPageWidth;
    t.h = kPageHeight;
    t.helpContext = kHelpSettings;
    auto& c = t.controls;
    c.push_back({-1, CtlKind::GroupBox, QCoreApplication::translate("DialogsSettings", "Display reminders"),
                 7, 7, kInnerWidth, 40});
    c.push_back({kAtStartup, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsSettings", "A&t start-up"), 14, 19, 150, 10});
    c.push_back({kWhenDue, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsSettings", "&When each reminder comes due"), 14, 32, 200,
                 10});
    c.push_back({-1, CtlKind::GroupBox,
                 QCoreApplication::translate("DialogsSettings", "When a reminder comes due"), 7, 52,
                 kInnerWidth, 84});
    // Opens the group of three sound choices, which kPlayWave and kNoSound continue without a
    // Group of their own.
    c.push_back({kBeep, CtlKind::RadioButton, QCoreApplication::translate("DialogsSettings", "&Beep"), 14, 65,
                 100, 10, Group});
    c.push_back({kPlayWave, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSettings", "&Play the following .WAV file:"), 14, 79,
                 152, 10});
    c.push_back({kSpecifyFile, CtlKind::Button,
                 QCoreApplication::translate("DialogsSettings", "&Specify File..."), kSpecifyX, 77, 66, 14});
    // Lower than the name box on the Files page (24 against 34), because 94 + 24 = 118 has to stay
    // above kNoSound at 122.
    c.push_back(
        {kFileName, CtlKind::Edit, {}, 26, 94, kSpecifyX + 66 - 26, 24, ReadOnly | Multiline | VScroll});
    c.push_back({kNoSound, CtlKind::RadioButton,
                 QCoreApplication::translate("DialogsSettings", "&Make no sound"), 14, 122, 150, 10});
    c.push_back({kDesktopNotifications, CtlKind::CheckBox,
                 QCoreApplication::translate("DialogsSettings", "Show a desktop &notification"), 7, 142,
                 kInnerWidth, 10});
    // Reminders with the window closed; the note shows where the desktop has no notification area.
    c.push_back({kKeepInNotificationArea, CtlKind::CheckBox,
                 LoadString(SettingsIds::kStrKeepInNotificationArea), 7, 156, kInnerWidth, 10});
    // Indented by 12 and narrowed by the same 12, so the right edge stays at 19 + 274 = 293, in
    // line with the check boxes.
    c.push_back({kNoNotificationArea, CtlKind::Static, LoadString(SettingsIds::kStrNoNotificationArea), 19,
                 168, kInnerWidth - 12, 10});
    c.push_back({kStartAtLogin, CtlKind::CheckBox, LoadString(SettingsIds::kStrStartAtLogin), 7, 182,
                 kInnerWidth, 10});
    return t;
}

SDialogTemplate MiscPage() {
    using namespace SettingsMiscIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QCoreApplication::translate("DialogsSettings", "Misc.");
    t.w = kPageWidth;
    t.h = kPageHeight;
    // The three pages name the same topic, so they don't differ in help.
    t.helpContext = kHelpSettings;
    t.controls.push_back({kConfirmDeletions, CtlKind::CheckBox,
                          QCoreApplication::translate("DialogsSettings", "Co&nfirm deletions"), 7, 7, 150,
                          10});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& SettingsDialogTemplates() {
    // The pages are built inside the lambda, so translate and LoadString are asked again each time
    // the table runs it.
    static CLanguageTable<SDialogTemplate> templates([] {
        return std::vector<SDialogTemplate>{FilesPage(), RemindersPage(), MiscPage()};
    });
    return templates.Items();
}
