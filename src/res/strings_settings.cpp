// Texts of the Settings sheet beyond the common table: the names a screen reader gives the file name
// boxes, which have no caption of their own; the notification area and login start settings.
#include "res/strings.h"

#include "res/ids_settings.h"

const std::vector<SStringEntry>& SettingsStrings() {
    using namespace SettingsIds;
    static const std::vector<SStringEntry> strings = {
        {kStrStartupFileName, QT_TRANSLATE_NOOP("SettingsStrings", "Start-up file")},
        {kStrWavFileName, QT_TRANSLATE_NOOP("SettingsStrings", ".WAV file")},
        {kStrKeepInNotificationArea,
         QT_TRANSLATE_NOOP("SettingsStrings",
                           "&Keep running in the notification area when the window is closed")},
        {kStrStartAtLogin, QT_TRANSLATE_NOOP("SettingsStrings", "Start &Orvana when I log in")},
        {kStrNoNotificationArea,
         QT_TRANSLATE_NOOP("SettingsStrings", "This desktop has no notification area to keep running in.")},
        {kStrAutostartNotWritten,
         QT_TRANSLATE_NOOP("SettingsStrings",
                           "Orvana could not write %s (%s), so it will not start when you log in.")},
        {kStrAutostartNotRemoved,
         QT_TRANSLATE_NOOP("SettingsStrings",
                           "Orvana could not remove %s (%s), so it will still start when you log in.")},
    };
    return strings;
}
