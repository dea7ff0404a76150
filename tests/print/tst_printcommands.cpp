// The month view's print commands in the main window: Print through the print dialog into a PDF, the
// real print dialog where no printer is installed, Print Preview with the main window's border while it
// shows, Print Setup, the direct print of a command-line request, and `orvana --print` / `--print-to`.
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/printdialogs.h"
#include "platform/widgets/services.h"
#include "platform/widgets/sessions.h"
#include "print/printsettings.h"
#include "profile/profile.h"
#include "quietwarnings.h"
#include "res/commandids.h"
#include "res/ids_print.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "views/vantryview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace PrintOptionsIds;

// The print dialog and the printers as the test says: a print to a PDF file, or a cancel; printers by
// name from a list. The preview and the set-up dialog are the real ones (the preview runs through the
// scripted modal service), or recorded.
class CFakePrintDialogs final : public CDesktopPrintDialogs {
public:
    // Counts the call and notes the job's name before choosing a way, so both are known after a
    // cancel too. Then it runs the real dialog, cancels when pdf is empty, or sends the job to the
    // file as a user's OK would.
    bool RunPrintDialog(QPrinter& printer, QWidget* parent) override {
        ++printDialogs;
        docName = printer.docName();
        if (real)
            return CDesktopPrintDialogs::RunPrintDialog(printer, parent);
        if (pdf.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
    // Answers as a cancelled dialog; the test needs just the count.
    bool RunPageSetup(QPrinter&, QWidget*) override {
        ++pageSetups;
        return false;
    }
    QPageSize PrinterPaperSize(const QPrinter&) override { return paper; }
    // The name is noted before the lookup, so a refused printer shows up in selected as well. The
    // empty name gets no special treatment: it is found only if printers holds an empty string.
    bool SelectPrinter(QPrinter& printer, const QString& name) override {
        selected << name;
        if (!printers.contains(name))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }

    // Set by the tests that drive the real print dialog; pdf is then not used, and the script
    // fills in the file name.
    bool real = false;
    QString pdf;          // where the print goes; empty: the print dialog is cancelled
    QStringList printers; // the printers there are ("" is the default one)
    // The names asked for, in the order of the calls.
    QStringList selected;
    QString docName;
    QPageSize paper; // the printer's default paper; none by default, as for a PDF file
    int printDialogs = 0;
    int pageSetups = 0;
};

// Finds no other session and accepts Publish without keeping or calling the two functions, so the
// application under test stays on its own.
class CNoSessions final : public ISessionFinder {
public:
    QList<SSessionInfo> FindSessions() override { return {}; }
    bool BringForward(const QString&) override { return false; }
    bool Publish(std::function<QString()>, std::function<void()>) override { return true; }
};

// A script for the print options dialog: the format and the range, then OK (or Cancel).
CScriptedModalRunner::Script Options(bool daily, const QDate& from, const QDate& to, bool ok = true) {
    // The script runs later, when the dialog opens, so it captures by value: Options has returned
    // by then and its arguments are gone.
    return [=](QDialog* dialog) {
        GetDlgItemAs<QAbstractButton>(dialog, daily ? kDaily : kMonthly)->click();
        // The month boxes count from 0 and QDate from 1, so March is entry 2.
        GetDlgItemAs<QComboBox>(dialog, kFromMonth)->setCurrentIndex(from.month() - 1);
        GetDlgItemAs<QLineEdit>(dialog, kFromDay)->setText(QString::number(from.day()));
        GetDlgItemAs<QLineEdit>(dialog, kFromYear)->setText(QString::number(from.year()));
        GetDlgItemAs<QComboBox>(dialog, kToMonth)->setCurrentIndex(to.month() - 1);
        GetDlgItemAs<QLineEdit>(dialog, kToDay)->setText(QString::number(to.day()));
        GetDlgItemAs<QLineEdit>(dialog, kToYear)->setText(QString::number(to.year()));
        if (ok)
            GetDlgItemAs<QAbstractButton>(dialog, kOk)->click();
        else
            dialog->reject();
        // Hands back what click or reject left in the dialog, so the caller sees the same result
        // as from a user.
        return dialog->result();
    };
}

// Empty where the tool is not installed; the tests then skip or leave out their checks of the page
// text.
QString Pdftotext() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// The pages of a PDF as text, in drawing order.
QStringList PdfPages(const QString& pdf) {
    // "-raw" keeps the order of the content stream and "-" sends the text to standard output. A
    // form feed ends each page there, so SkipEmptyParts drops the empty piece behind the last one.
    QProcess process;
    process.start(Pdftotext(), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started. The text returned then turns up in the
    // failed comparison in place of a page.
    if (!process.waitForFinished(20000))
        return {QStringLiteral("<pdftotext did not finish>")};
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
}

struct SRun {
    int exitCode = -1;
    QString err;
};

// The size of each page of a PDF in points, as its MediaBox says.
QList<QSizeF> PdfPageSizes(const QString& pdf) {
    // A file that cannot be opened gives an empty list, which fails the caller's check of the page
    // count.
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Matches the page boxes whose lower left corner is 0 0 and captures width and height.
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
    QList<QSizeF> sizes;
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

// Works the real print dialog: prints to pdf, the pages from..to when from is above 0. False (and the
// dialog cancelled) where a printer is installed, so that the PDF file is not the only choice.
bool PrintPagesToPdf(QDialog* dialog, const QString& pdf, int from, int to) {
    // The controls are found by the object names Qt gives them in its own dialog. One that is
    // missing counts like an installed printer: the job is not sent.
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* fromPage = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
    auto* toPage = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
    if (!qobject_cast<QPrintDialog*>(dialog) || !printers || printers->count() != 1 || !file || !range ||
        !fromPage || !toPage) {
        // The dialog must be closed on this path too, or the call that opened it would not return.
        dialog->reject();
        return false;
    }
    file->setText(pdf);
    // With from at 0 the dialog's own choice of pages stays untouched.
    if (from > 0) {
        // As the user does it: "Pages from", then the two numbers.
        range->click();
        fromPage->setValue(from);
        toPage->setValue(to);
    }
    dialog->accept();
    return true;
}

} // namespace

// The fixture for all tests here. init and cleanup run around each test and each data row, so no
// window, setting or fake is carried over from one row to the next.
class TstPrintCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void printCommandsAreEnabled();
    void printWritesTheChosenRange();
    void printCancelled_data();
    void printCancelled();
    void printDialogWithoutPrinterPrintsToPdf();
    void pagesChosenInThePrintDialog_data();
    void pagesChosenInThePrintDialog();
    void paperIsThePrintersElseTheLocales_data();
    void paperIsThePrintersElseTheLocales();
    void previewGivesTheMainWindowABorder();
    void printSetupRunsThePageSetup();
    void printerFontIsTheViewsFromItsCreation();
    void directPrint_data();
    void directPrint();

    void printRequestFromTheCommandLine_data();
    void printRequestFromTheCommandLine();
    void commandLineErrors_data();
    void commandLineErrors();

private:
    // Tests call this themselves, after storing whatever the window must find when it is created.
    // A name in savedAs also saves the calendar under it in the temporary directory.
    void MakeWindow(const QString& savedAs = QString());
    QString Path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared with the installed services: the application uses the same objects that the test
    // scripts and questions.
    std::shared_ptr<CScriptedMessageBoxes> m_boxes;
    std::shared_ptr<CScriptedModalRunner> m_modal;
    std::shared_ptr<CFakePrintDialogs> m_print;
    // The view keeps a pointer to the document, so the document has to outlive the window.
    std::unique_ptr<CVantryDoc> m_doc;
    // Owned by the fixture and deleted in cleanup, or earlier by the tests that bring up the
    // application itself. The view is the frame's child and goes with it.
    CMainFrame* m_frame = nullptr;
    CVantryView* m_view = nullptr;
};

void TstPrintCommands::init() {
    QuietSizeHintWarnings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Settings are read and written below the temporary directory, so a test neither sees nor
    // changes the user's own.
    CProfile::SetProfileRoot(m_dir->path());
    // Fixes today at 10 March 2000, so that nothing depends on the day the test is run.
    SetClock(std::make_shared<CFakeClock>(QDateTime(QDate(2000, 3, 10), QTime(9, 0))));
    m_boxes = std::make_shared<CScriptedMessageBoxes>();
    m_modal = std::make_shared<CScriptedModalRunner>();
    SServices s;
    s.messageBoxes = m_boxes;
    s.modal = m_modal;
    InstallServices(s);
    m_print = std::make_shared<CFakePrintDialogs>();
    InstallPrintDialogs(m_print);
    // The page texts are compared with English month names, and the paper size follows the locale.
    // Set for each row, because the paper test changes it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstPrintCommands::cleanup() {
    // The window goes before the document its view points to. Where a test has already deleted it
    // the pointer is null, and deleting null does nothing.
    delete m_frame;
    m_frame = nullptr;
    m_view = nullptr;
    m_doc.reset();
    // The two counts are taken here but compared at the very end: a failed check returns at once
    // and would leave the fakes installed for the next test.
    const int unanswered = m_boxes->Unanswered();
    const int unscripted = m_modal->Unscripted();
    InstallPrintDialogs(nullptr);
    InstallServices({});
    SetClock(nullptr);
    CProfile::SetProfileRoot({});
    m_dir.reset();
    // Objects given to deleteLater are destroyed now; processEvents alone would not do that
    // outside an event loop. Otherwise they could still be counted as open windows below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window was left open");
    QCOMPARE(unanswered, 0);
    QCOMPARE(unscripted, 0);
}

// The main window as the application makes it, over a calendar of three events in March and April 2000.
void TstPrintCommands::MakeWindow(const QString& savedAs) {
    m_doc = std::make_unique<CVantryDoc>();
    // Each event begins at 9:00 on its day, so the three differ in text and date alone.
    const auto add = [this](const QString& text, const COleDateTime& day) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(text);
        e->SetStartDate(day);
        e->m_begin.Set(9, 0, true);
        m_doc->AddEvent(std::move(e));
    };
    add(QStringLiteral("Dentist"), COleDateTime(2000, 3, 14, 0, 0, 0));
    add(QStringLiteral("Birthday"), COleDateTime(2000, 4, 2, 0, 0, 0));
    // Lies in May, outside March and April, so that a print of those two months can be checked for
    // leaving it out.
    add(QStringLiteral("Holiday"), COleDateTime(2000, 5, 1, 0, 0, 0));
    // Saving gives the document the file name that the print tests later expect as job name and on
    // the page.
    if (!savedAs.isEmpty())
        QVERIFY(m_doc->OnSaveDocument(Path(savedAs), false).ok);
    // Follows a fixed order: the view needs the frame's router and the frame as parent, the frame
    // then takes the view, and the view is set up before anything is shown.
    m_frame = new CMainFrame;
    m_view = new CVantryView(m_doc.get(), m_frame->GetRouter(), m_frame);
    m_frame->SetView(m_view);
    m_view->OnInitialUpdate();
    m_frame->show();
    m_frame->RecalcLayout();
}

void TstPrintCommands::printCommandsAreEnabled() {
    MakeWindow();
    CCommandRouter* router = m_frame->GetRouter();
    // The message gives the command's number, since the loop has one line for four commands.
    for (int id : {kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup, kCmdFilePrintDirect})
        QVERIFY2(router->Query(id).enabled, qPrintable(QString::number(id)));
}

void TstPrintCommands::printWritesTheChosenRange() {
    MakeWindow(QStringLiteral("home.orv"));
    m_print->pdf = Path(QStringLiteral("out.pdf"));
    // Starts and ends in the middle of a month on purpose: the monthly format prints whole months,
    // so 20 March to 3 April must become 1 March to 30 April, two pages.
    m_modal->Add(Options(false, QDate(2000, 3, 20), QDate(2000, 4, 3)));
    // Send returns after the whole print: the script has answered the options dialog and the fake
    // has answered the print dialog.
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrint));
    QCOMPARE(m_modal->Runs(), 1);
    QCOMPARE(m_print->printDialogs, 1);
    QCOMPARE(m_print->docName, QStringLiteral("home.orv"));
    QVERIFY(m_view->GetPrintError().isEmpty());
    QCOMPARE(m_view->GetPrintSettings().from.m_dt, COleDateTime(2000, 3, 1, 0, 0, 0).m_dt);
    QCOMPARE(m_view->GetPrintSettings().to.m_dt, COleDateTime(2000, 4, 30, 0, 0, 0).m_dt);
    QCOMPARE(m_view->GetPrintSettings().format, kPrintMonthly);
    QCOMPARE(m_view->GetPrintPageCount(), 2);
    // Checked ahead of the skip, so a machine without pdftotext still proves that a file was
    // written.
    QVERIFY(QFileInfo(m_print->pdf).size() > 0);
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList pages = PdfPages(m_print->pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QLatin1String("home.orv")));
    QVERIFY(pages[0].contains(QLatin1String("March 2000")));
    QVERIFY(pages[0].contains(QLatin1String("Dentist")));
    QVERIFY(pages[1].contains(QLatin1String("April 2000")));
    QVERIFY(pages[1].contains(QLatin1String("Birthday")));
    // Holds for all pages together: an event of 1 May has no place in the range.
    QVERIFY(!pages.join(QString()).contains(QLatin1String("Holiday")));
}

// The two places where the user can back out. The second column says how many print dialogs have
// been asked for by then.
void TstPrintCommands::printCancelled_data() {
    QTest::addColumn<bool>("optionsOk");
    QTest::addColumn<int>("printDialogs");
    QTest::newRow("print options cancelled: no print dialog") << false << 0;
    QTest::newRow("print dialog cancelled") << true << 1;
}

// The fake's pdf stays empty, so a print dialog that is reached counts as cancelled. Backing out
// is no error and leaves no file in either row.
void TstPrintCommands::printCancelled() {
    QFETCH(bool, optionsOk);
    QFETCH(int, printDialogs);
    MakeWindow();
    m_modal->Add(Options(true, QDate(2000, 3, 1), QDate(2000, 3, 31), optionsOk));
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrint));
    QCOMPARE(m_print->printDialogs, printDialogs);
    QVERIFY(m_view->GetPrintError().isEmpty());
    // Searches the whole temporary directory, so a file under an unexpected name would be noticed
    // too.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.pdf")}), QStringList());
}

// Two scripts answer in turn: the first the options dialog, the second the real print dialog. The
// range is a single day in the daily format, hence one page.
void TstPrintCommands::printDialogWithoutPrinterPrintsToPdf() {
    MakeWindow();
    m_print->real = true;
    const QString pdf = Path(QStringLiteral("chosen.pdf"));
    m_modal->Add(Options(true, QDate(2000, 3, 14), QDate(2000, 3, 14)));
    bool shown = false;
    // Each way out of this script closes the dialog, since the print command waits for it.
    m_modal->Add([&](QDialog* dialog) {
        shown = true;
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        // QVERIFY leaves the function with a plain return, which a script that returns int cannot
        // contain. In a lambda of its own a failure is recorded and the script still goes on to
        // close the dialog.
        [&] {
            QVERIFY(print);
            // The page range the dialog shows is one the job honours; no selection, no current page.
            QVERIFY(print->testOption(QAbstractPrintDialog::PrintPageRange));
            QVERIFY(!print->testOption(QAbstractPrintDialog::PrintSelection));
            QVERIFY(!print->testOption(QAbstractPrintDialog::PrintCurrentPage));
        }();
        // Without an installed printer the dialog still offers a PDF file.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !file || printers->count() != 1) {
            dialog->reject();
            return int(QDialog::Rejected);
        }
        file->setText(pdf);
        dialog->accept();
        return int(QDialog::Accepted);
    });
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrint));
    QVERIFY(shown);
    // The script rejects the dialog where a printer is installed, so the missing file means the
    // test does not apply here.
    if (!QFileInfo::exists(pdf))
        QSKIP("a printer is installed here: the PDF choice is not the only one");
    QVERIFY(m_view->GetPrintError().isEmpty());
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].contains(QLatin1String("Dentist")));
    // The page number printed on the page.
    QVERIFY(pages[0].contains(QLatin1String("- 1 -")));
}

// The range is three months on three pages, so page 2 is April. The last page asked for may lie
// beyond the end; a first page beyond it prints nothing.
void TstPrintCommands::pagesChosenInThePrintDialog_data() {
    QTest::addColumn<bool>("preview"); // printed from the Print Preview's Print
    QTest::addColumn<int>("from");     // 0: every page
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("months"); // on the pages printed
    const QStringList all = {"March 2000", "April 2000", "May 2000"};
    QTest::newRow("every page") << false << 0 << 0 << all;
    QTest::newRow("pages from 2 to 2") << false << 2 << 2 << QStringList{"April 2000"};
    QTest::newRow("pages from 2 to 3") << false << 2 << 3 << QStringList{"April 2000", "May 2000"};
    QTest::newRow("pages from 3 to 9: up to the last") << false << 3 << 9 << QStringList{"May 2000"};
    QTest::newRow("pages beyond the job: nothing printed") << false << 5 << 6 << QStringList{};
    QTest::newRow("Print Preview, every page") << true << 0 << 0 << all;
    QTest::newRow("Print Preview, pages from 2 to 2") << true << 2 << 2 << QStringList{"April 2000"};
    QTest::newRow("Print Preview, pages from 1 to 2")
        << true << 1 << 2 << QStringList{"March 2000", "April 2000"};
}

// Scripts are used up in the order they were added: options, then the preview if there is one,
// then the print dialog. The preview opens the print dialog from within its own script, so that
// script must already be waiting.
void TstPrintCommands::pagesChosenInThePrintDialog() {
    QFETCH(bool, preview);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, months);
    MakeWindow(QStringLiteral("home.orv"));
    m_print->real = true;
    const QString pdf = Path(QStringLiteral("pages.pdf"));
    m_modal->Add(Options(false, QDate(2000, 3, 1), QDate(2000, 5, 1)));
    bool shown = false;
    bool printed = false;
    // Captures by reference, so the second job below can change from and use the same script
    // again.
    const auto printDialog = [&](QDialog* dialog) {
        shown = true;
        printed = PrintPagesToPdf(dialog, pdf, from, to);
        return dialog->result();
    };
    // Stays at -1 if the preview does not come up or has no preview widget, which fails the
    // comparison with 3.
    int previewPages = -1;
    if (preview) {
        // The preview shows every page; its Print opens the print dialog.
        m_modal->Add([&](QDialog* dialog) {
            auto* widget = dialog->findChild<QPrintPreviewWidget*>();
            previewPages = widget ? widget->pageCount() : -1;
            QAction* print = nullptr;
            // The preview's action has no name to look for here, so it is found by its text, which
            // holds for the untranslated dialog.
            for (QAction* a : dialog->findChildren<QAction*>())
                if (a->text() == QLatin1String("Print"))
                    print = a;
            if (!print) {
                dialog->reject();
                return int(QDialog::Rejected);
            }
            // Returns when the print dialog opened by it is done.
            print->trigger();
            // The preview may still be open after the print and would then wait for a user.
            if (dialog->isVisible())
                dialog->reject();
            return dialog->result();
        });
    }
    m_modal->Add(printDialog);
    QVERIFY(m_frame->GetRouter()->Send(preview ? kCmdFilePrintPreview : kCmdFilePrint));
    if (preview)
        QCOMPARE(previewPages, 3);
    QVERIFY(shown);
    if (!printed)
        QSKIP("a printer is installed here: the PDF choice is not the only one");
    QVERIFY(m_view->GetPrintError().isEmpty());
    // A range beyond the job must not even create the file, so its existence has to agree with the
    // list of months.
    QCOMPARE(QFileInfo::exists(pdf), !months.isEmpty());
    if (months.isEmpty())
        return;
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList pages = PdfPages(pdf);
    QCOMPARE(pages.size(), months.size());
    for (qsizetype i = 0; i < pages.size(); ++i)
        QVERIFY2(pages[i].contains(months[i]), qPrintable(pages[i]));

    // The next job starts on every page again.
    m_modal->Add(Options(false, QDate(2000, 3, 1), QDate(2000, 5, 1)));
    // With from at 0 the script leaves the page range alone. Had the last job's choice been kept,
    // fewer than three pages would come out in the rows with a range.
    m_modal->Add([&](QDialog* dialog) {
        from = 0;
        return printDialog(dialog);
    });
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrint));
    QCOMPARE(PdfPages(pdf).size(), 3);
}

// Sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, so 612 x 792, and A4 is 210 x
// 297 mm, about 595 x 842.
void TstPrintCommands::paperIsThePrintersElseTheLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize>("printerDefault"); // invalid: no printer, a PDF file
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("no printer, en_US: Letter") << "en_US" << QPageSize() << QSizeF(612, 792);
    QTest::newRow("no printer, de_DE: A4") << "de_DE" << QPageSize() << QSizeF(595, 842);
    // The language alone does not decide: this English locale is expected to give A4.
    QTest::newRow("no printer, en_CA: A4") << "en_CA" << QPageSize() << QSizeF(595, 842);
    QTest::newRow("a printer's A5, en_US") << "en_US" << QPageSize(QPageSize::A5) << QSizeF(420, 595);
    QTest::newRow("a printer's Letter, de_DE") << "de_DE" << QPageSize(QPageSize::Letter) << QSizeF(612, 792);
}

void TstPrintCommands::paperIsThePrintersElseTheLocales() {
    QFETCH(QString, locale);
    QFETCH(QPageSize, printerDefault);
    QFETCH(QSizeF, points);
    // Set before the window is made, and put back by init for the next row.
    QLocale::setDefault(QLocale(locale));
    m_print->paper = printerDefault;
    MakeWindow();
    m_print->pdf = Path(QStringLiteral("paper.pdf"));
    // 1 March to 1 April touches two months, so there are two page sizes to check.
    m_modal->Add(Options(false, QDate(2000, 3, 1), QDate(2000, 4, 1)));
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrint));
    QVERIFY(m_view->GetPrintError().isEmpty());
    const QList<QSizeF> sizes = PdfPageSizes(m_print->pdf);
    QCOMPARE(sizes.size(), 2);
    for (const QSizeF& size : sizes) {
        // The expected sizes are whole points, but A5 is 148 mm wide, about 419.5 points, so
        // anything less than one point off passes.
        QVERIFY2(qAbs(size.width() - points.width()) < 1 && qAbs(size.height() - points.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
}

// The frame must be sizable while the preview is open and afterwards be as before: same flags,
// same fixed layout, same place. The state is checked ahead, during and after.
void TstPrintCommands::previewGivesTheMainWindowABorder() {
    MakeWindow();
    m_frame->move(40, 30);
    const QRect before = m_frame->geometry();
    QVERIFY(!(m_frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_frame->layout()->sizeConstraint(), QLayout::SetFixedSize);
    m_modal->Add(Options(false, QDate(2000, 3, 1), QDate(2000, 5, 1)));
    // Both start with values that fail, so a preview that does not open cannot pass.
    int pages = -1;
    bool sizable = false;
    m_modal->Add([&](QDialog* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        if (auto* widget = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr)
            pages = widget->pageCount();
        // Has to be looked at from inside the script, as the border is gone again when Send
        // returns. Changing window flags hides a window in Qt, so its visibility is checked as
        // well.
        sizable = (m_frame->windowFlags() & Qt::WindowMaximizeButtonHint) &&
                  m_frame->layout()->sizeConstraint() != QLayout::SetFixedSize && m_frame->isVisible();
        // Moved and maximised meanwhile: both are undone afterwards.
        m_frame->showMaximized();
        dialog->reject();
        return int(QDialog::Rejected);
    });
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrintPreview));
    // The options dialog and the preview, and nothing else.
    QCOMPARE(m_modal->Runs(), 2);
    QVERIFY(sizable);
    QCOMPARE(pages, 3);
    QCOMPARE(m_view->GetPrintPageCount(), 3);
    QVERIFY(!(m_frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_frame->layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(!m_frame->isMaximized());
    QVERIFY(m_frame->isVisible());
    QCOMPARE(m_frame->geometry(), before);
    QCOMPARE(m_print->printDialogs, 0);
}

void TstPrintCommands::printSetupRunsThePageSetup() {
    MakeWindow();
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrintSetup));
    QCOMPARE(m_print->pageSetups, 1);
    // The fake answers the set-up itself, so no dialog reaches the modal service.
    QCOMPARE(m_modal->Runs(), 0);
}

// Follows the font through three steps: taken from the profile when the view is made, kept when
// the profile changes, and replaced in both places by the user's choice.
void TstPrintCommands::printerFontIsTheViewsFromItsCreation() {
    SPrinterFont stored;
    stored.height = -13;
    stored.faceName = QStringLiteral("DejaVu Serif");
    // Must come before MakeWindow, since the view reads the font as it is created.
    QVERIFY(WritePrinterFont(stored));
    MakeWindow();
    QCOMPARE(m_view->GetPrinterFont(), stored);
    // Read once: a later change of the profile does not reach the view...
    SPrinterFont other = stored;
    other.height = -20;
    QVERIFY(WritePrinterFont(other));
    QCOMPARE(m_view->GetPrinterFont().height, -13);
    // ...but "Set Font..." in the print options replaces the view's own.
    struct SChooser final : CDesktopPrintDialogs {
        bool ChooseFont(QFont& font, QWidget*) override {
            font = QFont(QStringLiteral("DejaVu Sans"), 9);
            return true;
        }
    };
    // Takes the place of the fake from init for the rest of this test. Apart from ChooseFont it
    // acts like the desktop's dialogs, but the options are rejected before any of those is needed.
    InstallPrintDialogs(std::make_shared<SChooser>());
    // The dialog is cancelled after the font was chosen, and the font is still expected to stay:
    // it is taken at once and does not wait for OK.
    m_modal->Add([](QDialog* dialog) {
        GetDlgItemAs<QAbstractButton>(dialog, kSetFont)->click();
        dialog->reject();
        return int(QDialog::Rejected);
    });
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrint));
    // Heights are stored negative, so the 9 point font chosen above comes back as -9.
    QCOMPARE(m_view->GetPrinterFont().height, -9);
    QCOMPARE(m_view->GetPrinterFont().faceName, QStringLiteral("DejaVu Sans"));
    // The choice has been written to the profile too, over the -20 stored before.
    QCOMPARE(ReadPrinterFont(), m_view->GetPrinterFont());
}

// An empty printer name asks for the default one. The printer is looked up before the options are
// shown, so the failing rows expect no dialog.
void TstPrintCommands::directPrint_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("optionDialogs");
    QTest::newRow("a named printer") << "Office" << QStringList{"Office"} << "" << 1;
    QTest::newRow("the default printer") << "" << QStringList{""} << "" << 1;
    QTest::newRow("a printer that does not exist: nothing asked")
        << "Nope" << QStringList{"Office"} << "There is no printer named Nope." << 0;
    QTest::newRow("no printer at all") << "" << QStringList{} << "No printer is installed." << 0;
}

void TstPrintCommands::directPrint() {
    QFETCH(QString, printer);
    QFETCH(QStringList, installed);
    QFETCH(QString, error);
    QFETCH(int, optionDialogs);
    MakeWindow();
    m_print->printers = installed;
    m_print->pdf = Path(QStringLiteral("direct.pdf"));
    // A script is added just where a dialog is due; in the other rows one that opened would raise
    // the count of runs checked below.
    if (optionDialogs > 0)
        m_modal->Add(Options(true, QDate(2000, 3, 1), QDate(2000, 4, 30)));
    m_view->SetDirectPrinter(printer);
    QVERIFY(m_frame->GetRouter()->Send(kCmdFilePrintDirect));
    // The name is asked for once, and passed on as it was given, the empty one included.
    QCOMPARE(m_print->selected, QStringList{printer});
    QCOMPARE(m_view->GetPrintError(), error);
    QCOMPARE(m_modal->Runs(), optionDialogs);
    // Never the print dialog, never a message box: the caller reports.
    QCOMPARE(m_print->printDialogs, 0);
    QCOMPARE(m_boxes->Shown().size(), 0);
    // The file exists exactly when there is no error.
    QCOMPARE(QFileInfo::exists(m_print->pdf), error.isEmpty());
}

void TstPrintCommands::printRequestFromTheCommandLine_data() {
    QTest::addColumn<bool>("optionsOk");
    QTest::newRow("printed") << true;
    QTest::newRow("print options cancelled: nothing printed, no failure") << false;
}

void TstPrintCommands::printRequestFromTheCommandLine() {
    QFETCH(bool, optionsOk);
    // A calendar on disk, printed by `orvana --print FILE` without the main window showing.
    MakeWindow(QStringLiteral("cal.orv"));
    // The application makes its own window below. The saved file stays on disk, while m_view is
    // gone with the frame and must not be used from here on.
    delete m_frame;
    m_frame = nullptr;
    // The one printer is the default, under the empty name that a request without a printer asks
    // for.
    m_print->printers = QStringList{QString()};
    m_print->pdf = Path(QStringLiteral("request.pdf"));
    bool frameHidden = false;
    // Looks at the main window while the dialog is open, the one moment at which the application
    // is running but not yet done. Then it hands the dialog to the usual script.
    m_modal->Add([&, optionsOk](QDialog* dialog) {
        frameHidden = CVantryApp::Instance() && CVantryApp::Instance()->GetMainFrame() &&
                      !CVantryApp::Instance()->GetMainFrame()->isVisible();
        return Options(true, QDate(2000, 3, 14), QDate(2000, 4, 2), optionsOk)(dialog);
    });
    CVantryApp app(std::make_shared<CNoSessions>());
    // False means there is no event loop to enter: the request has been dealt with by the time
    // InitInstance returns.
    QVERIFY(!app.InitInstance(
        {QStringLiteral("orvana"), QStringLiteral("--print"), Path(QStringLiteral("cal.orv"))}));
    // Holds in both rows, since a cancelled print is not a failure.
    QCOMPARE(app.GetExitCode(), 0);
    QCOMPARE(app.GetShellRequest(), 2);
    QVERIFY(frameHidden);
    QVERIFY(!app.GetMainFrame());
    QCOMPARE(QFileInfo::exists(m_print->pdf), optionsOk);
    if (!optionsOk || Pdftotext().isEmpty())
        return;
    const QString text = PdfPages(m_print->pdf).join(u'\n');
    QVERIFY(text.contains(QLatin1String("cal.orv")));
    QVERIFY(text.contains(QLatin1String("Dentist")));
    QVERIFY(text.contains(QLatin1String("Birthday")));
}

void TstPrintCommands::commandLineErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    // Ends in a line break, so nothing may follow the name and its full stop. The other rows give
    // just a part of the message.
    QTest::newRow("--print-to a missing printer") << QStringList{"--print-to", "No Such Printer", "cal.orv"}
                                                  << "orvana: There is no printer named No Such Printer.\n";
    QTest::newRow("--print of a missing file") << QStringList{"--print", "missing.orv"} << "was not found";
    QTest::newRow("--print-to of a missing file")
        << QStringList{"--print-to", "Office", "missing.orv"} << "was not found";
}

void TstPrintCommands::commandLineErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    // Made here merely to put cal.orv on disk; the window is deleted again because the program
    // runs as a process of its own.
    MakeWindow(QStringLiteral("cal.orv"));
    delete m_frame;
    m_frame = nullptr;
    // The program itself, where no printer of that name exists: exit status 1 and the reason, no window.
    QProcess process;
    // The rows give bare file names, which the program then finds, or misses, in the temporary
    // directory.
    process.setWorkingDirectory(m_dir->path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // The directory is a string literal from the build, joined to the rest at compile time.
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana"), args);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // Keeps just the program's own lines, so warnings from Qt or the platform on the same stream
    // do not count.
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n'))
        if (line.startsWith(QLatin1String("orvana:")))
            lines << line;
    QCOMPARE(lines.size(), 1);
    // Splitting took the line break away; it is put back so that an expected text ending in one
    // can match.
    QVERIFY2((lines.first() + u'\n').contains(err), qPrintable(lines.first()));
}

// These tests show real widgets, so they run with a full QApplication.
QTEST_MAIN(TstPrintCommands)
#include "tst_printcommands.moc"
