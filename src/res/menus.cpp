// Lookup of menus over the areas' tables.
#include "res/commands.h"

#include "res/commandids.h"

const std::vector<const std::vector<SMenuTemplate>*>& MenuTables() {
    static const std::vector<const std::vector<SMenuTemplate>*> tables = {
        &AppMenus(),  &ViewMenus(),   &EditorMenus(), &OtherMenus(),   &RemindersMenus(),
        &WeekMenus(), &SearchMenus(), &PrintMenus(),  &ExpiredMenus(), &SettingsMenus()};
    return tables;
}

const SMenuTemplate* FindMenu(int id) {
    for (const auto* table : MenuTables())
        for (const SMenuTemplate& m : *table)
            if (m.id == id)
                return &m;
    return nullptr;
}

const SCommandInfo* FindCommand(int id) {
    for (const SCommandInfo& c : CommandTable())
        if (c.id == id)
            return &c;
    return nullptr;
}

std::vector<SMenuItem> WithUndoItems(std::vector<SMenuItem> items) {
    std::vector<SMenuItem> menu = {
        {kCmdUndo, QStringLiteral("&Undo\tCtrl+Z"), {}}, {kCmdRedo, QStringLiteral("&Redo\tCtrl+Y"), {}}, {}};
    menu.insert(menu.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return menu;
}
