// Menus of the views windows.
#include "res/commands.h"

const std::vector<SMenuTemplate>& ViewMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
