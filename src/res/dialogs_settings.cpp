// Dialog templates of the Settings sheet's pages: Files (160), Reminders (161) and Misc. (163).
#include "res/dialogtemplate.h"
#include "res/helpids.h"
#include "res/ids_settings.h"
#include "res/strings.h"

namespace {

using namespace CtlStyle;

// Every page has the same size, so the sheet does not change shape between tabs; wide enough for the
// Reminders page's longest check box.
constexpr int kPageWidth = 300;
constexpr int kPageHeight = 200;
// The width of a control across the page, and where the buttons beside the file names stand.
constexpr int kInnerWidth = kPageWidth - 14;
constexpr int kSpecifyX = kPageWidth - 80;

SDialogTemplate FilesPage() {
    using namespace SettingsFilesIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QStringLiteral("Files");
    t.w = kPageWidth;
    t.h = kPageHeight;
    t.helpContext = kHelpSettings;
    auto& c = t.controls;
    c.push_back({-1, CtlKind::GroupBox, QStringLiteral("Startup File"), 7, 7, kInnerWidth, 100});
    c.push_back({kLoadFile, CtlKind::RadioButton, QStringLiteral("&Load the following file on start-up:"), 14,
                 21, 152, 10, Group});
    c.push_back({kSpecifyFile, CtlKind::Button, QStringLiteral("&Specify File..."), kSpecifyX, 19, 66, 14});
    c.push_back(
        {kFileName, CtlKind::Edit, {}, 26, 37, kSpecifyX + 66 - 26, 34, ReadOnly | Multiline | VScroll});
    c.push_back({kLoadRecent, CtlKind::RadioButton,
                 QStringLiteral("Load &most recently opened file on start-up"), 14, 77, 222, 10});
    c.push_back({kLoadNothing, CtlKind::RadioButton,
                 QStringLiteral("&Don't automatically load file on start-up"), 14, 91, 222, 10});
    c.push_back({kSaveBackup, CtlKind::CheckBox,
                 QStringLiteral("&Before saving a file, save the old file as <FILENAME>.BAK."), 7, 115,
                 kInnerWidth, 10});
    return t;
}

SDialogTemplate RemindersPage() {
    using namespace SettingsRemindersIds;
    SDialogTemplate t;
    t.id = kTemplateId;
    t.caption = QStringLiteral("Reminders");
    t.w = kPageWidth;
    t.h = kPageHeight;
    t.helpContext = kHelpSettings;
    auto& c = t.controls;
    c.push_back({-1, CtlKind::GroupBox, QStringLiteral("Display reminders"), 7, 7, kInnerWidth, 40});
    c.push_back({kAtStartup, CtlKind::CheckBox, QStringLiteral("A&t start-up"), 14, 19, 150, 10});
    c.push_back(
        {kWhenDue, CtlKind::CheckBox, QStringLiteral("&When each reminder comes due"), 14, 32, 200, 10});
    c.push_back({-1, CtlKind::GroupBox, QStringLiteral("When a reminder comes due"), 7, 52, kInnerWidth, 84});
    c.push_back({kBeep, CtlKind::RadioButton, QStringLiteral("&Beep"), 14, 65, 100, 10, Group});
    c.push_back(
        {kPlayWave, CtlKind::RadioButton, QStringLiteral("&Play the following .WAV file:"), 14, 79, 152, 10});
    c.push_back({kSpecifyFile, CtlKind::Button, QStringLiteral("&Specify File..."), kSpecifyX, 77, 66, 14});
    c.push_back(
        {kFileName, CtlKind::Edit, {}, 26, 94, kSpecifyX + 66 - 26, 24, ReadOnly | Multiline | VScroll});
    c.push_back({kNoSound, CtlKind::RadioButton, QStringLiteral("&Make no sound"), 14, 122, 150, 10});
    c.push_back({kDesktopNotifications, CtlKind::CheckBox, QStringLiteral("Show a desktop &notification"), 7,
                 142, kInnerWidth, 10});
    // Reminders with the window closed; the note shows where the desktop has no notification area.
    c.push_back({kKeepInNotificationArea, CtlKind::CheckBox,
                 LoadString(SettingsIds::kStrKeepInNotificationArea), 7, 156, kInnerWidth, 10});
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
    t.caption = QStringLiteral("Misc.");
    t.w = kPageWidth;
    t.h = kPageHeight;
    t.helpContext = kHelpSettings;
    t.controls.push_back(
        {kConfirmDeletions, CtlKind::CheckBox, QStringLiteral("Co&nfirm deletions"), 7, 7, 150, 10});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& SettingsDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {FilesPage(), RemindersPage(), MiscPage()};
    return templates;
}
