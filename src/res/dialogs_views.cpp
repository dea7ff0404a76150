// Dialog templates of the month view: dialog 101, the form that fills the main window.
#include "res/dialogtemplate.h"

namespace {

using namespace CtlStyle;

SDialogTemplate MonthViewForm() {
    SDialogTemplate t;
    t.id = 101;
    t.w = 378;
    t.h = 216;
    auto& c = t.controls;
    c.push_back({1051, CtlKind::Static, {}, 4, 2, 203, 8, None, 0});
    c.push_back({1090, CtlKind::Static, QStringLiteral("Right mouse click Calendar or Events for menu"), 215,
                 2, 154, 8});
    c.push_back({1091, CtlKind::GroupBox, QStringLiteral("Calendar"), 4, 12, 153, 201});
    c.push_back({-1, CtlKind::Static, QStringLiteral("&Year:"), 13, 25, 29, 8});
    c.push_back({1048, CtlKind::Edit, {}, 47, 22, 40, 14, Number, 4});
    c.push_back({1047, CtlKind::UpDown, {}, 95, 23, 11, 8, Vertical});
    c.push_back({1175, CtlKind::Static, QStringLiteral("&Month:"), 13, 41, 29, 8});
    c.push_back({1035, CtlKind::DropList, {}, 47, 38, 90, 130});
    static constexpr int kColumnX[7] = {7, 28, 49, 70, 91, 112, 133};
    static constexpr int kRowY[6] = {65, 86, 107, 128, 149, 170};
    for (int i = 0; i < 7; ++i)
        c.push_back({1036 + i, CtlKind::Static, QStringLiteral("XX"), kColumnX[i], 55, 18, 8, Center});
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 7; ++col)
            c.push_back(
                {2001 + 7 * row + col, CtlKind::Custom, {}, kColumnX[col], kRowY[row], 20, 20, Center});
    c.push_back({1050, CtlKind::Button, QStringLiteral("&Today"), 17, 195, 34, 14});
    c.push_back({1070, CtlKind::Button, QStringLiteral("&Reminders..."), 55, 195, 50, 14});
    c.push_back({1054, CtlKind::Button, QStringLiteral("&Week..."), 109, 195, 34, 14});
    c.push_back({1053, CtlKind::GroupBox, {}, 165, 12, 208, 201});
    c.push_back({1055, CtlKind::ListView, {}, 169, 27, 200, 163, MultiSelect});
    c.push_back({1057, CtlKind::Button, QStringLiteral("&Add..."), 180, 195, 40, 14});
    c.push_back({1060, CtlKind::Button, QStringLiteral("D&isplay..."), 226, 195, 40, 14});
    c.push_back({1059, CtlKind::Button, QStringLiteral("M&odify..."), 272, 195, 40, 14});
    c.push_back({1089, CtlKind::Button, QStringLiteral("De&lete..."), 318, 195, 40, 14});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& ViewDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {MonthViewForm()};
    return templates;
}
