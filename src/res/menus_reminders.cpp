// Menus of the Display Reminders window: menu 130, whose one popup is also the list's context menu.
#include "res/commands.h"

#include "res/ids_reminders.h"

const std::vector<SMenuTemplate>& RemindersMenus() {
    using namespace RemindersIds;
    static const std::vector<SMenuTemplate> menus = {
        {kMenuId,
         {{0, QStringLiteral("&Events"),
           WithUndoItems({{kCmdAcknowledge, QStringLiteral("&Acknowledge"), {}},
                          {kCmdDisplay, QStringLiteral("&Display..."), {}},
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
