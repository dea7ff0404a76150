// Menus of the Display Reminders window.
#include "res/commands.h"

const std::vector<SMenuTemplate>& RemindersMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
