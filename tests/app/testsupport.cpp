// Fakes and fixtures of the application-shell tests.
#include "testsupport.h"

#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "profile/profile.h"
#include "store/vantrydoc.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Stands in for the surroundings of the application shell in tests: the fakes answer from members
// a case fills in and note what they were asked in other members it reads afterwards.
// CShellFixture creates them, installs the services with a fixed clock and a temporary profile,
// and takes all of this down in its destructor, so windows using the services should be gone by
// then. The free functions write and read calendars through CVantryDoc itself.
QList<SSessionInfo> CFakeSessionFinder::FindSessions() {
    ++findCalls;
    return sessions;
}

bool CFakeSessionFinder::BringForward(const QString& id) {
    broughtForward << id;
    return true;
}

bool CFakeSessionFinder::Publish(std::function<QString()> title, std::function<void()> raise) {
    publishedTitle = std::move(title);
    publishedRaise = std::move(raise);
    return true;
}

QString CFakeFilePicker::Pick(QWidget*, const SFileDialogRequest& request) {
    requests << request;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

CShellFixture::CShellFixture()
    : boxes(std::make_shared<CScriptedMessageBoxes>()), modal(std::make_shared<CScriptedModalRunner>()),
      files(std::make_shared<CFakeFilePicker>()), shell(std::make_shared<CFakeShell>()),
      sessions(std::make_shared<CFakeSessionFinder>()) {
    QVERIFY(m_dir.isValid());
    CProfile::SetProfileRoot(m_dir.filePath(QStringLiteral("profile")));
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the destructor needs that difference to choose between unsetting and restoring.
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    SServices s;
    s.messageBoxes = boxes;
    s.modal = modal;
    s.files = files;
    s.shell = shell;
    InstallServices(s);
    SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2015, 2, 10), QTime(10, 15, 2))));
}

CShellFixture::~CShellFixture() {
    InstallServices({});
    SetClock(nullptr);
    CProfile::SetProfileRoot(QString());
    if (m_oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
}

void AddEvent(CVantryDoc& doc, const QString& description) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(description);
    event->m_begin.Set(9, 0, true);
    event->SetStartDate(COleDateTime(2015, 2, 10, 0, 0, 0));
    doc.AddEvent(std::move(event));
}

QStringList Descriptions(const CVantryDoc& doc) {
    QStringList all;
    for (const CEventItem* e : doc.GetAllEvents())
        all << e->GetDescription();
    // Sorted, so that a case can compare lists without depending on the order in which the store
    // keeps its events.
    all.sort();
    return all;
}

QStringList DescriptionsIn(const QString& path) {
    CVantryDoc doc;
    // A failed open comes back as a one-line list, so the comparison in the calling case fails
    // with the reason in its output.
    if (!doc.OnOpenDocument(path).ok)
        return {QStringLiteral("cannot open %1").arg(path)};
    return Descriptions(doc);
}

QString WriteCalendar(const QString& path, const QStringList& descriptions) {
    CVantryDoc doc;
    for (const QString& d : descriptions)
        AddEvent(doc, d);
    const SDocResult result = doc.OnSaveDocument(path, false);
    if (!result.ok)
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

QStringList VisibleTopLevels() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names;
}

void WhenMessageBoxShows(std::function<void(QMessageBox*)> work) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, work] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the work runs: the work may spin the event loop, and another tick would
        // then start it a second time. deleteLater is used because this is the timer's own slot.
        timer->stop();
        timer->deleteLater();
        // The box is the context object, so the call is dropped if the box is destroyed within the
        // five seconds.
        QTimer::singleShot(5000, box, [box] { box->done(-1); });
        work(box);
    });
    timer->start();
}
