// Menus of the Search Results window: menu 132, whose one popup is also the list's context menu.
#include "res/commands.h"
#include "res/languagetable.h"

#include "res/ids_search.h"

#include <QCoreApplication>

// Hands out the one-popup menu of the search results list in the current language. WithUndoItems
// adds Undo, Redo and a separator in front of the window's own items, and a CLanguageTable keeps
// the result until a call finds the language changed.
const std::vector<SMenuTemplate>& SearchMenus() {
    using namespace SearchResultsIds;
    static CLanguageTable<SMenuTemplate> menus([] {
        // The texts are literals inside translate(), so lupdate finds them without a
        // QT_TRANSLATE_NOOP. The finished popup has 11 entries: three from WithUndoItems and the
        // eight written here, separators included.
        return std::vector<SMenuTemplate>{
            {kMenuId,
             {{0, QCoreApplication::translate("MenusSearch", "&Events"),
               WithUndoItems({{kCmdDisplay, QCoreApplication::translate("MenusSearch", "&Display..."), {}},
                              {kCmdModify, QCoreApplication::translate("MenusSearch", "&Modify..."), {}},
                              {kCmdDelete, QCoreApplication::translate("MenusSearch", "D&elete..."), {}},
                              {},
                              {kCmdCut, QCoreApplication::translate("MenusSearch", "Cu&t"), {}},
                              {kCmdCopy, QCoreApplication::translate("MenusSearch", "&Copy"), {}},
                              {},
                              {kCmdRestoreColumnWidths,
                               QCoreApplication::translate("MenusSearch", "&Restore Column Widths"),
                               {}}})}}},
        };
    });
    return menus.Items();
}
