// The exact form of texts that SUMMARY and DESCRIPTION cannot carry.
#include "interchange/icalexact.h"

#include <libical/ical.h>

namespace {

const char* NameOf(TextField field) {
    return field == TextField::Summary ? "X-ORVANA-SUMMARY" : "X-ORVANA-DESCRIPTION";
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

// Control characters go first and blanks second, because a removal can expose a blank at an end:
// BS, space, "x" becomes space, "x" and then "x". A text of blanks alone becomes empty.
QString ReducedText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // libical drops what iCalendar cannot hold.
        if (c == u'\b' || c == u'\f' || c == u'\r')
            continue;
        out += c;
    }
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && IsBlank(out[begin]))
        ++begin;
    while (end > begin && IsBlank(out[end - 1]))
        --end;
    return out.mid(begin, end - begin);
}

bool TextComesBack(const QString& text, TextField field) {
    // One pass without copies: export asks it of every text.
    const qsizetype n = text.size();
    if (n == 0)
        return true;
    // The empty text has returned above, so both index accesses are in range.
    if (IsBlank(text[0]) || IsBlank(text[n - 1]))
        return false;
    const bool summary = field == TextField::Summary;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Only characters below 0x20 reach the tests that follow; an inner tab passes them all.
        if (c.unicode() >= 0x20)
            continue;
        if (c == u'\b' || c == u'\f')
            return false;
        // A SUMMARY has no line break; the details come back with every line end as CR LF.
        if (c == u'\r' && (summary || i + 1 == n || text[i + 1] != u'\n'))
            return false;
        // As a Description "a CR LF b" passes, while a lone CR or LF fails because it would come
        // back as CR LF. As a Summary each of these fails.
        if (c == u'\n' && (summary || i == 0 || text[i - 1] != u'\r'))
            return false;
    }
    return true;
}

// Base64 of the UTF-8 bytes is plain ASCII, so control characters and blanks at the ends survive.
// The component owns the property once it is added.
void AddExactText(icalcomponent* event, const QString& text, TextField field) {
    const QByteArray value = text.toUtf8().toBase64();
    icalproperty* p = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(p, NameOf(field));
    icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_BINARY));
    icalproperty_add_parameter(p, icalparameter_new_encoding(ICAL_ENCODING_BASE64));
    icalcomponent_add_property(event, p);
}

// The first property with the field's name, compared without regard to case, decides: if it fails
// to decode or to match, later ones are not tried.
std::optional<QString> ExactText(icalcomponent* event, const QString& read, TextField field) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        if (!name || qstricmp(name, NameOf(field)) != 0)
            continue;
        // A BINARY value: libical gives it as a string only.
        char* value = icalproperty_get_value_as_string_r(p);
        const auto decoded = QByteArray::fromBase64Encoding(QByteArray(value ? value : ""),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        // The caller owns the returned string; it is freed only after QByteArray has copied it for
        // decoding.
        icalmemory_free_buffer(value);
        if (!decoded)
            return std::nullopt;
        const QString exact = QString::fromUtf8(*decoded);
        QString written = exact;
        if (field == TextField::Description)
            written.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QString seen = read;
        if (field == TextField::Description)
            seen.remove(u'\r');
        // Invalid UTF-8 decodes to replacement characters, so encoding again gives other bytes and
        // the value is refused. Otherwise both sides are compared reduced: exact " a CR LF b"
        // matches read "a LF b", but not "a LF c".
        if (exact.toUtf8() != *decoded || ReducedText(written) != ReducedText(seen))
            return std::nullopt;
        return exact;
    }
    return std::nullopt;
}
