// Lookup of dialog templates over the areas' tables.
#include "res/dialogtemplate.h"

const std::vector<const std::vector<SDialogTemplate>*>& DialogTemplateTables() {
    // Each area's function brings its table into the current language, so it is called every time.
    static std::vector<const std::vector<SDialogTemplate>*> tables;
    tables = {&AppDialogTemplates(),      &ViewDialogTemplates(),       &EditorDialogTemplates(),
              &OtherDialogTemplates(),    &RemindersDialogTemplates(),  &WeekDialogTemplates(),
              &SearchDialogTemplates(),   &PrintDialogTemplates(),      &ExpiredDialogTemplates(),
              &SettingsDialogTemplates(), &InterchangeDialogTemplates()};
    return tables;
}

// The result points into the area's own table, so the caller must not delete it.
const SDialogTemplate* FindDialogTemplate(int id) {
    for (const auto* table : DialogTemplateTables())
        for (const SDialogTemplate& t : *table)
            if (t.id == id)
                return &t;
    return nullptr;
}

void AddEditWithSpin(std::vector<SControlTemplate>& controls, int editId, int spinId, int x, int y, int w,
                     int h, int limit, unsigned style) {
    constexpr int kUpDownWidth = 10;
    controls.push_back({editId, CtlKind::Edit, {}, x, y, w, h, style, limit});
    // Must come right after its edit, to which it is attached. For x 134 and w 30 it starts at
    // 154.
    controls.push_back({spinId, CtlKind::UpDown, {}, x + w - kUpDownWidth, y, kUpDownWidth, h});
}
