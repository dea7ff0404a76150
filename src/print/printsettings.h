// The print settings kept in the profile: the printer font description ("PrinterFont") and the page
// margins ("Margins"), with their read rules, and the font a page is drawn with on a device.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

// The printer font as the platform's logical font record holds it. All zeros (nothing stored) selects the
// default font at its default size.
struct SPrinterFont {
    int height = 0;      // negative: character height in points (-10 = 10 pt); 0 = the default size
    int width = 0;       // average character width; 0 = default
    int escapement = 0;  // angle of the line, tenths of a degree
    int orientation = 0; // angle of each character, tenths of a degree
    int weight = 0;      // 0..1000; 400 normal, 700 bold, 0 = default
    int italic = 0;      // 0..255, non-zero = italic
    int underline = 0;   // 0..255, non-zero = underlined
    int strikeOut = 0;   // 0..255, non-zero = struck out
    int charSet = 0;     // 0..255
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0; // 0..255: low two bits 1 fixed, 2 variable pitch; bits 4..7 the family
    QString faceName;       // at most kFaceNameLength characters; empty = the default face

    bool operator==(const SPrinterFont&) const = default;
};

constexpr int kFaceNameLength = 32;

// Reads the fourteen values of "PrinterFont" (each missing one 0, the face empty; the byte values keep
// their low eight bits, the face its first 32 characters).
SPrinterFont ReadPrinterFont();
// Writes all fourteen values in their order; false when the profile cannot be written.
bool WritePrinterFont(const SPrinterFont& font);

// The description of a font the chooser returned: its point size as the height, weight, italic, pitch
// and family, and face.
SPrinterFont PrinterFontFrom(const QFont& font);
// The font that draws a page on a device with dpiY pixels per inch vertically: a stored height becomes
// -(height * dpiY / 72) pixels, rounded; the default height is the default font's point size there.
QFont MakePrintFont(const SPrinterFont& font, int dpiY);
// The font of a page pageHeight pixels high, as MakePrintFont; none when the font cannot be made there:
// a character taller than the whole page (a damaged height such as -100000) would leave it blank.
std::optional<QFont> MakePageFont(const SPrinterFont& font, int dpiY, int pageHeight);
// The font the font chooser starts from: the description at its point size.
QFont ChooserFont(const SPrinterFont& font);

// The page margins as stored, numbers in their unit.
struct SMargins {
    int unit = 0; // 0 = inches, any other value = centimetres
    double left = 0.5;
    double top = 0.5;
    double right = 0.5;
    double bottom = 0.5;
};

// The largest margin the dialog accepts, in either unit.
constexpr double kMaxMargin = 100.0;

// Reads "Margins": "Unit" (default 0) and the four numbers (default "0.5"; a text read as a decimal
// number from its start, and a negative value or one above 100 reads as 0).
SMargins ReadMargins();
// Writes "Unit" (0 or 1), then "Left", "Top", "Right" and "Bottom" as "%f"; false when the profile cannot
// be written.
bool WriteMargins(const SMargins& margins);
// A stored margin text as the read rule takes it.
double ParseMargin(const QString& text);
// A margin in inches: the number itself in inches, times 0.39370078 (single precision) in centimetres.
double MarginInches(const SMargins& margins, double value);
