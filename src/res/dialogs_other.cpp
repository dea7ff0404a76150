// Dialog templates of the other windows.
#include "res/dialogtemplate.h"
#include "res/languagetable.h"

const std::vector<SDialogTemplate>& OtherDialogTemplates() {
    static CLanguageTable<SDialogTemplate> templates([] { return std::vector<SDialogTemplate>{}; });
    return templates.Items();
}
