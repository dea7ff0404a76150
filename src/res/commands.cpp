// The command table: every command id with its status-bar prompt, tooltip, shortcuts (the accelerator
// table) and the icon of its toolbar button.
#include "res/commands.h"

#include "res/commandids.h"
#include "res/languagetable.h"

#include <QCoreApplication>

const std::vector<SCommandInfo>& CommandTable() {
    // clang-format off
    static CLanguageTable<SCommandInfo> table([] { return std::vector<SCommandInfo>{
        // File
        {kCmdFileNew, QCoreApplication::translate("Commands", "Create a new document"), QCoreApplication::translate("Commands", "New"), QStringLiteral("document-new"), {QStringLiteral("Ctrl+N")}},
        {kCmdFileOpen, QCoreApplication::translate("Commands", "Open an existing document"), QCoreApplication::translate("Commands", "Open"), QStringLiteral("document-open"), {QStringLiteral("Ctrl+O")}},
        {kCmdFileSave, QCoreApplication::translate("Commands", "Save the active document"), QCoreApplication::translate("Commands", "Save"), QStringLiteral("document-save"), {QStringLiteral("Ctrl+S")}},
        {kCmdFileSaveAs, QCoreApplication::translate("Commands", "Save the active document with a new name"), QCoreApplication::translate("Commands", "Save As"), {}, {}},
        {kCmdFileImportICalendar, QCoreApplication::translate("Commands", "Add the events of an iCalendar file to the calendar"), QCoreApplication::translate("Commands", "Import iCalendar"), {}, {}},
        {kCmdFileExportICalendar, QCoreApplication::translate("Commands", "Write the calendar's events, or the selected ones, to an iCalendar file"), QCoreApplication::translate("Commands", "Export iCalendar"), {}, {}},
        {kCmdFilePrintSetup, QCoreApplication::translate("Commands", "Change the printer and printing options"), QCoreApplication::translate("Commands", "Print Setup"), {}, {}},
        {kCmdFilePrint, QCoreApplication::translate("Commands", "Print the active document"), QCoreApplication::translate("Commands", "Print"), QStringLiteral("document-print"), {QStringLiteral("Ctrl+P")}},
        // Print without the print dialog's questions: sent by a print request from the command line.
        {kCmdFilePrintDirect, QCoreApplication::translate("Commands", "Print the active document"), QCoreApplication::translate("Commands", "Print"), {}, {}},
        {kCmdFilePrintPreview, QCoreApplication::translate("Commands", "Display full pages"), QCoreApplication::translate("Commands", "Print Preview"), {}, {}},
        {kCmdRecentFile1, QCoreApplication::translate("Commands", "Open this document"), {}, {}, {}},
        {kCmdRecentFile2, QCoreApplication::translate("Commands", "Open this document"), {}, {}, {}},
        {kCmdRecentFile3, QCoreApplication::translate("Commands", "Open this document"), {}, {}, {}},
        {kCmdRecentFile4, QCoreApplication::translate("Commands", "Open this document"), {}, {}, {}},
        {kCmdExit, QCoreApplication::translate("Commands", "Quit the application; prompts to save documents"), QCoreApplication::translate("Commands", "Exit"), {}, {QStringLiteral("Ctrl+Q")}},
        // Calendar
        {kCmdPreviousDay, QCoreApplication::translate("Commands", "Go to previous day"), QCoreApplication::translate("Commands", "Previous Day"), {}, {QStringLiteral("F2")}},
        {kCmdNextDay, QCoreApplication::translate("Commands", "Go to next day"), QCoreApplication::translate("Commands", "Next Day"), {}, {QStringLiteral("F3")}},
        {kCmdPreviousWeek, QCoreApplication::translate("Commands", "Go to previous week"), QCoreApplication::translate("Commands", "Previous Week"), {}, {QStringLiteral("F4")}},
        {kCmdNextWeek, QCoreApplication::translate("Commands", "Go to next week"), QCoreApplication::translate("Commands", "Next Week"), {}, {QStringLiteral("F5")}},
        {kCmdPreviousMonth, QCoreApplication::translate("Commands", "Go to previous month"), QCoreApplication::translate("Commands", "Previous Month"), {}, {QStringLiteral("F6")}},
        {kCmdNextMonth, QCoreApplication::translate("Commands", "Go to next month"), QCoreApplication::translate("Commands", "Next Month"), {}, {QStringLiteral("F7")}},
        {kCmdPreviousYear, QCoreApplication::translate("Commands", "Go to previous year"), QCoreApplication::translate("Commands", "Previous Year"), {}, {QStringLiteral("F8")}},
        {kCmdNextYear, QCoreApplication::translate("Commands", "Go to next year"), QCoreApplication::translate("Commands", "Next Year"), {}, {QStringLiteral("F9")}},
        {kCmdToday, QCoreApplication::translate("Commands", "Go to today"), QCoreApplication::translate("Commands", "Today"), {}, {QStringLiteral("F10")}},
        {kCmdViewWeek, QCoreApplication::translate("Commands", "View events for selected week"), QCoreApplication::translate("Commands", "View Week"), QStringLiteral("view-calendar-week"), {}},
        // Events
        {kCmdUndo, QCoreApplication::translate("Commands", "Undo the last change to the events"), QCoreApplication::translate("Commands", "Undo"), {}, {QStringLiteral("Ctrl+Z")}},
        {kCmdRedo, QCoreApplication::translate("Commands", "Redo the change last undone"), QCoreApplication::translate("Commands", "Redo"), {}, {QStringLiteral("Ctrl+Y"), QStringLiteral("Ctrl+Shift+Z")}},
        {kCmdAdd, QCoreApplication::translate("Commands", "Add new event"), QCoreApplication::translate("Commands", "Add Event"), QStringLiteral("appointment-new"), {}},
        {kCmdDisplay, QCoreApplication::translate("Commands", "Display selected event"), QCoreApplication::translate("Commands", "Display Event"), {}, {}},
        {kCmdModify, QCoreApplication::translate("Commands", "Modify selected event"), QCoreApplication::translate("Commands", "Modify Event"), {}, {}},
        {kCmdDelete, QCoreApplication::translate("Commands", "Delete selected events"), QCoreApplication::translate("Commands", "Delete Events"), QStringLiteral("edit-delete"), {}},
        {kCmdCut, QCoreApplication::translate("Commands", "Delete selected events, but allow subsequent pasting"), QCoreApplication::translate("Commands", "Cut"), QStringLiteral("edit-cut"), {QStringLiteral("Ctrl+X"), QStringLiteral("Shift+Del")}},
        {kCmdCopy, QCoreApplication::translate("Commands", "Copy selected events for subsequent pasting"), QCoreApplication::translate("Commands", "Copy"), QStringLiteral("edit-copy"), {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+Ins")}},
        {kCmdPaste, QCoreApplication::translate("Commands", "Insert previously cut or copied events"), QCoreApplication::translate("Commands", "Paste"), QStringLiteral("edit-paste"), {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Ins")}},
        {kCmdDeleteExpired, QCoreApplication::translate("Commands", "Delete expired events to save memory, disk space, and improve performance"), QCoreApplication::translate("Commands", "Delete Expired Events"), {}, {}},
        {kCmdRestoreColumnWidths, QCoreApplication::translate("Commands", "Restore columns to their default widths"), {}, {}, {}},
        // Reminders, Search, Options
        {kCmdDisplayReminders, QCoreApplication::translate("Commands", "Display reminders"), QCoreApplication::translate("Commands", "Display Reminders"), QStringLiteral("appointment-soon"), {QStringLiteral("F11")}},
        {kCmdSearch, QCoreApplication::translate("Commands", "Search for events"), QCoreApplication::translate("Commands", "Search"), QStringLiteral("edit-find"), {QStringLiteral("F12")}},
        {kCmdPreviousSearchResults, QCoreApplication::translate("Commands", "View results from last search"), QCoreApplication::translate("Commands", "Previous Search Results"), QStringLiteral("orvana-search-results"), {}},
        {kCmdSettings, QCoreApplication::translate("Commands", "Change the program's settings"), QCoreApplication::translate("Commands", "Settings"), {}, {}},
        {kCmdToggleToolBar, QCoreApplication::translate("Commands", "Show or hide the toolbar"), QCoreApplication::translate("Commands", "Toggle ToolBar"), {}, {}},
        {kCmdToggleStatusBar, QCoreApplication::translate("Commands", "Show or hide the status bar"), QCoreApplication::translate("Commands", "Toggle StatusBar"), {}, {}},
        // Help
        {kCmdHelpTopics, QCoreApplication::translate("Commands", "List Help topics"), QCoreApplication::translate("Commands", "Help Topics"), {}, {QStringLiteral("F1")}},
        {kCmdDefaultHelp, QCoreApplication::translate("Commands", "List Help topics"), QCoreApplication::translate("Commands", "Help Topics"), {}, {}},
        {kCmdUsingHelp, QCoreApplication::translate("Commands", "Display instructions about how to use help"), QCoreApplication::translate("Commands", "Help"), {}, {}},
        {kCmdContextHelp, QCoreApplication::translate("Commands", "Display help for clicked on buttons, menus and windows"), QCoreApplication::translate("Commands", "Help"), QStringLiteral("help-contextual"), {QStringLiteral("Shift+F1")}},
        {kCmdHelp, QCoreApplication::translate("Commands", "Display help for the current task or command"), QCoreApplication::translate("Commands", "Help"), {}, {}},
        {kCmdVisitWebSite, QCoreApplication::translate("Commands", "Visit Quenby Works' Web Site"), {}, {}, {}},
        {kCmdAbout, QCoreApplication::translate("Commands", "Display program information, version number and copyright"), QCoreApplication::translate("Commands", "About"), QStringLiteral("help-about"), {}},
    }; });
    // clang-format on
    return table.Items();
}

const std::vector<SListKey>& EventListKeys() {
    static const std::vector<SListKey> keys = {
        {QStringLiteral("Del"), kCmdDelete},
        {QStringLiteral("Return"), kCmdModify},
        {QStringLiteral("Enter"), kCmdModify},
        {QStringLiteral("Ins"), kCmdAdd},
    };
    return keys;
}
