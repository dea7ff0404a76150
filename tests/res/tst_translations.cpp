// Choosing the translation from the locale's environment, and the tables following the installed
// translators: string table, dialog templates, menus and commands change language in place.
#include "res/commandids.h"
#include "res/commands.h"
#include "res/dialogtemplate.h"
#include "res/ids_search.h"
#include "res/ids_week.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "res/translations.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Shows every text of the given contexts in capitals, as a translation would change it.
class CCapitalsTranslator : public QTranslator {
public:
    explicit CCapitalsTranslator(QStringList contexts) : m_contexts(std::move(contexts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!m_contexts.contains(QLatin1String(context)))
            return {};
        return QString::fromUtf8(source).toUpper();
    }

private:
    QStringList m_contexts;
};

QProcessEnvironment Environment(const QString& assignments) {
    QProcessEnvironment env;
    for (const QString& a : assignments.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = a.indexOf(u'=');
        env.insert(a.left(eq), a.mid(eq + 1));
    }
    return env;
}

const SMenuItem* MenuItem(const std::vector<SMenuItem>& items, int id) {
    for (const SMenuItem& item : items) {
        if (item.id == id)
            return &item;
        if (const SMenuItem* found = MenuItem(item.children, id))
            return found;
    }
    return nullptr;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languagesFromEnvironment_data();
    void languagesFromEnvironment();
    void chooseTranslation_data();
    void chooseTranslation();
    void installTranslations_data();
    void installTranslations();
    void tablesFollowTheTranslators();
};

void TestTranslations::languagesFromEnvironment_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("nothing set") << "" << QStringList{};
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8" << QStringList{"de_DE"};
    QTest::newRow("LC_MESSAGES over LANG")
        << "LANG=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8" << QStringList{"es_ES"};
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << "LANG=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8 LC_ALL=ru_RU.UTF-8" << QStringList{"ru_RU"};
    QTest::newRow("LANGUAGE first") << "LANGUAGE=de:fr LANG=es_ES.UTF-8" << QStringList{"de", "fr", "es_ES"};
    QTest::newRow("LANGUAGE without a locale") << "LANGUAGE=ru" << QStringList{"ru"};
    QTest::newRow("LANGUAGE ignored under C") << "LANGUAGE=de LC_ALL=C" << QStringList{"C"};
    QTest::newRow("LANGUAGE ignored under POSIX") << "LANGUAGE=de LANG=POSIX" << QStringList{"POSIX"};
    QTest::newRow("modifier and empty parts") << "LANGUAGE=:de_DE@euro::" << QStringList{"de_DE"};
}

void TestTranslations::languagesFromEnvironment() {
    QFETCH(QString, environment);
    QFETCH(QStringList, languages);
    QCOMPARE(LanguagesFromEnvironment(Environment(environment)), languages);
}

void TestTranslations::chooseTranslation_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("de") << QStringList{"de"} << "de";
    QTest::newRow("de_AT takes de") << QStringList{"de_AT"} << "de";
    QTest::newRow("each language") << QStringList{"ru_RU"} << "ru";
    QTest::newRow("unknown: English") << QStringList{"xx"} << "";
    QTest::newRow("unknown, then fr") << QStringList{"xx_YY", "fr"} << "fr";
    QTest::newRow("English first") << QStringList{"en_GB", "de"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("dash form") << QStringList{"es-MX"} << "es";
}

void TestTranslations::chooseTranslation() {
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseTranslation(languages), chosen);
}

void TestTranslations::installTranslations_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("installed");
    QTest::newRow("LANGUAGE=de") << "LANGUAGE=de LANG=en_US.UTF-8"
                                 << "de";
    QTest::newRow("LANG=fr_FR") << "LANG=fr_FR.UTF-8"
                                << "fr";
    QTest::newRow("unknown language") << "LANGUAGE=xx LANG=xx_XX.UTF-8"
                                      << "";
    QTest::newRow("C") << "LANGUAGE=de LC_ALL=C"
                       << "";
}

void TestTranslations::installTranslations() {
    QFETCH(QString, environment);
    QFETCH(QString, installed);
    const QString english = LoadString(kStrDeleteEvent);
    QCOMPARE(InstallTranslations(LanguagesFromEnvironment(Environment(environment))), installed);
    if (installed.isEmpty())
        QCOMPARE(LoadString(kStrDeleteEvent), english);
    // Back to English for the next row.
    QCOMPARE(InstallTranslations(QStringList{"en"}), QString());
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("Delete selected event?"));
}

void TestTranslations::tablesFollowTheTranslators() {
    const SDialogTemplate* search = FindDialogTemplate(SearchIds::kTemplateId);
    const SMenuTemplate* main = FindMenu(kMenuMain);
    QVERIFY(search && main);
    QCOMPARE(search->caption, QStringLiteral("Search"));
    QCOMPARE(MenuItem(main->items, kCmdSearch)->text, QStringLiteral("Sea&rch...\tF12"));
    QCOMPARE(FindCommand(kCmdSearch)->prompt, QStringLiteral("Search for events"));
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("Delete selected event?"));

    CCapitalsTranslator capitals({"DialogsSearch", "MenusApp", "Commands", "CommonStrings"});
    QVERIFY(QCoreApplication::installTranslator(&capitals));
    // The same objects, in the new language.
    QCOMPARE(FindDialogTemplate(SearchIds::kTemplateId), search);
    QCOMPARE(FindMenu(kMenuMain), main);
    QCOMPARE(search->caption, QStringLiteral("SEARCH"));
    QCOMPARE(search->controls.back().caption, QStringLiteral("&CANCEL"));
    QCOMPARE(MenuItem(main->items, kCmdSearch)->text, QStringLiteral("SEA&RCH...\tF12"));
    QCOMPARE(FindCommand(kCmdSearch)->prompt, QStringLiteral("SEARCH FOR EVENTS"));
    QCOMPARE(FindCommand(kCmdSearch)->shortcuts, QStringList{"F12"});
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("DELETE SELECTED EVENT?"));
    // Another context is untouched.
    QCOMPARE(FindDialogTemplate(WeekViewIds::kTemplateId)->caption, QStringLiteral("Week View"));
    QCOMPARE(LoadString(kStrColumnDescription), QStringLiteral("Description"));

    QVERIFY(QCoreApplication::removeTranslator(&capitals));
    // The next lookup brings the table back; the pointer held meanwhile sees it too.
    QCOMPARE(FindDialogTemplate(SearchIds::kTemplateId)->caption, QStringLiteral("Search"));
    QCOMPARE(search->caption, QStringLiteral("Search"));
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("Delete selected event?"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
