// Texts that belong to no one window: the names of the undo steps.
#include "res/strings.h"

#include "res/stringids.h"

const std::vector<SStringEntry>& OtherStrings() {
    static const std::vector<SStringEntry> strings = {
        {kStrStepAdd, "Add"},       {kStrStepModify, "Modify"},
        {kStrStepMove, "Move"},     {kStrStepDelete, "Delete"},
        {kStrStepCut, "Cut"},       {kStrStepDeleteAll, "Delete All"},
        {kStrStepPaste, "Paste"},   {kStrStepAcknowledge, "Acknowledge"},
        {kStrStepImport, "Import"}, {kStrStepDropCopy, "Drop Copy"},
    };
    return strings;
}
