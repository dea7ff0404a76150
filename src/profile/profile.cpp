// Profile access on an INI file: one QSettings per call, so every read sees the file as it is now.
#include "profile/profile.h"

#include "model/calendar.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {

QString& Root() {
    static QString root;
    return root;
}

// Keys are "section/name"; a '/' or '\' inside a name would open a subgroup, so they are kept apart.
QString Key(const QString& section, const QString& name) {
    QString s = section;
    QString n = name;
    s.replace(u'/', u'_').replace(u'\\', u'_');
    n.replace(u'/', u'_').replace(u'\\', u'_');
    return s + u'/' + n;
}

// Opens the file afresh and drops whatever QSettings still holds from an earlier call.
class CProfileFile {
public:
    CProfileFile() : m_settings(CProfile::GetProfileFileName(), QSettings::IniFormat) { m_settings.sync(); }
    QSettings& Settings() { return m_settings; }
    bool Flush() {
        m_settings.sync();
        return m_settings.status() == QSettings::NoError;
    }

private:
    QSettings m_settings;
};

} // namespace

void CProfile::SetProfileRoot(const QString& folder) {
    Root() = folder;
}

QString CProfile::GetProfileRoot() {
    if (!Root().isEmpty())
        return Root();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString CProfile::GetProfileFileName() {
    return GetProfileRoot() + u'/' + LoadString(kStrCompanyName) + u'/' + LoadString(kStrAppName) +
           QStringLiteral(".ini");
}

int CProfile::GetProfileInt(const QString& section, const QString& name, int defaultValue) {
    CProfileFile file;
    const QVariant value = file.Settings().value(Key(section, name));
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return defaultValue;
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok, 10);
    return ok ? n : defaultValue;
}

QString CProfile::GetProfileString(const QString& section, const QString& name, const QString& defaultValue) {
    CProfileFile file;
    const QVariant value = file.Settings().value(Key(section, name));
    if (!value.isValid())
        return defaultValue;
    // An unquoted text with commas, written by hand, comes back from the INI reader as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool CProfile::WriteProfileInt(const QString& section, const QString& name, int value) {
    CProfileFile file;
    file.Settings().setValue(Key(section, name), value);
    return file.Flush();
}

bool CProfile::WriteProfileString(const QString& section, const QString& name, const QString& value) {
    CProfileFile file;
    file.Settings().setValue(Key(section, name), value);
    return file.Flush();
}

bool CProfile::WriteProfileDate(const QString& section, const COleDateTime& date) {
    // The fields of the value, whatever the status says.
    const SDateFields f = COleDateTime(date.m_dt, DateTimeStatus::Valid).GetFields();
    bool ok = WriteProfileInt(section, QStringLiteral("Status"), int(date.GetStatus()));
    ok = WriteProfileInt(section, QStringLiteral("Year"), f.year) && ok;
    ok = WriteProfileInt(section, QStringLiteral("Month"), f.month) && ok;
    ok = WriteProfileInt(section, QStringLiteral("Day"), f.day) && ok;
    return ok;
}

COleDateTime CProfile::GetProfileDate(const QString& section) {
    const int status = GetProfileInt(section, QStringLiteral("Status"), int(DateTimeStatus::Null));
    const int year = GetProfileInt(section, QStringLiteral("Year"), 0);
    const int month = GetProfileInt(section, QStringLiteral("Month"), 0);
    const int day = GetProfileInt(section, QStringLiteral("Day"), 0);
    COleDateTime date;
    date.SetDateTime(year, month, day, 0, 0, 0);
    if (status == int(DateTimeStatus::Invalid) || status == int(DateTimeStatus::Null))
        date.SetStatus(DateTimeStatus(status));
    if (date.IsValid() && !IsValidDate(year, month, day))
        date.SetStatus(DateTimeStatus::Invalid);
    return date;
}
