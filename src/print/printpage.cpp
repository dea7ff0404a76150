// The page frame shared by the printed pages, the monthly calendar page and the daily event listing.
#include "print/printpage.h"

#include "model/calendar.h"
#include "model/eventitem.h"
#include "model/monthgrid.h"
#include "res/ids_print.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/vantrydoc.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// The print area must hold this many of the widest characters across and lines down, or the margins
// are ignored.
constexpr int kMinimumAreaCharacters = 10;
constexpr int kMinimumAreaLines = 10;

// Lines of the page frame around the body: the title, a blank line, the body, a blank line, the number.
constexpr int kFrameLines = 4;

const QColor kInsideCell(255, 255, 255);
const QColor kOutsideCell(192, 192, 192);

// Only these ASCII characters allow a line break; a no-break space keeps its words together.
bool IsWrapSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f';
}

QString TrimTrailingSpace(QString text) {
    qsizetype end = text.size();
    while (end > 0 && IsWrapSpace(text[end - 1]))
        --end;
    text.truncate(end);
    return text;
}

// The wait cursor for a long walk over the store, where there is a screen to show it on.
class CBusyCursor {
public:
    // Under a plain QCoreApplication, as in a command-line run, the cast gives null and no cursor
    // is touched.
    CBusyCursor() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_on)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~CBusyCursor() {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the override cursor a second time.
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;

private:
    bool m_on;
};

// Writes text with its top at y, as the pages place their lines. Control characters (a lone line feed in
// a description) print as spaces.
void DrawLine(QPainter& painter, int x, int y, QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    // drawText takes the baseline, so the ascent is added: top 100 with ascent 12 draws at 112.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

// Never below 1, because the page layout divides by it.
int LineHeight(const QFontMetrics& metrics) {
    return std::max(1, metrics.height() + std::max(0, metrics.leading()));
}

// The time of day is dropped: any moment in December 2024 gives 1 January 2025, 0:00.
COleDateTime FirstOfNextMonth(const COleDateTime& date) {
    const int year = date.GetYear();
    const int month = date.GetMonth();
    return month == 12 ? COleDateTime(year + 1, 1, 1, 0, 0, 0) : COleDateTime(year, month + 1, 1, 0, 0, 0);
}

} // namespace

CPrintJob::CPrintJob(const CVantryDoc& store, const SPrintSettings& settings, const SPrinterFont& font,
                     const QString& title)
    : m_store(store), m_settings(settings), m_font(font), m_title(title) {}

// The next PrintPage lays out afresh: the cleared device key matches no real page size.
void CPrintJob::EndJob() {
    m_layout = SPrintLayout();
    m_pageCount = 0;
    m_layoutDevice = {};
}

void CPrintJob::PrintPage(QPainter& painter, int page) {
    QPaintDevice* device = painter.device();
    const QFont previous = painter.font();
    // A font that cannot be made for the page leaves the device's current one.
    if (const std::optional<QFont> font = MakePageFont(m_font, device->logicalDpiY(), device->height()))
        painter.setFont(*font);
    const QFontMetrics metrics = painter.fontMetrics();
    SetUpPage(*device, metrics);

    m_layout.currentPage = page;
    const int lineHeight = m_layout.lineHeight;
    const int x0 = m_layout.leftOffset;
    const int y0 = m_layout.topOffset;
    DrawLine(painter, x0 + (m_layout.textWidth - metrics.horizontalAdvance(m_title)) / 2, y0, m_title);
    const QString number = FormatString(kStrPageNumber, {page});
    DrawLine(painter, x0 + (m_layout.textWidth - metrics.horizontalAdvance(number)) / 2,
             y0 + (m_layout.linesPerPage + 3) * lineHeight, number);
    if (m_settings.format == kPrintDaily)
        DrawDailyBody(painter, page);
    else
        DrawMonthlyBody(painter, page);
    painter.setFont(previous);
}

void CPrintJob::Prepare(QPaintDevice& device) {
    // The font a new painter starts with stands for the device's current one.
    const QFont font = MakePageFont(m_font, device.logicalDpiY(), device.height()).value_or(QFont());
    SetUpPage(device, QFontMetrics(font, &device));
}

void CPrintJob::SetUpPage(const QPaintDevice& device, const QFontMetrics& metrics) {
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const int lineHeight = LineHeight(metrics);

    // The print area: the printable area less the margins, unless too little would be left.
    const int width = device.width();
    const int height = device.height();
    const SMargins margins = m_margins ? *m_margins : ReadMargins();
    const int left = int(dpiX * MarginInches(margins, margins.left));
    const int right = int(dpiX * MarginInches(margins, margins.right));
    const int top = int(dpiY * MarginInches(margins, margins.top));
    const int bottom = int(dpiY * MarginInches(margins, margins.bottom));
    int areaWidth = width - right - left;
    int areaHeight = height - bottom - top;
    if (areaWidth < kMinimumAreaCharacters * metrics.maxWidth() ||
        areaHeight < kMinimumAreaLines * lineHeight) {
        areaWidth = width;
        areaHeight = height;
        m_layout.leftOffset = 0;
        m_layout.topOffset = 0;
    } else {
        m_layout.leftOffset = left;
        m_layout.topOffset = top;
    }
    m_layout.lineHeight = lineHeight;

    const std::array<int, 4> deviceKey{width, height, dpiX, dpiY};
    if (m_layout.laidOut && deviceKey != m_layoutDevice)
        m_layout.laidOut = false;
    if (!m_layout.laidOut) {
        const CBusyCursor busy;
        m_layoutDevice = deviceKey;
        m_layout.textHeight = areaHeight;
        m_layout.textWidth = areaWidth;
        // A font too large for the page still leaves one line a page, so the page count stays finite.
        m_layout.linesPerPage = std::max(1, areaHeight / lineHeight - kFrameLines);
        LayOut(metrics);
    }
}

void CPrintJob::LayOut(const QFontMetrics& metrics) {
    m_layout.lines.clear();
    if (m_settings.format == kPrintDaily) {
        BuildListing(metrics);
        const int lines = int(m_layout.lines.size());
        // Rounded up: 97 lines at 48 a page give 144 / 48 = 3 pages. No lines give 0, and
        // PrintAllPages still writes one page.
        m_pageCount = (lines + m_layout.linesPerPage - 1) / m_layout.linesPerPage;
    } else {
        // The months from the from date's through the to date's.
        int count = 0;
        if (m_settings.from.IsValid() && m_settings.to.IsValid()) {
            // Steps along the firsts of the months: 15 January to 20 March passes 1 February and 1
            // March and stops at 1 April, which makes three pages.
            COleDateTime day = m_settings.from;
            do {
                day = FirstOfNextMonth(day);
                ++count;
            } while (day.IsValid() && day < m_settings.to);
        }
        m_pageCount = count;
    }
    m_layout.laidOut = true;
}

void CPrintJob::DrawMonthlyBody(QPainter& painter, int page) {
    const SDateFields from = m_settings.from.GetFields();
    if (from.year < 0)
        return;
    // Counts months from zero so that the year carries over: from November, page 3 gives 10 + 2 =
    // 12, hence January of the next year.
    const int monthIndex = from.month - 1 + (page - 1);
    const int year = from.year + monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const int lineHeight = m_layout.lineHeight;
    const int x0 = m_layout.leftOffset;
    const int y0 = m_layout.topOffset;
    const QFontMetrics metrics = painter.fontMetrics();

    const QString heading = FormatString(kStrPrintMonthHeading, {GetStandaloneMonthName(month), year});
    DrawLine(painter, x0 + (m_layout.textWidth - metrics.horizontalAdvance(heading)) / 2, y0 + 3 * lineHeight,
             heading);

    const int gridTop = y0 + 7 * lineHeight;
    const int cellWidth = std::max(1, m_layout.textWidth / 7);
    // Seven rows above the grid hold the title, month heading and weekday names, and two below
    // hold a blank and the page number. Six weeks are always allowed for, so cells are equally
    // high in every month: (10500 - 1800) / 6 = 1450.
    const int cellHeight = std::max(1, (m_layout.textHeight - 9 * lineHeight) / 6);
    // Shares out what the division by seven leaves over: a width of 1000 gives cells of 142 and
    // starts the grid 3 units in.
    const int gridLeft = x0 + (m_layout.textWidth - 7 * cellWidth) / 2;

    const SMonthGrid grid = MakeMonthGrid(year, month, GetFirstDayOfWeek(), COleDateTime::Invalid());
    if (!grid.IsValid())
        return;
    // The top two lines of a cell belong to the day number: 1450 / 200 = 7 leaves 5 for events.
    // Zero or less means that no events are drawn or fetched.
    const int eventLines = cellHeight / lineHeight - 2;
    // The month's days with events in one walk over the store; each list as GetEventsOnDay gives it.
    std::array<EventList, 32> byDay;
    if (eventLines > 0)
        m_store.ForEachDayWithEvents(COleDateTime(year, month, 1, 0, 0, 0),
                                     COleDateTime(year, month, GetDaysInMonth(month, year), 0, 0, 0),
                                     [&byDay](const COleDateTime& day, EventList& events) {
                                         // Indexed by the day of the month, 1 to 31, with entry 0
                                         // unused; the swap takes over the list without copying
                                         // it.
                                         byDay[size_t(day.GetDay())].swap(events);
                                         return true;
                                     });
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < kMonthGridColumns; ++column) {
            const SMonthCell& cell = grid.cells[size_t(row * kMonthGridColumns + column)];
            // Cells are placed one unit closer than their size, so neighbours share an outline
            // instead of drawing a double one.
            const int y = gridTop + row * (cellHeight - 1);
            const int x = gridLeft + column * (cellWidth - 1);
            if (row == 0)
                DrawLine(painter, x, y - (3 * lineHeight) / 2, GetStandaloneDayName(cell.weekday, true));
            // Outline and fill of the cell from (x, y) up to, not including, (x + width, y + height).
            painter.setBrush(cell.outside ? kOutsideCell : kInsideCell);
            painter.drawRect(QRect(x, y, cellWidth - 1, cellHeight - 1));
            painter.setBrush(Qt::NoBrush);
            if (cell.day != 0)
                DrawLine(painter, x + lineHeight / 4, y + lineHeight / 4,
                         FormatString(kStrNumber, {cell.day}));
            // A day outside the month must stop here: its number would pick up the events of the
            // same day in this month.
            if (cell.outside || eventLines <= 0)
                continue;
            EventList& events = byDay[size_t(cell.day)];
            if (events.isEmpty())
                continue;
            CVantryDoc::SortByBeginTime(events);
            // When not all events fit, the last line is given to the "more" text: 7 events on 5
            // lines show 4 descriptions and that text.
            const bool overflow = events.size() > eventLines;
            const int shown = overflow ? eventLines : int(events.size());
            painter.save();
            // Long descriptions are not wrapped here, so the clip cuts them at the cell's edge;
            // restore() lifts it for the next cell.
            painter.setClipRect(QRect(x, y, cellWidth, cellHeight));
            for (int i = 0; i < shown; ++i) {
                const QString text = overflow && i == eventLines - 1 ? LoadString(kStrMoreEvents)
                                                                     : events[i]->GetDescription();
                DrawLine(painter, x + lineHeight / 4, y + (2 + i) * lineHeight, text);
            }
            painter.restore();
        }
    }
}

// Turns the events into finished lines for DrawDailyBody, wrapped to the text width, with an empty
// string for each blank line. An event and its day text share an index.
void CPrintJob::BuildListing(const QFontMetrics& metrics) {
    EventList events;
    QStringList dayTexts;
    m_store.GetEventsInRange(m_settings.from, m_settings.to, events, dayTexts);
    QStringList& lines = m_layout.lines;
    const int width = m_layout.textWidth;
    QString previousDay;
    for (qsizetype i = 0; i < events.size(); ++i) {
        const CEventItem& event = *events[i];
        const QString& day = dayTexts[i];
        // A heading is written only when the day text changes, so events of one day must come one
        // after another in the list.
        if (day != previousDay) {
            WrapParagraph(FormatString(kStrPrintDayHeading, {day}), width, metrics, lines);
            lines.append(QString());
            previousDay = day;
        }
        QString times = event.m_begin.Format();
        if (event.m_end.IsSet())
            times += QStringLiteral(" - ") + event.m_end.Format();
        WrapParagraph(
            TrimTrailingSpace(FormatString(kStrPrintEventLine, {event.GetDescription(), times,
                                                                event.GetPriority(), event.GetFlagsText()})),
            width, metrics, lines);
        if (!event.GetDetails().isEmpty()) {
            QStringList paragraphs =
                FormatString(kStrPrintDetails, {event.GetDetails()}).split(QStringLiteral("\r\n"));
            // The text after the last line break is a paragraph only when it holds something.
            if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
                paragraphs.removeLast();
            for (QString& paragraph : paragraphs) {
                // Done before measuring; DrawLine would otherwise print the tab as a single space.
                paragraph.replace(u'\t', QStringLiteral("  "));
                // WrapParagraph adds nothing for an empty text, so a blank line in the details has
                // to be added here.
                if (paragraph.isEmpty())
                    lines.append(QString());
                else
                    WrapParagraph(paragraph, width, metrics, lines);
            }
        }
        lines.append(QString());
    }
    // The blank after the last event would otherwise count as a line: 48 lines and a blank would
    // open a second, empty page.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
}

void CPrintJob::DrawDailyBody(QPainter& painter, int page) {
    const qsizetype perPage = m_layout.linesPerPage;
    const qsizetype first = qsizetype(page - 1) * perPage;
    const qsizetype end = std::min(first + perPage, m_layout.lines.size());
    for (qsizetype i = first; i < end; ++i)
        DrawLine(painter, m_layout.leftOffset,
                 m_layout.topOffset + int(2 + (i - first)) * m_layout.lineHeight, m_layout.lines[i]);
}

// Appends the text as lines no wider than width, breaking at the last white space that fits, else
// inside the word with a hyphen. Each pass removes at least one character, so it ends even when
// the width holds none. An empty text adds no line.
void WrapParagraph(QString text, int width, const QFontMetrics& metrics, QStringList& lines) {
    while (!text.isEmpty()) {
        const int length = int(text.size());
        if (metrics.horizontalAdvance(text) <= width) {
            lines.append(text);
            return;
        }
        // fits: the longest start of the text no wider than the line (widths grow with the length).
        int fits = 0;
        int tooLong = length;
        // Halves the gap while the first fits characters fit and the first tooLong do not. The
        // whole text is known to be too wide, so fits ends below length and text[fits] can be
        // read.
        while (tooLong - fits > 1) {
            const int middle = fits + (tooLong - fits) / 2;
            if (metrics.horizontalAdvance(text, middle) <= width)
                fits = middle;
            else
                tooLong = middle;
        }
        int breakAt = -1;
        // The search starts at the first character that no longer fits, since a space there is
        // dropped anyway: "one two three" with room for 7 breaks into "one two" and "three".
        // Stopping at 1 avoids an empty line from a leading space.
        for (int i = fits; i >= 1; --i)
            if (IsWrapSpace(text[i])) {
                breakAt = i;
                break;
            }
        if (breakAt > 0) {
            lines.append(text.left(breakAt));
            text.remove(0, breakAt + 1);
            continue;
        }
        // A word wider than the line: as many characters as leave room for one more, then "-". At least
        // one goes, and a character pair of one code point stays whole.
        int cut = std::max(1, fits - 1);
        // If cut 3 falls inside a pair it moves back to 2; cut 1 moves on to 2, because going back
        // would leave nothing.
        if (cut < length && text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate())
            cut = cut > 1 ? cut - 1 : cut + 1;
        lines.append(text.left(cut) + u'-');
        text.remove(0, cut);
    }
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole path; "docs/plan.txt" gives
// "plan.txt".
QString PrintTitle(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool PrintAllPages(CPrintJob& job, QPagedPaintDevice& device) {
    // The pages chosen in the print dialog, if any; the layout tells which of them the job has.
    const QPageRanges ranges = device.pageRanges();
    const auto chosen = [&ranges](int page) { return ranges.isEmpty() || ranges.contains(page); };
    if (!ranges.isEmpty()) {
        job.Prepare(device);
        bool any = false;
        for (int page = 1; page <= std::max(1, job.GetPageCount()) && !any; ++page)
            any = chosen(page);
        if (!any)
            return true;
    }
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    // Page 1 lays the job out (a job without pages still prints it); the count is known after it.
    for (int page = 1; page == 1 || page <= job.GetPageCount(); ++page) {
        if (!chosen(page))
            continue;
        if (!first && !device.newPage())
            break;
        job.PrintPage(painter, page);
        first = false;
    }
    return painter.end();
}

// Makes both ends cover whole months: 15 January to 20 March becomes 1 January to 31 March. An end
// whose year is negative stays as it was.
SPrintSettings WidenToMonths(const SPrintSettings& settings) {
    SPrintSettings widened = settings;
    const SDateFields from = settings.from.GetFields();
    const SDateFields to = settings.to.GetFields();
    if (from.year >= 0)
        widened.from = COleDateTime(from.year, from.month, 1, 0, 0, 0);
    if (to.year >= 0)
        widened.to = COleDateTime(to.year, to.month, GetDaysInMonth(to.month, to.year), 0, 0, 0);
    return widened;
}
