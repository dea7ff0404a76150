// Dialog templates of the search, search results, expired events and settings windows.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& SearchDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
