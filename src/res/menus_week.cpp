// Menus of the Week View window.
#include "res/commands.h"

const std::vector<SMenuTemplate>& WeekMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
