// The desktop's printing dialogs as one replaceable service: the print dialog, the page set-up, the print
// preview, the font chooser, and finding a printer by name. Tests install their own.
#pragma once

#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>

class QFont;
class QPrinter;
class QWidget;

class IPrintDialogs {
public:
    virtual ~IPrintDialogs() = default;
    // The print dialog on printer without the page range choice; false when cancelled. Where no printer
    // is installed it still offers printing to a PDF file.
    virtual bool RunPrintDialog(QPrinter& printer, QWidget* parent) = 0;
    // The page and printer set-up dialog; false when cancelled.
    virtual bool RunPageSetup(QPrinter& printer, QWidget* parent) = 0;
    // The print preview of printer's pages until it is closed; paint draws every page whenever the
    // preview needs them (and again when it prints them).
    virtual void RunPreview(QPrinter& printer, QWidget* parent,
                            const std::function<void(QPrinter*)>& paint) = 0;
    // The font chooser started on font, listing the screen fonts, without effects (underline, strike-out,
    // colour) and without a Help button; false when cancelled, font holds the choice otherwise.
    virtual bool ChooseFont(QFont& font, QWidget* parent) = 0;
    // Points printer at the printer of that name, or at the default printer for an empty name, on that
    // printer's default paper; false when there is no such printer.
    virtual bool SelectPrinter(QPrinter& printer, const QString& name) = 0;
    // The default paper of the printer printer points at; an invalid size for none (a PDF file).
    virtual QPageSize PrinterPaperSize(const QPrinter& printer);
};

// The real dialogs, each run through the modal service (RunModal), so a test script can work them too.
// Each print dialog and preview starts on every page; the pages chosen in the print dialog (also the one
// the preview's Print opens) reach the printer's page ranges, which PrintAllPages honours.
class CDesktopPrintDialogs : public IPrintDialogs {
public:
    bool RunPrintDialog(QPrinter& printer, QWidget* parent) override;
    bool RunPageSetup(QPrinter& printer, QWidget* parent) override;
    void RunPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) override;
    bool ChooseFont(QFont& font, QWidget* parent) override;
    bool SelectPrinter(QPrinter& printer, const QString& name) override;
};

// The process-wide printing dialogs; the real ones unless replaced. Installing null restores them.
IPrintDialogs& PrintDialogs();
void InstallPrintDialogs(std::shared_ptr<IPrintDialogs> dialogs);

// Puts a new printer on its printer's default paper (PrinterPaperSize), else on the locale's.
void SetDefaultPaperSize(QPrinter& printer);
