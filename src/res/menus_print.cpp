// Menus of the print options, font and margins windows.
#include "res/commands.h"

const std::vector<SMenuTemplate>& PrintMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
