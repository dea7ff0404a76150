// Texts of the Delete Expired Events window beyond the common table: the names a screen reader gives the
// controls that have no caption of their own.
#include "res/strings.h"

#include "res/ids_expired.h"

const std::vector<SStringEntry>& ExpiredStrings() {
    using namespace ExpiredIds;
    static const std::vector<SStringEntry> strings = {
        {kStrCutoffName, QT_TRANSLATE_NOOP("ExpiredStrings", "The following events expired before")},
        {kStrEventListName, QT_TRANSLATE_NOOP("ExpiredStrings", "Expired Events")},
    };
    return strings;
}
