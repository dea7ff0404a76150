// Menus of the main window: the main menu 128.
#include "res/commands.h"
#include "res/languagetable.h"

#include "res/commandids.h"

#include <QCoreApplication>

namespace {

// Builds the main window's single menu template and hands it out in the current language. Item,
// Separator and Popup turn English texts into SMenuItem values, and AppMenus joins them into one
// tree under kMenuMain. A CLanguageTable keeps the tree and runs the builder again after a
// language change, so callers get new texts by calling AppMenus again. This name has to equal the
// context in each QT_TRANSLATE_NOOP below: the macro files a text under its own context, while
// Item and Popup look it up under this one.
constexpr const char* kContext = "MenusApp";

// The text arrives here as a variable, which lupdate cannot read, so callers wrap the literal in
// QT_TRANSLATE_NOOP. A text without a translation comes back in English, with its & and the key
// after the tab.
SMenuItem Item(int id, const char* text) {
    return SMenuItem{id, QCoreApplication::translate(kContext, text), {}};
}
// An item with empty text and no children stands for a dividing line, as it does in WithUndoItems.
SMenuItem Separator() {
    return SMenuItem{};
}
// A popup has id 0, and FindMenu would not find it by id, as it compares only the ids of whole
// templates. The children come by value and are moved in.
SMenuItem Popup(const char* text, std::vector<SMenuItem> children) {
    return SMenuItem{0, QCoreApplication::translate(kContext, text), std::move(children)};
}

} // namespace

// MenuTables calls this for each menu lookup, and that call is what brings the texts up to date.
const std::vector<SMenuTemplate>& AppMenus() {
    // Built at the first call. Before the application object exists LanguageGeneration gives -1
    // and the texts are English; a later call sees another number and builds them again.
    static CLanguageTable<SMenuTemplate> menus([] {
        // The order of the popups counts: &File is 0, &Calendar 1 and &Events 2, and the month
        // view takes 1 and 2 as context menus, so a popup put before them would shift both. The
        // list holds one template in every language, so Items copies into the old element and a
        // pointer from FindMenu stays valid.
        return std::vector<SMenuTemplate>{
            {kMenuMain,
             {
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "&File"),
                       {Item(kCmdFileNew, QT_TRANSLATE_NOOP("MenusApp", "&New\tCtrl+N")),
                        Item(kCmdFileOpen, QT_TRANSLATE_NOOP("MenusApp", "&Open...\tCtrl+O")),
                        Item(kCmdFileSave, QT_TRANSLATE_NOOP("MenusApp", "&Save\tCtrl+S")),
                        Item(kCmdFileSaveAs, QT_TRANSLATE_NOOP("MenusApp", "Save &As...")),
                        Item(kCmdFileImportICalendar, QT_TRANSLATE_NOOP("MenusApp", "&Import iCalendar...")),
                        Item(kCmdFileExportICalendar, QT_TRANSLATE_NOOP("MenusApp", "&Export iCalendar...")),
                        Separator(), Item(kCmdFilePrint, QT_TRANSLATE_NOOP("MenusApp", "&Print...\tCtrl+P")),
                        Item(kCmdFilePrintPreview, QT_TRANSLATE_NOOP("MenusApp", "Print Pre&view")),
                        Item(kCmdFilePrintSetup, QT_TRANSLATE_NOOP("MenusApp", "P&rint Setup...")),
                        Separator(),
                        // The recent-file list replaces this placeholder.
                        Item(kCmdRecentFile1, QT_TRANSLATE_NOOP("MenusApp", "Recent File")), Separator(),
                        Item(kCmdExit, QT_TRANSLATE_NOOP("MenusApp", "E&xit\tCtrl+Q"))}),
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "&Calendar"),
                       {Item(kCmdPreviousDay, QT_TRANSLATE_NOOP("MenusApp", "&Previous Day\tF2")),
                        Item(kCmdNextDay, QT_TRANSLATE_NOOP("MenusApp", "Next &Day\tF3")), Separator(),
                        Item(kCmdPreviousWeek, QT_TRANSLATE_NOOP("MenusApp", "P&revious Week\tF4")),
                        Item(kCmdNextWeek, QT_TRANSLATE_NOOP("MenusApp", "&Next Week\tF5")), Separator(),
                        Item(kCmdPreviousMonth, QT_TRANSLATE_NOOP("MenusApp", "Pre&vious Month\tF6")),
                        Item(kCmdNextMonth, QT_TRANSLATE_NOOP("MenusApp", "Next &Month\tF7")), Separator(),
                        Item(kCmdPreviousYear, QT_TRANSLATE_NOOP("MenusApp", "Prev&ious Year\tF8")),
                        Item(kCmdNextYear, QT_TRANSLATE_NOOP("MenusApp", "Next &Year\tF9")), Separator(),
                        Item(kCmdToday, QT_TRANSLATE_NOOP("MenusApp", "&Today\tF10")), Separator(),
                        Item(kCmdViewWeek, QT_TRANSLATE_NOOP("MenusApp", "&Week..."))}),
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "&Events"),
                       {Item(kCmdUndo, QT_TRANSLATE_NOOP("MenusApp", "&Undo\tCtrl+Z")),
                        Item(kCmdRedo, QT_TRANSLATE_NOOP("MenusApp", "&Redo\tCtrl+Y")), Separator(),
                        Item(kCmdAdd, QT_TRANSLATE_NOOP("MenusApp", "&Add...")),
                        Item(kCmdDisplay, QT_TRANSLATE_NOOP("MenusApp", "&Display...")),
                        Item(kCmdModify, QT_TRANSLATE_NOOP("MenusApp", "&Modify...")),
                        Item(kCmdDelete, QT_TRANSLATE_NOOP("MenusApp", "D&elete...")), Separator(),
                        Item(kCmdCut, QT_TRANSLATE_NOOP("MenusApp", "Cu&t\tCtrl+X")),
                        Item(kCmdCopy, QT_TRANSLATE_NOOP("MenusApp", "&Copy\tCtrl+C")),
                        Item(kCmdPaste, QT_TRANSLATE_NOOP("MenusApp", "&Paste\tCtrl+V")), Separator(),
                        Item(kCmdDeleteExpired, QT_TRANSLATE_NOOP("MenusApp", "Delete E&xpired Events...")),
                        Separator(),
                        Item(kCmdRestoreColumnWidths,
                             QT_TRANSLATE_NOOP("MenusApp", "&Restore Column Widths"))}),
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "Remin&ders"),
                       {Item(kCmdDisplayReminders,
                             QT_TRANSLATE_NOOP("MenusApp", "&Display Reminders...\tF11"))}),
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "&Search"),
                       {Item(kCmdSearch, QT_TRANSLATE_NOOP("MenusApp", "Sea&rch...\tF12")),
                        Item(kCmdPreviousSearchResults,
                             QT_TRANSLATE_NOOP("MenusApp", "&View Previous Search Results..."))}),
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "O&ptions"),
                       {Item(kCmdSettings, QT_TRANSLATE_NOOP("MenusApp", "&Settings...")), Separator(),
                        Item(kCmdToggleToolBar, QT_TRANSLATE_NOOP("MenusApp", "&Toolbar")),
                        Item(kCmdToggleStatusBar, QT_TRANSLATE_NOOP("MenusApp", "Status &Bar"))}),
                 Popup(QT_TRANSLATE_NOOP("MenusApp", "&Help"),
                       {Item(kCmdHelpTopics, QT_TRANSLATE_NOOP("MenusApp", "&Orvana Help Topics")),
                        Item(kCmdUsingHelp, QT_TRANSLATE_NOOP("MenusApp", "&Using Help")), Separator(),
                        Item(kCmdVisitWebSite, QT_TRANSLATE_NOOP("MenusApp", "Visit Our &Web Site")),
                        Separator(), Item(kCmdAbout, QT_TRANSLATE_NOOP("MenusApp", "&About Orvana..."))}),
             }},
        };
    });
    return menus.Items();
}
