// Texts that belong to no one window: the names of the undo steps.
#include "res/strings.h"

#include "res/stringids.h"

// Pairs the string id of each undo step with its English text, in a table that is built on the
// first call and then returned by reference for the rest of the run. QT_TRANSLATE_NOOP only marks
// a text for translation; the table holds it untranslated.
const std::vector<SStringEntry>& OtherStrings() {
    static const std::vector<SStringEntry> strings = {
        {kStrStepAdd, QT_TRANSLATE_NOOP("OtherStrings", "Add")},
        {kStrStepModify, QT_TRANSLATE_NOOP("OtherStrings", "Modify")},
        {kStrStepMove, QT_TRANSLATE_NOOP("OtherStrings", "Move")},
        {kStrStepDelete, QT_TRANSLATE_NOOP("OtherStrings", "Delete")},
        {kStrStepCut, QT_TRANSLATE_NOOP("OtherStrings", "Cut")},
        {kStrStepDeleteAll, QT_TRANSLATE_NOOP("OtherStrings", "Delete All")},
        {kStrStepPaste, QT_TRANSLATE_NOOP("OtherStrings", "Paste")},
        {kStrStepAcknowledge, QT_TRANSLATE_NOOP("OtherStrings", "Acknowledge")},
        {kStrStepImport, QT_TRANSLATE_NOOP("OtherStrings", "Import")},
        {kStrStepDropCopy, QT_TRANSLATE_NOOP("OtherStrings", "Drop Copy")},
    };
    return strings;
}
