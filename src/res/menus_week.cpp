// Menus of the Week View window: menu 129, whose "&Events" popup is also the day columns' context menu.
#include "res/commands.h"
#include "res/languagetable.h"

#include "res/ids_week.h"

#include <QCoreApplication>

namespace {

// Builds the Week View menu with its two popups and returns it in the current language. WeekMenus
// composes the tree from Item, Separator and Popup, passes the events items through WithUndoItems,
// and leaves it to a CLanguageTable to build again after a language change. This context has to
// match the one in each QT_TRANSLATE_NOOP below, or the lookup finds no translation and the
// English text shows.
constexpr const char* kContext = "MenusWeek";

using namespace WeekViewIds;

SMenuItem Item(int id, const char* text) {
    return SMenuItem{id, QCoreApplication::translate(kContext, text), {}};
}
SMenuItem Separator() {
    return SMenuItem{};
}
SMenuItem Popup(const char* text, std::vector<SMenuItem> children) {
    return SMenuItem{0, QCoreApplication::translate(kContext, text), std::move(children)};
}

} // namespace

const std::vector<SMenuTemplate>& WeekMenus() {
    static CLanguageTable<SMenuTemplate> menus([] {
        // The two popups have to stay in the order of kCalendarPopup (0) and kEventsPopup (1). In
        // the second one Add lands at position 3, behind Undo, Redo and a separator.
        return std::vector<SMenuTemplate>{
            {kMenuId,
             {
                 Popup(QT_TRANSLATE_NOOP("MenusWeek", "Ca&lendar"),
                       {Item(kCmdWeekPrevious, QT_TRANSLATE_NOOP("MenusWeek", "&Previous Week")),
                        Item(kCmdWeekNext, QT_TRANSLATE_NOOP("MenusWeek", "&Next Week")), Separator(),
                        Item(kCmdWeekThis, QT_TRANSLATE_NOOP("MenusWeek", "&This Week"))}),
                 Popup(QT_TRANSLATE_NOOP("MenusWeek", "&Events"),
                       WithUndoItems({Item(kCmdWeekAdd, QT_TRANSLATE_NOOP("MenusWeek", "&Add...")),
                                      Item(kCmdWeekDisplay, QT_TRANSLATE_NOOP("MenusWeek", "&Display...")),
                                      Item(kCmdWeekModify, QT_TRANSLATE_NOOP("MenusWeek", "&Modify...")),
                                      Item(kCmdWeekDelete, QT_TRANSLATE_NOOP("MenusWeek", "D&elete...")),
                                      Separator(), Item(kCmdWeekCut, QT_TRANSLATE_NOOP("MenusWeek", "Cu&t")),
                                      Item(kCmdWeekCopy, QT_TRANSLATE_NOOP("MenusWeek", "&Copy")),
                                      Item(kCmdWeekPaste, QT_TRANSLATE_NOOP("MenusWeek", "&Paste"))})),
             }},
        };
    });
    return menus.Items();
}
