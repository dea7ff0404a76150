// Menus of the Delete Expired Events window: menu 4001, whose one popup is also the list's context menu.
#include "res/commands.h"
#include "res/languagetable.h"

#include "res/ids_expired.h"

#include <QCoreApplication>

// Hands out the one-popup menu of the expired events list in the current language. The window's
// own items go through WithUndoItems, which puts Undo, Redo and a separator before them, and a
// CLanguageTable rebuilds the whole when the language changes.
const std::vector<SMenuTemplate>& ExpiredMenus() {
    using namespace ExpiredIds;
    static CLanguageTable<SMenuTemplate> menus([] {
        // An empty {} is a separator. With the three items put in front, Display is at position 3
        // and Restore Column Widths at 11, which matters to code that counts positions.
        return std::vector<SMenuTemplate>{
            {kMenuId,
             {{0, QCoreApplication::translate("MenusExpired", "&Events"),
               WithUndoItems(
                   {{kCmdDisplay, QCoreApplication::translate("MenusExpired", "&Display..."), {}},
                    {kCmdModify, QCoreApplication::translate("MenusExpired", "&Modify..."), {}},
                    {kCmdDelete, QCoreApplication::translate("MenusExpired", "D&elete..."), {}},
                    {kCmdDeleteAll, QCoreApplication::translate("MenusExpired", "Delete &All..."), {}},
                    {},
                    {kCmdCut, QCoreApplication::translate("MenusExpired", "Cu&t"), {}},
                    {kCmdCopy, QCoreApplication::translate("MenusExpired", "&Copy"), {}},
                    {},
                    {kCmdRestoreColumnWidths,
                     QCoreApplication::translate("MenusExpired", "&Restore Column Widths"),
                     {}}})}}},
        };
    });
    return menus.Items();
}
