// JSON text for orvana-cli's machine-readable output.
#include "cli/jsonwriter.h"

#include <QString>

void CJsonWriter::Indent(qsizetype depth) {
    m_out += '\n';
    m_out.append(depth * 2, ' ');
}

void CJsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    SLevel& level = m_levels.back();
    if (level.count > 0)
        m_out += ',';
    if (level.inlined) {
        if (level.count > 0)
            m_out += ' ';
    } else {
        Indent(qsizetype(m_levels.size()));
    }
    ++level.count;
}

void CJsonWriter::Begin(char bracket, bool inlined) {
    BeforeValue();
    m_out += bracket;
    // Inside a one-line container everything stays on that line.
    const bool parentInlined = !m_levels.empty() && m_levels.back().inlined;
    m_levels.push_back(SLevel{inlined || parentInlined, 0});
}

void CJsonWriter::End(char bracket) {
    const SLevel level = m_levels.back();
    m_levels.pop_back();
    if (!level.inlined && level.count > 0)
        Indent(qsizetype(m_levels.size()));
    m_out += bracket;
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
    m_out += '"';
    m_out += key;
    m_out += "\": ";
    m_afterKey = true;
}

void CJsonWriter::String(QStringView text) {
    BeforeValue();
    AppendString(m_out, text);
}

void CJsonWriter::Int(qint64 value) {
    BeforeValue();
    m_out += QByteArray::number(value);
}

void CJsonWriter::Bool(bool value) {
    BeforeValue();
    m_out += value ? "true" : "false";
}

void CJsonWriter::Null() {
    BeforeValue();
    m_out += "null";
}

void CJsonWriter::Finish() {
    m_out += '\n';
}

void CJsonWriter::AppendString(QByteArray& out, QStringView text) {
    static const char kHex[] = "0123456789abcdef";
    const auto escape = [&out](char16_t c) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(c >> shift) & 0xF];
    };
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            out += "\\\"";
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\b':
            out += "\\b";
            continue;
        case u'\f':
            out += "\\f";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (u < 0x20) {
            escape(u);
        } else if (u < 0x80) {
            out += char(u);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += QStringView(text.data() + i, 2).toUtf8();
            ++i;
        } else if (c.isSurrogate()) {
            escape(u); // a half pair has no UTF-8 form
        } else {
            out += QStringView(&c, 1).toUtf8();
        }
    }
    out += '"';
}
