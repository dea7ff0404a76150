// Dialog templates of the editor windows: the Event, Remind and Repeat pages (132, 133, 134), the event
// text dialog (139) and the Select Day dialog (141).
#include "res/dialogtemplate.h"

namespace {

using namespace CtlStyle;

// An up-down control takes the right end of its edit's box; the page narrows the edit to make room.
constexpr int kUpDownWidth = 10;

SControlTemplate UpDownFor(int id, const SControlTemplate& edit) {
    return {id, CtlKind::UpDown, {}, edit.x + edit.w - kUpDownWidth, edit.y, kUpDownWidth, edit.h};
}

void AddEditWithSpin(std::vector<SControlTemplate>& c, int editId, int spinId, int x, int y, int w, int h,
                     int limit, unsigned style = Number) {
    c.push_back({editId, CtlKind::Edit, {}, x, y, w, h, style, limit});
    c.push_back(UpDownFor(spinId, c.back()));
}

SDialogTemplate EventPage() {
    SDialogTemplate t;
    t.id = 132;
    t.caption = QStringLiteral("Event");
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    c.push_back({-1, CtlKind::Static, QStringLiteral("&Description:"), 6, 9, 44, 8});
    c.push_back({1056, CtlKind::Edit, {}, 56, 6, 202, 14});
    c.push_back({-1, CtlKind::Static, QStringLiteral("Start D&ate:"), 6, 30, 44, 8});
    AddEditWithSpin(c, 1060, 1088, 56, 27, 202, 14, 0, ReadOnly);
    c.push_back({-1, CtlKind::GroupBox, QStringLiteral("&Time"), 6, 44, 252, 52});
    c.push_back({1101, CtlKind::Static, QStringLiteral("&Begins:"), 14, 56, 44, 8});
    AddEditWithSpin(c, 1102, 1110, 65, 56, 28, 14, 2);
    c.push_back({1108, CtlKind::Static, {}, 97, 56, 10, 8, Center});
    AddEditWithSpin(c, 1103, 1111, 111, 56, 28, 14, 2);
    c.push_back({1106, CtlKind::DropList, {}, 145, 56, 40, 32});
    c.push_back({1100, CtlKind::CheckBox, QStringLiteral("&Ends:"), 14, 75, 34, 10});
    AddEditWithSpin(c, 1104, 1112, 65, 75, 28, 14, 2);
    c.push_back({1109, CtlKind::Static, {}, 97, 75, 10, 8, Center | Disabled});
    AddEditWithSpin(c, 1105, 1113, 111, 75, 28, 14, 2);
    c.push_back({1107, CtlKind::DropList, {}, 145, 75, 40, 32});
    c.push_back({-1, CtlKind::Static, QStringLiteral("&Priority:"), 6, 106, 22, 8});
    c.push_back({1094, CtlKind::Static, {}, 40, 106, 13, 8});
    c.push_back({-1, CtlKind::Static, QStringLiteral("High (1)"), 64, 106, 26, 8});
    c.push_back({1069, CtlKind::Slider, {}, 90, 104, 67, 16});
    c.push_back({-1, CtlKind::Static, QStringLiteral("Low (10)"), 161, 106, 28, 8});
    c.push_back({-1, CtlKind::Static, QStringLiteral("De&tails:"), 6, 126, 24, 8});
    c.push_back({1071, CtlKind::Edit, {}, 35, 126, 223, 72, Multiline | WantReturn | VScroll});
    return t;
}

SDialogTemplate RemindPage() {
    SDialogTemplate t;
    t.id = 133;
    t.caption = QStringLiteral("Remind");
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    c.push_back({1093, CtlKind::CheckBox, QStringLiteral("&Remind me about this event"), 4, 4, 126, 10});
    c.push_back({-1, CtlKind::GroupBox, {}, 5, 26, 257, 77});
    c.push_back({1180, CtlKind::RadioButton, QStringLiteral("&Minutes:"), 12, 39, 43, 10, Group});
    AddEditWithSpin(c, 1179, 1183, 65, 36, 28, 14, 2);
    c.push_back({1187, CtlKind::Static, QStringLiteral("minute(s) in advance"), 104, 39, 79, 8});
    c.push_back({1181, CtlKind::RadioButton, QStringLiteral("&Hours:"), 12, 60, 37, 10});
    AddEditWithSpin(c, 1184, 1185, 65, 57, 28, 14, 2);
    c.push_back({1188, CtlKind::Static, QStringLiteral("hour(s) in advance"), 104, 60, 79, 8});
    c.push_back({1182, CtlKind::RadioButton, QStringLiteral("&Days:"), 12, 81, 34, 10});
    AddEditWithSpin(c, 1169, 1186, 65, 78, 28, 14, 2);
    c.push_back({1189, CtlKind::Static, QStringLiteral("day(s) in advance"), 104, 81, 79, 8});
    c.push_back({1200, CtlKind::GroupBox, {}, 5, 110, 257, 77});
    c.push_back({1201, CtlKind::Static, QStringLiteral("Event was acknowledged on:"), 11, 123, 95, 8});
    c.push_back({1202, CtlKind::Static, {}, 11, 142, 241, 8});
    c.push_back({1203, CtlKind::CheckBox, QStringLiteral("&Un-acknowledge event"), 11, 166, 90, 10});
    return t;
}

// The four kind groups of the Repeat page lie side by side right of the visible area; the page moves
// the chosen one into the place of 1124 (65,25). dx is the group box's distance from that place.
void AddDailyGroup(std::vector<SControlTemplate>& c, int dx) {
    c.push_back({1120, CtlKind::GroupBox, QStringLiteral("Daily"), 65 + dx, 25, 185, 93});
    c.push_back({1125, CtlKind::Static, QStringLiteral("&Every"), 75 + dx, 43, 19, 8});
    AddEditWithSpin(c, 1126, 1127, 104 + dx, 41, 36, 14, 3);
    c.push_back({1128, CtlKind::Static, QStringLiteral("day(s)"), 151 + dx, 43, 20, 8});
}

void AddWeeklyGroup(std::vector<SControlTemplate>& c, int dx) {
    c.push_back({1121, CtlKind::GroupBox, QStringLiteral("Weekly"), 65 + dx, 25, 185, 93});
    c.push_back({1129, CtlKind::Static, QStringLiteral("&Every"), 73 + dx, 45, 19, 8});
    AddEditWithSpin(c, 1130, 1132, 103 + dx, 43, 28, 14, 2);
    c.push_back({1131, CtlKind::Static, QStringLiteral("week(s) on"), 142 + dx, 45, 36, 8});
    static constexpr int kX[7] = {73, 119, 165, 211, 73, 119, 165};
    static constexpr int kY[7] = {78, 78, 78, 78, 96, 96, 96};
    static const char* const kNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i)
        c.push_back({1133 + i, CtlKind::CheckBox, QString::fromLatin1(kNames[i]), kX[i] + dx, kY[i], 35, 10});
}

void AddMonthlyGroup(std::vector<SControlTemplate>& c, int dx) {
    c.push_back({1122, CtlKind::GroupBox, QStringLiteral("Monthly"), 65 + dx, 25, 185, 93});
    c.push_back({1140, CtlKind::RadioButton, QStringLiteral("D&ay"), 71 + dx, 41, 29, 10, Group});
    AddEditWithSpin(c, 1141, 1142, 106 + dx, 39, 28, 14, 2);
    c.push_back({1143, CtlKind::Static, QStringLiteral("of &every"), 141 + dx, 41, 26, 8});
    AddEditWithSpin(c, 1144, 1145, 175 + dx, 39, 28, 14, 2);
    c.push_back({1146, CtlKind::Static, QStringLiteral("month(s)"), 212 + dx, 41, 28, 8});
    c.push_back({1147, CtlKind::RadioButton, QStringLiteral("T&he"), 71 + dx, 72, 29, 10});
    c.push_back({1148, CtlKind::DropList, {}, 106 + dx, 72, 48, 70});
    c.push_back({1149, CtlKind::DropList, {}, 165 + dx, 72, 70, 150});
    c.push_back({1150, CtlKind::Static, QStringLiteral("of e&very"), 72 + dx, 94, 26, 8});
    AddEditWithSpin(c, 1151, 1152, 111 + dx, 92, 28, 14, 2);
    c.push_back({1153, CtlKind::Static, QStringLiteral("month(s)"), 152 + dx, 94, 28, 8});
}

void AddYearlyGroup(std::vector<SControlTemplate>& c, int dx) {
    c.push_back({1123, CtlKind::GroupBox, QStringLiteral("Yearly"), 65 + dx, 25, 185, 93});
    c.push_back({1154, CtlKind::RadioButton, QStringLiteral("O&n"), 73 + dx, 41, 25, 10, Group});
    c.push_back({1156, CtlKind::DropList, {}, 104 + dx, 41, 90, 130});
    AddEditWithSpin(c, 1157, 1158, 202 + dx, 41, 28, 14, 2);
    c.push_back({1155, CtlKind::RadioButton, QStringLiteral("T&he"), 74 + dx, 68, 29, 10});
    c.push_back({1159, CtlKind::DropList, {}, 112 + dx, 68, 48, 70});
    c.push_back({1160, CtlKind::DropList, {}, 168 + dx, 68, 70, 150});
    c.push_back({1161, CtlKind::Static, QStringLiteral("o&f"), 78 + dx, 94, 8, 8});
    c.push_back({1162, CtlKind::DropList, {}, 98 + dx, 94, 90, 130});
}

// Tab order: the on flag, the kinds, the shown kind's group, then the effective range.
SDialogTemplate RepeatPage() {
    SDialogTemplate t;
    t.id = 134;
    t.caption = QStringLiteral("Repeat");
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    c.push_back({1092, CtlKind::CheckBox, QStringLiteral("Make this a &repeating event"), 4, 4, 111, 10});
    c.push_back({1116, CtlKind::RadioButton, QStringLiteral("&Daily"), 9, 25, 31, 10, Group});
    c.push_back({1117, CtlKind::RadioButton, QStringLiteral("&Weekly"), 9, 40, 40, 10});
    c.push_back({1118, CtlKind::RadioButton, QStringLiteral("&Monthly"), 9, 55, 41, 10});
    c.push_back({1119, CtlKind::RadioButton, QStringLiteral("&Yearly"), 9, 70, 35, 10});
    c.push_back({1124, CtlKind::GroupBox, {}, 65, 25, 185, 93, Disabled});
    AddDailyGroup(c, 307 - 65);
    AddWeeklyGroup(c, 502 - 65);
    AddMonthlyGroup(c, 697 - 65);
    AddYearlyGroup(c, 892 - 65);
    c.push_back({1173, CtlKind::GroupBox, QStringLiteral("Event is effective"), 7, 127, 243, 78});
    c.push_back({1174, CtlKind::Static, QStringLiteral("From:"), 14, 140, 18, 8});
    c.push_back({1060, CtlKind::Static, {}, 44, 140, 198, 8});
    c.push_back({1177, CtlKind::RadioButton, QStringLiteral("&To:"), 14, 156, 27, 10, Group});
    c.push_back({1164, CtlKind::DropList, {}, 46, 154, 90, 130});
    AddEditWithSpin(c, 1165, 1166, 146, 154, 28, 14, 2);
    AddEditWithSpin(c, 1167, 1171, 184, 154, 40, 14, 4);
    c.push_back({1205, CtlKind::Static, {}, 46, 172, 177, 8});
    c.push_back({1178, CtlKind::RadioButton, QStringLiteral("Effective &indefinitely"), 14, 187, 85, 10});
    return t;
}

SDialogTemplate EventTextDialog() {
    SDialogTemplate t;
    t.id = 139;
    t.w = 267;
    t.h = 209;
    auto& c = t.controls;
    c.push_back({1090, CtlKind::Static, QStringLiteral("Right mouse click Text for menu"), 160, 4, 102, 8});
    c.push_back({-1, CtlKind::Static, QStringLiteral("&Text:"), 5, 4, 17, 8});
    c.push_back({1056, CtlKind::Edit, {}, 5, 17, 257, 165, Multiline | ReadOnly | VScroll});
    c.push_back({1, CtlKind::Button, QStringLiteral("&Close"), 108, 190, 50, 14, Default});
    return t;
}

SDialogTemplate SelectDayDialog() {
    SDialogTemplate t;
    t.id = 141;
    t.caption = QStringLiteral("Select Day");
    t.w = 186;
    t.h = 173;
    auto& c = t.controls;
    c.push_back({1207, CtlKind::Static, {}, 6, 3, 173, 26});
    c.push_back({-1, CtlKind::GroupBox, QStringLiteral("&Day"), 6, 33, 173, 114});
    static const char* const kDays[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    static constexpr int kIds[7] = {1134, 1135, 1136, 1137, 1138, 1139, 1133};
    for (int i = 0; i < 7; ++i)
        c.push_back({kIds[i], CtlKind::RadioButton, QString::fromLatin1(kDays[i]), 13, 45 + 14 * i, 157, 10,
                     i == 0 ? Group : None});
    c.push_back({1, CtlKind::Button, QStringLiteral("&OK"), 39, 154, 50, 14, Default});
    c.push_back({2, CtlKind::Button, QStringLiteral("&Cancel"), 97, 154, 50, 14});
    return t;
}

} // namespace

const std::vector<SDialogTemplate>& EditorDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {EventPage(), RemindPage(), RepeatPage(),
                                                           EventTextDialog(), SelectDayDialog()};
    return templates;
}
