// The command table: every command id with its status-bar prompt, tooltip, shortcuts (the accelerator
// table) and the icon of its toolbar button.
#include "res/commands.h"

const std::vector<SCommandInfo>& CommandTable() {
    // clang-format off
    static const std::vector<SCommandInfo> table = {
        // File
        {57600, QStringLiteral("Create a new document"), QStringLiteral("New"), QStringLiteral("document-new"), {QStringLiteral("Ctrl+N")}},
        {57601, QStringLiteral("Open an existing document"), QStringLiteral("Open"), QStringLiteral("document-open"), {QStringLiteral("Ctrl+O")}},
        {57603, QStringLiteral("Save the active document"), QStringLiteral("Save"), QStringLiteral("document-save"), {QStringLiteral("Ctrl+S")}},
        {57604, QStringLiteral("Save the active document with a new name"), QStringLiteral("Save As"), {}, {}},
        {57606, QStringLiteral("Change the printer and printing options"), QStringLiteral("Print Setup"), {}, {}},
        {57607, QStringLiteral("Print the active document"), QStringLiteral("Print"), QStringLiteral("document-print"), {QStringLiteral("Ctrl+P")}},
        // Print without the print dialog's questions: sent by a print request from the command line.
        {57608, QStringLiteral("Print the active document"), QStringLiteral("Print"), {}, {}},
        {57609, QStringLiteral("Display full pages"), QStringLiteral("Print Preview"), {}, {}},
        {57616, QStringLiteral("Open this document"), {}, {}, {}},
        {57617, QStringLiteral("Open this document"), {}, {}, {}},
        {57618, QStringLiteral("Open this document"), {}, {}, {}},
        {57619, QStringLiteral("Open this document"), {}, {}, {}},
        {57665, QStringLiteral("Quit the application; prompts to save documents"), QStringLiteral("Exit"), {}, {}},
        // Calendar
        {32780, QStringLiteral("Go to previous day"), QStringLiteral("Previous Day"), {}, {QStringLiteral("F2")}},
        {32779, QStringLiteral("Go to next day"), QStringLiteral("Next Day"), {}, {QStringLiteral("F3")}},
        {32786, QStringLiteral("Go to previous week"), QStringLiteral("Previous Week"), {}, {QStringLiteral("F4")}},
        {32785, QStringLiteral("Go to next week"), QStringLiteral("Next Week"), {}, {QStringLiteral("F5")}},
        {32782, QStringLiteral("Go to previous month"), QStringLiteral("Previous Month"), {}, {QStringLiteral("F6")}},
        {32781, QStringLiteral("Go to next month"), QStringLiteral("Next Month"), {}, {QStringLiteral("F7")}},
        {32784, QStringLiteral("Go to previous year"), QStringLiteral("Previous Year"), {}, {QStringLiteral("F8")}},
        {32783, QStringLiteral("Go to next year"), QStringLiteral("Next Year"), {}, {QStringLiteral("F9")}},
        {32787, QStringLiteral("Go to today"), QStringLiteral("Today"), {}, {QStringLiteral("F10")}},
        {32792, QStringLiteral("View events for selected week"), QStringLiteral("View Week"), QStringLiteral("view-calendar-week"), {}},
        // Events
        {32771, QStringLiteral("Add new event"), QStringLiteral("Add Event"), QStringLiteral("appointment-new"), {}},
        {32773, QStringLiteral("Display selected event"), QStringLiteral("Display Event"), {}, {}},
        {32772, QStringLiteral("Modify selected event"), QStringLiteral("Modify Event"), {}, {}},
        {32774, QStringLiteral("Delete selected events"), QStringLiteral("Delete Events"), QStringLiteral("edit-delete"), {}},
        {57635, QStringLiteral("Delete selected events, but allow subsequent pasting"), QStringLiteral("Cut"), QStringLiteral("edit-cut"), {QStringLiteral("Ctrl+X"), QStringLiteral("Shift+Del")}},
        {57634, QStringLiteral("Copy selected events for subsequent pasting"), QStringLiteral("Copy"), QStringLiteral("edit-copy"), {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+Ins")}},
        {57637, QStringLiteral("Insert previously cut or copied events"), QStringLiteral("Paste"), QStringLiteral("edit-paste"), {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Ins")}},
        {32813, QStringLiteral("Delete expired events to save memory, disk space, and improve performance"), QStringLiteral("Delete Expired Events"), {}, {}},
        {32822, QStringLiteral("Restore columns to their default widths"), {}, {}, {}},
        // Reminders, Search, Options
        {32793, QStringLiteral("Display reminders"), QStringLiteral("Display Reminders"), QStringLiteral("appointment-soon"), {QStringLiteral("F11")}},
        {32791, QStringLiteral("Search for events"), QStringLiteral("Search"), QStringLiteral("edit-find"), {QStringLiteral("F12")}},
        {32794, QStringLiteral("View results from last search"), QStringLiteral("Previous Search Results"), QStringLiteral("orvana-search-results"), {}},
        {32798, QStringLiteral("Change the program's settings"), QStringLiteral("Settings"), {}, {}},
        {59392, QStringLiteral("Show or hide the toolbar"), QStringLiteral("Toggle ToolBar"), {}, {}},
        {59393, QStringLiteral("Show or hide the status bar"), QStringLiteral("Toggle StatusBar"), {}, {}},
        // Help
        {57667, QStringLiteral("List Help topics"), QStringLiteral("Help Topics"), {}, {QStringLiteral("F1")}},
        {57671, QStringLiteral("List Help topics"), QStringLiteral("Help Topics"), {}, {}},
        {57668, QStringLiteral("Display instructions about how to use help"), QStringLiteral("Help"), {}, {}},
        {57669, QStringLiteral("Display help for clicked on buttons, menus and windows"), QStringLiteral("Help"), QStringLiteral("help-contextual"), {QStringLiteral("Shift+F1")}},
        {57670, QStringLiteral("Display help for the current task or command"), QStringLiteral("Help"), {}, {}},
        {32828, QStringLiteral("Visit Quenby Works' Web Site"), {}, {}, {}},
        {57664, QStringLiteral("Display program information, version number and copyright"), QStringLiteral("About"), QStringLiteral("help-about"), {}},
    };
    // clang-format on
    return table;
}
