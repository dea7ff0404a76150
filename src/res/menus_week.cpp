// Menus of the Week View window: menu 129, whose "&Events" popup is also the day columns' context menu.
#include "res/commands.h"

#include "res/ids_week.h"

namespace {

using namespace WeekViewIds;

SMenuItem Item(int id, const char* text) {
    return SMenuItem{id, QString::fromUtf8(text), {}};
}
SMenuItem Separator() {
    return SMenuItem{};
}
SMenuItem Popup(const char* text, std::vector<SMenuItem> children) {
    return SMenuItem{0, QString::fromUtf8(text), std::move(children)};
}

} // namespace

const std::vector<SMenuTemplate>& WeekMenus() {
    static const std::vector<SMenuTemplate> menus = {
        {kMenuId,
         {
             Popup("Ca&lendar", {Item(kCmdWeekPrevious, "&Previous Week"), Item(kCmdWeekNext, "&Next Week"),
                                 Separator(), Item(kCmdWeekThis, "&This Week")}),
             Popup("&Events",
                   WithUndoItems({Item(kCmdWeekAdd, "&Add..."), Item(kCmdWeekDisplay, "&Display..."),
                                  Item(kCmdWeekModify, "&Modify..."), Item(kCmdWeekDelete, "D&elete..."),
                                  Separator(), Item(kCmdWeekCut, "Cu&t"), Item(kCmdWeekCopy, "&Copy"),
                                  Item(kCmdWeekPaste, "&Paste")})),
         }},
    };
    return menus;
}
