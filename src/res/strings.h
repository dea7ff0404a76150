// Numbered texts and the printf-style formatter that fills them ("%d", "%s", "%04d", "%%").
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <variant>
#include <vector>

// The text of a numbered string; empty when there is no such number.
QString LoadString(int id);
bool HasString(int id);
// The text of a numbered string for the count n: a text marked QT_TRANSLATE_N_NOOP in its table gets the
// translation's plural form for n; the English text is the same for every n.
QString LoadPlural(int id, int n);

// Texts by area, each table in its own res/strings_*.cpp; an area's entry overrides the common one.
struct SStringEntry {
    int id;
    const char* text; // UTF-8
};
const std::vector<SStringEntry>& AppStrings();
const std::vector<SStringEntry>& ViewStrings();
const std::vector<SStringEntry>& EditorStrings();
const std::vector<SStringEntry>& OtherStrings();
const std::vector<SStringEntry>& RemindersStrings();
const std::vector<SStringEntry>& WeekStrings();
const std::vector<SStringEntry>& SearchStrings();
const std::vector<SStringEntry>& PrintStrings();
const std::vector<SStringEntry>& ExpiredStrings();
const std::vector<SStringEntry>& SettingsStrings();
const std::vector<SStringEntry>& InterchangeStrings();
// Every area's table; an id is defined in one of them only.
const std::vector<const std::vector<SStringEntry>*>& StringTables();

// One argument of a format: an integer for %d, a text for %s.
class CFormatArg {
public:
    CFormatArg(int v) : m_value(qint64(v)) {}
    CFormatArg(qint64 v) : m_value(v) {}
    CFormatArg(const QString& v) : m_value(v) {}
    CFormatArg(const char* v) : m_value(QString::fromUtf8(v)) {}
    const std::variant<qint64, QString>& Value() const { return m_value; }

private:
    std::variant<qint64, QString> m_value;
};

// Fills a printf-style format. Supports flags "-" and "0", a width, and the conversions d, i, u, s, c, %.
// A missing argument formats as 0 or the empty text; a mismatched one is converted.
QString FormatText(const QString& format, std::initializer_list<CFormatArg> args);
QString FormatString(int id, std::initializer_list<CFormatArg> args);
// FormatString with the plural form for the count n (usually one of the arguments).
QString FormatPlural(int id, int n, std::initializer_list<CFormatArg> args);
