// Menus of the main window: the main menu 128.
#include "res/commands.h"

namespace {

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

const std::vector<SMenuTemplate>& AppMenus() {
    static const std::vector<SMenuTemplate> menus = {
        {128,
         {
             Popup("&File", {Item(57600, "&New\tCtrl+N"), Item(57601, "&Open...\tCtrl+O"),
                             Item(57603, "&Save\tCtrl+S"), Item(57604, "Save &As..."), Separator(),
                             Item(57607, "&Print...\tCtrl+P"), Item(57609, "Print Pre&view"),
                             Item(57606, "P&rint Setup..."), Separator(),
                             // The recent-file list replaces this placeholder.
                             Item(57616, "Recent File"), Separator(), Item(57665, "E&xit")}),
             Popup("&Calendar",
                   {Item(32780, "&Previous Day\tF2"), Item(32779, "Next &Day\tF3"), Separator(),
                    Item(32786, "P&revious Week\tF4"), Item(32785, "&Next Week\tF5"), Separator(),
                    Item(32782, "Pre&vious Month\tF6"), Item(32781, "Next &Month\tF7"), Separator(),
                    Item(32784, "Prev&ious Year\tF8"), Item(32783, "Next &Year\tF9"), Separator(),
                    Item(32787, "&Today\tF10"), Separator(), Item(32792, "&Week...")}),
             Popup("&Events", {Item(32771, "&Add..."), Item(32773, "&Display..."), Item(32772, "&Modify..."),
                               Item(32774, "D&elete..."), Separator(), Item(57635, "Cu&t\tCtrl+X"),
                               Item(57634, "&Copy\tCtrl+C"), Item(57637, "&Paste\tCtrl+V"), Separator(),
                               Item(32813, "Delete E&xpired Events..."), Separator(),
                               Item(32822, "&Restore Column Widths")}),
             Popup("Remin&ders", {Item(32793, "&Display Reminders...\tF11")}),
             Popup("&Search",
                   {Item(32791, "Sea&rch...\tF12"), Item(32794, "&View Previous Search Results...")}),
             Popup("O&ptions", {Item(32798, "&Settings..."), Separator(), Item(59392, "&Toolbar"),
                                Item(59393, "Status &Bar")}),
             Popup("&Help",
                   {Item(57667, "&Orvana Help Topics"), Item(57668, "&Using Help"), Separator(),
                    Item(32828, "Visit Our &Web Site"), Separator(), Item(57664, "&About Orvana...")}),
         }},
    };
    return menus;
}
