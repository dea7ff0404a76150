// Locale texts read from QLocale().
#include "platform/localetexts.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Unquoted characters of a Qt date/time format, with quoted runs replaced by spaces.
QString Unquoted(const QString& format) {
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            out += u' ';
        } else {
            out += quoted ? QChar(u' ') : c;
        }
    }
    return out;
}

// The locale's long time format without its time zone.
QString TimeWithSeconds() {
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.trimmed();
}

} // namespace

namespace LocaleTexts {

void PinUserLocale() {
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty())
            continue;
        QLocale::setDefault(value == QLatin1String("C") || value == QLatin1String("POSIX") ? QLocale::c()
                                                                                            : QLocale(value));
        return;
    }
    QLocale::setDefault(QLocale(QLocale::system().name()));
}

QString LongDate(QDate date) { return QLocale().toString(date, QLocale::LongFormat); }
QString ShortDate(QDate date) { return QLocale().toString(date, QLocale::ShortFormat); }
QString ClockTime(QTime time) { return QLocale().toString(time, TimeWithSeconds()); }
QString ShortTime(QTime time) { return QLocale().toString(time, QLocale::ShortFormat); }
QString DatePicture(QDate date, const QString& picture) { return QLocale().toString(date, picture); }
int FirstDayOfWeek() { return int(QLocale().firstDayOfWeek()); }
QString AmText() { return QLocale().amText(); }
QString PmText() { return QLocale().pmText(); }

QString TimeSeparator() {
    const QString format = Unquoted(QLocale().timeFormat(QLocale::ShortFormat));
    const qsizetype hour = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hour < 0)
        return QStringLiteral(":");
    qsizetype i = hour;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H'))
        ++i;
    const qsizetype minute = format.indexOf(u'm', i);
    if (minute < 0)
        return QStringLiteral(":");
    return QLocale().timeFormat(QLocale::ShortFormat).mid(i, minute - i).remove(u'\'');
}

bool Is12HourClock() {
    const QString format = Unquoted(QLocale().timeFormat(QLocale::ShortFormat));
    return format.contains(u'a', Qt::CaseInsensitive);
}

bool HasHourLeadingZero() {
    const QString format = Unquoted(QLocale().timeFormat(QLocale::ShortFormat));
    return format.contains(QStringLiteral("hh"), Qt::CaseInsensitive);
}

} // namespace LocaleTexts
