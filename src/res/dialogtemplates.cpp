// Lookup of dialog templates over the areas' tables.
#include "res/dialogtemplate.h"

const SDialogTemplate* FindDialogTemplate(int id) {
    for (const auto* table : {&AppDialogTemplates(), &ViewDialogTemplates(), &EditorDialogTemplates(),
                              &OtherDialogTemplates(), &RemindersDialogTemplates(), &WeekDialogTemplates(),
                              &SearchDialogTemplates(), &PrintDialogTemplates(), &ExpiredDialogTemplates(),
                              &SettingsDialogTemplates()})
        for (const SDialogTemplate& t : *table)
            if (t.id == id)
                return &t;
    return nullptr;
}
