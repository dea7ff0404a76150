// The desktop shell service: help pages and the web site open through the opener program (xdg-open), or
// the desktop's handlers where there is none; when nothing can open them (no browser, an opener that
// fails or cannot start, the offscreen platform) a message says so and the program goes on.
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
    QTest::addColumn<QString>("what");   // "help" or "web"
    QTest::addColumn<QString>("opener"); // "none" (the desktop's handlers), or a script: "succeeds",
                                         // "fails" (exit status 3, as xdg-open without a browser), "broken"
                                         // (it cannot be started)
    QTest::addColumn<bool>("handled");   // a desktop handler takes the address
    QTest::addColumn<QString>("named");
    const QString web = QStringLiteral("https://www.example.org/orvana/");
    QTest::newRow("a help page with nothing to open it: a message") << "help"
                                                                    << "none" << false << "context-144.html";
    QTest::newRow("the web site with nothing to open it: a message") << "web"
                                                                     << "none" << false << web;
    QTest::newRow("a help page that opens: no message") << "help"
                                                        << "none" << true << "context-144.html";
    QTest::newRow("the web site that opens: no message") << "web"
                                                         << "none" << true << web;
    QTest::newRow("a help page the opener opens: no message") << "help"
                                                              << "succeeds" << false << "context-144.html";
    QTest::newRow("the web site the opener opens: no message") << "web"
                                                               << "succeeds" << false << web;
    QTest::newRow("a help page whose opener fails: a message") << "help"
                                                               << "fails" << false << "context-144.html";
    QTest::newRow("the web site whose opener fails: a message") << "web"
                                                                << "fails" << false << web;
    QTest::newRow("an opener that cannot start: a message") << "help"
                                                            << "broken" << false << "context-144.html";
}

void TstShell::opening() {
    QFETCH(QString, what);
    QFETCH(QString, opener);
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
    // The opener: a script that notes each address it is given, then ends as the row says.
    const QString opened = help.filePath(QStringLiteral("opened.txt"));
    QString program;
    if (opener != QLatin1String("none")) {
        program = help.filePath(QStringLiteral("opener"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        const QByteArray shell = opener == QLatin1String("broken") ? "#!/nonexistent/sh\n" : "#!/bin/sh\n";
        script.write(shell + "printf '%s\\n' \"$1\" >> '" + QFile::encodeName(opened) + "'\n");
        script.write(opener == QLatin1String("fails") ? "exit 3\n" : "exit 0\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    SServices services;
    services.messageBoxes = m_boxes;
    services.shell = MakeDesktopShell(program);
    InstallServices(services);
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
    const auto openerLines = [&opened] {
        QFile f(opened);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                           : QStringList();
    };
    if (opener == QLatin1String("succeeds")) {
        // The opener ran for each address and ended well: nothing to say.
        QTRY_COMPARE(openerLines().size(), 2);
        QVERIFY2(openerLines().first().endsWith(named), qPrintable(openerLines().first()));
        QTest::qWait(200);
        QCOMPARE(m_boxes->Shown().size(), 0);
        return;
    }
    // The message comes when the opener has ended (or could not start).
    QTRY_COMPARE(m_boxes->Shown().size(), 2);
    if (opener == QLatin1String("fails"))
        QCOMPARE(openerLines().size(), 2);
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
