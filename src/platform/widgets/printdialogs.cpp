// The desktop's print, page set-up, preview and font dialogs, and the printers by name.
#include "platform/widgets/printdialogs.h"

#include "platform/widgets/services.h"
#include "print/papersize.h"
#include "profile/settingssection.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QPageRanges>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

std::shared_ptr<IPrintDialogs>& Current() {
    static std::shared_ptr<IPrintDialogs> dialogs = std::make_shared<CDesktopPrintDialogs>();
    return dialogs;
}

// The preview's pages side by side, as the profile's "PreviewPages" keeps them: 1 one page, 2 two.
constexpr int kOnePage = 1;
constexpr int kTwoPages = 2;

// Every page, whatever an earlier dialog chose.
void PrintEveryPage(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
}

} // namespace

QPageSize IPrintDialogs::PrinterPaperSize(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return {};
    return QPrinterInfo(printer).defaultPageSize();
}

bool CDesktopPrintDialogs::RunPrintDialog(QPrinter& printer, QWidget* parent) {
    PrintEveryPage(printer);
    QPrintDialog dialog(&printer, parent);
    // The dialog shows its page range whatever the option says; with the option the pages chosen reach
    // the printer (as its page ranges) instead of being left to the print server or dropped for a file.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return RunModal(&dialog) == QDialog::Accepted;
}

bool CDesktopPrintDialogs::RunPageSetup(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return RunModal(&dialog) == QDialog::Accepted;
}

void CDesktopPrintDialogs::RunPreview(QPrinter& printer, QWidget* parent,
                                      const std::function<void(QPrinter*)>& paint) {
    // The preview shows every page; its Print prints those chosen in the print dialog.
    PrintEveryPage(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(p); });
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    // Its Print opens this print dialog, through the modal service, rather than one of its own.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (!view || action->text() != printText)
            continue;
        action->disconnect(&dialog);
        QObject::connect(action, &QAction::triggered, &dialog, [this, &printer, &dialog, view] {
            if (!RunPrintDialog(printer, &dialog))
                return;
            view->print();
            dialog.accept();
        });
    }
    if (view && CSettingsSection::GetPreviewPages() == kTwoPages)
        view->setViewMode(QPrintPreviewWidget::FacingPagesView);
    RunModal(&dialog);
    // Kept for the next preview: one page or two side by side (the overview of all pages is not kept).
    if (view && view->viewMode() != QPrintPreviewWidget::AllPagesView)
        CSettingsSection::WritePreviewPages(
            view->viewMode() == QPrintPreviewWidget::FacingPagesView ? kTwoPages : kOnePage);
}

bool CDesktopPrintDialogs::ChooseFont(QFont& font, QWidget* parent) {
    QFontDialog dialog(font, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // No effects: the group of the underline and strike-out boxes goes.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
            group->hide();
    if (RunModal(&dialog) != QDialog::Accepted)
        return false;
    font = dialog.selectedFont();
    return true;
}

bool CDesktopPrintDialogs::SelectPrinter(QPrinter& printer, const QString& name) {
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    PrintEveryPage(printer);
    printer.setPageSize(ChoosePaperSize(info.defaultPageSize()));
    return true;
}

IPrintDialogs& PrintDialogs() {
    return *Current();
}

void InstallPrintDialogs(std::shared_ptr<IPrintDialogs> dialogs) {
    Current() = dialogs ? std::move(dialogs) : std::make_shared<CDesktopPrintDialogs>();
}

void SetDefaultPaperSize(QPrinter& printer) {
    printer.setPageSize(ChoosePaperSize(PrintDialogs().PrinterPaperSize(printer)));
}
