// JSON text for orvana-cli's machine-readable output.
#include "cli/jsonwriter.h"

#include <QString>
#include <cstring>

// Turns a sequence of calls into JSON text, with a stack of open containers deciding the commas,
// line breaks and indentation. Every key and value first goes through BeforeValue, which writes
// the separator and counts the entry; Begin then pushes a level and End pops it. Calls must nest
// properly, and inside an object each value must follow its Key. For example BeginObject,
// Key("a"), Int(1), EndObject gives an opening brace, a line with "a": 1 indented by two spaces,
// and the closing brace on its own line.
void CJsonWriter::Indent(size_t depth) {
    m_out.Append('\n');
    m_out.Fill(' ', depth * 2);
}

void CJsonWriter::BeforeValue() {
    // The key has already written the separator and counted the pair, so its value follows on the
    // same line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // The outermost value has no container: no comma, no line break, nothing to count.
    if (m_levels.empty())
        return;
    SLevel& level = m_levels.back();
    if (level.count > 0)
        m_out.Append(',');
    if (level.inlined) {
        if (level.count > 0)
            m_out.Append(' ');
    } else {
        Indent(m_levels.size());
    }
    ++level.count;
}

void CJsonWriter::Begin(char bracket, bool inlined) {
    BeforeValue();
    m_out.Append(bracket);
    // Inside a one-line container everything stays on that line.
    const bool parentInlined = !m_levels.empty() && m_levels.back().inlined;
    m_levels.push_back(SLevel{inlined || parentInlined, 0});
}

void CJsonWriter::End(char bracket) {
    // Needs an open level: back() on an empty stack is undefined.
    const SLevel level = m_levels.back();
    m_levels.pop_back();
    // The level is popped first, so the bracket lines up with the line that opened the container.
    // An empty container closes at once, as [] or {}.
    if (!level.inlined && level.count > 0)
        Indent(m_levels.size());
    m_out.Append(bracket);
}

void CJsonWriter::BeginObject(bool inlined) {
    Begin('{', inlined);
}
void CJsonWriter::EndObject() {
    End('}');
}
void CJsonWriter::BeginArray(bool inlined) {
    Begin('[', inlined);
}
void CJsonWriter::EndArray() {
    End(']');
}

void CJsonWriter::Key(const char* key) {
    BeforeValue();
    // Keys are the program's own ASCII names: nothing to escape.
    m_out.Append('"');
    m_out.Append(key, std::strlen(key));
    m_out.Append("\": ");
    m_afterKey = true;
}

void CJsonWriter::String(QStringView text) {
    BeforeValue();
    AppendString(m_out, text);
}

void CJsonWriter::PlainString(const char* text, size_t size) {
    BeforeValue();
    m_out.Append('"');
    m_out.Append(text, size);
    m_out.Append('"');
}

void CJsonWriter::Int(qint64 value) {
    BeforeValue();
    m_out.AppendInt(value);
}

void CJsonWriter::Bool(bool value) {
    BeforeValue();
    if (value)
        m_out.Append("true");
    else
        m_out.Append("false");
}

void CJsonWriter::Null() {
    BeforeValue();
    m_out.Append("null");
}

void CJsonWriter::Finish() {
    m_out.Append('\n');
}

void CJsonWriter::AppendString(CCliStream& out, QStringView text) {
    static const char kHex[] = "0123456789abcdef";
    const auto escape = [&out](char16_t c) {
        out.Append("\\u");
        for (int shift = 12; shift >= 0; shift -= 4)
            out.Append(kHex[(c >> shift) & 0xF]);
    };
    out.Append('"');
    const auto* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // A run of characters written as they are, in one piece.
        const qsizetype run = i;
        while (i < n && p[i] >= 0x20 && p[i] < 0x80 && p[i] != u'"' && p[i] != u'\\')
            ++i;
        if (i > run)
            out.AppendUtf8(QStringView(p + run, i - run));
        if (i == n)
            break;
        const char16_t u = p[i];
        switch (u) {
        case u'"':
            out.Append("\\\"");
            ++i;
            continue;
        case u'\\':
            out.Append("\\\\");
            ++i;
            continue;
        case u'\b':
            out.Append("\\b");
            ++i;
            continue;
        case u'\f':
            out.Append("\\f");
            ++i;
            continue;
        case u'\n':
            out.Append("\\n");
            ++i;
            continue;
        case u'\r':
            out.Append("\\r");
            ++i;
            continue;
        case u'\t':
            out.Append("\\t");
            ++i;
            continue;
        default:
            break;
        }
        // Only control characters without a short escape and characters from 0x80 up get here;
        // ASCII was dealt with above.
        const QChar c(u);
        if (u < 0x20) {
            escape(u);
            ++i;
        } else if (c.isHighSurrogate() && i + 1 < n && QChar(p[i + 1]).isLowSurrogate()) {
            // Both halves go in one call, since they form a single UTF-8 character.
            out.AppendUtf8(QStringView(p + i, 2));
            i += 2;
        } else if (c.isSurrogate()) {
            escape(u); // a half pair has no UTF-8 form
            ++i;
        } else {
            // Up to the next character that needs more than its UTF-8 form.
            const qsizetype start = i;
            // Moves on by at least one character, because p[i] itself passes this test; the outer
            // loop therefore ends.
            while (i < n && p[i] >= 0x80 && !QChar(p[i]).isSurrogate())
                ++i;
            out.AppendUtf8(QStringView(p + start, i - start));
        }
    }
    out.Append('"');
}
