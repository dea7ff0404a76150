// Texts of the Settings sheet beyond the common table: the names a screen reader gives the file name
// boxes, which have no caption of their own; the notification area and login start settings.
#include "res/strings.h"

#include "res/ids_settings.h"

const std::vector<SStringEntry>& SettingsStrings() {
    using namespace SettingsIds;
    static const std::vector<SStringEntry> strings = {
        {kStrStartupFileName, "Start-up file"},
        {kStrWavFileName, ".WAV file"},
        {kStrKeepInNotificationArea, "&Keep running in the notification area when the window is closed"},
        {kStrStartAtLogin, "Start &Orvana when I log in"},
        {kStrNoNotificationArea, "This desktop has no notification area to keep running in."},
        {kStrAutostartNotWritten, "Orvana could not write %s (%s), so it will not start when you log in."},
        {kStrAutostartNotRemoved, "Orvana could not remove %s (%s), so it will still start when you log in."},
    };
    return strings;
}
