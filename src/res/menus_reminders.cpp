// Menus of the Display Reminders window: menu 130, whose one popup is also the list's context menu.
#include "res/commands.h"
#include "res/languagetable.h"

#include "res/ids_reminders.h"

#include <QCoreApplication>

// Hands out the one-popup menu of the reminders list in the current language. WithUndoItems puts
// Undo, Redo and a separator before the window's own items, and a CLanguageTable makes the whole
// again at the first call after a language change.
const std::vector<SMenuTemplate>& RemindersMenus() {
    using namespace RemindersIds;
    static CLanguageTable<SMenuTemplate> menus([] {
        // Undo and Redo are translated in the context "Menus", the other texts in
        // "MenusReminders". Acknowledge is the first item written here but stands at position 3 of
        // the finished popup.
        return std::vector<SMenuTemplate>{
            {kMenuId,
             {{0, QCoreApplication::translate("MenusReminders", "&Events"),
               WithUndoItems(
                   {{kCmdAcknowledge, QCoreApplication::translate("MenusReminders", "&Acknowledge"), {}},
                    {kCmdDisplay, QCoreApplication::translate("MenusReminders", "&Display..."), {}},
                    {kCmdModify, QCoreApplication::translate("MenusReminders", "&Modify..."), {}},
                    {kCmdDelete, QCoreApplication::translate("MenusReminders", "D&elete..."), {}},
                    {},
                    {kCmdCut, QCoreApplication::translate("MenusReminders", "Cu&t"), {}},
                    {kCmdCopy, QCoreApplication::translate("MenusReminders", "&Copy"), {}},
                    {},
                    {kCmdRestoreColumnWidths,
                     QCoreApplication::translate("MenusReminders", "&Restore Column Widths"),
                     {}}})}}},
        };
    });
    return menus.Items();
}
