// Menus of the editor windows: menu 4000 of the event text dialog.
#include "res/commands.h"

#include "res/commandids.h"

const std::vector<SMenuTemplate>& EditorMenus() {
    static const std::vector<SMenuTemplate> menus = {
        {kMenuEventText,
         {{0,
           QStringLiteral("&Edit"),
           {{kCmdTextCopy, QStringLiteral("&Copy"), {}},
            {kCmdTextSelectAll, QStringLiteral("Select &All"), {}}}}}},
    };
    return menus;
}
