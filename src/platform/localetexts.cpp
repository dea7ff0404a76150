// Locale texts read from QLocale().
#include "platform/localetexts.h"

#include <QLocale>
#include <QRegularExpression>

#include <vector>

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

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A format without the unquoted ASCII letters that QLocale's formatter prints as they are instead of
// interpreting them (CLDR's day period "B" of zh_TW's "Bh:mm" would show as "B14:07"), and without
// the spaces such a letter leaves doubled or at an end. Other letters (年, 時) are literal text.
QString Interpretable(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c == u'\'' || !IsAsciiLetter(c) || QStringLiteral("dMyhHmszt").contains(c)) {
            out += c;
            continue;
        }
        if (c == u'a' || c == u'A') { // a, A, ap, AP
            out += c;
            if (i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P'))
                out += format[++i];
            continue;
        }
        while (i + 1 < format.size() && format[i + 1].isSpace() && (out.isEmpty() || out.back().isSpace()))
            ++i;
    }
    return out.trimmed();
}

QString LongDateFormat(const QLocale& locale) {
    return Interpretable(locale.dateFormat(QLocale::LongFormat));
}

QString ShortDateFormat(const QLocale& locale) {
    return LocaleUnread(locale) ? QStringLiteral("MM/dd/yyyy")
                                : Interpretable(locale.dateFormat(QLocale::ShortFormat));
}

QString ShortTimeFormat(const QLocale& locale) {
    return LocaleUnread(locale) ? QStringLiteral("HH:mm")
                                : Interpretable(locale.timeFormat(QLocale::ShortFormat));
}

// The opening bracket that pairs with a closing one, or a null character.
QChar OpeningOf(QChar c) {
    switch (c.unicode()) {
    case u')':
        return u'(';
    case u']':
        return u'[';
    case u'}':
        return u'{';
    case 0xFF09: // fullwidth )
        return QChar(0xFF08);
    case 0x3011: // 】
        return QChar(0x3010);
    default:
        return {};
    }
}

// A format without its time-zone field ("t"), and without what sets the zone off: the brackets around
// it, the spaces beside it and a comma before it ("H:mm:ss (t)", "APh:mm:ss [t]", "h:mm:ss AP, t",
// "t HH:mm:ss"). Quoted text is never touched.
QString WithoutZone(const QString& format) {
    struct SChar {
        QChar c;
        bool quoted; // inside quotes, or a quote itself
    };
    std::vector<SChar> chars;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        chars.push_back({c, quoted || c == u'\''});
    }
    auto plain = [&](qsizetype i, auto test) {
        return i >= 0 && i < qsizetype(chars.size()) && !chars[size_t(i)].quoted && test(chars[size_t(i)].c);
    };
    auto space = [](QChar c) { return c.isSpace(); };
    auto zone = [](QChar c) { return c == u't'; };
    for (;;) {
        qsizetype begin = 0;
        while (begin < qsizetype(chars.size()) && !plain(begin, zone))
            ++begin;
        if (begin == qsizetype(chars.size()))
            break;
        qsizetype end = begin;
        while (plain(end, zone))
            ++end;
        // Grow [begin, end) over spaces and one pair of brackets around the zone.
        qsizetype left = begin;
        qsizetype right = end;
        while (plain(left - 1, space))
            --left;
        while (plain(right, space))
            ++right;
        if (plain(right, [](QChar c) { return !OpeningOf(c).isNull(); }) &&
            plain(left - 1, [&](QChar c) { return c == OpeningOf(chars[size_t(right)].c); })) {
            end = ++right;
            --left;
            while (plain(left - 1, space))
                --left;
            while (plain(right, space))
                ++right;
        }
        if (plain(left - 1, [](QChar c) { return c == u',' || c == QChar(0x060C) || c == QChar(0xFF0C); })) {
            --left;
            while (plain(left - 1, space))
                --left;
        }
        // In the middle of the format, the spaces after it stay to keep its neighbours apart.
        if (left > 0 && right < qsizetype(chars.size()))
            right = end;
        chars.erase(chars.begin() + left, chars.begin() + right);
    }
    QString out;
    for (const SChar& c : chars)
        out += c.c;
    return out.trimmed();
}

// The locale's long time format without its time zone.
QString TimeWithSeconds() {
    return WithoutZone(Interpretable(QLocale().timeFormat(QLocale::LongFormat)));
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
    const QLocale locale;
    return locale.toString(date, LongDateFormat(locale));
}

QString LongDatePicture() {
    return LongDateFormat(QLocale());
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

QString StandaloneMonthName(int month) {
    return month >= 1 && month <= 12 ? QLocale().standaloneMonthName(month, QLocale::LongFormat) : QString();
}

QString StandaloneDayName(int day, bool abbreviated) {
    if (day < 1 || day > 7)
        return {};
    return QLocale().standaloneDayName(day, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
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
