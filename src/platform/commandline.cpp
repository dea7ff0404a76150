// Command-line arguments as given, and the option spellings the programs accept.
#include "platform/commandline.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Turns argument bytes into text that still shows which bytes would not decode, and checks option
// spellings ahead of the parser. DecodeArguments passes each argument to DecodeArgument, which
// writes undecodable bytes as lone low surrogates. IsExactFileName and DisplayName find those
// marks again through IsEscape, so the coding 0xDC00 + byte must stay the same in all of them.
constexpr char16_t kFirstEscape = 0xDC80; // the escape of byte 0x80; byte b becomes 0xDC00 + b
constexpr char16_t kLastEscape = 0xDCFF;

// Length of the UTF-8 sequence that this byte starts, 0 for a byte that starts none.
qsizetype SequenceLength(uchar lead) {
    if (lead < 0x80)
        return 1;
    // 0x80..0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
    // two-byte leads begin at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsEscape(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and its
    // DC80 must not count as an escape.
    return c >= kFirstEscape && c <= kLastEscape && (i == 0 || !text[i - 1].isHighSurrogate());
}

} // namespace

QString DecodeArgument(const QByteArray& bytes) {
    const QString name = QFile::decodeName(bytes);
    // Decoding reports no failure, so encoding back and comparing is what reveals a lost byte.
    if (QFile::encodeName(name) == bytes)
        return name;
    // Keep what decodes exactly, piece by piece, and escape every other byte.
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes[i]);
        const qsizetype length = SequenceLength(lead);
        if (length > 0 && i + length <= bytes.size()) {
            const QByteArray piece = bytes.mid(i, length);
            const QString decoded = QFile::decodeName(piece);
            // SequenceLength looks at the lead byte alone; this round trip catches bad
            // continuation bytes.
            if (QFile::encodeName(decoded) == piece) {
                text += decoded;
                i += length;
                continue;
            }
        }
        text += QChar(char16_t(0xDC00 + lead));
        // Moves on by one byte, not by length, so that valid text after a broken lead survives: E2
        // 82 41 becomes U+DCE2, U+DC82, "A".
        ++i;
    }
    return text;
}

QStringList DecodeArguments(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << DecodeArgument(QByteArray(argv[i]));
    return arguments;
}

bool IsExactFileName(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i)
        if (IsEscape(name, i))
            return false;
    return true;
}

QString DisplayName(const QString& name) {
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IsEscape(name, i))
            text += QStringLiteral("\\x%1").arg(int(name[i].unicode() - 0xDC00), 2, 16, QLatin1Char('0'));
        else
            text += name[i];
    }
    return text;
}

QString InexactFileNameText(const QString& name) {
    return QCoreApplication::translate(
               "CommandLine", "%1 cannot be used: the file name is not valid UTF-8. Rename the file or "
                              "choose another name.")
        .arg(DisplayName(name));
}

qsizetype FirstMisspelledOption(const QStringList& arguments, qsizetype first,
                                const QList<QCommandLineOption>& options, bool equalsValues) {
    for (qsizetype i = first; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--"))
            return -1;
        if (!arg.startsWith(u'-') || arg == QLatin1String("-"))
            continue;
        bool known = false;
        bool valueFollows = false;
        for (const QCommandLineOption& option : options) {
            const bool takesValue = !option.valueName().isEmpty();
            for (const QString& name : option.names()) {
                const QString spelling =
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
                if (arg == spelling) {
                    known = true;
                    // Set only for the separate spelling, since "--name=value" carries its value
                    // in the same argument.
                    valueFollows = takesValue;
                } else if (equalsValues && takesValue && name.size() > 1 && arg.startsWith(spelling + u'=')) {
                    known = true;
                }
            }
        }
        if (!known)
            return i;
        // The skipped value may itself be "--", which then does not end the options. With no value
        // left, the loop ends and the result is -1.
        if (valueFollows)
            ++i;
    }
    return -1;
}
