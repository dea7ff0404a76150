// The Margins dialog: its fields from the profile, their validation and the profile writes.
#include "dialogs/marginsdlg.h"

#include "platform/widgets/services.h"
#include "res/helpids.h"
#include "res/ids_print.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

using namespace MarginsIds;

namespace {

// The edits in the order they are checked, with the field each fills.
struct SMarginEdit {
    int id;
    // A pointer to member lets the same loops fill the edits from an SMargins and read them back
    // into one.
    double SMargins::*field;
};
// With several wrong fields, the first in this order gets the message: left, top, right, bottom.
constexpr SMarginEdit kEdits[] = {
    {kLeft, &SMargins::left},
    {kTop, &SMargins::top},
    {kRight, &SMargins::right},
    {kBottom, &SMargins::bottom},
};

} // namespace

// Value is left alone when the pattern fails, but may be overwritten when the conversion does, so
// use it only after true.
bool ParseDecimalField(const QString& text, double& value) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)[ \t]*$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    value = match.captured(1).toDouble(&ok);
    // A text like 1e999 fits the pattern but overflows a double, and is refused here.
    return ok && std::isfinite(value);
}

CMarginsDlg::CMarginsDlg(QWidget* parent) : QDialog(parent), m_margins(ReadMargins()) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    BuildDialog(this, *tmpl);
    PolishTemplateControls(this, *tmpl);
    MakeRadioGroup(this, {kInches, kCentimeters});
    // Accessible names: each control's caption without its mnemonic marker; an edit takes its label's.
    const SControlTemplate* label = nullptr;
    // An edit is named after the last static control before it in the template, so the order of
    // the template's controls matters.
    for (const SControlTemplate& c : tmpl->controls) {
        if (c.kind == CtlKind::Static)
            label = &c;
        // Controls with id -1 cannot be looked up, but a static one has already been remembered as
        // the label above.
        if (c.id == -1)
            continue;
        QWidget* w = GetDlgItem(this, c.id);
        if (!c.caption.isEmpty())
            w->setAccessibleName(StripMnemonic(c.caption));
        else if (c.kind == CtlKind::Edit && label)
            w->setAccessibleName(StripMnemonic(label->caption).remove(u':'));
    }
    // Unit 0 selects inches; any other value shows as centimeters.
    SetChecked(this, m_margins.unit == 0 ? kInches : kCentimeters, true);
    // The shortest form that reads back as the same double: 0.1 shows as 0.1. A tiny value may
    // appear with an exponent, which ParseDecimalField accepts.
    for (const SMarginEdit& e : kEdits)
        SetControlText(this, e.id, QString::number(m_margins.*e.field, 'g', QLocale::FloatingPointShortest));
    connect(GetDlgItemAs<QPushButton>(this, kOk), &QPushButton::clicked, this, &CMarginsDlg::accept);
    connect(GetDlgItemAs<QPushButton>(this, kCancel), &QPushButton::clicked, this, &CMarginsDlg::reject);
}

int CMarginsDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// Values gather in a local copy, so a wrong field leaves both m_margins and the profile untouched,
// even if earlier fields were good.
void CMarginsDlg::accept() {
    SMargins margins;
    for (const SMarginEdit& e : kEdits) {
        auto* edit = GetDlgItemAs<QLineEdit>(this, e.id);
        double value = 0;
        if (!ParseDecimalField(edit->text(), value)) {
            ShowValidationMessage(edit, LoadString(kStrEnterNumber), kHelpNone);
            return;
        }
        // Both limits are allowed. The sign is accepted by the parser, so -5 gets the range
        // message, not the one asking for a number.
        if (value < 0.0 || value > kMaxMargin) {
            ShowValidationMessage(edit, LoadString(kStrEnterNumberRange).arg(0).arg(kMaxMargin), kHelpNone);
            return;
        }
        margins.*e.field = value;
    }
    // The numbers stay as typed whichever unit is chosen: the unit only says how they are read.
    margins.unit = IsChecked(this, kInches) ? 0 : 1;
    // Reached only when all the edits have passed; the profile and m_margins then hold the same
    // values before the dialog closes.
    WriteMargins(margins);
    m_margins = margins;
    QDialog::accept();
}
