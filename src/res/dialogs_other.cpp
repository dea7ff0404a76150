// Dialog templates of the other windows.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& OtherDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
