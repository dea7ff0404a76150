// Menus of the editor windows.
#include "res/commands.h"

const std::vector<SMenuTemplate>& EditorMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
