// The command table: every command id with its status-bar prompt, tooltip, shortcuts (the accelerator
// table) and the icon of its toolbar button.
#include "res/commands.h"

#include "res/commandids.h"

const std::vector<SCommandInfo>& CommandTable() {
    // clang-format off
    static const std::vector<SCommandInfo> table = {
        // File
        {kCmdFileNew, QStringLiteral("Create a new document"), QStringLiteral("New"), QStringLiteral("document-new"), {QStringLiteral("Ctrl+N")}},
        {kCmdFileOpen, QStringLiteral("Open an existing document"), QStringLiteral("Open"), QStringLiteral("document-open"), {QStringLiteral("Ctrl+O")}},
        {kCmdFileSave, QStringLiteral("Save the active document"), QStringLiteral("Save"), QStringLiteral("document-save"), {QStringLiteral("Ctrl+S")}},
        {kCmdFileSaveAs, QStringLiteral("Save the active document with a new name"), QStringLiteral("Save As"), {}, {}},
        {kCmdFileImportICalendar, QStringLiteral("Add the events of an iCalendar file to the calendar"), QStringLiteral("Import iCalendar"), {}, {}},
        {kCmdFileExportICalendar, QStringLiteral("Write the calendar's events, or the selected ones, to an iCalendar file"), QStringLiteral("Export iCalendar"), {}, {}},
        {kCmdFilePrintSetup, QStringLiteral("Change the printer and printing options"), QStringLiteral("Print Setup"), {}, {}},
        {kCmdFilePrint, QStringLiteral("Print the active document"), QStringLiteral("Print"), QStringLiteral("document-print"), {QStringLiteral("Ctrl+P")}},
        // Print without the print dialog's questions: sent by a print request from the command line.
        {kCmdFilePrintDirect, QStringLiteral("Print the active document"), QStringLiteral("Print"), {}, {}},
        {kCmdFilePrintPreview, QStringLiteral("Display full pages"), QStringLiteral("Print Preview"), {}, {}},
        {kCmdRecentFile1, QStringLiteral("Open this document"), {}, {}, {}},
        {kCmdRecentFile2, QStringLiteral("Open this document"), {}, {}, {}},
        {kCmdRecentFile3, QStringLiteral("Open this document"), {}, {}, {}},
        {kCmdRecentFile4, QStringLiteral("Open this document"), {}, {}, {}},
        {kCmdExit, QStringLiteral("Quit the application; prompts to save documents"), QStringLiteral("Exit"), {}, {QStringLiteral("Ctrl+Q")}},
        // Calendar
        {kCmdPreviousDay, QStringLiteral("Go to previous day"), QStringLiteral("Previous Day"), {}, {QStringLiteral("F2")}},
        {kCmdNextDay, QStringLiteral("Go to next day"), QStringLiteral("Next Day"), {}, {QStringLiteral("F3")}},
        {kCmdPreviousWeek, QStringLiteral("Go to previous week"), QStringLiteral("Previous Week"), {}, {QStringLiteral("F4")}},
        {kCmdNextWeek, QStringLiteral("Go to next week"), QStringLiteral("Next Week"), {}, {QStringLiteral("F5")}},
        {kCmdPreviousMonth, QStringLiteral("Go to previous month"), QStringLiteral("Previous Month"), {}, {QStringLiteral("F6")}},
        {kCmdNextMonth, QStringLiteral("Go to next month"), QStringLiteral("Next Month"), {}, {QStringLiteral("F7")}},
        {kCmdPreviousYear, QStringLiteral("Go to previous year"), QStringLiteral("Previous Year"), {}, {QStringLiteral("F8")}},
        {kCmdNextYear, QStringLiteral("Go to next year"), QStringLiteral("Next Year"), {}, {QStringLiteral("F9")}},
        {kCmdToday, QStringLiteral("Go to today"), QStringLiteral("Today"), {}, {QStringLiteral("F10")}},
        {kCmdViewWeek, QStringLiteral("View events for selected week"), QStringLiteral("View Week"), QStringLiteral("view-calendar-week"), {}},
        // Events
        {kCmdUndo, QStringLiteral("Undo the last change to the events"), QStringLiteral("Undo"), {}, {QStringLiteral("Ctrl+Z")}},
        {kCmdRedo, QStringLiteral("Redo the change last undone"), QStringLiteral("Redo"), {}, {QStringLiteral("Ctrl+Y"), QStringLiteral("Ctrl+Shift+Z")}},
        {kCmdAdd, QStringLiteral("Add new event"), QStringLiteral("Add Event"), QStringLiteral("appointment-new"), {}},
        {kCmdDisplay, QStringLiteral("Display selected event"), QStringLiteral("Display Event"), {}, {}},
        {kCmdModify, QStringLiteral("Modify selected event"), QStringLiteral("Modify Event"), {}, {}},
        {kCmdDelete, QStringLiteral("Delete selected events"), QStringLiteral("Delete Events"), QStringLiteral("edit-delete"), {}},
        {kCmdCut, QStringLiteral("Delete selected events, but allow subsequent pasting"), QStringLiteral("Cut"), QStringLiteral("edit-cut"), {QStringLiteral("Ctrl+X"), QStringLiteral("Shift+Del")}},
        {kCmdCopy, QStringLiteral("Copy selected events for subsequent pasting"), QStringLiteral("Copy"), QStringLiteral("edit-copy"), {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+Ins")}},
        {kCmdPaste, QStringLiteral("Insert previously cut or copied events"), QStringLiteral("Paste"), QStringLiteral("edit-paste"), {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Ins")}},
        {kCmdDeleteExpired, QStringLiteral("Delete expired events to save memory, disk space, and improve performance"), QStringLiteral("Delete Expired Events"), {}, {}},
        {kCmdRestoreColumnWidths, QStringLiteral("Restore columns to their default widths"), {}, {}, {}},
        // Reminders, Search, Options
        {kCmdDisplayReminders, QStringLiteral("Display reminders"), QStringLiteral("Display Reminders"), QStringLiteral("appointment-soon"), {QStringLiteral("F11")}},
        {kCmdSearch, QStringLiteral("Search for events"), QStringLiteral("Search"), QStringLiteral("edit-find"), {QStringLiteral("F12")}},
        {kCmdPreviousSearchResults, QStringLiteral("View results from last search"), QStringLiteral("Previous Search Results"), QStringLiteral("orvana-search-results"), {}},
        {kCmdSettings, QStringLiteral("Change the program's settings"), QStringLiteral("Settings"), {}, {}},
        {kCmdToggleToolBar, QStringLiteral("Show or hide the toolbar"), QStringLiteral("Toggle ToolBar"), {}, {}},
        {kCmdToggleStatusBar, QStringLiteral("Show or hide the status bar"), QStringLiteral("Toggle StatusBar"), {}, {}},
        // Help
        {kCmdHelpTopics, QStringLiteral("List Help topics"), QStringLiteral("Help Topics"), {}, {QStringLiteral("F1")}},
        {kCmdDefaultHelp, QStringLiteral("List Help topics"), QStringLiteral("Help Topics"), {}, {}},
        {kCmdUsingHelp, QStringLiteral("Display instructions about how to use help"), QStringLiteral("Help"), {}, {}},
        {kCmdContextHelp, QStringLiteral("Display help for clicked on buttons, menus and windows"), QStringLiteral("Help"), QStringLiteral("help-contextual"), {QStringLiteral("Shift+F1")}},
        {kCmdHelp, QStringLiteral("Display help for the current task or command"), QStringLiteral("Help"), {}, {}},
        {kCmdVisitWebSite, QStringLiteral("Visit Quenby Works' Web Site"), {}, {}, {}},
        {kCmdAbout, QStringLiteral("Display program information, version number and copyright"), QStringLiteral("About"), QStringLiteral("help-about"), {}},
    };
    // clang-format on
    return table;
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
