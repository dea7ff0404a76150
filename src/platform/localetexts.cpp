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

// Qt's C locale is what a locale that cannot be read becomes (LC_ALL=C, C.UTF-8, POSIX, unset, an
// unknown name). Its own answers (Monday first, "5 Mar 1999", seconds in the short time) are Qt's
// choices; a failed read gives Sunday first and the numeric forms of the C library's C locale.
bool LocaleUnread(const QLocale& locale) {
    return locale.language() == QLocale::C;
}

QString ShortDateFormat(const QLocale& locale) {
    return LocaleUnread(locale) ? QStringLiteral("MM/dd/yyyy") : locale.dateFormat(QLocale::ShortFormat);
}

QString ShortTimeFormat(const QLocale& locale) {
    return LocaleUnread(locale) ? QStringLiteral("HH:mm") : locale.timeFormat(QLocale::ShortFormat);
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

QString LongDate(QDate date) {
    return QLocale().toString(date, QLocale::LongFormat);
}

QString ShortDate(QDate date) {
    const QLocale locale;
    return locale.toString(date, ShortDateFormat(locale));
}

QString ClockTime(QTime time) {
    return QLocale().toString(time, TimeWithSeconds());
}

QString ShortTime(QTime time) {
    const QLocale locale;
    return locale.toString(time, ShortTimeFormat(locale));
}

QString DatePicture(QDate date, const QString& picture) {
    return QLocale().toString(date, picture);
}

int FirstDayOfWeek() {
    const QLocale locale;
    return LocaleUnread(locale) ? int(Qt::Sunday) : int(locale.firstDayOfWeek());
}

QString AmText() {
    return QLocale().amText();
}

QString PmText() {
    return QLocale().pmText();
}

QString TimeSeparator() {
    const QString shortFormat = ShortTimeFormat(QLocale());
    const QString format = Unquoted(shortFormat);
    const qsizetype hour = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hour < 0)
        return QStringLiteral(":");
    qsizetype i = hour;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H'))
        ++i;
    const qsizetype minute = format.indexOf(u'm', i);
    if (minute < 0)
        return QStringLiteral(":");
    return shortFormat.mid(i, minute - i).remove(u'\'');
}

bool Is12HourClock() {
    const QString format = Unquoted(ShortTimeFormat(QLocale()));
    return format.contains(u'a', Qt::CaseInsensitive);
}

bool HasHourLeadingZero() {
    const QString format = Unquoted(ShortTimeFormat(QLocale()));
    return format.contains(QStringLiteral("hh"), Qt::CaseInsensitive);
}

} // namespace LocaleTexts
