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
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>

namespace {

// Shows every text of the given contexts in capitals, as a translation would change it.
class CCapitalsTranslator : public QTranslator {
public:
    // The names are compared exactly, so a context that is not listed keeps its English. The tests
    // use this to show that a translation stays within its context.
    explicit CCapitalsTranslator(QStringList contexts) : m_contexts(std::move(contexts)) {}
    // A QTranslator with no file loaded counts as empty, and installTranslator() then returns
    // false, which would fail the QVERIFY around it.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string means that there is no translation here, so Qt goes on to the next
        // translator and in the end to the source text.
        if (!m_contexts.contains(QLatin1String(context)))
            return {};
        // The whole text is raised, with its mnemonic and the part after the tab:
        // "Sea&rch...\tF12" becomes "SEA&RCH...\tF12".
        return QString::fromUtf8(source).toUpper();
    }

private:
    QStringList m_contexts;
};

// Starts from an empty environment, so the locale of the machine running the tests has no
// influence. Assignments are separated by spaces, so a value cannot contain one.
QProcessEnvironment Environment(const QString& assignments) {
    QProcessEnvironment env;
    for (const QString& a : assignments.split(u' ', Qt::SkipEmptyParts)) {
        // Splits at the first equals sign; "LANG=de_DE.UTF-8" gives the name LANG and the value
        // de_DE.UTF-8.
        const qsizetype eq = a.indexOf(u'=');
        env.insert(a.left(eq), a.mid(eq + 1));
    }
    return env;
}

// Searches depth first, an item before its children. The result points into the given vector and
// is null when no item has the id; callers here dereference it at once, so the id has to be in the
// menu.
const SMenuItem* MenuItem(const std::vector<SMenuItem>& items, int id) {
    for (const SMenuItem& item : items) {
        if (item.id == id)
            return &item;
        if (const SMenuItem* found = MenuItem(item.children, id))
            return found;
    }
    return nullptr;
}

// Translates one text of one context, to a mark that shows where it arrives.
class COneTextTranslator : public QTranslator {
public:
    COneTextTranslator(QString context, QString source)
        : m_context(std::move(context)), m_source(std::move(source)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Both context and source have to match, since the same English may occur in several
        // contexts. The mark begins with the character \x01, which the last test looks for at the
        // start of a text; the percent sign ends the hex escape.
        if (m_context == QLatin1String(context) && m_source == QString::fromUtf8(source))
            return QStringLiteral("\x01%1");
        return {};
    }

private:
    QString m_context;
    QString m_source;
};

// Appends to the caller's list, each item before its submenu, so nested menus are covered to any
// depth.
void AddMenuTexts(const std::vector<SMenuItem>& items, QStringList& texts) {
    for (const SMenuItem& item : items) {
        texts << item.text;
        AddMenuTexts(item.children, texts);
    }
}

// Every text the resource tables give in the current language.
QStringList ResourceTexts() {
    // The tables are fetched anew on each call, so the list reflects the translator installed at
    // that moment. The texts are collected into a list of their own that can be searched after the
    // translator is gone.
    QStringList texts;
    for (const auto* table : StringTables())
        for (const SStringEntry& e : *table)
            texts << LoadString(e.id);
    for (const auto* table : DialogTemplateTables())
        for (const SDialogTemplate& t : *table) {
            texts << t.caption;
            for (const SControlTemplate& c : t.controls)
                texts << c.caption;
        }
    for (const auto* table : MenuTables())
        for (const SMenuTemplate& m : *table)
            AddMenuTexts(m.items, texts);
    // Commands contribute their prompt and tooltip; shortcuts are not collected.
    for (const SCommandInfo& c : CommandTable())
        texts << c.prompt << c.tooltip;
    return texts;
}

// The (context, source) pairs of a translation source whose first place is under src/res/.
QList<QPair<QString, QString>> ResourceMessages(const QString& path) {
    QList<QPair<QString, QString>> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // These hold the state between elements: context lasts for all messages that follow it, while
    // location and source belong to one message and are cleared at its end.
    QString context, location, source;
    while (!xml.atEnd()) {
        xml.readNext();
        // The pair is recorded only at the closing tag, when both location and source have been
        // read.
        if (xml.isEndElement() && xml.name() == u"message") {
            // Matched anywhere in the path, so a leading "../" makes no difference.
            if (location.contains(QLatin1String("src/res/")))
                messages.append({context, source});
            location.clear();
            source.clear();
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"location" && location.isEmpty()) {
            // Later locations are ignored once one is held, so a text used first elsewhere and
            // then in src/res/ is left out.
            location = xml.attributes().value(QLatin1String("filename")).toString();
        } else if (xml.name() == u"source") {
            // lupdate writes a carriage return as <byte value="xd"/>.
            for (int depth = 1; depth > 0 && !xml.atEnd();) {
                // readElementText() would stop with an error at a child element, so the content is
                // read piece by piece. The depth starts at 1 for the source element, rises to 2
                // inside a byte element and ends the loop at 0: "a", byte, "b" gives "a\rb".
                xml.readNext();
                if (xml.isCharacters()) {
                    source += xml.text();
                } else if (xml.isStartElement()) {
                    ++depth;
                    if (xml.name() == u"byte")
                        source += u'\r';
                } else if (xml.isEndElement()) {
                    --depth;
                }
            }
        }
    }
    return messages;
}

} // namespace

// The tests go from the environment to a list of languages, from the list to one translation, and
// then to the resource tables. Translators are installed for the whole application, so each test
// has to leave English behind for the next.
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
    void stringTableContexts_data();
    void stringTableContexts();
    void everyResourceTextReachesTheProgram();
};

void TestTranslations::languagesFromEnvironment_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("nothing set") << "" << QStringList{};
    // The encoding after the dot is dropped, but the region stays; reducing de_DE to de is left to
    // ChooseTranslation().
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8" << QStringList{"de_DE"};
    QTest::newRow("LC_MESSAGES over LANG")
        << "LANG=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8" << QStringList{"es_ES"};
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << "LANG=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8 LC_ALL=ru_RU.UTF-8" << QStringList{"ru_RU"};
    // The LANGUAGE list comes first in its own order, and the locale is added behind it as the
    // last choice.
    QTest::newRow("LANGUAGE first") << "LANGUAGE=de:fr LANG=es_ES.UTF-8" << QStringList{"de", "fr", "es_ES"};
    QTest::newRow("LANGUAGE without a locale") << "LANGUAGE=ru" << QStringList{"ru"};
    // A locale of C or POSIX switches LANGUAGE off, so the result is the locale's name alone and
    // de does not appear.
    QTest::newRow("LANGUAGE ignored under C") << "LANGUAGE=de LC_ALL=C" << QStringList{"C"};
    QTest::newRow("LANGUAGE ignored under POSIX") << "LANGUAGE=de LANG=POSIX" << QStringList{"POSIX"};
    // Splitting at the colons leaves empty parts at both ends, which are dropped, and the modifier
    // after the @ is cut off.
    QTest::newRow("modifier and empty parts") << "LANGUAGE=:de_DE@euro::" << QStringList{"de_DE"};
}

void TestTranslations::languagesFromEnvironment() {
    QFETCH(QString, environment);
    QFETCH(QStringList, languages);
    // The environment is passed in as an object, so nothing has to be set in the process itself.
    QCOMPARE(LanguagesFromEnvironment(Environment(environment)), languages);
}

void TestTranslations::chooseTranslation_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("de") << QStringList{"de"} << "de";
    // There is no translation for the region, so the language part decides.
    QTest::newRow("de_AT takes de") << QStringList{"de_AT"} << "de";
    QTest::newRow("each language") << QStringList{"ru_RU"} << "ru";
    QTest::newRow("unknown: English") << QStringList{"xx"} << "";
    // An unknown language is passed over and the search goes on with the next one.
    QTest::newRow("unknown, then fr") << QStringList{"xx_YY", "fr"} << "fr";
    // English needs no translation, so it ends the search with an empty result; the de behind it
    // is not taken, unlike the fr after an unknown language.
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
    // LANGUAGE wins over the English locale, so de is installed although LANG asks for en_US.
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
    // Read before anything is installed. This is English only because the previous row went back
    // to it at its end.
    const QString english = LoadString(kStrDeleteEvent);
    // Runs the whole chain from environment to installed translators; the return value names the
    // translation, or is empty when the program stays in English.
    QCOMPARE(InstallTranslations(LanguagesFromEnvironment(Environment(environment))), installed);
    if (installed.isEmpty())
        QCOMPARE(LoadString(kStrDeleteEvent), english);
    // Back to English for the next row.
    QCOMPARE(InstallTranslations(QStringList{"en"}), QString());
    // Checked against the literal text, so a translation left installed would show up here and not
    // in a later test.
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("Delete selected event?"));
}

void TestTranslations::tablesFollowTheTranslators() {
    // Both pointers are kept across the language changes below, as code that holds on to a
    // template would do.
    const SDialogTemplate* search = FindDialogTemplate(SearchIds::kTemplateId);
    const SMenuTemplate* main = FindMenu(kMenuMain);
    QVERIFY(search && main);
    QCOMPARE(search->caption, QStringLiteral("Search"));
    QCOMPARE(MenuItem(main->items, kCmdSearch)->text, QStringLiteral("Sea&rch...\tF12"));
    QCOMPARE(FindCommand(kCmdSearch)->prompt, QStringLiteral("Search for events"));
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("Delete selected event?"));

    // The contexts of the week view and of the column titles are left out on purpose, for the
    // checks further down that these stay in English.
    CCapitalsTranslator capitals({"DialogsSearch", "MenusApp", "Commands", "CommonStrings"});
    QVERIFY(QCoreApplication::installTranslator(&capitals));
    // The same objects, in the new language.
    QCOMPARE(FindDialogTemplate(SearchIds::kTemplateId), search);
    // The lookups come before the held pointers are read, because a lookup is what brings the
    // tables up to date. Equal addresses show that the texts changed in place.
    QCOMPARE(FindMenu(kMenuMain), main);
    QCOMPARE(search->caption, QStringLiteral("SEARCH"));
    // Captions inside the template's controls change along with the caption of the dialog itself.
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
    // Reads through the old pointer only after the lookup above has restored the table.
    QCOMPARE(search->caption, QStringLiteral("Search"));
    QCOMPARE(LoadString(kStrDeleteEvent), QStringLiteral("Delete selected event?"));
}

void TestTranslations::stringTableContexts_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("context");
    const char* const contexts[] = {"CommonStrings",  "AppStrings",      "ViewStrings",
                                    "EditorStrings",  "OtherStrings",    "RemindersStrings",
                                    "WeekStrings",    "SearchStrings",   "PrintStrings",
                                    "ExpiredStrings", "SettingsStrings", "InterchangeStrings"};
    // The contexts are matched to tables by index, so an added table without a name here is
    // reported at once and does not go untested.
    QCOMPARE(StringTables().size(), std::size(contexts));
    for (int i = 0; i < int(std::size(contexts)); ++i)
        QTest::newRow(contexts[i]) << i << QString::fromLatin1(contexts[i]);
}

// Each table's texts are translated in the context named as its function, and in no other.
void TestTranslations::stringTableContexts() {
    QFETCH(int, table);
    QFETCH(QString, context);
    // With just one context translated, any changed text shows which tables use it.
    CCapitalsTranslator capitals({context});
    QVERIFY(QCoreApplication::installTranslator(&capitals));
    for (int i = 0; i < int(StringTables().size()); ++i) {
        int changed = 0;
        // The entry keeps its English in e.text while LoadString() gives the translation, so a
        // difference means that the context applied.
        for (const SStringEntry& e : *StringTables()[size_t(i)])
            if (LoadString(e.id) != QString::fromUtf8(e.text))
                ++changed;
        // The table's own context needs only one changed text, not all: a text without small
        // letters reads the same in capitals. For the other tables a single change is already an
        // error.
        if (i == table)
            QVERIFY2(changed > 0, "no text of the table is translated in its context");
        else
            QVERIFY2(changed == 0,
                     qPrintable(QStringLiteral("table %1 is translated in %2").arg(i).arg(context)));
    }
    QVERIFY(QCoreApplication::removeTranslator(&capitals));
}

// Each text that lupdate lists for src/res/ is shown somewhere when it is translated: its context in
// the sources is the one the program translates it in.
void TestTranslations::everyResourceTextReachesTheProgram() {
    // The file serves only as a list of contexts and English sources; its German texts are not
    // looked at.
    const auto messages = ResourceMessages(QStringLiteral(ORVANA_SOURCE_DIR "/translations/orvana_de.ts"));
    // A file that could not be opened or was misread would give few or no messages, and the loop
    // below would then pass without testing anything.
    QVERIFY(messages.size() > 100);
    QStringList lost;
    for (const auto& [context, source] : messages) {
        // A translator for a single pair, installed alone, so a mark among the texts can only come
        // from this message.
        COneTextTranslator one(context, source);
        QVERIFY(QCoreApplication::installTranslator(&one));
        // All tables are read again for each message, and while its translator is still installed.
        const QStringList texts = ResourceTexts();
        QVERIFY(QCoreApplication::removeTranslator(&one));
        if (std::none_of(texts.cbegin(), texts.cend(),
                         [](const QString& t) { return t.startsWith(u'\x01'); }))
            lost << context + QStringLiteral(": ") + source;
    }
    // Lost texts are gathered first and reported together, one to a line, so a single run shows
    // them all.
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
}

// No widgets are created: dialogs and menus are tested as plain tables, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
