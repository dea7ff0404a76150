// The printer font and margins in the profile, and the font of a printed page.
#include "print/printsettings.h"

#include "profile/profile.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Moves the print font and the margins between the profile, the plain SPrinterFont and SMargins
// records, and the QFont used for drawing or choosing. One table of font values drives both
// reading and writing, so the two cannot drift apart. The page font and the chooser font share the
// same styling step and differ only in how they set the size. Nothing is remembered between calls:
// each read goes back to the profile, and bad margin texts are turned into usable numbers there
// rather than by the callers.
const QString kFontSection = QStringLiteral("PrinterFont");
const QString kMarginsSection = QStringLiteral("Margins");

// Family numbers of the pitch-and-family byte (its upper four bits).
constexpr int kFamilyRoman = 1;
constexpr int kFamilySwiss = 2;
constexpr int kFamilyModern = 3;
constexpr int kFamilyScript = 4;
constexpr int kFamilyDecorative = 5;

// Each family with the style hint that stands for it, both ways.
struct SFamilyHint {
    int family;
    QFont::StyleHint hint;
};
// Searched by family when a QFont is built and by hint when one is described. A family or hint
// without a row has no counterpart: the font keeps the application font's hint, or the description
// gets family 0.
constexpr SFamilyHint kFamilyHints[] = {
    {kFamilyRoman, QFont::Serif},           {kFamilySwiss, QFont::SansSerif},
    {kFamilyModern, QFont::TypeWriter},     {kFamilyScript, QFont::Cursive},
    {kFamilyDecorative, QFont::Decorative},
};

constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;

// The default point size when the platform's font has only a pixel size.
constexpr double kFallbackPointSize = 10.0;

// The values in the order they are written and read, with whether each is one byte.
struct SFontValue {
    const char* name;
    int SPrinterFont::*field;
    bool byte;
};
// A new numeric field of SPrinterFont is stored only once it has a row here. The face name is text
// and is handled separately by both functions.
constexpr SFontValue kFontValues[] = {
    {"Height", &SPrinterFont::height, false},
    {"Width", &SPrinterFont::width, false},
    {"Escapement", &SPrinterFont::escapement, false},
    {"Orientation", &SPrinterFont::orientation, false},
    {"Weight", &SPrinterFont::weight, false},
    {"Italic", &SPrinterFont::italic, true},
    {"Underline", &SPrinterFont::underline, true},
    {"StrikeOut", &SPrinterFont::strikeOut, true},
    {"CharSet", &SPrinterFont::charSet, true},
    {"OutPrecision", &SPrinterFont::outPrecision, true},
    {"ClipPrecision", &SPrinterFont::clipPrecision, true},
    {"Quality", &SPrinterFont::quality, true},
    {"PitchAndFamily", &SPrinterFont::pitchAndFamily, true},
};

// QFont reports a point size of -1 when its size was set in pixels, hence the test for a positive
// value.
double DefaultPointSize() {
    const QFont font = QGuiApplication::font();
    return font.pointSizeF() > 0 ? font.pointSizeF() : kFallbackPointSize;
}

// The face, weight, slant, lines and pitch of the description; the size is the caller's.
QFont StyledFont(const SPrinterFont& description) {
    // Starting from the application font means that whatever the description leaves at zero or
    // empty keeps its default.
    QFont font = QGuiApplication::font();
    if (!description.faceName.isEmpty())
        font.setFamilies({description.faceName});
    // For example, 34 is 0x22: family 2 selects SansSerif, and the low bits, 2, mean variable
    // pitch.
    for (const SFamilyHint& f : kFamilyHints)
        if (f.family == description.pitchAndFamily >> 4)
            font.setStyleHint(f.hint);
    if ((description.pitchAndFamily & 3) == kFixedPitch)
        font.setFixedPitch(true);
    // The stored weight is not cut to a byte, so it can be any integer. QFont takes 1 to 1000, and
    // 0 must leave the default weight alone.
    if (description.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(description.weight, 1, 1000)));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    return font;
}

QString MarginName(int index) {
    static const char* const kNames[4] = {"Left", "Top", "Right", "Bottom"};
    return QString::fromLatin1(kNames[index]);
}

// The index order must match MarginName, because the loops pair a name with a field by index
// alone; it must lie in 0..3.
double* MarginField(SMargins& margins, int index) {
    double* const fields[4] = {&margins.left, &margins.top, &margins.right, &margins.bottom};
    return fields[index];
}

} // namespace

SPrinterFont ReadPrinterFont() {
    SPrinterFont font;
    for (const SFontValue& v : kFontValues) {
        const int value = CProfile::GetProfileInt(kFontSection, QString::fromLatin1(v.name), 0);
        // Masking wraps rather than clamps: a stored 256 reads as 0 and -1 as 255.
        font.*v.field = v.byte ? value & 0xFF : value;
    }
    font.faceName =
        CProfile::GetProfileString(kFontSection, QStringLiteral("FaceName")).left(kFaceNameLength);
    return font;
}

bool WritePrinterFont(const SPrinterFont& font) {
    bool ok = true;
    for (const SFontValue& v : kFontValues) {
        const int value = font.*v.field;
        // The write stands before "&& ok" so that one failure does not skip the remaining values,
        // while ok still stays false.
        ok = CProfile::WriteProfileInt(kFontSection, QString::fromLatin1(v.name),
                                       v.byte ? value & 0xFF : value) &&
             ok;
    }
    return CProfile::WriteProfileString(kFontSection, QStringLiteral("FaceName"),
                                        font.faceName.left(kFaceNameLength)) &&
           ok;
}

SPrinterFont PrinterFontFrom(const QFont& font) {
    SPrinterFont d;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : DefaultPointSize();
    // Rounded to whole points and kept at 1 or more, since a height of 0 would mean the default
    // size. 10.5 points become -11.
    d.height = -std::max(1, int(std::lround(points)));
    d.weight = font.weight();
    d.italic = font.italic() ? 1 : 0;
    d.underline = font.underline() ? 1 : 0;
    d.strikeOut = font.strikeOut() ? 1 : 0;
    int family = 0;
    for (const SFamilyHint& f : kFamilyHints)
        if (f.hint == font.styleHint())
            family = f.family;
    // QFontInfo reports the pitch of the font actually matched, not the one requested. A variable
    // pitch font with the Serif hint gives (1 << 4) | 2 = 18.
    d.pitchAndFamily = (family << 4) | (QFontInfo(font).fixedPitch() ? kFixedPitch : kVariablePitch);
    d.faceName = font.family().left(kFaceNameLength);
    return d;
}

namespace {

// The character height of the description on a device, in pixels (not rounded).
double PrintFontPixels(const SPrinterFont& description, int dpiY) {
    const double points = description.height != 0 ? std::abs(double(description.height)) : DefaultPointSize();
    return points * dpiY / 72.0;
}

} // namespace

QFont MakePrintFont(const SPrinterFont& description, int dpiY) {
    QFont font = StyledFont(description);
    const double pixels = PrintFontPixels(description, dpiY);
    font.setPixelSize(int(std::clamp(std::round(pixels), 1.0, double(std::numeric_limits<int>::max()))));
    return font;
}

std::optional<QFont> MakePageFont(const SPrinterFont& description, int dpiY, int pageHeight) {
    const double pixels = PrintFontPixels(description, dpiY);
    if (!std::isfinite(pixels) || pixels > std::max(1, pageHeight))
        return std::nullopt;
    return MakePrintFont(description, dpiY);
}

QFont ChooserFont(const SPrinterFont& description) {
    QFont font = StyledFont(description);
    font.setPointSizeF(description.height != 0 ? std::abs(double(description.height)) : DefaultPointSize());
    return font;
}

double ParseMargin(const QString& text) {
    // The number at the start of the text, as the C library reads one ("0.75in" is 0.75, "x" is 0).
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t\r\n\v\f]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // Out of range values become 0 instead of the nearest limit: "150" and "-1" both read as 0,
    // and so does "1e999", which overflows.
    if (!ok || !std::isfinite(value) || value < 0.0 || value > kMaxMargin)
        return 0.0;
    return value;
}

SMargins ReadMargins() {
    SMargins margins;
    margins.unit = CProfile::GetProfileInt(kMarginsSection, QStringLiteral("Unit"), 0);
    // The default "0.5" applies only to a missing entry; a stored text without a leading number
    // gives 0.
    for (int i = 0; i < 4; ++i)
        *MarginField(margins, i) =
            ParseMargin(CProfile::GetProfileString(kMarginsSection, MarginName(i), QStringLiteral("0.5")));
    return margins;
}

bool WriteMargins(const SMargins& margins) {
    bool ok = CProfile::WriteProfileInt(kMarginsSection, QStringLiteral("Unit"), margins.unit != 0 ? 1 : 0);
    // MarginField needs a modifiable record, so the loop works on a copy.
    SMargins copy = margins;
    for (int i = 0; i < 4; ++i)
        ok = CProfile::WriteProfileString(kMarginsSection, MarginName(i),
                                          QString::asprintf("%f", *MarginField(copy, i))) &&
             ok;
    return ok;
}

double MarginInches(const SMargins& margins, double value) {
    if (margins.unit == 0)
        return value;
    // The product is computed in single precision and then widened, so 2.54 cm comes out as about
    // 1 inch, not necessarily exactly 1.
    return double(float(value) * 0.39370078f);
}
