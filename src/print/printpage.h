// The printed pages of one print job on any paint device (printer, preview, PDF writer): the page frame
// that both formats share (font, print area from the margins, one layout pass, title, page number), the
// monthly calendar page and the daily event listing.
#pragma once

#include "model/oledatetime.h"
#include "print/printsettings.h"

#include <QStringList>
#include <array>
#include <optional>

class CVantryDoc;
class QFontMetrics;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The two print formats.
constexpr int kPrintMonthly = 0; // one month per page as a grid of day cells
constexpr int kPrintDaily = 1;   // the events of each day as lines of text

// What the user chose for the job.
struct SPrintSettings {
    COleDateTime from; // first day; for the monthly format the first day of a month
    COleDateTime to;   // last day; for the monthly format the last day of a month
    int format = kPrintMonthly;
};

// The job's layout, made at its first page and kept until the job ends.
struct SPrintLayout {
    QStringList lines;    // the daily listing; empty for the monthly format
    int linesPerPage = 0; // area height / line height - 4
    int textWidth = 0;    // width of the print area, device units
    int textHeight = 0;   // height of the print area, device units
    bool laidOut = false;
    int leftOffset = 0; // left and top margins in device units, 0 when the margins are ignored
    int topOffset = 0;
    int currentPage = 0; // the page being drawn, from 1
    int lineHeight = 0;  // the font's character height plus its external leading, device units
};

class CPrintJob {
public:
    // title: the calendar file's name without its folder, empty for a calendar never saved.
    CPrintJob(const CVantryDoc& store, const SPrintSettings& settings, const SPrinterFont& font,
              const QString& title);

    // Margins for every page instead of the profile's (read at each page otherwise).
    void SetMargins(std::optional<SMargins> margins) { m_margins = std::move(margins); }

    // Draws page (from 1) with the painter on its device. The first page lays the job out with that
    // page's font and area; so does a page on a device of another size or resolution than the layout's
    // (a preview whose page was turned), since the old lines would not fit it.
    void PrintPage(QPainter& painter, int page);
    // Lays the job out for the device, as its first page would, without drawing: the page count is
    // known before anything is printed.
    void Prepare(QPaintDevice& device);
    // The job's pages; 0 until the first page was laid out (and for a daily range without events).
    int GetPageCount() const { return m_pageCount; }
    const SPrintLayout& GetLayout() const { return m_layout; }
    // The end of the job: the layout and the page count are discarded.
    void EndJob();

    const QString& GetTitle() const { return m_title; }

private:
    // The print area of a page in the font's metrics, and the layout when the job has none for the device.
    void SetUpPage(const QPaintDevice& device, const QFontMetrics& metrics);
    void LayOut(const QFontMetrics& metrics);
    void BuildListing(const QFontMetrics& metrics);
    void DrawMonthlyBody(QPainter& painter, int page);
    void DrawDailyBody(QPainter& painter, int page);

    const CVantryDoc& m_store;
    SPrintSettings m_settings;
    SPrinterFont m_font;
    QString m_title;
    std::optional<SMargins> m_margins;
    SPrintLayout m_layout;
    int m_pageCount = 0;
    // The device the layout was made for: width, height and resolution.
    std::array<int, 4> m_layoutDevice{};
};

// The title of a calendar's printed pages: its path after the last folder separator.
QString PrintTitle(const QString& path);

// Every page of the job onto a paged device (a printer, a PDF writer) with one painter: page 1 lays the
// job out, the others follow up to the page count. A job without pages (a daily range without events)
// still prints its first page, with the title and the page number, and so ends. The device's page
// ranges (the pages chosen in the print dialog) print only those of the job's pages, in order; none
// of them, nothing. False when the device could not be started.
bool PrintAllPages(CPrintJob& job, QPagedPaintDevice& device);

// Breaks a paragraph into lines no wider than width as measured by the metrics: at the last white space
// that fits (which is dropped), or, for a word longer than the line, after the characters that leave
// room for a "-".
void WrapParagraph(QString text, int width, const QFontMetrics& metrics, QStringList& lines);

// The monthly range of a from and a to date: the first day of the from date's month to the last day of
// the to date's month.
SPrintSettings WidenToMonths(const SPrintSettings& settings);
