// Menus of the Settings sheet and its pages.
#include "res/commands.h"

const std::vector<SMenuTemplate>& SettingsMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
