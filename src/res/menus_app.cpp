// Menus of the main window: the main menu 128.
#include "res/commands.h"

#include "res/commandids.h"

namespace {

SMenuItem Item(int id, const char* text) {
    return SMenuItem{id, QString::fromUtf8(text), {}};
}
SMenuItem Separator() {
    return SMenuItem{};
}
SMenuItem Popup(const char* text, std::vector<SMenuItem> children) {
    return SMenuItem{0, QString::fromUtf8(text), std::move(children)};
}

} // namespace

const std::vector<SMenuTemplate>& AppMenus() {
    static const std::vector<SMenuTemplate> menus = {
        {kMenuMain,
         {
             Popup("&File",
                   {Item(kCmdFileNew, "&New\tCtrl+N"), Item(kCmdFileOpen, "&Open...\tCtrl+O"),
                    Item(kCmdFileSave, "&Save\tCtrl+S"), Item(kCmdFileSaveAs, "Save &As..."),
                    Item(kCmdFileImportICalendar, "&Import iCalendar..."),
                    Item(kCmdFileExportICalendar, "&Export iCalendar..."), Separator(),
                    Item(kCmdFilePrint, "&Print...\tCtrl+P"), Item(kCmdFilePrintPreview, "Print Pre&view"),
                    Item(kCmdFilePrintSetup, "P&rint Setup..."), Separator(),
                    // The recent-file list replaces this placeholder.
                    Item(kCmdRecentFile1, "Recent File"), Separator(), Item(kCmdExit, "E&xit\tCtrl+Q")}),
             Popup("&Calendar",
                   {Item(kCmdPreviousDay, "&Previous Day\tF2"), Item(kCmdNextDay, "Next &Day\tF3"),
                    Separator(), Item(kCmdPreviousWeek, "P&revious Week\tF4"),
                    Item(kCmdNextWeek, "&Next Week\tF5"), Separator(),
                    Item(kCmdPreviousMonth, "Pre&vious Month\tF6"), Item(kCmdNextMonth, "Next &Month\tF7"),
                    Separator(), Item(kCmdPreviousYear, "Prev&ious Year\tF8"),
                    Item(kCmdNextYear, "Next &Year\tF9"), Separator(), Item(kCmdToday, "&Today\tF10"),
                    Separator(), Item(kCmdViewWeek, "&Week...")}),
             Popup("&Events", {Item(kCmdUndo, "&Undo\tCtrl+Z"), Item(kCmdRedo, "&Redo\tCtrl+Y"), Separator(),
                               Item(kCmdAdd, "&Add..."), Item(kCmdDisplay, "&Display..."),
                               Item(kCmdModify, "&Modify..."), Item(kCmdDelete, "D&elete..."), Separator(),
                               Item(kCmdCut, "Cu&t\tCtrl+X"), Item(kCmdCopy, "&Copy\tCtrl+C"),
                               Item(kCmdPaste, "&Paste\tCtrl+V"), Separator(),
                               Item(kCmdDeleteExpired, "Delete E&xpired Events..."), Separator(),
                               Item(kCmdRestoreColumnWidths, "&Restore Column Widths")}),
             Popup("Remin&ders", {Item(kCmdDisplayReminders, "&Display Reminders...\tF11")}),
             Popup("&Search", {Item(kCmdSearch, "Sea&rch...\tF12"),
                               Item(kCmdPreviousSearchResults, "&View Previous Search Results...")}),
             Popup("O&ptions",
                   {Item(kCmdSettings, "&Settings..."), Separator(), Item(kCmdToggleToolBar, "&Toolbar"),
                    Item(kCmdToggleStatusBar, "Status &Bar")}),
             Popup("&Help", {Item(kCmdHelpTopics, "&Orvana Help Topics"), Item(kCmdUsingHelp, "&Using Help"),
                             Separator(), Item(kCmdVisitWebSite, "Visit Our &Web Site"), Separator(),
                             Item(kCmdAbout, "&About Orvana...")}),
         }},
    };
    return menus;
}
