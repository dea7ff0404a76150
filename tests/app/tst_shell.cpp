// The desktop shell service: help pages and the web site open through the desktop's handlers; when none
// can be started (no browser, no xdg-open, the offscreen platform) a message says so and the program
// goes on.
#include "platform/widgets/services.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Takes the addresses the desktop would open.
class CUrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void Open(const QUrl& url) { opened << url; }
};

} // namespace

class TstShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opening_data();
    void opening();

private:
    std::shared_ptr<CScriptedMessageBoxes> m_boxes;
};

void TstShell::init() {
    m_boxes = std::make_shared<CScriptedMessageBoxes>();
    SServices s;
    s.messageBoxes = m_boxes; // the real shell
    InstallServices(s);
}

void TstShell::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    InstallServices({});
}

void TstShell::opening_data() {
    QTest::addColumn<QString>("what"); // "help" or "web"
    QTest::addColumn<bool>("handled"); // a handler takes the address
    QTest::addColumn<QString>("named");
    QTest::newRow("a help page with nothing to open it: a message") << "help" << false << "context-144.html";
    QTest::newRow("the web site with nothing to open it: a message")
        << "web" << false << "https://www.example.org/orvana/";
    QTest::newRow("a help page that opens: no message") << "help" << true << "context-144.html";
    QTest::newRow("the web site that opens: no message")
        << "web" << true << "https://www.example.org/orvana/";
}

void TstShell::opening() {
    QFETCH(QString, what);
    QFETCH(bool, handled);
    QFETCH(QString, named);
    // A help folder with the page of context 144.
    QTemporaryDir help;
    QVERIFY(help.isValid());
    for (const char* page : {"index.html", "context-144.html"}) {
        QFile f(help.filePath(QString::fromLatin1(page)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    qputenv("ORVANA_HELP_DIR", QFile::encodeName(help.path()));
    CUrlCatcher catcher;
    if (handled)
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "Open");
    // Twice: a failure is told each time, and nothing else stops.
    for (int i = 0; i < 2; ++i) {
        if (what == QLatin1String("help"))
            Services().shell->ShowHelp(144);
        else
            Services().shell->OpenUrl(named);
    }
    qunsetenv("ORVANA_HELP_DIR");
    if (handled) {
        QCOMPARE(m_boxes->Shown().size(), 0);
        QCOMPARE(catcher.opened.size(), 2);
        QVERIFY2(catcher.opened[0].toString().endsWith(named), qPrintable(catcher.opened[0].toString()));
        return;
    }
    QCOMPARE(m_boxes->Shown().size(), 2);
    for (const SMessageBox& box : m_boxes->Shown()) {
        QVERIFY2(box.text.contains(named), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Install a web browser and xdg-utils")),
                 qPrintable(box.text));
        QCOMPARE(box.icon, MsgIcon::Warning);
        QCOMPARE(box.buttons, MsgButtons::Ok);
    }
}

QTEST_MAIN(TstShell)
#include "tst_shell.moc"
