// The command table (ids with menu text, shortcuts, status-bar prompt, tooltip and icon) and the menus
// built from it (main menu, context menus).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct SCommandInfo {
    int id = 0;
    QString prompt; // status-bar prompt
    QString tooltip;
    QString icon;          // theme icon name; a bundled ":/icons/<name>.svg" is used when the theme lacks it
    QStringList shortcuts; // QKeySequence texts, e.g. "Ctrl+X", "Shift+Del"
};

// One menu entry: a command (id > 0), a separator (id 0, no children) or a popup (children).
struct SMenuItem {
    int id = 0;
    QString text; // "&Open...\tCtrl+O": the part after the tab is the key shown
    std::vector<SMenuItem> children;
    bool IsSeparator() const { return id == 0 && children.empty(); }
    bool IsPopup() const { return !children.empty(); }
};

struct SMenuTemplate {
    int id = 0;
    std::vector<SMenuItem> items; // the main menu's popups, or a context menu's popup
};

// A key of the main window's event list and the command it sends while the list has the focus.
struct SListKey {
    QString key; // QKeySequence text
    int command = 0;
};

// The command's table entry; null when the id has none.
const SCommandInfo* FindCommand(int id);
// A menu by resource number; null when there is none.
const SMenuTemplate* FindMenu(int id);
// Every command of the table.
const std::vector<SCommandInfo>& CommandTable();
// The keys of the main window's event list: Delete, Return and Enter (Modify), Insert (Add).
const std::vector<SListKey>& EventListKeys();

// The items of an Events menu after Undo, Redo and a separator, which head the Events menu of every window
// that changes events (context menus leave them out).
std::vector<SMenuItem> WithUndoItems(std::vector<SMenuItem> items);

// Menus by area, each defined in its own res/menus_*.cpp.
const std::vector<SMenuTemplate>& AppMenus();
const std::vector<SMenuTemplate>& ViewMenus();
const std::vector<SMenuTemplate>& EditorMenus();
const std::vector<SMenuTemplate>& OtherMenus();
const std::vector<SMenuTemplate>& RemindersMenus();
const std::vector<SMenuTemplate>& WeekMenus();
const std::vector<SMenuTemplate>& SearchMenus();
const std::vector<SMenuTemplate>& PrintMenus();
const std::vector<SMenuTemplate>& ExpiredMenus();
const std::vector<SMenuTemplate>& SettingsMenus();
// Every area's table, in lookup order.
const std::vector<const std::vector<SMenuTemplate>*>& MenuTables();
