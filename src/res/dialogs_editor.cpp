// Dialog templates of the editor windows.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& EditorDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
