// Dialog templates of the app windows.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& AppDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
