// Menus of the Delete Expired Events window.
#include "res/commands.h"

const std::vector<SMenuTemplate>& ExpiredMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
