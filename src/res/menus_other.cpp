// Menus of the other windows.
#include "res/commands.h"

const std::vector<SMenuTemplate>& OtherMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
