// printf-style filling of the numbered texts.
#include "res/strings.h"

#include <vector>

namespace {

// Fills printf-like texts from a list of arguments that hold either a string or an integer.
// FormatText walks the format once and takes arguments in order, while ArgAsText and ArgAsInt
// convert whichever kind is stored, so a mismatch with the conversion does no harm. FormatString
// and FormatPlural load a text by number first. A missing argument counts as empty text or 0.
QString ArgAsText(const CFormatArg* arg) {
    if (!arg)
        return {};
    if (const auto* s = std::get_if<QString>(&arg->Value()))
        return *s;
    return QString::number(std::get<qint64>(arg->Value()));
}

// A string that isn't a number gives 0, as toLongLong does on failure.
qint64 ArgAsInt(const CFormatArg* arg) {
    if (!arg)
        return 0;
    if (const auto* n = std::get_if<qint64>(&arg->Value()))
        return *n;
    return std::get<QString>(arg->Value()).toLongLong();
}

} // namespace

QString FormatText(const QString& format, std::initializer_list<CFormatArg> args) {
    // The pointers refer into args, so the list is valid only during this call.
    const std::vector<const CFormatArg*> list = [&] {
        std::vector<const CFormatArg*> v;
        for (const auto& a : args)
            v.push_back(&a);
        return v;
    }();
    size_t next = 0;
    auto take = [&]() -> const CFormatArg* { return next < list.size() ? list[next++] : nullptr; };

    QString out;
    out.reserve(format.size() + 16);
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        // A lone % at the very end is copied as text.
        if (c != u'%' || i + 1 >= n) {
            out += c;
            continue;
        }
        qsizetype j = i + 1;
        bool left = false, zero = false;
        for (; j < n && (format[j] == u'-' || format[j] == u'0'); ++j)
            (format[j] == u'-' ? left : zero) = true;
        int width = 0;
        // The cap at 1000 keeps a long run of digits from overflowing.
        for (; j < n && format[j].isDigit(); ++j)
            width = qMin(width * 10 + format[j].digitValue(), 1000);
        while (j < n && (format[j] == u'l' || format[j] == u'h'))
            ++j;
        if (j >= n) {
            out += format.mid(i);
            break;
        }
        const QChar conv = format[j];
        QString piece;
        switch (conv.unicode()) {
        case u'%':
            out += u'%';
            i = j;
            continue;
        case u'd':
        case u'i':
        case u'u':
            piece = QString::number(ArgAsInt(take()));
            break;
        case u's':
            piece = ArgAsText(take());
            zero = false;
            break;
        case u'c':
            piece = QChar(char16_t(ArgAsInt(take())));
            zero = false;
            break;
        // Takes no argument, so later conversions keep theirs.
        default: // unknown conversion: copy it as it stands
            out += format.mid(i, j - i + 1);
            i = j;
            continue;
        }
        // Zeros go after the sign: -42 with %05d gives -0042.
        if (piece.size() < width) {
            const qsizetype pad = width - piece.size();
            if (left)
                piece += QString(pad, u' ');
            else if (zero && piece.startsWith(u'-'))
                piece.insert(1, QString(pad, u'0'));
            else
                piece.prepend(QString(pad, zero ? u'0' : u' '));
        }
        out += piece;
        i = j;
    }
    return out;
}

QString FormatString(int id, std::initializer_list<CFormatArg> args) {
    return FormatText(LoadString(id), args);
}

// n goes to LoadPlural only; a %d in the text takes its number from args.
QString FormatPlural(int id, int n, std::initializer_list<CFormatArg> args) {
    return FormatText(LoadPlural(id, n), args);
}
