// CPrintOptionsDlg: the print options (dialog 147) before printing or a preview: the monthly or daily
// format, the range of dates, and the ways to the printer font and the margins. The range and the format
// persist in the profile.
#pragma once

#include "model/oledatetime.h"
#include "print/printsettings.h"

#include <QDialog>

class QTimer;

class CPrintOptionsDlg : public QDialog {
    Q_OBJECT

public:
    // captionId: kStrPrint or kStrPrintPreview (then the help context is 148). font: the view's printer
    // font description, which "Set Font..." replaces. Reads "PrintFormat".
    CPrintOptionsDlg(int captionId, SPrinterFont& font, QWidget* parent = nullptr);
    ~CPrintOptionsDlg() override;

    // kIdOk or kIdCancel.
    int DoModal();
    // Set by OK: the first and last day, and 0 = monthly, 1 = daily.
    const COleDateTime& GetFromDate() const { return m_fromDate; }
    const COleDateTime& GetToDate() const { return m_toDate; }
    int GetFormat() const { return m_format; }

    // Validates the format and the range, stores the range and the format and closes; a wrong field
    // shows its message, takes the focus and keeps the dialog open.
    void accept() override;
    // "&Set Font...": the font chooser on the printer font; OK replaces it and writes "PrinterFont".
    void OnSetFont();
    // "S&et Margins...": the margins dialog, without a parent window.
    void OnSetMargins();
    void OnClockTick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillControls();
    // Shows and enables the four day controls for the daily format, hides and disables them otherwise.
    void ShowDayControls(bool daily);
    bool Validate();

    SPrinterFont& m_font;
    int m_format = 0;
    COleDateTime m_fromDate;
    COleDateTime m_toDate;
    QTimer* m_clockTimer;
    bool m_centred = false;
};
