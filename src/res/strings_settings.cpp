// Texts of the Settings sheet beyond the common table: the names a screen reader gives the file name
// boxes, which have no caption of their own.
#include "res/strings.h"

#include "res/ids_settings.h"

const std::vector<SStringEntry>& SettingsStrings() {
    using namespace SettingsIds;
    static const std::vector<SStringEntry> strings = {
        {kStrStartupFileName, "Start-up file"},
        {kStrWavFileName, ".WAV file"},
    };
    return strings;
}
