// Menus of the Delete Expired Events window: menu 4001, whose one popup is also the list's context menu.
#include "res/commands.h"

#include "res/ids_expired.h"

const std::vector<SMenuTemplate>& ExpiredMenus() {
    using namespace ExpiredIds;
    static const std::vector<SMenuTemplate> menus = {
        {kMenuId,
         {{0, QStringLiteral("&Events"),
           WithUndoItems({{kCmdDisplay, QStringLiteral("&Display..."), {}},
                          {kCmdModify, QStringLiteral("&Modify..."), {}},
                          {kCmdDelete, QStringLiteral("D&elete..."), {}},
                          {kCmdDeleteAll, QStringLiteral("Delete &All..."), {}},
                          {},
                          {kCmdCut, QStringLiteral("Cu&t"), {}},
                          {kCmdCopy, QStringLiteral("&Copy"), {}},
                          {},
                          {kCmdRestoreColumnWidths, QStringLiteral("&Restore Column Widths"), {}}})}}},
    };
    return menus;
}
