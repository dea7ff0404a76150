// Dialog templates of the Settings sheet and its pages.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& SettingsDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
