// A translator from a fixed table, for tests that check a text goes through the translation system and
// takes its arguments where the translation puts them.
#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

class CMapTranslator final : public QTranslator {
public:
    // texts: source text -> translation, within context only.
    CMapTranslator(QString context, QHash<QString, QString> texts)
        : m_context(std::move(context)), m_texts(std::move(texts)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override {
        if (m_context != QLatin1String(context))
            return {};
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    QString m_context;
    QHash<QString, QString> m_texts;
};
