// Dialog templates of the Display Reminders window.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& RemindersDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
