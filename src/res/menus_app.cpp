// Menus of the app windows.
#include "res/commands.h"

const std::vector<SMenuTemplate>& AppMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
