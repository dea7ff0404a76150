// The paper printed pages are laid out on: the printer's default where there is one, else the locale's.
#pragma once

#include <QPageSize>

// Letter where the locale measures in US units, A4 elsewhere.
QPageSize LocalePaperSize();
// The default paper of the default printer as the print system (CUPS, where its library is installed)
// tells it; an invalid size where there is no printer or it names none.
QPageSize DefaultPrinterPaperSize();
// printerDefault where it is a size, else LocalePaperSize().
QPageSize ChoosePaperSize(const QPageSize& printerDefault);
