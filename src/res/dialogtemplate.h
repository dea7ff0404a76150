// Dialog templates: each dialog's controls with their ids, kinds, captions and places in dialog units.
// One builder (app/dialogbuilder.h) makes the widgets from them.
#pragma once

#include <QString>
#include <vector>

enum class CtlKind {
    Static, // text label (a "&" gives the next control a mnemonic)
    Edit,   // single-line edit
    Button, // push button
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    DropList, // drop-down list (not editable)
    UpDown,   // arrows attached to the edit before it in the template
    Slider,   // trackbar
    ListView, // report list (the event list control)
    Icon,     // the program icon
    Frame,    // an etched rectangle
    Custom,   // made by the caller's factory (day cells, ...)
};

// Style bits of a control.
namespace CtlStyle {
constexpr unsigned None = 0;
constexpr unsigned Default = 1u << 0; // default push button
constexpr unsigned Group = 1u << 1;   // first control of a radio group
constexpr unsigned Disabled = 1u << 2;
constexpr unsigned Hidden = 1u << 3;
constexpr unsigned ReadOnly = 1u << 4;
constexpr unsigned Multiline = 1u << 5;   // edit: several lines
constexpr unsigned Number = 1u << 6;      // edit: digits only
constexpr unsigned Sorted = 1u << 7;      // list box: sorted entries
constexpr unsigned Center = 1u << 8;      // static: centred text
constexpr unsigned Right = 1u << 9;       // static: right-aligned text
constexpr unsigned WantReturn = 1u << 10; // multi-line edit: Enter breaks the line
constexpr unsigned VScroll = 1u << 11;
constexpr unsigned NoTabStop = 1u << 12;
constexpr unsigned Vertical = 1u << 13;    // slider or up-down orientation
constexpr unsigned MultiSelect = 1u << 14; // list box / list view: several rows selectable
} // namespace CtlStyle

struct SControlTemplate {
    int id = -1; // -1 for controls nobody addresses
    CtlKind kind = CtlKind::Static;
    QString caption;
    int x = 0, y = 0, w = 0, h = 0; // dialog units
    unsigned style = CtlStyle::None;
    int limit = 0;       // edit: most characters accepted (0 = no limit)
    int helpContext = 0; // the control's own help topic (res/helpids.h); 0: its window's
};

struct SDialogTemplate {
    int id = 0;
    QString caption;
    int w = 0, h = 0; // dialog units
    std::vector<SControlTemplate> controls;
    int helpContext = 0; // the window's help topic (F1, What's This); 0: the contents
};

// The template of a dialog by its resource number; null when there is none.
const SDialogTemplate* FindDialogTemplate(int id);
// Appends an edit and its up-down arrows, which take the right end of the edit's box; the window narrows
// the edit to make room.
void AddEditWithSpin(std::vector<SControlTemplate>& controls, int editId, int spinId, int x, int y, int w,
                     int h, int limit, unsigned style = CtlStyle::Number);

// Templates by area, each defined in its own res/dialogs_*.cpp.
const std::vector<SDialogTemplate>& AppDialogTemplates();
const std::vector<SDialogTemplate>& ViewDialogTemplates();
const std::vector<SDialogTemplate>& EditorDialogTemplates();
const std::vector<SDialogTemplate>& OtherDialogTemplates();
const std::vector<SDialogTemplate>& RemindersDialogTemplates();
const std::vector<SDialogTemplate>& WeekDialogTemplates();
const std::vector<SDialogTemplate>& SearchDialogTemplates();
const std::vector<SDialogTemplate>& PrintDialogTemplates();
const std::vector<SDialogTemplate>& ExpiredDialogTemplates();
const std::vector<SDialogTemplate>& SettingsDialogTemplates();
const std::vector<SDialogTemplate>& InterchangeDialogTemplates();
// Every area's table, in lookup order.
const std::vector<const std::vector<SDialogTemplate>*>& DialogTemplateTables();
