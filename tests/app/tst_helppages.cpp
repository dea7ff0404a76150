// The bundled help: beside the built program, a page for every help context the program names, each
// with a title and a way back to the contents, and contents that link every page.
#include "res/commands.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TstHelpPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pages_data();
    void pages();
    void contentsLinkEveryPage();
    void keysPageListsEveryKey();

private:
    static QString Read(const QString& name);
    static QDir Folder() { return QDir(QStringLiteral(ORVANA_BINARY_DIR "/src/help")); }
};

QString TstHelpPages::Read(const QString& name) {
    QFile file(Folder().filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void TstHelpPages::pages_data() {
    QTest::addColumn<int>("context");
    // Message boxes and dialogs name these; "Using Help" is the command's own number. 151 to 156: the
    // Week View, Display Reminders and notifications, Settings, iCalendar, printing from the command
    // line, undo.
    for (int n : {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,  143,
                  144, 145, 146, 148, 149, 150, 151, 152, 153, 154, 155, 156, 57668})
        QTest::newRow(qPrintable(QStringLiteral("context %1").arg(n))) << n;
}

void TstHelpPages::pages() {
    QFETCH(int, context);
    const QString page = Read(QStringLiteral("context-%1.html").arg(context));
    QVERIFY2(!page.isEmpty(), "no page beside the program");
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("<title>[^<]+ - Orvana Help</title>"))));
    QVERIFY(page.contains(QRegularExpression(QStringLiteral("<p>[^<]{40,}</p>"))));
    QVERIFY(page.contains(QStringLiteral("href=\"index.html\"")));
}

void TstHelpPages::contentsLinkEveryPage() {
    const QString index = Read(QStringLiteral("index.html"));
    QVERIFY(!index.isEmpty());
    const QStringList pages = Folder().entryList({QStringLiteral("context-*.html")});
    QVERIFY(pages.size() >= 27);
    for (const QString& page : pages)
        QVERIFY2(index.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
}

void TstHelpPages::keysPageListsEveryKey() {
    const QString page = Read(QStringLiteral("keys.html"));
    QVERIFY2(!page.isEmpty(), "no keys page beside the program");
    QVERIFY(Read(QStringLiteral("index.html")).contains(QStringLiteral("href=\"keys.html\"")));
    // The page spells the keys out as the keyboard labels them.
    const auto spelled = [](QString key) {
        return key.replace(QStringLiteral("Del"), QStringLiteral("Delete"))
            .replace(QStringLiteral("Ins"), QStringLiteral("Insert"));
    };
    QStringList keys;
    for (const SCommandInfo& c : CommandTable())
        for (const QString& k : c.shortcuts)
            keys << spelled(k);
    for (const SListKey& k : EventListKeys())
        keys << spelled(k.key);
    QVERIFY(keys.contains(QStringLiteral("Ctrl+Q")));
    for (const QString& key : keys)
        QVERIFY2(page.contains(
                     QRegularExpression(QStringLiteral("[>, ]%1[<, ]").arg(QRegularExpression::escape(key)))),
                 qPrintable(key));
    // The windows that change events take Undo and Redo too.
    for (const char* window : {"Week View", "Search Results", "Delete Expired Events", "Display Reminders"})
        QVERIFY2(page.contains(QString::fromLatin1(window)), window);
}

QTEST_GUILESS_MAIN(TstHelpPages)
#include "tst_helppages.moc"
