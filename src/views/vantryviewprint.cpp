// The month view's Print, Print Preview and Print Setup commands and the direct print of a command-line
// print request: the print options dialog, then the desktop's print dialog (or the named printer) or its
// preview over the same page code.
#include "dialogs/printoptionsdlg.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/printdialogs.h"
#include "print/printpage.h"
#include "res/commandids.h"
#include "res/ids_print.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/propertysheet.h"
#include "views/vantryview.h"

#include <QPrinter>

// What the view keeps for printing: the settings of the last job, the printer font, the printer chosen in
// the print and set-up dialogs (kept for the session), and the direct print's printer.
struct SViewPrinting {
    SPrintSettings settings;
    int pageCount = 0; // 0 until the job's first page was laid out
    SPrinterFont font;
    std::unique_ptr<QPrinter> printer;
    QString directPrinter;
    QString error;

    QPrinter& Printer() {
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            // The printer's default paper; without a printer (a PDF file) the locale's.
            SetDefaultPaperSize(*printer);
        }
        return *printer;
    }
};

namespace {

// The main window's property that gives it a sizing border and a maximise box while a preview shows.
const char* const kPreviewProperty = "printPreview";

// Runs the print options dialog with its caption; on OK copies the range and the format into the
// settings and clears the page count.
bool RunPrintOptions(SViewPrinting& printing, int captionId, QWidget* owner) {
    CPrintOptionsDlg dialog(captionId, printing.font, owner);
    if (dialog.DoModal() != kIdOk)
        return false;
    printing.settings.from = dialog.GetFromDate();
    printing.settings.to = dialog.GetToDate();
    printing.settings.format = dialog.GetFormat();
    printing.pageCount = 0;
    return true;
}

} // namespace

void CVantryView::RegisterPrintCommands() {
    m_printing = std::make_shared<SViewPrinting>();
    m_printing->font = ReadPrinterFont();
    if (!m_router)
        return;

    // Print (57607) and the direct print (57608): the same, but the direct print goes to the named
    // printer without the print dialog, and reports a missing printer before asking anything.
    const auto print = [this](bool direct) {
        SViewPrinting& p = *m_printing;
        p.error.clear();
        if (!m_doc)
            return;
        QPrinter& printer = p.Printer();
        if (direct && !PrintDialogs().SelectPrinter(printer, p.directPrinter)) {
            p.error = p.directPrinter.isEmpty() ? LoadString(kStrNoPrinter)
                                                : FormatString(kStrNoSuchPrinter, {p.directPrinter});
            return;
        }
        if (!RunPrintOptions(p, kStrPrint, window()))
            return;
        printer.setDocName(m_doc->GetTitle());
        if (!direct && !PrintDialogs().RunPrintDialog(printer, window()))
            return;
        CPrintJob job(*m_doc, p.settings, p.font, PrintTitle(m_doc->GetPathName()));
        const bool printed = PrintAllPages(job, printer);
        p.pageCount = job.GetPageCount();
        job.EndJob();
        if (!printed) {
            p.error = LoadString(kStrPrintFailed);
            if (!direct)
                AfxMessageBox(window(), p.error);
        }
    };
    m_router->SetHandler(kCmdFilePrint, this, [print] { print(false); });
    m_router->SetHandler(kCmdFilePrintDirect, this, [print] { print(true); });

    m_router->SetHandler(kCmdFilePrintPreview, this, [this] {
        SViewPrinting& p = *m_printing;
        p.error.clear();
        if (!m_doc || !RunPrintOptions(p, kStrPrintPreview, window()))
            return;
        // The main window is sizeable while the preview shows, and goes back to its place afterwards.
        QWidget* frame = window();
        const QRect rect = frame->geometry();
        frame->setProperty(kPreviewProperty, true);
        QPrinter& printer = p.Printer();
        printer.setDocName(m_doc->GetTitle());
        CPrintJob job(*m_doc, p.settings, p.font, PrintTitle(m_doc->GetPathName()));
        PrintDialogs().RunPreview(printer, frame, [&job, &p](QPrinter* target) {
            if (!PrintAllPages(job, *target))
                p.error = LoadString(kStrPrintFailed);
            p.pageCount = job.GetPageCount();
        });
        job.EndJob();
        frame->setProperty(kPreviewProperty, false);
        frame->setGeometry(rect);
    });

    m_router->SetHandler(kCmdFilePrintSetup, this,
                         [this] { PrintDialogs().RunPageSetup(m_printing->Printer(), window()); });
}

void CVantryView::SetDirectPrinter(const QString& name) {
    m_printing->directPrinter = name;
}

QString CVantryView::GetPrintError() const {
    return m_printing->error;
}

const SPrintSettings& CVantryView::GetPrintSettings() const {
    return m_printing->settings;
}

int CVantryView::GetPrintPageCount() const {
    return m_printing->pageCount;
}

const SPrinterFont& CVantryView::GetPrinterFont() const {
    return m_printing->font;
}
