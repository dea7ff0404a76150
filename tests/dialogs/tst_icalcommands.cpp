// Tests of the desktop program's iCalendar commands: the File menu's Import (one undo step, the report
// window with its counts, lines and Copy, a file that cannot be imported leaving the calendar as it
// was) and Export (every event, or the selected rows on request, with the notes on what could not be
// written), and the Delete Expired Events window's Archive button.
#include "eventlistdlgfixture.h"
#include "pluraltranslator.h"
#include "testsupport.h"

#include "dialogs/expiredeventsdlg.h"
#include "dialogs/importreportdlg.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "res/ids_expired.h"
#include "res/ids_interchange.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>

using namespace ViewTest;
using namespace ListTest;
using namespace InterchangeIds;

namespace {

// The checks return from this helper only, so a failed write is recorded as a test failure but the
// calling test runs on. Truncate makes the file hold exactly these bytes, even over an older one.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as no bytes, just like an empty one. Tests that must tell the
// two apart ask QFileInfo::exists as well.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SUMMARY values of an .ics file in its order.
QStringList Summaries(const QString& path) {
    QStringList summaries;
    // Splitting at '\n' leaves the '\r' of each line end, which trimmed() takes off. Continuation
    // lines are not joined, so this suits only summaries short enough to stand on one line.
    for (const QByteArray& line : ReadBytes(path).split('\n'))
        if (line.startsWith("SUMMARY:"))
            summaries << QString::fromUtf8(line.mid(8).trimmed());
    return summaries;
}

// One of each outcome: imported as it is, imported with a change, skipped (a rule Orvana cannot hold,
// and a component that is no event).
const QByteArray kMixed = "BEGIN:VCALENDAR\r\n" // 1
                          "VERSION:2.0\r\n"     // 2
                          "PRODID:-//Example//Mixed//EN\r\n"
                          "BEGIN:VEVENT\r\n" // 4
                          "UID:lunch@example.org\r\n"
                          "SUMMARY:Lunch\r\n"
                          "DTSTART:20000315T120000\r\n"
                          "END:VEVENT\r\n"
                          "BEGIN:VEVENT\r\n" // 9
                          "UID:sync@example.org\r\n"
                          "SUMMARY:Team sync\r\n"
                          "DTSTART:20000320T100000\r\n"
                          "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=3\r\n"
                          "END:VEVENT\r\n"
                          "BEGIN:VEVENT\r\n" // 15
                          "UID:hourly@example.org\r\n"
                          "SUMMARY:Every hour\r\n"
                          "DTSTART:20000316T080000\r\n"
                          "RRULE:FREQ=HOURLY\r\n"
                          "END:VEVENT\r\n"
                          "BEGIN:VTODO\r\n" // 21
                          "UID:todo@example.org\r\n"
                          "SUMMARY:Buy milk\r\n"
                          "END:VTODO\r\n"
                          "END:VCALENDAR\r\n";

// Each line begins with the number of the component's BEGIN line in kMixed. Team sync starts on
// Monday 20 March 2000, so its three weekly times are 20 March, 27 March and 3 April, and the last
// becomes the end date. Lunch is taken unchanged and has no line.
const QStringList kMixedLines = {
    "line 9: Team sync: COUNT=3 became To 2000-04-03",
    "line 15: Every hour: FREQ=HOURLY is not supported; skipped",
    "line 21: Buy milk: VTODO is not an event; skipped",
};

} // namespace

// Each test follows one pattern: fill m_doc, Open the month view on it, queue the answers of the
// file picker, the message boxes and the report window, then send the command and look at the
// results. The answers must be queued before Send, because the command meets its windows while
// Send is still running. Qt Test calls init and cleanup around every test and every data row, so
// no state passes from one row to the next.
class TestIcalCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileMenuItemsAfterSaveAs();
    void importIsOneUndoStep();
    void reportWindow();
    void reportCountsTakeThePluralForm();
    void importAgainFindsThemThere();
    void failedImportChangesNothing_data();
    void failedImportChangesNothing();
    void importCancelled();
    void damagedFileKeepsUnsavedChanges_data();
    void damagedFileKeepsUnsavedChanges();
    void exportAllOrSelected_data();
    void exportAllOrSelected();
    void exportTellsWhatWasNotWritten();
    void exportNameWithoutExtension();
    void exportOfAnEmptyCalendar();
    void archiveWritesTheListedEvents();
    void exportAndArchiveNeverReplaceTheCalendar_data();
    void exportAndArchiveNeverReplaceTheCalendar();

private:
    void Open();
    // Puts the event straight into the document, past the undo commands, so it adds no step to the
    // undo stack. The returned pointer lets a test go on changing the event or select it in the
    // list.
    CEventItem* Add(const QString& description, const COleDateTime& start, int hour = 9);
    // Runs the report window the next modal run brings through work, then closes it.
    void ScriptReport(std::function<void(CImportReportDlg&)> work = {});
    QString Path(const QString& name) const { return m_dir->filePath(name); }

    CServicesFixture m_services;
    std::unique_ptr<QTemporaryDir> m_dir; // a new one per test
    // Shared with Services(), so a test can queue names in answers and read back the requests the
    // commands made. With no answer queued, the picker acts as if it had been cancelled.
    std::shared_ptr<CFakeFilePicker> m_files;
    std::unique_ptr<CVantryDoc> m_doc;
    CMonthViewHost m_month;
    // Report windows met since init. A modal run of some other dialog is not counted.
    int m_reports = 0;
};

void TestIcalCommands::init() {
    // The fixed clock makes 15 March 2000 the day whose events the month view lists, and it sets
    // the limit of the expired events. Many expected counts below depend on this date.
    m_services.Init(QDateTime(QDate(2000, 3, 15), QTime(10, 15, 2)));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_files = std::make_shared<CFakeFilePicker>();
    Services().files = m_files;
    // This setting belongs to the class and not to one list, so it would outlive the test that
    // changed it.
    CEventListCtrl::ResetLastClickedColumn();
    m_doc = std::make_unique<CVantryDoc>();
    m_reports = 0;
}

void TestIcalCommands::cleanup() {
    // The view is closed before the document it shows is destroyed, and the services go last
    // because the view and the document may still use them until then.
    m_month.Close();
    m_doc.reset();
    m_files.reset();
    m_dir.reset();
    m_services.Cleanup();
}

void TestIcalCommands::Open() {
    // Whatever was added before Open counts as saved, so a later IsModified() tells only of what
    // the command did. A test that needs unsaved changes has to add them after Open.
    m_doc->SetModifiedFlag(false);
    QVERIFY(m_month.Open(m_doc.get()));
}

CEventItem* TestIcalCommands::Add(const QString& description, const COleDateTime& start, int hour) {
    return m_doc->AddEvent(MakeEvent(description, start, hour));
}

// Queues one script for one modal run, so a test that imports twice calls it twice. The work runs
// later, inside Send: whatever it captures by reference must still exist then. A failed check
// inside work returns from work alone, and the window is closed all the same.
void TestIcalCommands::ScriptReport(std::function<void(CImportReportDlg&)> work) {
    m_services.Modal().Add([this, work](QDialog* dialog) {
        auto* report = qobject_cast<CImportReportDlg*>(dialog);
        // An unexpected dialog is rejected so that its modal run ends and the test does not hang.
        // m_reports stays as it was, and the test's check of it then fails.
        if (!report) {
            qWarning("the modal run was not the import report");
            dialog->reject();
            return 0;
        }
        ++m_reports;
        if (work)
            work(*report);
        // Closing through the button also tests that it ends the modal run. The dialog's own
        // result is handed back as the result of that run.
        GetDlgItemAs<QPushButton>(report, ImportReportIds::kCloseButton)->click();
        return report->result();
    });
}

void TestIcalCommands::fileMenuItemsAfterSaveAs() {
    // The menu is read from its template, so this part needs no window. An item with id 0 is a
    // separator and is noted as "-".
    const SMenuTemplate* menu = FindMenu(kMenuMain);
    QVERIFY(menu);
    QStringList file;
    for (const SMenuItem& item : menu->items.at(0).children)
        file << (item.id == 0 ? QStringLiteral("-") : item.text);
    // Only the first seven entries are compared, so items further down the menu can change without
    // touching this test.
    QCOMPARE(file.mid(0, 7), QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...",
                                          "&Import iCalendar...", "&Export iCalendar...", "-"}));
    // Positions count from 0: New, Open, Save and Save As take 0 to 3, which leaves 4 and 5 for
    // the two iCalendar items.
    QCOMPARE(menu->items.at(0).children.at(4).id, kCmdFileImportICalendar);
    QCOMPARE(menu->items.at(0).children.at(5).id, kCmdFileExportICalendar);

    Open();
    // Both commands are enabled on a calendar without events. Export then answers with a message,
    // which exportOfAnEmptyCalendar checks.
    QVERIFY(m_month.Router()->Query(kCmdFileImportICalendar).enabled);
    QVERIFY(m_month.Router()->Query(kCmdFileExportICalendar).enabled);
}

void TestIcalCommands::importIsOneUndoStep() {
    // 10 March is not the listed day, so this event stays out of the list and the item counts
    // below tell of imported events only.
    Add("Already here", Day(2000, 3, 10));
    Open();
    WriteBytes(Path("mixed.ics"), kMixed);
    m_files->answers << Path("mixed.ics");
    ScriptReport();
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    QCOMPARE(m_reports, 1);
    QCOMPARE(m_files->requests.size(), 1);
    QCOMPARE(m_files->requests[0].title, QString("Import iCalendar"));
    QCOMPARE(m_files->requests[0].filter, QString("iCalendar Files (*.ics *.ical);;All Files (*)"));
    QVERIFY(!m_files->requests[0].save);
    // Two of the four components in kMixed arrive. The hourly event and the VTODO are skipped.
    QCOMPARE(Descriptions(*m_doc), QStringList({"Already here", "Lunch", "Team sync"}));
    QVERIFY(m_doc->IsModified());
    // The imported event of the listed day shows in its list at once.
    QCOMPARE(m_month.View()->GetEventList()->GetItemCount(), 1);
    QCOMPARE(m_month.View()->GetEventList()->GetItemText(0, 0), QString("Lunch"));

    CEventCommands* commands = m_month.View()->GetCommands();
    // Both events were added by one command. With a step for each, a single Undo would leave one
    // of them behind.
    QCOMPARE(commands->Stack()->count(), 1);
    QCOMPARE(commands->UndoName(), QString("Import"));
    commands->Undo();
    QCOMPARE(Descriptions(*m_doc), QStringList({"Already here"}));
    // Open cleared the modified flag before the import, so undoing the only step leads back to the
    // saved state and the flag must be off again.
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(m_month.View()->GetEventList()->GetItemCount(), 0);
    commands->Redo();
    QCOMPARE(Descriptions(*m_doc), QStringList({"Already here", "Lunch", "Team sync"}));
}

void TestIcalCommands::reportWindow() {
    Open();
    WriteBytes(Path("mixed.ics"), kMixed);
    m_files->answers << Path("mixed.ics");
    // A known text goes in first, so the check after Copy cannot succeed on something left in the
    // clipboard earlier.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ScriptReport([](CImportReportDlg& report) {
        QCOMPARE(report.windowTitle(), QString("iCalendar Import"));
        // The four counts add up to the four components of kMixed: Lunch as it is, Team sync with
        // its changed rule, and the hourly event and the VTODO skipped.
        const std::pair<int, QString> counts[] = {
            {ImportReportIds::kImportedLabel, "Imported: 1"},
            {ImportReportIds::kChangedLabel, "Imported with changes: 1"},
            {ImportReportIds::kSkippedLabel, "Skipped: 2"},
            {ImportReportIds::kAlreadyLabel, "Already there: 0"},
        };
        for (const auto& [id, text] : counts) {
            auto* label = GetDlgItemAs<QLabel>(&report, id);
            QVERIFY(label && label->isVisible());
            QCOMPARE(label->text(), text);
        }
        QPlainTextEdit* edit = report.GetReportEdit();
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->toPlainText(), kMixedLines.join(u'\n'));
        QCOMPARE(edit->accessibleName(), QString("Report"));
        CheckCaptions(&report,
                      {{ImportReportIds::kCopyButton, "&Copy"}, {ImportReportIds::kCloseButton, "Close"}});
        // A failed check within CheckCaptions returns only from that helper, so the lambda has to
        // ask and stop by itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(GetDlgItemAs<QPushButton>(&report, ImportReportIds::kCloseButton)->isDefault());
        // Copy: the lines, a blank line, the counts.
        GetDlgItemAs<QPushButton>(&report, ImportReportIds::kCopyButton)->click();
        // The empty string in the joined list makes the blank line between the report lines and
        // the counts.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 (kMixedLines + QStringList({"", "Imported: 1", "Imported with changes: 1", "Skipped: 2",
                                             "Already there: 0"}))
                     .join(u'\n'));
    });
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    // The checks above run only if the window came up. Without this count the test would pass with
    // no window at all.
    QCOMPARE(m_reports, 1);
}

// The window's counts go to the translation with their number, so a language picks its form.
void TestIcalCommands::reportCountsTakeThePluralForm() {
    Open();
    WriteBytes(Path("mixed.ics"), kMixed);
    m_files->answers << Path("mixed.ics");
    // Builds the three forms of one sentence. For "S" they are "S %d one", "S %d few" and "S %d
    // many", so a label shows both which sentence was looked up and which form was picked.
    const auto forms = [](const char* word) {
        const QString w = QString::fromUtf8(word);
        return QStringList{w + QStringLiteral(" %d one"), w + QStringLiteral(" %d few"),
                           w + QStringLiteral(" %d many")};
    };
    CRussianPluralTranslator translator(QStringLiteral("InterchangeStrings"),
                                        {{QStringLiteral("Imported: %d"), forms("I")},
                                         {QStringLiteral("Imported with changes: %d"), forms("C")},
                                         {QStringLiteral("Skipped: %d"), forms("S")},
                                         {QStringLiteral("Already there: %d"), forms("A")}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    ScriptReport([](CImportReportDlg& report) {
        // By the Russian rule 1 takes the first form, 2 the second and 0 the third, so the counts
        // 1, 1, 2 and 0 of kMixed reach all three forms.
        const std::pair<int, QString> counts[] = {
            {ImportReportIds::kImportedLabel, "I 1 one"},
            {ImportReportIds::kChangedLabel, "C 1 one"},
            {ImportReportIds::kSkippedLabel, "S 2 few"},
            {ImportReportIds::kAlreadyLabel, "A 0 many"},
        };
        for (const auto& [id, text] : counts)
            QCOMPARE(GetDlgItemAs<QLabel>(&report, id)->text(), text);
    });
    // The result is kept and checked only after the translator is removed. A QVERIFY around Send
    // could return early and leave it installed.
    const bool sent = m_month.Router()->Send(kCmdFileImportICalendar);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(sent);
    QCOMPARE(m_reports, 1);
}

void TestIcalCommands::importAgainFindsThemThere() {
    Open();
    WriteBytes(Path("mixed.ics"), kMixed);
    // One answer for each of the two imports, used in this order. The two ScriptReport calls pair
    // up with them in the same way.
    m_files->answers << Path("mixed.ics") << Path("mixed.ics");
    ScriptReport();
    // Filled by the second script and compared after both imports. It is declared out here because
    // the window is gone by then.
    QString counts;
    ScriptReport([&counts](CImportReportDlg& report) {
        counts = GetDlgItemAs<QLabel>(&report, ImportReportIds::kImportedLabel)->text() + u'/' +
                 GetDlgItemAs<QLabel>(&report, ImportReportIds::kAlreadyLabel)->text();
    });
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    QCOMPARE(m_reports, 2);
    // Lunch and Team sync are recognised the second time, even though Team sync was changed on its
    // way in. The two skipped components count as neither imported nor already there.
    QCOMPARE(counts, QString("Imported: 0/Already there: 2"));
    QCOMPARE(m_doc->GetEventCount(), 2);
    // Nothing added: no step for it.
    QCOMPARE(m_month.View()->GetCommands()->Stack()->count(), 1);
}

void TestIcalCommands::failedImportChangesNothing_data() {
    QTest::addColumn<QString>("name");
    // QByteArray() is null and no file is written for it, while QByteArray("") is empty but not
    // null and gives a file of 0 bytes. The "empty" and "missing" rows rest on this difference.
    QTest::addColumn<QByteArray>("bytes"); // null: not written
    QTest::addColumn<QString>("reason");
    QTest::newRow("not iCalendar") << "notes.ics" << QByteArray("\nDear diary,\nBEGIN:VEVENT\n")
                                   << "line 2: this is not an iCalendar file: it begins with \"Dear diary,\" "
                                      "instead of BEGIN:VCALENDAR";
    QTest::newRow("empty") << "empty.ics" << QByteArray("") << "the file is empty";
    QTest::newRow("missing") << "missing.ics" << QByteArray()
                             << "it cannot be read (No such file or directory)";
    // No bytes are written here either. The test makes a folder of this name instead.
    QTest::newRow("a folder") << "folder.ics" << QByteArray() << "it is not a regular file";
    QTest::newRow("NUL bytes") << "zeros.ics" << QByteArray(4096, '\0')
                               << "the file holds no text, only NUL bytes";
    // 100000 bytes in 100000 lines make 1 byte a line, far under the limit of 8 named in the
    // message.
    QTest::newRow("only line ends") << "breaks.ics" << QByteArray(100000, '\n')
                                    << "the file has 100000 lines of under 8 bytes on average; it cannot be "
                                       "read as a calendar";
}

void TestIcalCommands::failedImportChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Add("Already here", Day(2000, 3, 15));
    Open();
    if (!bytes.isNull())
        WriteBytes(Path(name), bytes);
    if (name == "folder.ics")
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    m_files->answers << Path(name);
    m_services.Boxes().Answer(MsgResult::Ok);
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    // The box comes in place of the report window, so m_reports must stay 0 below.
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    const SMessageBox& box = m_services.Boxes().Shown().first();
    QCOMPARE(box.text, QDir::toNativeSeparators(Path(name)) + " cannot be imported:\n\n" + reason);
    QCOMPARE(box.icon, MsgIcon::Warning);
    QCOMPARE(m_reports, 0);
    QCOMPARE(Descriptions(*m_doc), QStringList({"Already here"}));
    QVERIFY(!m_doc->IsModified());
    // A failed import must not leave an empty step on the undo stack, which would give the user an
    // Undo that does nothing.
    QCOMPARE(m_month.View()->GetCommands()->Stack()->count(), 0);
}

// Damaged files that made libical free a component twice (or overflow the stack) and so ended the
// program: the report names the damaged line, the good event is added, and the unsaved one stays.
void TestIcalCommands::damagedFileKeepsUnsavedChanges_data() {
    QTest::addColumn<QByteArray>("inside"); // lines of the damaged event
    QTest::addColumn<QString>("line");      // its report line
    QTest::newRow("BEGIN;X after a damaged parameter")
        << QByteArray("X-A;=b:1\r\nBEGIN;X\r\n")
        << "line 3: Broken: line 7 is a damaged BEGIN or END line (\"BEGIN;X\"); skipped";
    // The control character is shown as "?" in the report, so the expected text differs from the
    // bytes written.
    QTest::newRow("BEGIN, a vertical tab, :X")
        << QByteArray("BEGIN\v:X\r\n")
        << "line 3: Broken: line 6 is a damaged BEGIN or END line (\"BEGIN?:X\"); skipped";
    QTest::newRow("nested 400,000 deep")
        << QByteArray("BEGIN:X-A\r\n").repeated(400000) + QByteArray("END:X-A\r\n").repeated(400000)
        << "line 3: Broken: line 21 opens a component nested more than 16 deep; skipped";
}

void TestIcalCommands::damagedFileKeepsUnsavedChanges() {
    QFETCH(QByteArray, inside);
    QFETCH(QString, line);
    Open();
    // Added after Open on purpose, as Open would clear the modified flag and the event would no
    // longer count as unsaved.
    Add("Not saved yet", Day(2000, 3, 16));
    QVERIFY(m_doc->IsModified());
    // The damaged event stands before the good one, so the good one arrives only if reading goes
    // on after the damage.
    WriteBytes(
        Path("damaged.ics"),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20000317T090000\r\nSUMMARY:Broken\r\n" +
            inside +
            "END:VEVENT\r\nBEGIN:VEVENT\r\nDTSTART:20000318T090000\r\nSUMMARY:Good\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
    m_files->answers << Path("damaged.ics");
    QString text;
    ScriptReport([&text](CImportReportDlg& report) {
        text = GetDlgItemAs<QPlainTextEdit>(&report, ImportReportIds::kReportText)->toPlainText();
    });
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    QCOMPARE(m_reports, 1);
    // Only the beginning is compared, so further lines in the report do not matter here.
    QVERIFY2(text.startsWith(line), qPrintable(text));
    // The names are compared in alphabetical order and not in the order of adding: "Not saved yet"
    // was in the calendar first.
    QCOMPARE(Descriptions(*m_doc), QStringList({"Good", "Not saved yet"}));
    QVERIFY(m_doc->IsModified());
}

void TestIcalCommands::importCancelled() {
    Open();
    // No answer was queued, so the picker is cancelled. Send still returns true, because the
    // command was handled.
    QVERIFY(m_month.Router()->Send(kCmdFileImportICalendar));
    QCOMPARE(m_files->requests.size(), 1);
    QCOMPARE(m_doc->GetEventCount(), 0);
    // No modal run at all: a cancelled import ends without a report window.
    QCOMPARE(m_services.Modal().Runs(), 0);
}

void TestIcalCommands::exportAllOrSelected_data() {
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("answer");          // to the question, 0 when none is to come
    QTest::addColumn<QStringList>("written"); // null: no file
    // "Next week" is not on the listed day. Its presence shows that exporting everything takes the
    // whole calendar and not just the events in the list.
    const QStringList every = {"Breakfast", "Lunch", "Dinner", "Next week"};
    QTest::newRow("nothing selected: every event, no question") << QStringList() << 0 << every;
    QTest::newRow("two selected, Yes: those two")
        << QStringList({"Lunch", "Dinner"}) << int(MsgResult::Yes) << QStringList({"Lunch", "Dinner"});
    QTest::newRow("one selected, Yes")
        << QStringList({"Breakfast"}) << int(MsgResult::Yes) << QStringList({"Breakfast"});
    QTest::newRow("two selected, No: every event")
        << QStringList({"Lunch", "Dinner"}) << int(MsgResult::No) << every;
    QTest::newRow("Cancel: nothing") << QStringList({"Lunch"}) << int(MsgResult::Cancel) << QStringList();
}

void TestIcalCommands::exportAllOrSelected() {
    QFETCH(QStringList, selected);
    QFETCH(int, answer);
    QFETCH(QStringList, written);
    QHash<QString, CEventItem*> events;
    events.insert("Breakfast", Add("Breakfast", Day(2000, 3, 15), 8));
    events.insert("Lunch", Add("Lunch", Day(2000, 3, 15), 12));
    events.insert("Dinner", Add("Dinner", Day(2000, 3, 15), 19));
    events.insert("Next week", Add("Next week", Day(2000, 3, 22), 9));
    Open();
    QCOMPARE(m_month.View()->GetEventList()->GetItemCount(), 3);
    // Opening the view may leave a row selected, and then the question would come in the row that
    // expects none.
    m_month.View()->GetEventList()->clearSelection();
    // The false keeps the rows selected so far. "Lunch" and "Dinner" are selected one after the
    // other, and the question must then speak of 2 events.
    for (const QString& s : selected)
        QCOMPARE(m_month.View()->GetEventList()->SelectEvent(events.value(s), false), 1);
    if (answer != 0)
        m_services.Boxes().Answer(MsgResult(answer));
    // Queued in the Cancel row too. If the export went on regardless, it would find a name and
    // write the file, and the checks below would notice.
    m_files->answers << Path("out.ics");
    QVERIFY(m_month.Router()->Send(kCmdFileExportICalendar));
    if (answer != 0) {
        QCOMPARE(m_services.Boxes().Shown().size(), 1);
        QCOMPARE(m_services.Boxes().Shown()[0].text,
                 QString("Export only the %1 selected event(s)?\n\nNo exports every event of the calendar.")
                     .arg(selected.size()));
        QCOMPARE(m_services.Boxes().Shown()[0].buttons, MsgButtons::YesNoCancel);
    } else {
        QVERIFY(m_services.Boxes().Shown().isEmpty());
    }
    // The question comes before the file picker, so after Cancel the picker must not have been
    // asked at all.
    if (written.isEmpty()) {
        QVERIFY(m_files->requests.isEmpty());
        QVERIFY(!QFileInfo::exists(Path("out.ics")));
        return;
    }
    QCOMPARE(m_files->requests.size(), 1);
    QCOMPARE(m_files->requests[0].title, QString("Export iCalendar"));
    QVERIFY(m_files->requests[0].save);
    QStringList got = Summaries(Path("out.ics"));
    // Both lists are sorted because the order of events in the file is not what this test is
    // about.
    got.sort();
    written.sort();
    QCOMPARE(got, written);
    // The calendar is only read.
    QVERIFY(!m_doc->IsModified());
    QCOMPARE(m_doc->GetEventCount(), 4);
}

void TestIcalCommands::exportTellsWhatWasNotWritten() {
    Add("Fine", Day(2000, 3, 15), 9);
    CEventItem* odd = Add("Odd times", Day(2000, 3, 16), 11);
    // The event begins at 11:00 and now ends at 10:00 on the same day. It is changed directly
    // through the pointer, before Open clears the modified flag.
    odd->m_end.Set(10, 0, true);
    Open();
    m_files->answers << Path("out.ics");
    m_services.Boxes().Answer(MsgResult::Ok);
    QVERIFY(m_month.Router()->Send(kCmdFileExportICalendar));
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    QCOMPARE(m_services.Boxes().Shown()[0].text,
             QString("2 event(s) exported. Not everything could be written:\n\n"
                     "Odd times: its end time is before its begin time; exported without it"));
    QCOMPARE(m_services.Boxes().Shown()[0].icon, MsgIcon::Information);
    // The odd event is still written, only without its end time, so both summaries are in the file
    // and the message counts 2.
    QCOMPARE(Summaries(Path("out.ics")).size(), 2);
}

void TestIcalCommands::exportNameWithoutExtension() {
    Add("Fine", Day(2000, 3, 15), 9);
    Open();
    // A new name gets ".ics"; an existing one is replaced only after Yes.
    m_files->answers << Path("plain");
    QVERIFY(m_month.Router()->Send(kCmdFileExportICalendar));
    QCOMPARE(Summaries(Path("plain.ics")), QStringList({"Fine"}));
    // The extension is added to the chosen name before writing, so nothing appears under the bare
    // name.
    QVERIFY(!QFileInfo::exists(Path("plain")));

    WriteBytes(Path("kept.ics"), "old");
    m_files->answers << Path("kept");
    m_services.Boxes().Answer(MsgResult::No);
    QVERIFY(m_month.Router()->Send(kCmdFileExportICalendar));
    // One box in all: the first export, to a new name, asked nothing. The question names
    // "kept.ics", so the extension is added before the check for an existing file.
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    QCOMPARE(m_services.Boxes().Shown()[0].text,
             QDir::toNativeSeparators(Path("kept.ics")) + " already exists.\nDo you want to replace it?");
    QCOMPARE(ReadBytes(Path("kept.ics")), QByteArray("old"));
}

void TestIcalCommands::exportOfAnEmptyCalendar() {
    Open();
    m_services.Boxes().Answer(MsgResult::Ok);
    QVERIFY(m_month.Router()->Send(kCmdFileExportICalendar));
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    QCOMPARE(m_services.Boxes().Shown()[0].text, QString("There are no events to export."));
    // The message comes before the file picker, so the user is not asked for a name that would not
    // be used.
    QVERIFY(m_files->requests.isEmpty());
}

void TestIcalCommands::archiveWritesTheListedEvents() {
    // Opened on 15 March 2000: the events before 1 March are listed.
    Add("January", Day(2000, 1, 10));
    // 2000 is a leap year, so 29 February is the last day before the limit. The event on 1 March
    // below is the first day that is no longer expired.
    Add("February", Day(2000, 2, 29));
    // A repeating event counts by its end: this one runs from 1 December 1999 to 5 February 2000
    // and is listed. "Weekly" below starts even earlier but is given no end date, so it is not
    // listed.
    auto daily = MakeEvent("Daily to February", Day(1999, 12, 1));
    MakeDaily(*daily, Day(2000, 2, 5));
    m_doc->AddEvent(std::move(daily));
    Add("March", Day(2000, 3, 1));
    auto weekly = MakeEvent("Weekly", Day(1999, 1, 4));
    MakeWeekly(*weekly, 2);
    m_doc->AddEvent(std::move(weekly));

    // Declared before the dialog, which is given a reference to it, so that it is destroyed after
    // the dialog.
    CEventCommands commands(m_doc.get());
    CExpiredEventsDlg dlg(*m_doc, commands);
    QVERIFY(ShowAndSettle(dlg)); // with the posted reload
    CheckCaptions(&dlg, {{ExpiredIds::kArchiveButton, "&Archive..."}});
    if (QTest::currentTestFailed())
        return;
    auto* archive = GetDlgItemAs<QPushButton>(&dlg, ExpiredIds::kArchiveButton);
    QVERIFY(archive->isEnabled());
    QCOMPARE(dlg.GetEventList()->GetItemCount(), 3);

    // Whatever is selected, every listed event goes, in the list's order; nothing is deleted.
    dlg.GetEventList()->clearSelection();
    m_files->answers << Path("archive.ics");
    archive->click();
    QCOMPARE(m_files->requests.size(), 1);
    QCOMPARE(m_files->requests[0].title, QString("Archive Expired Events"));
    QVERIFY(m_files->requests[0].save);
    // The list's order here is by start date: 1 December 1999, 10 January 2000, 29 February 2000.
    // The names are not sorted as in the export test, because the order is part of what is
    // checked.
    QCOMPARE(Summaries(Path("archive.ics")), QStringList({"Daily to February", "January", "February"}));
    QCOMPARE(m_doc->GetEventCount(), 5);
    QCOMPARE(dlg.GetEventList()->GetItemCount(), 3);
    QCOMPARE(commands.Stack()->count(), 0);

    // Cancelled picker: no file.
    archive->click();
    QCOMPARE(m_files->requests.size(), 2);

    // Nothing listed: nothing to archive.
    m_services.Boxes().Answer(MsgResult::Yes);
    GetDlgItemAs<QPushButton>(&dlg, ExpiredIds::kDeleteAllButton)->click();
    QCOMPARE(dlg.GetEventList()->GetItemCount(), 0);
    QVERIFY(!archive->isEnabled());
    // Called directly, since a click on a disabled button does nothing. It must refuse by itself
    // and leave the number of picker requests at 2.
    QVERIFY(!dlg.OnArchive());
    QCOMPARE(m_files->requests.size(), 2);
    dlg.close();
}

void TestIcalCommands::exportAndArchiveNeverReplaceTheCalendar_data() {
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("chosen"); // the name picked, in the calendar's folder
    QTest::newRow("export over the calendar") << false << "home.orv";
    QTest::newRow("export through a link to it") << false << "link.ics";
    QTest::newRow("export over its sidecar") << false << "home.orv.meta";
    QTest::newRow("archive over the calendar") << true << "home.orv";
    QTest::newRow("archive through a link to it") << true << "link.ics";
}

// The open calendar's file is never written over by Export or Archive, under whatever name it is chosen.
void TestIcalCommands::exportAndArchiveNeverReplaceTheCalendar() {
    QFETCH(bool, archive);
    QFETCH(QString, chosen);
    // "January" is before the limit of 1 March and gives the archive something to write. "Lunch"
    // is not, so the dialog lists 1 event.
    Add("January", Day(2000, 1, 10));
    Add("Lunch", Day(2000, 3, 15), 12);
    QVERIFY(m_doc->OnSaveDocument(Path("home.orv"), false).ok);
    // The link has another name but leads to the same file, so comparing names alone would not
    // notice that writing to it hits the calendar.
    QVERIFY(QFile::link(Path("home.orv"), Path("link.ics")));
    const QByteArray bytes = ReadBytes(Path("home.orv"));
    const QByteArray meta = ReadBytes(Path("home.orv.meta"));
    // The fake picker hands back the name of an existing file without a question of its own, so
    // the refusal has to come from the command.
    m_files->answers << Path(chosen);
    m_services.Boxes().Answer(MsgResult::Ok);
    if (archive) {
        CEventCommands commands(m_doc.get());
        CExpiredEventsDlg dlg(*m_doc, commands);
        QVERIFY(ShowAndSettle(dlg));
        QCOMPARE(dlg.GetEventList()->GetItemCount(), 1);
        // False tells that nothing was archived, although there was an event to archive and a name
        // was chosen.
        QVERIFY(!dlg.OnArchive());
        dlg.close();
    } else {
        Open();
        QVERIFY(m_month.Router()->Send(kCmdFileExportICalendar));
    }
    QCOMPARE(m_files->requests.size(), 1);
    QCOMPARE(m_services.Boxes().Shown().size(), 1);
    // The first name is the one chosen and the second the calendar's own. In the link rows they
    // differ: "link.ics" would replace "home.orv".
    QCOMPARE(
        m_services.Boxes().Shown()[0].text,
        QString("Writing %1 would replace the calendar %2.\n\nChoose another name for the iCalendar file.")
            .arg(QDir::toNativeSeparators(Path(chosen)), QDir::toNativeSeparators(Path("home.orv"))));
    QCOMPARE(m_services.Boxes().Shown()[0].icon, MsgIcon::Warning);
    QCOMPARE(ReadBytes(Path("home.orv")), bytes);
    QCOMPARE(ReadBytes(Path("home.orv.meta")), meta);
    // Replacing the link by a new file would leave the calendar's bytes unchanged, so the link
    // itself is checked too.
    QVERIFY(QFileInfo(Path("link.ics")).isSymLink());
    QCOMPARE(m_doc->GetEventCount(), 2);
}

// Gives the tests an application object with widget support, which the dialogs and the month view
// need.
QTEST_MAIN(TestIcalCommands)
#include "tst_icalcommands.moc"
