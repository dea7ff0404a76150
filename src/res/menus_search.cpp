// Menus of the Search Results window: menu 132, whose one popup is also the list's context menu.
#include "res/commands.h"

#include "res/ids_search.h"

const std::vector<SMenuTemplate>& SearchMenus() {
    using namespace SearchResultsIds;
    static const std::vector<SMenuTemplate> menus = {
        {kMenuId,
         {{0, QStringLiteral("&Events"),
           WithUndoItems({{kCmdDisplay, QStringLiteral("&Display..."), {}},
                          {kCmdModify, QStringLiteral("&Modify..."), {}},
                          {kCmdDelete, QStringLiteral("D&elete..."), {}},
                          {},
                          {kCmdCut, QStringLiteral("Cu&t"), {}},
                          {kCmdCopy, QStringLiteral("&Copy"), {}},
                          {},
                          {kCmdRestoreColumnWidths, QStringLiteral("&Restore Column Widths"), {}}})}}},
    };
    return menus;
}
