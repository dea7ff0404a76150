// Command ids: every command of the command table (res/commands.cpp), its menus and the windows that
// handle them; and the menus' resource numbers.
#pragma once

// File menu.
constexpr int kCmdFileNew = 57600;
constexpr int kCmdFileOpen = 57601;
constexpr int kCmdFileSave = 57603;
constexpr int kCmdFileSaveAs = 57604;
// iCalendar (.ics) files: the events of one added to the calendar, the calendar's events written as one.
constexpr int kCmdFileImportICalendar = 32830;
constexpr int kCmdFileExportICalendar = 32831;
constexpr int kCmdFilePrintSetup = 57606;
constexpr int kCmdFilePrint = 57607;
// Print without the print dialog's questions: sent by a print request from the command line.
constexpr int kCmdFilePrintDirect = 57608;
constexpr int kCmdFilePrintPreview = 57609;
constexpr int kCmdRecentFile1 = 57616;
constexpr int kCmdRecentFile2 = 57617;
constexpr int kCmdRecentFile3 = 57618;
constexpr int kCmdRecentFile4 = 57619;
constexpr int kRecentFileCommandCount = 4;
constexpr int kCmdExit = 57665;

// Calendar menu.
constexpr int kCmdNextDay = 32779;
constexpr int kCmdPreviousDay = 32780;
constexpr int kCmdNextMonth = 32781;
constexpr int kCmdPreviousMonth = 32782;
constexpr int kCmdNextYear = 32783;
constexpr int kCmdPreviousYear = 32784;
constexpr int kCmdNextWeek = 32785;
constexpr int kCmdPreviousWeek = 32786;
constexpr int kCmdToday = 32787;
constexpr int kCmdViewWeek = 32792;

// Events menu.
constexpr int kCmdAdd = 32771;
constexpr int kCmdModify = 32772;
constexpr int kCmdDisplay = 32773;
constexpr int kCmdDelete = 32774;
constexpr int kCmdCopy = 57634;
constexpr int kCmdCut = 57635;
constexpr int kCmdPaste = 57637;
constexpr int kCmdDeleteExpired = 32813;
constexpr int kCmdRestoreColumnWidths = 32822;

// Reminders, Search and Options menus.
constexpr int kCmdDisplayReminders = 32793;
constexpr int kCmdSearch = 32791;
constexpr int kCmdPreviousSearchResults = 32794;
constexpr int kCmdSettings = 32798;
constexpr int kCmdToggleToolBar = 59392;
constexpr int kCmdToggleStatusBar = 59393;

// Help menu and the help keys.
constexpr int kCmdHelpTopics = 57667;
constexpr int kCmdDefaultHelp = 57671;
constexpr int kCmdUsingHelp = 57668;
constexpr int kCmdContextHelp = 57669;
constexpr int kCmdHelp = 57670;
constexpr int kCmdVisitWebSite = 32828;
constexpr int kCmdAbout = 57664;

// The event text dialog's Edit menu.
constexpr int kCmdTextSelectAll = 32820;
constexpr int kCmdTextCopy = 32821;

// The recent-file command of an entry 0..3 of the list; 0 for any other entry.
constexpr int RecentFileCommandId(int index) {
    constexpr int kByIndex[kRecentFileCommandCount] = {kCmdRecentFile1, kCmdRecentFile2, kCmdRecentFile3,
                                                       kCmdRecentFile4};
    return index >= 0 && index < kRecentFileCommandCount ? kByIndex[index] : 0;
}

// Menus: the main menu with its popups (the month view's context menus), the event text dialog's menu.
constexpr int kMenuMain = 128;
constexpr int kMainMenuCalendarPopup = 1; // "&Calendar"
constexpr int kMainMenuEventsPopup = 2;   // "&Events"
constexpr int kMenuEventText = 4000;

// Undo and redo of the commands on events (Events menu).
constexpr int kCmdUndo = 32900;
constexpr int kCmdRedo = 32901;
