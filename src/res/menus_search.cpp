// Menus of the search, search results, expired events and settings windows.
#include "res/commands.h"

const std::vector<SMenuTemplate>& SearchMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
