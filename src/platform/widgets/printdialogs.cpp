// The desktop's print, page set-up, preview and font dialogs, and the printers by name.
#include "platform/widgets/printdialogs.h"

#include "platform/widgets/services.h"
#include "profile/settingssection.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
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

} // namespace

bool CDesktopPrintDialogs::RunPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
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
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(p); });
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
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
    return true;
}

IPrintDialogs& PrintDialogs() {
    return *Current();
}

void InstallPrintDialogs(std::shared_ptr<IPrintDialogs> dialogs) {
    Current() = dialogs ? std::move(dialogs) : std::make_shared<CDesktopPrintDialogs>();
}
