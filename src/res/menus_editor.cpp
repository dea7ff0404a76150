// Menus of the editor windows: menu 4000 of the event text dialog.
#include "res/commands.h"
#include "res/languagetable.h"

#include "res/commandids.h"

#include <QCoreApplication>

// Gives the event text dialog its one popup, Copy and Select All, from a CLanguageTable that
// builds the texts again when a call finds that the language has changed.
const std::vector<SMenuTemplate>& EditorMenus() {
    static CLanguageTable<SMenuTemplate> menus([] {
        return std::vector<SMenuTemplate>{
            {kMenuEventText,
             {{0,
               QCoreApplication::translate("MenusEditor", "&Edit"),
               {{kCmdTextCopy, QCoreApplication::translate("MenusEditor", "&Copy"), {}},
                {kCmdTextSelectAll, QCoreApplication::translate("MenusEditor", "Select &All"), {}}}}}},
        };
    });
    return menus.Items();
}
