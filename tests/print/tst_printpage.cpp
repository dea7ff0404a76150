// The printed pages drawn into a recording device: the page frame (title, page number, margins and the
// rule that ignores them, the font's height), the monthly grid of the edge months and the full cell, the
// daily listing's lines, wrapping and page breaks; then the same pages as a PDF read back with pdftotext.
#include "model/calendar.h"
#include "model/eventitem.h"
#include "print/pdfoutput.h"
#include "print/printpage.h"
#include "print/printsettings.h"
#include "profile/profile.h"
#include "recordingdevice.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <limits>

// Registers SMargins with Qt's type system so that it can be a column of the table in
// printArea_data and be read back with QFETCH. It stands outside the unnamed namespace because the
// macro specialises a Qt template and has to be used at global scope.
Q_DECLARE_METATYPE(SMargins)

namespace {

// A Letter page at 100 device units per inch, and a 10-point font on it.
constexpr int kDpi = 100;
// 8.5 by 11 inches at 100 units an inch. Half an inch is then 50 units, which leaves the text area
// of 750 by 1000 that the expected positions below are worked out from.
constexpr int kPageWidth = 850;
constexpr int kPageHeight = 1100;

// A negative height is a size in points. On the recording device 10 points are 10 * 100 / 72 =
// 13.9, so the characters are 14 pixels high.
SPrinterFont TenPoint() {
    SPrinterFont font;
    font.height = -10;
    return font;
}

// The order is left, top, right, bottom, as in the expected rectangles. Unit 0 means inches and
// any other value centimetres.
SMargins Inches(double left, double top, double right, double bottom, int unit = 0) {
    SMargins m;
    m.unit = unit;
    m.left = left;
    m.top = top;
    m.right = right;
    m.bottom = bottom;
    return m;
}

// Without an hour the begin time stays unset, which the daily listing prints differently from a
// set one. Midnight is hour 0 and counts as set. The caller owns the event until it is moved into
// the document.
std::unique_ptr<CEventItem> Event(const QString& description, const COleDateTime& start, int hour = -1,
                                  int minute = 0) {
    auto e = std::make_unique<CEventItem>();
    e->SetDescription(description);
    e->SetStartDate(start);
    if (hour >= 0)
        e->m_begin.Set(hour, minute, true);
    return e;
}

// A monthly job gets its range widened to whole months here, before the job is made, so a test may
// name any day of a month. A daily range keeps its exact days.
SPrintSettings Range(const COleDateTime& from, const COleDateTime& to, int format) {
    SPrintSettings s;
    s.from = from;
    s.to = to;
    s.format = format;
    return format == kPrintMonthly ? WidenToMonths(s) : s;
}

// Every page of the job as the platform would ask for them: page 1, then up to the page count.
QList<SRecordedPage> Render(CPrintJob& job, CRecordingDevice& device) {
    // The loop tests the page count after drawing, because a new job reports 0 pages until its
    // first page has been laid out. Page 1 is therefore drawn even for a job that has nothing to
    // list. The limit of 1000 stops a job whose count never ends the loop.
    QList<SRecordedPage> pages;
    int page = 1;
    do {
        QPainter painter(&device);
        job.PrintPage(painter, page);
        // The painter has to end before the page is taken: its destructor would run too late, at
        // the end of the loop body, and a device takes one active painter at a time.
        painter.end();
        pages << device.TakePage();
        ++page;
    } while (page <= job.GetPageCount() && page < 1000);
    return pages;
}

// The metrics the pages are drawn with on the recording device.
QFontMetrics PageMetrics(const SPrinterFont& font, CRecordingDevice& device) {
    // The font is sized for kDpi, so these metrics match the drawn pages just for devices made
    // with that resolution. The tests place their expected positions with them, and a different
    // font would move every one.
    return QFontMetrics(MakePrintFont(font, kDpi), &device);
}

// The top-left corner of a recorded text.
QPoint TopLeft(const SRecordedText& t, const QFontMetrics& metrics) {
    // Text is recorded by its baseline, while the expected positions are given as the top of a
    // line. Subtracting the ascent turns one into the other.
    return t.baseline - QPoint(0, metrics.ascent());
}

const SRecordedText* TextAt(const SRecordedPage& page, const QPoint& topLeft, const QFontMetrics& metrics) {
    // The match is exact to the unit, and the first text at the point wins. The returned pointer
    // points into the page's list, so the page must outlive it; null means that no text starts
    // there.
    for (const SRecordedText& t : page.texts)
        if (TopLeft(t, metrics) == topLeft)
            return &t;
    return nullptr;
}

// The grid of a monthly page as text: each cell's number, "*" after a grey one, rows joined by "|".
QString GridText(const SRecordedPage& page, int lineHeight, const QFontMetrics& metrics) {
    QStringList cells;
    // The rectangles are taken in the order they were drawn, expected as row by row from the left.
    // An additional rectangle would shift the cells after it and so show up in the compared text.
    for (const SRecordedRect& r : page.rects) {
        // A day's number is looked for a quarter of a line in from the cell's corner, both ways. A
        // cell without one gives "?", and a fill that is neither grey nor white adds "!", so
        // either fault is readable in the failed comparison.
        const SRecordedText* number =
            TextAt(page, r.rect.topLeft() + QPoint(lineHeight / 4, lineHeight / 4), metrics);
        QString cell = number ? number->text : QStringLiteral("?");
        if (r.fill == QColor(192, 192, 192))
            cell += u'*';
        else if (r.fill != QColor(255, 255, 255))
            cell += u'!';
        cells << cell;
    }
    QStringList rows;
    // Seven cells make a row, whatever the number of rows: 35 rectangles give five rows and 42
    // give six.
    for (qsizetype i = 0; i < cells.size(); i += 7)
        rows << cells.mid(i, 7).join(u' ');
    return rows.join(QStringLiteral(" | "));
}

// The weekday headings above the first row, left to right.
QStringList Headings(const SRecordedPage& page, int lineHeight, const QFontMetrics& metrics) {
    QStringList headings;
    // The bound keeps a page with fewer than seven rectangles from being read past its end; the
    // list then comes out shorter and the comparison fails instead.
    for (qsizetype i = 0; i < std::min<qsizetype>(7, page.rects.size()); ++i) {
        const QRect cell = page.rects[i].rect;
        // The top of a heading lies one and a half lines above its cell and level with the cell's
        // left edge. The product is divided last, so a line height of 17 gives 51 / 2 = 25 and not
        // 17.
        const SRecordedText* t = TextAt(page, cell.topLeft() - QPoint(0, (3 * lineHeight) / 2), metrics);
        headings << (t ? t->text : QStringLiteral("?"));
    }
    return headings;
}

// The descriptions written in the cell of a rectangle (below its number), top to bottom.
QStringList CellLines(const SRecordedPage& page, const QRect& cell, int lineHeight,
                      const QFontMetrics& metrics) {
    QStringList lines;
    // The loop has no bound of its own and ends at the first line position without text.
    // Descriptions below a gap would therefore not be returned, and the comparison with the
    // expected list would fail.
    for (int i = 0;; ++i) {
        const SRecordedText* t =
            TextAt(page, cell.topLeft() + QPoint(lineHeight / 4, (2 + i) * lineHeight), metrics);
        if (!t)
            return lines;
        lines << t->text;
    }
}

QString Pdftotext() {
    // The result is empty when the tool is not on the search path, which the PDF tests take as the
    // sign to skip.
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// The text of a PDF in the order it was drawn, as pdftotext reads it, pages separated by form feeds.
QString PdfText(const QString& pdf) {
    QProcess process;
    // The last argument sends the text to standard output instead of a file. A program that fails
    // to start and one that runs longer than 20 seconds both end in the marker text, which then
    // fails the caller's comparison with a readable reason.
    process.start(Pdftotext(), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each function ending in _data fills the table for the test of the same name, which runs once per
// row. init and cleanup run around every row, so no row sees the profile values or the locale that
// another one left.
class TstPrintPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fontHeightFollowsTheDevice_data();
    void fontHeightFollowsTheDevice();
    void printerFontInTheProfile();
    void fontThatCannotBeMadeLeavesTheDevicesFont_data();
    void fontThatCannotBeMadeLeavesTheDevicesFont();
    void marginsReadRule_data();
    void marginsReadRule();
    void marginsAreWrittenWithSixDecimals();

    void printArea_data();
    void printArea();
    void marginsComeFromTheProfileAtEachPage();
    void titleAndPageNumber_data();
    void titleAndPageNumber();

    void monthGrid_data();
    void monthGrid();
    void monthlyRangeGivesOnePageAMonth();
    void fullCellEndsWithEllipsis_data();
    void fullCellEndsWithEllipsis();
    void cellTextIsClippedToTheCell();

    void dailyLines();
    void dailyDetails();
    void dailyRepeatingEventUnderEveryDay();
    void wrapping_data();
    void wrapping();
    void dailyPageBreaks();
    void emptyRangeEndsTheJob();
    void layoutOncePerJob();

    void pdfHasSelectableText();
    void pdfOfAnEmptyRangeHasOnePage();
    void pdfNeverLeavesAHalfFile();

private:
    // Holds the folder that serves as the profile root from init to cleanup; resetting the pointer
    // deletes it from disk.
    std::unique_ptr<QTemporaryDir> m_profile;
};

// The new folder is empty, so a test that stores nothing reads the defaults, such as margins of
// half an inch. The locale is fixed because month names, weekday names and the first day of the
// week depend on it, and the machine's own may differ.
void TstPrintPage::init() {
    m_profile = std::make_unique<QTemporaryDir>();
    QVERIFY(m_profile->isValid());
    CProfile::SetProfileRoot(m_profile->path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstPrintPage::cleanup() {
    // The root is cleared before the folder goes, so the profile does not point at a deleted
    // folder. The locale is put back because monthGrid changes it for the whole process.
    CProfile::SetProfileRoot({});
    m_profile.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstPrintPage::fontHeightFollowsTheDevice_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    // The pixels are points * dpi / 72, rounded to the nearest: 10 * 600 / 72 = 83.3 gives 83, 11
    // * 600 / 72 = 91.7 gives 92, and 12 * 1200 / 72 is exactly 200.
    QTest::newRow("10 pt at 72 dpi") << -10 << 72 << 10;
    QTest::newRow("10 pt at 600 dpi rounds 83.3 down") << -10 << 600 << 83;
    QTest::newRow("11 pt at 600 dpi rounds 91.7 up") << -11 << 600 << 92;
    QTest::newRow("12 pt at 1200 dpi") << -12 << 1200 << 200;
    QTest::newRow("a positive height is a size all the same") << 12 << 1200 << 200;
}

void TstPrintPage::fontHeightFollowsTheDevice() {
    QFETCH(int, height);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    SPrinterFont font;
    font.height = height;
    QCOMPARE(MakePrintFont(font, dpi).pixelSize(), pixels);
}

void TstPrintPage::printerFontInTheProfile() {
    // Nothing stored: all zeros, the default face at the default size.
    QCOMPARE(ReadPrinterFont(), SPrinterFont());
    const QFont standard = QGuiApplication::font();
    // A font whose size is set in pixels reports a point size of -1; 10 points are expected in
    // that case.
    const double points = standard.pointSizeF() > 0 ? standard.pointSizeF() : 10.0;
    // At 720 dpi a point is ten pixels, so the comparison sees tenths of a point that 72 dpi would
    // round away.
    QCOMPARE(MakePrintFont(SPrinterFont(), 720).pixelSize(), qRound(points * 10));

    SPrinterFont font;
    font.height = -14;
    font.weight = 700;
    font.italic = 1;
    font.pitchAndFamily = 0x22;
    font.faceName = QStringLiteral("DejaVu Serif");
    QVERIFY(WritePrinterFont(font));
    QCOMPARE(ReadPrinterFont(), font);
    // At 72 dpi a point is one pixel, so the height of -14 can be read straight off as 14 pixels.
    const QFont drawn = MakePrintFont(font, 72);
    QCOMPARE(drawn.pixelSize(), 14);
    QCOMPARE(drawn.weight(), QFont::Bold);
    QVERIFY(drawn.italic());
    // family() returns the name that was asked for and not the font that was found, so the check
    // holds where this face is not installed.
    QCOMPARE(drawn.family(), QStringLiteral("DejaVu Serif"));

    // Stray values: a byte keeps its low eight bits, the face its first 32 characters.
    CProfile::WriteProfileInt(QStringLiteral("PrinterFont"), QStringLiteral("Italic"), 257);
    CProfile::WriteProfileString(QStringLiteral("PrinterFont"), QStringLiteral("FaceName"),
                                 QString(40, u'x'));
    const SPrinterFont read = ReadPrinterFont();
    // 257 is 256 + 1, so its low byte is 1. The 40 letters of the face name come back as the first
    // 32.
    QCOMPARE(read.italic, 1);
    QCOMPARE(read.faceName, QString(32, u'x'));

    // What the chooser returns comes back at its size.
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(9);
    // The chosen size in points becomes a negative height, and ChooserFont turns it back. Without
    // the sign rule the round trip of 9 points would not end where it began.
    const SPrinterFont from = PrinterFontFrom(chosen);
    QCOMPARE(from.height, -9);
    QCOMPARE(from.faceName, QStringLiteral("DejaVu Sans"));
    QCOMPARE(ChooserFont(from).pointSize(), 9);
}

void TstPrintPage::fontThatCannotBeMadeLeavesTheDevicesFont_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("made"); // the stored font draws the page
    QTest::newRow("20 pt") << -20 << true;
    // The limit lies at 1100 * 72 / 100 = 792 points, which are exactly the page's 1100 pixels.
    // The next row has 793 points, or 1101 pixels, and is refused. The two extreme integers try
    // the arithmetic as well, since the smallest int has no positive counterpart.
    QTest::newRow("a character as tall as the page") << -(kPageHeight * 72 / kDpi) << true;
    QTest::newRow("a character taller than the page") << -(kPageHeight * 72 / kDpi + 1) << false;
    QTest::newRow("-100000") << -100000 << false;
    QTest::newRow("the smallest int") << std::numeric_limits<int>::min() << false;
    QTest::newRow("the largest int") << std::numeric_limits<int>::max() << false;
}

void TstPrintPage::fontThatCannotBeMadeLeavesTheDevicesFont() {
    QFETCH(int, height);
    QFETCH(bool, made);
    SPrinterFont font;
    font.height = height;
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    // The font every page starts with stands in for one that cannot be made.
    const QFontMetrics standard(QFont(), &device);
    CVantryDoc doc;
    doc.AddEvent(Event(QStringLiteral("Dentist"), Day(2000, 3, 14), 9));
    CPrintJob job(doc, Range(Day(2000, 3, 14), Day(2000, 3, 14), kPrintDaily), font, QStringLiteral("a.orv"));
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    const QList<SRecordedPage> pages = Render(job, device);
    QVERIFY(!pages.isEmpty());
    const QStringList texts = pages.first().Texts();
    // The title has to appear in both cases: a refused font must not leave the page empty.
    QVERIFY2(texts.contains(QStringLiteral("a.orv")), qPrintable(texts.join(u'|')));
    // With a font of up to the whole page's height, the place of the other lines is not checked,
    // just that a page font could be made. The checks below are for the refused heights.
    if (made) {
        QVERIFY(MakePageFont(font, kDpi, kPageHeight));
        return;
    }
    QCOMPARE(pages.size(), 1);
    // Every line of the page in the standard font, on the page.
    QVERIFY2(texts.contains(QStringLiteral("- 1 -")), qPrintable(texts.join(u'|')));
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(),
                        [](const QString& t) { return t.startsWith(QLatin1String("Dentist")); }));
    for (const SRecordedText& t : pages.first().texts) {
        // Ascent plus descent is the height of a line without its leading. One unit of difference
        // is allowed for rounding.
        QVERIFY2(qAbs(t.height - (standard.ascent() + standard.descent())) <= 1, qPrintable(t.text));
        QVERIFY2(t.baseline.y() > 0 && t.baseline.y() < kPageHeight, qPrintable(t.text));
    }
    // MakePageFont returns something that tests false for a height it refuses, and this has to
    // agree with what the page showed above.
    QVERIFY(!MakePageFont(font, kDpi, kPageHeight));
}

void TstPrintPage::marginsReadRule_data() {
    QTest::addColumn<QString>("stored"); // "<missing>" for no value
    QTest::addColumn<double>("read");
    // A missing value and an unreadable one differ: the first gives 0.5, the second 0. A value
    // outside 0 to 100 also becomes 0 and is not moved to the nearer limit, so 150 does not read
    // as 100. Text after a number is ignored, and an exponent too large for a double gives 0.
    QTest::newRow("missing is half an inch") << "<missing>" << 0.5;
    QTest::newRow("a plain number") << "1.25" << 1.25;
    QTest::newRow("as written, six decimals") << "2.540000" << 2.54;
    QTest::newRow("150 is above 100") << "150" << 0.0;
    QTest::newRow("-1 is negative") << "-1" << 0.0;
    QTest::newRow("100 itself") << "100" << 100.0;
    QTest::newRow("text") << "wide" << 0.0;
    QTest::newRow("a number with a unit after it") << "0.75in" << 0.75;
    QTest::newRow("a decimal comma ends the number") << "1,5" << 1.0;
    QTest::newRow("huge exponent") << "1e999" << 0.0;
}

void TstPrintPage::marginsReadRule() {
    QFETCH(QString, stored);
    QFETCH(double, read);
    // The placeholder row writes nothing, so that the key is truly absent and not just empty.
    // Since the left margin alone is ever stored, the checks of top and unit show that one bad
    // value leaves the others at their defaults.
    if (stored != QLatin1String("<missing>"))
        QVERIFY(CProfile::WriteProfileString(QStringLiteral("Margins"), QStringLiteral("Left"), stored));
    const SMargins margins = ReadMargins();
    QCOMPARE(margins.left, read);
    QCOMPARE(margins.top, 0.5);
    QCOMPARE(margins.unit, 0);
}

void TstPrintPage::marginsAreWrittenWithSixDecimals() {
    // The values include 0 and 100, both ends of the accepted range, and the 1 at the end stores
    // the unit as centimetres.
    QVERIFY(WriteMargins(Inches(2.54, 0, 1.5, 100, 1)));
    const QString section = QStringLiteral("Margins");
    // The default of -1 could not be mistaken for a stored unit, so a key that was not written
    // fails the check.
    QCOMPARE(CProfile::GetProfileInt(section, QStringLiteral("Unit"), -1), 1);
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("Left")), QStringLiteral("2.540000"));
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("Top")), QStringLiteral("0.000000"));
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("Right")), QStringLiteral("1.500000"));
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("Bottom")), QStringLiteral("100.000000"));
    // Any unit but 0 is centimetres: 2.54 cm is an inch.
    CProfile::WriteProfileInt(section, QStringLiteral("Unit"), 7);
    const SMargins read = ReadMargins();
    // The tolerance is needed because the conversion works in single precision, where 2.54 cm come
    // out as slightly less than 1. With unit 0, below, the value passes through unchanged.
    QVERIFY(qAbs(MarginInches(read, read.left) - 1.0) < 1e-6);
    QCOMPARE(MarginInches(Inches(2.54, 0, 0, 0, 0), 2.54), 2.54);
}

void TstPrintPage::printArea_data() {
    // The rectangle is used as four plain numbers. In the second row, margins of 1, 0.25, 0.5 and
    // 2 inches give offsets 100 and 25, a width of 850 - 100 - 50 = 700 and a height of 1100 - 25
    // - 200 = 875.
    QTest::addColumn<SMargins>("margins");
    QTest::addColumn<QRect>("area"); // left and top offset, text width and height
    QTest::newRow("half an inch all round") << Inches(0.5, 0.5, 0.5, 0.5) << QRect(50, 50, 750, 1000);
    QTest::newRow("each side its own") << Inches(1, 0.25, 0.5, 2) << QRect(100, 25, 700, 875);
    // 0.019 inches are 1.9 units and 0.029 are 2.9; they are cut to 1 and 2, where rounding would
    // give 2 and 3. The text area then takes what is left, 849 by 1098.
    QTest::newRow("fractions of a unit are cut") << Inches(0.019, 0.029, 0, 0) << QRect(1, 2, 849, 1098);
    // 2.54 cm are 0.99999994 inches in single precision, cut to whole device units: an inch less one unit.
    QTest::newRow("2.54 cm print as an inch") << Inches(2.54, 2.54, 2.54, 2.54, 1) << QRect(99, 99, 652, 902);
    // The margins add up to 550 + 540 = 1090 of 1100 units, which leaves 10. The next row leaves
    // 850 - 840 = 10 across. In both cases all four margins are dropped, not just the pair that is
    // too large.
    QTest::newRow("too low: the whole page") << Inches(0.5, 5.5, 0.5, 5.4) << QRect(0, 0, 850, 1100);
    QTest::newRow("too narrow: the whole page") << Inches(4, 0.5, 4.4, 0.5) << QRect(0, 0, 850, 1100);
    QTest::newRow("margins past the page: the whole page")
        << Inches(100, 100, 100, 100) << QRect(0, 0, 850, 1100);
}

void TstPrintPage::printArea() {
    QFETCH(SMargins, margins);
    QFETCH(QRect, area);
    CVantryDoc doc;
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintMonthly), TenPoint(), QString());
    job.SetMargins(margins);
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    // The layout is filled in while a page is drawn, so the job has to be rendered before
    // GetLayout has anything to compare.
    Render(job, device);
    const SPrintLayout& layout = job.GetLayout();
    QCOMPARE(QRect(layout.leftOffset, layout.topOffset, layout.textWidth, layout.textHeight), area);
    const QFontMetrics metrics = PageMetrics(TenPoint(), device);
    // A font with negative leading does not get lines closer than its height.
    QCOMPARE(layout.lineHeight, metrics.height() + std::max(0, metrics.leading()));
    QCOMPARE(layout.linesPerPage, area.height() / layout.lineHeight - 4);
}

void TstPrintPage::marginsComeFromTheProfileAtEachPage() {
    CVantryDoc doc;
    // SetMargins is not called on this job, which is what makes it read the margins from the
    // profile.
    CPrintJob job(doc, Range(Day(2000, 1, 1), Day(2000, 2, 29), kPrintMonthly), TenPoint(), QString());
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    QVERIFY(WriteMargins(Inches(1, 1, 1, 1)));
    {
        // The block ends the painter, and with it the page, before the margins are changed and
        // another painter starts on the same device.
        QPainter painter(&device);
        job.PrintPage(painter, 1);
    }
    QCOMPARE(job.GetLayout().leftOffset, 100);
    QCOMPARE(job.GetLayout().textWidth, 650);
    // A change shows at the next page; the line grid stays as the first page laid it out.
    QVERIFY(WriteMargins(Inches(0.5, 0.5, 0.5, 0.5)));
    {
        QPainter painter(&device);
        job.PrintPage(painter, 2);
    }
    QCOMPARE(job.GetLayout().leftOffset, 50);
    QCOMPARE(job.GetLayout().topOffset, 50);
    // Laid out anew, margins of half an inch would give a width of 750. The 650 shows that the
    // offsets followed the profile while the width stayed that of the first page.
    QCOMPARE(job.GetLayout().textWidth, 650);
}

void TstPrintPage::titleAndPageNumber_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("saved calendar: its file name") << "/home/ann/Cal/home.orv"
                                                   << "home.orv";
    QTest::newRow("never saved: no title") << ""
                                           << "";
    // The title is what follows the last "/". The doubled backslashes stand for single ones in the
    // path, and they stay in the title along with the colon.
    QTest::newRow("a backslash is part of a Linux name") << "/tmp/C:\\Cal\\home.orv"
                                                         << "C:\\Cal\\home.orv";
}

void TstPrintPage::titleAndPageNumber() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(PrintTitle(path), title);
    CVantryDoc doc;
    // Three whole months make three pages, enough to see that the title repeats and the number
    // goes up.
    CPrintJob job(doc, Range(Day(2000, 1, 1), Day(2000, 3, 31), kPrintMonthly), TenPoint(), PrintTitle(path));
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const QList<SRecordedPage> pages = Render(job, device);
    QCOMPARE(pages.size(), 3);
    const QFontMetrics metrics = PageMetrics(TenPoint(), device);
    const SPrintLayout& layout = job.GetLayout();
    for (int p = 0; p < 3; ++p) {
        // The title centred on the top line (nothing there without one); the number centred on line
        // lines-per-page + 3.
        QStringList top;
        // All texts on the top line are collected, not just the one expected, so a stray text
        // there fails the test, also for a calendar without a title.
        for (const SRecordedText& t : pages[p].texts)
            if (TopLeft(t, metrics).y() == 50)
                top << t.text;
        QCOMPARE(top, title.isEmpty() ? QStringList() : QStringList{title});
        if (!title.isEmpty())
            QVERIFY(TextAt(pages[p], QPoint(50 + (750 - metrics.horizontalAdvance(title)) / 2, 50), metrics));
        const QString number = QStringLiteral("- %1 -").arg(p + 1);
        // Both texts are centred in the text area and not on the paper: left margin plus half of
        // what the text leaves of 750. The number's width changes with the page, so it is measured
        // anew in each pass.
        const SRecordedText* t = TextAt(pages[p],
                                        QPoint(50 + (750 - metrics.horizontalAdvance(number)) / 2,
                                               50 + (layout.linesPerPage + 3) * layout.lineHeight),
                                        metrics);
        QVERIFY(t);
        QCOMPARE(t->text, number);
    }
}

void TstPrintPage::monthGrid_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("weekdays");
    QTest::addColumn<QString>("grid");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QStringList sundayFirst = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const QStringList mondayFirst = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // The 28 days begin on a Sunday and fill four rows exactly, yet a fifth follows with days of
    // March.
    QTest::newRow("February 1998, Sunday first: four full rows, then March in grey")
        << us << 1998 << 2 << "February 1998" << sundayFirst
        << "1 2 3 4 5 6 7 | 8 9 10 11 12 13 14 | 15 16 17 18 19 20 21 | 22 23 24 25 26 27 28 | "
           "1* 2* 3* 4* 5* 6* 7*";
    // 1 April 2000 is a Saturday. With Sunday first, six days come before it, and 6 + 30 = 36
    // cells no longer fit in five rows, so a sixth is drawn. With Monday first, in the row further
    // down, 5 + 30 = 35 fill five rows exactly.
    QTest::newRow("April 2000, Sunday first: six rows")
        << us << 2000 << 4 << "April 2000" << sundayFirst
        << "26* 27* 28* 29* 30* 31* 1 | 2 3 4 5 6 7 8 | 9 10 11 12 13 14 15 | 16 17 18 19 20 21 22 | "
           "23 24 25 26 27 28 29 | 30 1* 2* 3* 4* 5* 6*";
    QTest::newRow("March 2000, Sunday first: five rows after 27 to 29 February")
        << us << 2000 << 3 << "March 2000" << sundayFirst
        << "27* 28* 29* 1 2 3 4 | 5 6 7 8 9 10 11 | 12 13 14 15 16 17 18 | 19 20 21 22 23 24 25 | "
           "26 27 28 29 30 31 1*";
    QTest::newRow("April 2000, Monday first: the columns shift")
        << uk << 2000 << 4 << "April 2000" << mondayFirst
        << "27* 28* 29* 30* 31* 1 2 | 3 4 5 6 7 8 9 | 10 11 12 13 14 15 16 | 17 18 19 20 21 22 23 | "
           "24 25 26 27 28 29 30";
    QTest::newRow("January 2001, Monday first: December 2000 before it")
        << uk << 2001 << 1 << "January 2001" << mondayFirst
        << "1 2 3 4 5 6 7 | 8 9 10 11 12 13 14 | 15 16 17 18 19 20 21 | 22 23 24 25 26 27 28 | "
           "29 30 31 1* 2* 3* 4*";
}

void TstPrintPage::monthGrid() {
    QFETCH(QLocale, locale);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, heading);
    QFETCH(QStringList, weekdays);
    QFETCH(QString, grid);
    // A job takes no locale of its own, so the default has to be set before it draws. cleanup sets
    // it back, also when a check below fails and leaves the function early.
    QLocale::setDefault(locale);
    CVantryDoc doc;
    CPrintJob job(doc, Range(Day(year, month, 1), Day(year, month, 1), kPrintMonthly), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const QList<SRecordedPage> pages = Render(job, device);
    QCOMPARE(pages.size(), 1);
    const SRecordedPage& page = pages.first();
    const QFontMetrics metrics = PageMetrics(TenPoint(), device);
    const SPrintLayout& layout = job.GetLayout();
    const int lh = layout.lineHeight;

    const SRecordedText* title =
        TextAt(page, QPoint(50 + (750 - metrics.horizontalAdvance(heading)) / 2, 50 + 3 * lh), metrics);
    QVERIFY(title);
    QCOMPARE(title->text, heading);
    QCOMPARE(GridText(page, lh, metrics), grid);
    QCOMPARE(Headings(page, lh, metrics), weekdays);

    // The geometry: cells of a seventh of the width, sharing their borders, below seven lines.
    const int cellWidth = 750 / 7;
    // The height is divided by six in all the months tested, so a month of five rows has cells as
    // high as one of six and leaves the rest of the page empty.
    const int cellHeight = (layout.textHeight - 9 * lh) / 6;
    const int gridLeft = 50 + (750 - 7 * cellWidth) / 2;
    QCOMPARE(page.rects.first().rect.topLeft(), QPoint(gridLeft, 50 + 7 * lh));
    // Index 8 is the second cell of the second row. It lies one unit less than a cell's size to
    // the right and down, because neighbouring cells draw their common border on the same line.
    QCOMPARE(page.rects[8].rect.topLeft(),
             QPoint(gridLeft + (cellWidth - 1), 50 + 7 * lh + (cellHeight - 1)));
    // The recorded rectangle is one unit smaller than the cell each way, as a drawn outline covers
    // one unit more than the rectangle's size.
    QCOMPARE(page.rects.first().rect.size(), QSize(cellWidth - 1, cellHeight - 1));
}

void TstPrintPage::monthlyRangeGivesOnePageAMonth() {
    CVantryDoc doc;
    // Any days of December and February: widened to the whole months, three pages over the new year.
    const SPrintSettings range = Range(Day(1999, 12, 15), Day(2000, 2, 3), kPrintMonthly);
    QCOMPARE(range.from.m_dt, Day(1999, 12, 1).m_dt);
    QCOMPARE(range.to.m_dt, Day(2000, 2, 29).m_dt);
    CPrintJob job(doc, range, TenPoint(), QString());
    // No page count is known before the first page is drawn; Render relies on this by checking the
    // count after drawing.
    QCOMPARE(job.GetPageCount(), 0);
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const QList<SRecordedPage> pages = Render(job, device);
    QCOMPARE(job.GetPageCount(), 3);
    QCOMPARE(pages.size(), 3);
    const QStringList headings = {"December 1999", "January 2000", "February 2000"};
    for (int p = 0; p < 3; ++p)
        QVERIFY2(pages[p].Texts().contains(headings[p]), qPrintable(pages[p].Texts().join(u',')));
}

void TstPrintPage::fullCellEndsWithEllipsis_data() {
    QTest::addColumn<int>("extra"); // events beyond the lines the cell has
    // With one event too many, two are hidden, since the "..." takes a line itself: a cell of 6
    // lines with 7 events shows 5 of them and the dots.
    QTest::newRow("one line too few: the last shows ...") << 1;
    QTest::newRow("many too many") << 5;
    QTest::newRow("exactly as many as lines: all shown") << 0;
    QTest::newRow("fewer than lines") << -2;
}

void TstPrintPage::fullCellEndsWithEllipsis() {
    QFETCH(int, extra);
    CVantryDoc doc;
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const QFontMetrics metrics = PageMetrics(TenPoint(), device);
    // The line height is worked out here as the layout does it, because the number of events to
    // add depends on it before any job exists.
    const int lh = metrics.height() + std::max(0, metrics.leading());
    const int textHeight = kPageHeight - 100;
    // A cell loses two lines to the day's number and the space around it. For a line height of 17
    // this is (1000 - 153) / 6 = 141, 141 / 17 = 8 and so 6 lines for events.
    const int lines = ((textHeight - 9 * lh) / 6) / lh - 2;
    // With more than three lines the row of two fewer still has at least two events, so there is
    // an order to check.
    QVERIFY(lines > 3);
    // Added latest first: the cell lists them by begin time.
    const int count = lines + extra;
    // The events start at 6:00 and follow each other by a quarter of an hour: number 5 begins at
    // 7:15. The numbers have two digits so that the expected texts are built the same way in both
    // loops.
    for (int i = count - 1; i >= 0; --i)
        doc.AddEvent(Event(QStringLiteral("Event %1").arg(i, 2, 10, QLatin1Char('0')), Day(2000, 3, 15),
                           6 + i / 4, (i % 4) * 15));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintMonthly), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    const QList<SRecordedPage> pages = Render(job, device);
    const SRecordedPage& page = pages.first();
    // 15 March 2000 is the Wednesday of the third row.
    const QRect cell = page.rects[2 * 7 + 3].rect;
    QStringList expected;
    const int shown = extra > 0 ? lines - 1 : count;
    for (int i = 0; i < shown; ++i)
        expected << QStringLiteral("Event %1").arg(i, 2, 10, QLatin1Char('0'));
    if (extra > 0)
        expected << QStringLiteral("...");
    QCOMPARE(CellLines(page, cell, lh, metrics), expected);
}

void TstPrintPage::cellTextIsClippedToTheCell() {
    CVantryDoc doc;
    const QString longText = QStringLiteral("A description far too long to fit in one seventh of the page");
    doc.AddEvent(Event(longText, Day(2000, 3, 1), 9));
    // 29 February is on the March page as a grey cell, so the event's day is visible there, yet
    // its text must not be.
    doc.AddEvent(Event(QStringLiteral("Grey days list nothing"), Day(2000, 2, 29), 9));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintMonthly), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const SRecordedPage page = Render(job, device).first();
    const QRect cell = page.rects[3].rect; // Wednesday 1 March
    bool found = false;
    for (const SRecordedText& t : page.texts) {
        // The description reaches the painter at full length and the clip rectangle alone cuts it.
        // The clip is one unit larger than the recorded rectangle both ways, which makes it the
        // full cell with its far borders.
        if (t.text == longText) {
            found = true;
            QCOMPARE(t.clip, QRect(cell.topLeft(), cell.size() + QSize(1, 1)));
        }
        QVERIFY(t.text != QLatin1String("Grey days list nothing"));
    }
    // Without this check the loop would pass on a page where the text was not drawn at all.
    QVERIFY(found);
}

void TstPrintPage::dailyLines() {
    CVantryDoc doc;
    const COleDateTime first = Day(2000, 3, 1);
    // 2 March lies between the two days and has no event. It gets no heading in the expected
    // lines, nor do the other empty days of the range.
    const COleDateTime second = Day(2000, 3, 3);
    doc.AddEvent(Event(QStringLiteral("Staff meeting"), first, 9));
    auto lunch = Event(QStringLiteral("Lunch"), first, 12, 30);
    lunch->m_end.Set(13, 15, true);
    lunch->SetPriority(2);
    doc.AddEvent(std::move(lunch));
    auto call = Event(QStringLiteral("Call   "), second); // no begin time, trailing blanks
    // The reminder is what puts the "!" after "Misc:" in the last expected line.
    call->m_notify.SetReminder(0, 10);
    doc.AddEvent(std::move(call));

    CPrintJob job(doc, Range(Day(2000, 2, 28), Day(2000, 3, 5), kPrintDaily), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const QList<SRecordedPage> pages = Render(job, device);
    // The expected times are formatted by CEventTime itself, so the test does not fix how a time
    // is written, just where it stands in the line.
    CEventTime nine;
    nine.Set(9, 0, true);
    CEventTime half;
    half.Set(12, 30, true);
    CEventTime quarter;
    quarter.Set(13, 15, true);
    const QStringList expected = {
        QStringLiteral("***** %1 *****").arg(FormatLongDate(first)),
        QString(),
        QStringLiteral("Staff meeting %1 Priority: 5 Misc:").arg(nine.Format()),
        QString(),
        QStringLiteral("Lunch %1 - %2 Priority: 2 Misc:").arg(half.Format(), quarter.Format()),
        QString(),
        QStringLiteral("***** %1 *****").arg(FormatLongDate(second)),
        QString(),
        // No begin time: two blanks before "Priority:" (after the description's own); the flags after
        // "Misc:".
        QStringLiteral("Call") + QString(5, u' ') + QStringLiteral("Priority: 5 Misc: !"),
    };
    QCOMPARE(job.GetLayout().lines, expected);
    QCOMPARE(job.GetPageCount(), 1);
    // The page: title, number, then the lines from line 2 on at the left margin.
    const QFontMetrics metrics = PageMetrics(TenPoint(), device);
    const int lh = job.GetLayout().lineHeight;
    for (int i = 0; i < expected.size(); ++i) {
        // An empty line of the listing leaves no text on the page, so the lookup gives null, which
        // is compared as an empty string. The lines after it must still keep their place.
        const SRecordedText* t = TextAt(pages.first(), QPoint(50, 50 + (2 + i) * lh), metrics);
        QCOMPARE(t ? t->text : QString(), expected[i]);
    }
}

void TstPrintPage::dailyDetails() {
    CVantryDoc doc;
    // The two events cover the details in the middle of the listing and at its end. The expected
    // list also shows that details follow their event directly, while an empty line separates the
    // events.
    auto a = Event(QStringLiteral("Notes"), Day(2000, 3, 1), 8);
    a->SetDetails(QStringLiteral("a\r\n\r\nb"));
    doc.AddEvent(std::move(a));
    auto b = Event(QStringLiteral("Tabbed"), Day(2000, 3, 1), 9);
    b->SetDetails(QStringLiteral("x\ty\r\n"));
    doc.AddEvent(std::move(b));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 1), kPrintDaily), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    Render(job, device);
    CEventTime eight;
    eight.Set(8, 0, true);
    CEventTime nine;
    nine.Set(9, 0, true);
    // "a", two line breaks, "b": the label with a, an empty line, b. A tab prints as two blanks, and the
    // empty text after the last line break is no paragraph; the listing never ends on an empty line.
    const QStringList expected = {
        QStringLiteral("***** %1 *****").arg(FormatLongDate(Day(2000, 3, 1))),
        QString(),
        QStringLiteral("Notes %1 Priority: 5 Misc:").arg(eight.Format()),
        QStringLiteral("Details: a"),
        QString(),
        QStringLiteral("b"),
        QString(),
        QStringLiteral("Tabbed %1 Priority: 5 Misc:").arg(nine.Format()),
        QStringLiteral("Details: x  y"),
    };
    QCOMPARE(job.GetLayout().lines, expected);
}

void TstPrintPage::dailyRepeatingEventUnderEveryDay() {
    CVantryDoc doc;
    auto weekly = Event(QStringLiteral("Gym"), Day(2000, 3, 6), 18); // Mondays
    WeekdayFlags monday{};
    // Index 1 stands for Monday here, and 6 March 2000 is one, so the event's first day is itself
    // an occurrence.
    monday[1] = 1;
    weekly->m_repeat.SetRule(1, 1, 0, 0, monday);
    doc.AddEvent(std::move(weekly));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintDaily), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    Render(job, device);
    QStringList headings;
    for (const QString& line : job.GetLayout().lines)
        if (line.startsWith(QLatin1String("*****")))
            headings << line;
    QStringList expected;
    // The four Mondays of March 2000. The event is stored once, and the days between them must
    // give no headings.
    for (int day : {6, 13, 20, 27})
        expected << QStringLiteral("***** %1 *****").arg(FormatLongDate(Day(2000, 3, day)));
    QCOMPARE(headings, expected);
    QVERIFY(job.GetLayout().lines.last().endsWith(QLatin1String("Misc: R")));
}

void TstPrintPage::wrapping_data() {
    QTest::addColumn<QString>("text");
    // Giving the width as a text keeps the table free of pixel numbers: with a fixed-pitch font,
    // "abcdef" simply means six characters.
    QTest::addColumn<QString>("fitting"); // the text whose width is the line's
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits whole") << "short words"
                                << "short words" << QStringList{"short words"};
    QTest::newRow("breaks at the last blank that fits")
        << "alpha beta gamma delta"
        << "alpha beta gam" << QStringList{"alpha beta", "gamma delta"};
    // Of the three blanks, the first still fits in six characters and stays, the second is dropped
    // at the break, and the third begins the next line.
    QTest::newRow("one blank dropped, the others kept") << "alpha   beta"
                                                        << "alpha " << QStringList{"alpha ", " beta"};
    // The hyphen counts towards the width, so five letters and "-" fill a line of six. The last
    // six letters fit as they are and get no hyphen.
    QTest::newRow("a word wider than the line is cut with -")
        << "abcdefghijklmnop"
        << "abcdef" << QStringList{"abcde-", "fghij-", "klmnop"};
    // The long word is not started beside "ab", although four more characters would fit there. It
    // begins on a line of its own and is then cut into six letters and a hyphen.
    QTest::newRow("a long word after a short one")
        << "ab cdefghijklmnop"
        << "abcdefg" << QStringList{"ab", "cdefgh-", "ijklmn-", "op"};
    QTest::newRow("tab and line feed are blanks too") << "one\ttwo\nthree"
                                                      << "one\ttwo\nt" << QStringList{"one\ttwo", "three"};
}

void TstPrintPage::wrapping() {
    QFETCH(QString, text);
    QFETCH(QString, fitting);
    QFETCH(QStringList, lines);
    // A fixed-pitch font, so the widths of the expected pieces are plain counts.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    // A system without the named font puts another in its place, and that one may be proportional.
    // Four narrow and four wide letters of equal width show that the character counts in the table
    // hold.
    if (metrics.horizontalAdvance(QStringLiteral("iiii")) !=
        metrics.horizontalAdvance(QStringLiteral("MMMM")))
        QSKIP("no fixed-pitch font is installed");
    QStringList wrapped;
    WrapParagraph(text, metrics.horizontalAdvance(fitting), metrics, wrapped);
    QCOMPARE(wrapped, lines);
}

void TstPrintPage::dailyPageBreaks() {
    // One day of 49 events, one with details: 2 + 49 * 2 lines, the last blank dropped, plus the details
    // line: 100 lines, on pages of 45.
    CVantryDoc doc;
    for (int i = 0; i < 49; ++i) {
        // Four events an hour, from midnight to 12:00 for number 48, so their begin times put them
        // in the order of their numbers.
        auto e = Event(QStringLiteral("Event %1").arg(i), Day(2000, 3, 1), i / 4, (i % 4) * 15);
        if (i == 0)
            e->SetDetails(QStringLiteral("more"));
        doc.AddEvent(std::move(e));
    }
    // The page height is to be a number of lines, so the line height has to be known before the
    // real device can be made. This one is used for measuring and nothing is drawn on it.
    CRecordingDevice probe(kPageWidth, kPageHeight, kDpi);
    const QFontMetrics metrics = PageMetrics(TenPoint(), probe);
    const int lh = metrics.height() + std::max(0, metrics.leading());
    // A page 49 lines high (and a little) holds 45 listing lines.
    CRecordingDevice device(kPageWidth, 49 * lh + lh / 2, kDpi);
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 1), kPrintDaily), TenPoint(), QString());
    job.SetMargins(Inches(0, 0, 0, 0));
    const QList<SRecordedPage> pages = Render(job, device);
    const SPrintLayout& layout = job.GetLayout();
    QCOMPARE(layout.lines.size(), 100);
    QCOMPARE(layout.linesPerPage, 45);
    // The 100 lines fall into 45, 45 and 10, so the third page is partly filled.
    QCOMPARE(job.GetPageCount(), 3);
    QCOMPARE(pages.size(), 3);
    // Page 3: lines 90 to 99 from line 2 of the page, then nothing below them but the number.
    QStringList body;
    for (const SRecordedText& t : pages[2].texts)
        if (TopLeft(t, metrics).y() >= 2 * lh && TopLeft(t, metrics).y() < (45 + 2) * lh)
            body << t.text;
    QStringList expected = layout.lines.mid(90);
    // Empty lines draw no text and would not be found in the page's list. The loop below checks
    // their places instead, by position.
    expected.removeAll(QString());
    QCOMPARE(body, expected);
    for (int j = 0; j < 10; ++j) {
        const SRecordedText* t = TextAt(pages[2], QPoint(0, (2 + j) * lh), metrics);
        QCOMPARE(t ? t->text : QString(), layout.lines[90 + j]);
    }
    // Page 2 holds lines 45 to 89.
    const SRecordedText* last = TextAt(pages[1], QPoint(0, (2 + 44) * lh), metrics);
    QCOMPARE(last ? last->text : QString(), layout.lines[89]);
}

void TstPrintPage::emptyRangeEndsTheJob() {
    CVantryDoc doc;
    doc.AddEvent(Event(QStringLiteral("Elsewhere"), Day(2000, 4, 1), 9));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintDaily), TenPoint(),
                  QStringLiteral("a.orv"));
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    const QList<SRecordedPage> pages = Render(job, device);
    // The count stays 0 even after a page was drawn. For Render this ends the loop, since page 2
    // is greater than 0.
    QCOMPARE(job.GetPageCount(), 0);
    QVERIFY(job.GetLayout().lines.isEmpty());
    // The first page is drawn with the title and the number only, and the job ends there.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().Texts(), (QStringList{"a.orv", "- 1 -"}));
}

void TstPrintPage::layoutOncePerJob() {
    CVantryDoc doc;
    doc.AddEvent(Event(QStringLiteral("First"), Day(2000, 3, 1), 9));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintDaily), TenPoint(), QString());
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    CRecordingDevice device(kPageWidth, kPageHeight, kDpi);
    Render(job, device);
    const QStringList before = job.GetLayout().lines;
    // A change to the store does not reach the listing until a new job starts.
    doc.AddEvent(Event(QStringLiteral("Second"), Day(2000, 3, 2), 9));
    // The job has not been ended, so this second run uses the lines laid out by the first.
    Render(job, device);
    QCOMPARE(job.GetLayout().lines, before);
    // EndJob throws the layout away and sets the page count back to 0, so the next page drawn
    // reads the store again and finds the second event.
    job.EndJob();
    QVERIFY(!job.GetLayout().laidOut);
    QCOMPARE(job.GetPageCount(), 0);
    Render(job, device);
    QVERIFY(job.GetLayout().lines.size() > before.size());
    // A page of another size (a preview turned to landscape) is laid out for that page.
    CRecordingDevice landscape(kPageHeight, kPageWidth, kDpi);
    Render(job, landscape);
    // The text width becomes 1100 - 100 = 1000 without a call of EndJob. A new page size leads to
    // a new layout, unlike the changed margins in marginsComeFromTheProfileAtEachPage.
    QCOMPARE(job.GetLayout().textWidth, kPageHeight - 100);
}

void TstPrintPage::pdfHasSelectableText() {
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    CVantryDoc doc;
    doc.AddEvent(Event(QStringLiteral("Dentist"), Day(2000, 3, 14), 9));
    doc.AddEvent(Event(QStringLiteral("Birthday"), Day(2000, 4, 2), 9));
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 4, 30), kPrintMonthly), TenPoint(),
                  QStringLiteral("home.orv"));
    job.SetMargins(Inches(0.5, 0.5, 0.5, 0.5));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("months.pdf"));
    QString error;
    QVERIFY2(WritePdf(job, pdf, error), qPrintable(error));
    // pdftotext also ends the last page with a form feed, which would count as an empty third page
    // if empty parts were kept.
    const QStringList pages = PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    for (const char* expected : {"home.orv", "March 2000", "- 1 -", "Dentist", "Sun", "Sat", "31"})
        QVERIFY2(pages[0].contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + pages[0]));
    for (const char* expected : {"April 2000", "- 2 -", "Birthday"})
        QVERIFY2(pages[1].contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + pages[1]));
    // 2 April is not even a grey day of the March page, whose grid ends on 1 April when the week
    // starts on Sunday.
    QVERIFY(!pages[0].contains(QLatin1String("Birthday")));
}

void TstPrintPage::pdfOfAnEmptyRangeHasOnePage() {
    if (Pdftotext().isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    CVantryDoc doc;
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintDaily), TenPoint(),
                  QStringLiteral("e.orv"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    QString error;
    QVERIFY2(WritePdf(job, pdf, error), qPrintable(error));
    const QString text = PdfText(pdf);
    // The job's page count is 0 for an empty range, yet the file has to hold the one page with the
    // title and the number, as on the recording device.
    QCOMPARE(text.split(u'\f', Qt::SkipEmptyParts).size(), 1);
    QVERIFY(text.contains(QLatin1String("e.orv")));
    QVERIFY(text.contains(QLatin1String("- 1 -")));
}

void TstPrintPage::pdfNeverLeavesAHalfFile() {
    CVantryDoc doc;
    CPrintJob job(doc, Range(Day(2000, 3, 1), Day(2000, 3, 31), kPrintMonthly), TenPoint(), QString());
    QTemporaryDir dir;
    QString error;
    // A folder that does not exist: nothing is written, the reason is given.
    QVERIFY(!WritePdf(job, dir.filePath(QStringLiteral("none/out.pdf")), error));
    QVERIFY(!error.isEmpty());
    // A folder in the way of the name: it stays.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    QVERIFY(!WritePdf(job, dir.filePath(QStringLiteral("taken.pdf")), error));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken.pdf"))).isDir());
    // A file that was there is replaced whole, and nothing else is left beside it.
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QVERIFY2(WritePdf(job, pdf, error), qPrintable(error));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file begins with the PDF signature, so the old text was replaced and not added to.
    QVERIFY(written.readAll().startsWith("%PDF-"));
    // Just plain files are listed, so the folder taken.pdf from above does not count here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});
}

// The generated main creates the application object before the tests run, which the fonts and
// their metrics need. The moc output is included after it because a class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TstPrintPage)
#include "tst_printpage.moc"
