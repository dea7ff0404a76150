// Menus of the editor windows: menu 4000 of the event text dialog.
#include "res/commands.h"

const std::vector<SMenuTemplate>& EditorMenus() {
    static const std::vector<SMenuTemplate> menus = {
        {4000,
         {{0,
           QStringLiteral("&Edit"),
           {{32821, QStringLiteral("&Copy"), {}}, {32820, QStringLiteral("Select &All"), {}}}}}},
    };
    return menus;
}
