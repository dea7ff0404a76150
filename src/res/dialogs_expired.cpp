// Dialog templates of the Delete Expired Events window.
#include "res/dialogtemplate.h"

const std::vector<SDialogTemplate>& ExpiredDialogTemplates() {
    static const std::vector<SDialogTemplate> templates = {};
    return templates;
}
