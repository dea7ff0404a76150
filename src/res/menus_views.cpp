// Menus of the views windows. The month view's context menus are popups of the main menu 128:
// "&Calendar" (1) for the calendar area and "&Events" (2) for the event list.
#include "res/commands.h"

const std::vector<SMenuTemplate>& ViewMenus() {
    static const std::vector<SMenuTemplate> menus = {};
    return menus;
}
