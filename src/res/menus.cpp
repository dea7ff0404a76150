// Lookup of menus over the areas' tables.
#include "res/commands.h"

#include "res/commandids.h"

#include <QCoreApplication>

const std::vector<const std::vector<SMenuTemplate>*>& MenuTables() {
    // Each area's function brings its table into the current language, so it is called every time.
    static std::vector<const std::vector<SMenuTemplate>*> tables;
    tables = {&AppMenus(),  &ViewMenus(),   &EditorMenus(), &OtherMenus(),   &RemindersMenus(),
              &WeekMenus(), &SearchMenus(), &PrintMenus(),  &ExpiredMenus(), &SettingsMenus()};
    return tables;
}

// Ids must be unique across areas: the first match wins.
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
    std::vector<SMenuItem> menu = {//: Menu texts: the key after the tab stays as it is.
                                   {kCmdUndo, QCoreApplication::translate("Menus", "&Undo\tCtrl+Z"), {}},
                                   {kCmdRedo, QCoreApplication::translate("Menus", "&Redo\tCtrl+Y"), {}},
                                   {}};
    menu.insert(menu.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return menu;
}
