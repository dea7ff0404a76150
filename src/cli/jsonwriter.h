// CJsonWriter: writes JSON as UTF-8 text, keys in the order given, indented by two spaces; containers
// opened as inline stay on one line.
#pragma once

#include "cli/clistream.h"

#include <QStringView>
#include <vector>

class CJsonWriter {
public:
    explicit CJsonWriter(CCliStream& out) : m_out(out) {}

    void BeginObject(bool inlined = false);
    void EndObject();
    void BeginArray(bool inlined = false);
    void EndArray();
    // The key of the next value inside an object: plain ASCII, written as it is.
    void Key(const char* key);
    void String(QStringView text);
    // A string of ASCII characters that need no escape.
    void PlainString(const char* text, size_t size);
    void Int(qint64 value);
    void Bool(bool value);
    void Null();
    // Ends the document with a line break.
    void Finish();

    // The JSON string literal of text: quotes, escapes, and \u escapes for lone surrogates.
    static void AppendString(CCliStream& out, QStringView text);

private:
    struct SLevel {
        bool inlined;
        int count;
    };
    void BeforeValue();
    void Begin(char bracket, bool inlined);
    void End(char bracket);
    void Indent(size_t depth);

    CCliStream& m_out;
    std::vector<SLevel> m_levels;
    bool m_afterKey = false;
};
