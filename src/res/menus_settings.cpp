// Menus of the Settings sheet and its pages: the sheet has none; the table stays for the lookup by area.
#include "res/commands.h"

const std::vector<SMenuTemplate>& SettingsMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
