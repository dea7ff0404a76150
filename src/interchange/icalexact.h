// Texts that a SUMMARY or DESCRIPTION cannot give back as they are: libical drops the control characters
// BS, FF and CR when it writes TEXT (iCalendar has no form for them) and trims blanks at both ends of a
// value when it reads one. Export then writes the exact text beside the property, as
// X-ORVANA-SUMMARY / X-ORVANA-DESCRIPTION;VALUE=BINARY;ENCODING=BASE64 (UTF-8), and import takes it back
// while the property still says what the exact text reduces to (another program may have changed it).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct icalcomponent_impl;

enum class TextField {
    Summary,     // the description, as SUMMARY
    Description, // the details (CR LF line ends), as DESCRIPTION
};

// What libical reads back from a property written with the text (LF line ends), before the import's own
// changes.
QString ReducedText(const QString& text);
// Whether the text comes back unchanged through its property; an empty text always does.
bool TextComesBack(const QString& text, TextField field);
// Adds the exact text to the VEVENT, as an X-ORVANA- property.
void AddExactText(icalcomponent_impl* event, const QString& text, TextField field);
// The exact text of the VEVENT's X-ORVANA- property, when read is what it reduces to (read: the value of
// the SUMMARY or DESCRIPTION as libical gave it, empty when there is none).
std::optional<QString> ExactText(icalcomponent_impl* event, const QString& read, TextField field);
