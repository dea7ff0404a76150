// Dialog templates of the print options, font and margins windows.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& PrintDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
