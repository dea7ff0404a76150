// The translation sources (translations/orvana_*.ts) of each language: every text of the sources has a
// finished translation and none has vanished; translations keep the placeholders of their English; the
// accelerators of each menu and each dialog template stay unique where the English ones are; and no
// translation is longer than twice its English unless its translator comment says "longer".
#include "res/commands.h"
#include "res/dialogtemplate.h"

#include "lupdaterun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <vector>

namespace {

// Compares each translation source with its English. Before the other slots run, initTestCase
// parses every language's file with ReadTs into m_ts and, where lupdate can be run, the texts of
// the present sources into m_current; the later slots read that shared state and do not change it.
// They run once per language, on rows from languageRows, and all but documentTemplate gather their
// faults in a list for Report. The accelerator check builds the caption groups in English,
// installs a CTsTranslator made from the parsed messages and builds the groups again to compare.
struct SMessage {
    QString context;
    QString source;
    QString comment; // disambiguation
    QString extraComment;
    QString translatorComment;
    QString type; // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
    QStringList translations; // the numerus forms, or the one translation
    QString location;
};

// The separator keeps the parts apart: context "ab" with source "c" and context "a" with source
// "bc" give different keys.
QString Key(const QString& context, const QString& source, const QString& comment) {
    return context + u'\x1f' + source + u'\x1f' + comment;
}

// The text of an element, with lupdate's <byte value="xd"/> for characters XML cannot hold.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    // The reader stands on the element's start tag, so depth begins at 1 and the loop ends once
    // the matching end tag is consumed. A parse error also ends it, through atEnd().
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"byte") {
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                // "xd" is read as hexadecimal d, a carriage return; without the x the number is
                // decimal, so "13" gives the same character.
                const bool hex = value.startsWith(u'x');
                text += QChar(char16_t(value.mid(hex ? 1 : 0).toUInt(nullptr, hex ? 16 : 10)));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Sets *error on failure and never clears it, so the caller passes an empty string. After a parse
// error the messages completed so far are still returned.
std::vector<SMessage> ReadTs(const QString& path, QString* error) {
    std::vector<SMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                messages.push_back(m);
            continue;
        }
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // A fresh message, since translations are appended and the first location is kept:
            // leftovers of the previous message would otherwise stay in this one.
            m = SMessage{};
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"location") {
            if (m.location.isEmpty())
                m.location = xml.attributes().value(QLatin1String("filename")).toString() + u':' +
                             xml.attributes().value(QLatin1String("line")).toString();
        } else if (name == u"source") {
            m.source = ReadText(xml);
        } else if (name == u"comment") {
            m.comment = ReadText(xml);
        } else if (name == u"extracomment") {
            m.extraComment = ReadText(xml);
        } else if (name == u"translatorcomment") {
            m.translatorComment = ReadText(xml);
        } else if (name == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message is not read here, because ReadText would run its forms together
            // into one string. Its numerusform children arrive as start elements of their own and
            // are appended one by one.
            if (!m.numerus)
                m.translations << ReadText(xml);
        } else if (name == u"numerusform") {
            m.translations << ReadText(xml);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("line %1: ").arg(xml.lineNumber()) + xml.errorString();
    return messages;
}

QString Describe(const SMessage& m) {
    return QStringLiteral("%1 \"%2\" (%3)").arg(m.context, m.source, m.location);
}

bool Finished(const SMessage& m) {
    if (!m.type.isEmpty() || m.translations.isEmpty())
        return false;
    // One empty plural form is enough to make the whole message unfinished.
    for (const QString& t : m.translations)
        if (t.isEmpty())
            return false;
    return true;
}

// %1..%99 (also %L1), %n, %%, and the printf conversions with their flags and width.
QStringList Placeholders(const QString& text) {
    // The percent pair is tried first, so "%%d" counts as a literal percent sign followed by a
    // letter and not as a conversion.
    static const QRegularExpression re(QStringLiteral("%(%|L?[0-9]{1,2}|L?n|[-0]*[0-9]*[diusc])"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    // Sorted, so a translation may change the order: "%2 of %1" matches "%1: %2". Repeats stay in
    // the list and have to match in number.
    found.sort();
    return found;
}

// The text as shown: without the key after a tab and without accelerator marks.
QString Visible(QString text) {
    const qsizetype tab = text.indexOf(u'\t');
    if (tab >= 0)
        text.truncate(tab);
    // The literal ampersand is parked as U+0001 while single marks are removed: "Save && E&xit"
    // becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The accelerator letter of a caption ("Sea&rch" -> 'r'), or a null character.
QChar Accelerator(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    const QString caption = tab >= 0 ? text.left(tab) : text;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // Both characters of the pair are skipped; otherwise the second ampersand of "A&&B" would
        // make B an accelerator.
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toCaseFolded();
    }
    return {};
}

// A translation read from a .ts file: its finished texts only, as lrelease would build it.
class CTsTranslator : public QTranslator {
public:
    explicit CTsTranslator(const std::vector<SMessage>& messages) {
        for (const SMessage& m : messages)
            if (Finished(m))
                m_texts.insert(Key(m.context, m.source, m.comment), m.translations.first());
    }
    // A QTranslator with no file loaded calls itself empty, and installTranslator() then returns
    // false, which would fail the check in accelerators().
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int) const override {
        // A text that is not in the table gives a null string, on which Qt falls back to the
        // English. A null disambiguation becomes "", as ReadTs leaves it for a message without a
        // comment.
        return m_texts.value(Key(QString::fromUtf8(context), QString::fromUtf8(source),
                                 QString::fromUtf8(disambiguation ? disambiguation : "")));
    }

private:
    QHash<QString, QString> m_texts;
};

// One group of captions whose accelerators share a keyboard: a menu's items or a window's controls.
struct SCaptionGroup {
    QString name;
    QStringList captions;
};

// Recurses into popups, whose groups are pushed before the group that holds them. The order
// follows the menu's structure alone, which lets accelerators() pair English and translated groups
// by index.
void AddMenuGroups(const QString& name, const std::vector<SMenuItem>& items,
                   std::vector<SCaptionGroup>& groups) {
    SCaptionGroup group{name, {}};
    for (const SMenuItem& item : items) {
        if (item.IsSeparator())
            continue;
        group.captions << item.text;
        if (item.IsPopup())
            AddMenuGroups(name + QStringLiteral(" > ") + Visible(item.text), item.children, groups);
    }
    groups.push_back(group);
}

// The groups in the current language, in a fixed order.
std::vector<SCaptionGroup> CaptionGroups() {
    std::vector<SCaptionGroup> groups;
    for (const auto* table : MenuTables())
        for (const SMenuTemplate& menu : *table)
            AddMenuGroups(QStringLiteral("menu %1").arg(menu.id), menu.items, groups);
    for (const auto* table : DialogTemplateTables())
        for (const SDialogTemplate& t : *table) {
            SCaptionGroup group{QStringLiteral("dialog %1").arg(t.id), {}};
            for (const SControlTemplate& c : t.controls)
                group.captions << c.caption;
            groups.push_back(group);
        }
    return groups;
}

// The accelerators of a group that occur more than once.
QString DuplicateAccelerators(const QStringList& captions) {
    QHash<QChar, QStringList> byKey;
    for (const QString& c : captions)
        if (const QChar key = Accelerator(c); !key.isNull())
            byKey[key] << Visible(c);
    QStringList duplicates;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            duplicates << QStringLiteral("'%1': %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    // The order of a QHash is unspecified; sorting keeps the message the same from run to run.
    duplicates.sort();
    return duplicates.join(QStringLiteral("; "));
}

// The languages: one translations/orvana_<language>.ts each.
QStringList Languages() {
    QStringList languages;
    const QDir dir(QStringLiteral(ORVANA_SOURCE_DIR "/translations"));
    // Cuts the 7 characters of "orvana_" and the 3 of ".ts": "orvana_de.ts" has 12 characters, so
    // mid(7, 2) gives "de".
    for (const QString& name : dir.entryList({QStringLiteral("orvana_*.ts")}, QDir::Files, QDir::Name))
        languages << name.mid(7, name.size() - 10);
    return languages;
}

// Lists at most a screenful of faults, then how many there were.
void Report(const QStringList& faults, const QString& what) {
    if (faults.isEmpty())
        return;
    QString text = QStringLiteral("%1 %2:\n  ").arg(faults.size()).arg(what);
    text += faults.mid(0, 40).join(QStringLiteral("\n  "));
    if (faults.size() > 40)
        text += QStringLiteral("\n  ...");
    // QFAIL marks the test as failed but returns from this function only, so the slots call Report
    // as their last statement.
    QFAIL(qPrintable(text));
}

} // namespace

class TestTsFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void finished_data() { languageRows(); }
    void finished();
    void placeholders_data() { languageRows(); }
    void placeholders();
    void accelerators_data() { languageRows(); }
    void accelerators();
    void lengths_data() { languageRows(); }
    void lengths();
    void documentTemplate_data() { languageRows(); }
    void documentTemplate();

private:
    void languageRows();
    QHash<QString, std::vector<SMessage>> m_ts;
    std::vector<SMessage> m_current; // what lupdate finds in the sources now; empty without lupdate
    bool m_haveCurrent = false;
};

void TestTsFiles::languageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& l : Languages())
        QTest::newRow(qPrintable(l)) << l;
}

void TestTsFiles::initTestCase() {
    QVERIFY(!Languages().isEmpty());
    for (const QString& l : Languages()) {
        QString error;
        m_ts.insert(l, ReadTs(QStringLiteral(ORVANA_SOURCE_DIR "/translations/orvana_%1.ts").arg(l), &error));
        QVERIFY2(error.isEmpty(), qPrintable(l + QStringLiteral(": ") + error));
        QVERIFY2(!m_ts.value(l).empty(), qPrintable(l + QStringLiteral(": no messages")));
    }
    // The sources' texts now, from lupdate into a scratch file.
    if (!HaveLupdate())
        return;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RunLupdate(QStringLiteral("src"), dir.filePath(QStringLiteral("now.ts")));
    // A check that fails inside RunLupdate leaves only that function, so the failure is asked for
    // here before its output is read.
    if (QTest::currentTestFailed())
        return;
    QString error;
    m_current = ReadTs(dir.filePath(QStringLiteral("now.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_haveCurrent = true;
}

void TestTsFiles::finished() {
    QFETCH(QString, language);
    const std::vector<SMessage>& messages = m_ts.value(language);
    QStringList faults;
    QSet<QString> inFile;
    for (const SMessage& m : messages)
        inFile.insert(Key(m.context, m.source, m.comment));
    // Without lupdate this part is skipped. A text whose entry has vanished still has its key in
    // the file, so it is reported below and not as missing.
    if (m_haveCurrent)
        for (const SMessage& m : m_current)
            if (!inFile.contains(Key(m.context, m.source, m.comment)))
                faults << QStringLiteral("missing (run update_translations): ") + Describe(m);
    for (const SMessage& m : messages) {
        // Asked before Finished(), which is false for any type that is not empty and would label
        // these entries as unfinished.
        if (m.type == u"vanished" || m.type == u"obsolete")
            faults << QStringLiteral("vanished: ") + Describe(m);
        else if (!Finished(m))
            faults << QStringLiteral("unfinished: ") + Describe(m);
    }
    Report(faults, QStringLiteral("texts without a finished translation in ") + language);
}

void TestTsFiles::placeholders() {
    QFETCH(QString, language);
    QStringList faults;
    for (const SMessage& m : m_ts.value(language)) {
        // Each plural form is held to the placeholders of the one English source. Empty forms are
        // left to finished(), while a text marked unfinished is compared as soon as it has words.
        const QStringList english = Placeholders(m.source);
        for (const QString& t : m.translations)
            if (!t.isEmpty() && Placeholders(t) != english)
                faults << QStringLiteral("%1: \"%2\" has %3 instead of %4")
                              .arg(Describe(m), t, Placeholders(t).join(u' '), english.join(u' '));
    }
    Report(faults, QStringLiteral("translations with other placeholders in ") + language);
}

void TestTsFiles::accelerators() {
    QFETCH(QString, language);
    const std::vector<SCaptionGroup> english = CaptionGroups();
    CTsTranslator translator(m_ts.value(language));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const std::vector<SCaptionGroup> translated = CaptionGroups();
    // Taken out before the comparisons below, since a failing one returns at once and the
    // translator is a local object.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // The groups are paired by index below, so both lists must have the same length.
    QCOMPARE(translated.size(), english.size());
    QStringList faults;
    for (size_t i = 0; i < english.size(); ++i) {
        if (!DuplicateAccelerators(english[i].captions).isEmpty())
            continue;
        if (const QString d = DuplicateAccelerators(translated[i].captions); !d.isEmpty())
            faults << english[i].name + QStringLiteral(": ") + d;
    }
    Report(faults, QStringLiteral("menus and windows with an accelerator twice in ") + language);
}

void TestTsFiles::lengths() {
    QFETCH(QString, language);
    QStringList faults;
    for (const SMessage& m : m_ts.value(language)) {
        if (m.translatorComment.contains(QStringLiteral("longer"), Qt::CaseInsensitive) ||
            m.extraComment.contains(QStringLiteral("longer"), Qt::CaseInsensitive))
            continue;
        // Measured without marks and shortcut: "Sea&rch\tCtrl+F" counts 6 characters, so a
        // translation of 12 still passes and one of 13 does not.
        const qsizetype limit = 2 * Visible(m.source).size();
        for (const QString& t : m.translations)
            if (Visible(t).size() > limit)
                faults << QStringLiteral("%1: \"%2\"").arg(Describe(m), t);
    }
    Report(faults, QStringLiteral("translations longer than twice their English in ") + language);
}

// The document template's lines are names and ids but for the file type's name and the document's.
void TestTsFiles::documentTemplate() {
    QFETCH(QString, language);
    for (const SMessage& m : m_ts.value(language)) {
        if (m.context != u"AppStrings" || !m.source.contains(QStringLiteral("Vantry.Document")))
            continue;
        if (!Finished(m))
            return; // reported by finished()
        const QStringList english = m.source.split(u'\n');
        const QStringList lines = m.translations.first().split(u'\n');
        QCOMPARE(lines.size(), english.size());
        for (int i : {0, 1, 2, 4, 5})
            QCOMPARE(lines[i], english[i]);
        QVERIFY2(lines[3].endsWith(QStringLiteral("(*.orv)")), qPrintable(lines[3]));
        return;
    }
    // Reached when no message matched, so a template that moved to another context fails here
    // instead of passing unchecked.
    QFAIL("no document template in the translation source");
}

QTEST_GUILESS_MAIN(TestTsFiles)
#include "tst_tsfiles.moc"
