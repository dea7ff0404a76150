// Dialog templates of the views windows.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& ViewDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
