// A translator with plural forms after the Russian rule (one, few, many: 1 21 | 2 3 4 22 | 5 11 12 20),
// for tests that check a count reaches the translation and picks its form.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

class CRussianPluralTranslator final : public QTranslator {
public:
    // forms: source text -> its three forms, within context only.
    CRussianPluralTranslator(QString context, QHash<QString, QStringList> forms)
        : m_context(std::move(context)), m_forms(std::move(forms)) {}

    static int Form(int n) {
        if (n % 10 == 1 && n % 100 != 11)
            return 0;
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
            return 1;
        return 2;
    }

    bool isEmpty() const override { return false; }

    // A text asked for without a count gets no translation, so a missing count shows.
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (m_context != QLatin1String(context) || n < 0)
            return {};
        const QStringList forms = m_forms.value(QString::fromUtf8(source));
        return forms.size() == 3 ? forms[Form(n)] : QString();
    }

private:
    QString m_context;
    QHash<QString, QStringList> m_forms;
};
