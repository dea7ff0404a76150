// Dialog templates of the Week View window.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& WeekDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
