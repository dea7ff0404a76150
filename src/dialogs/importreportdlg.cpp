// The iCalendar import report window.
#include "dialogs/importreportdlg.h"

#include "platform/widgets/services.h"
#include "res/ids_interchange.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ImportReportIds;

// Builds the import report window once from a finished import result and then only shows it. The
// constructor formats the four counts into labels and the report lines into the edit, and copies
// the full text into m_text, so the window needs nothing from the result afterwards. DoModal runs
// it, and OnCopy can be used any number of times meanwhile.
CImportReportDlg::CImportReportDlg(const SImportResult& result, QWidget* parent)
    : QDialog(parent), m_text(result.ReportText()) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    // Creates the controls, so it must precede each lookup by id below.
    BuildDialog(this, *tmpl);
    PolishTemplateControls(this, *tmpl);
    setWindowTitle(LoadString(InterchangeIds::kStrReportTitle));
    NameControlsByCaption(this, kTemplateId);

    // Each count is passed twice: first to choose the plural form, then as the number put into the
    // text.
    const std::pair<int, QString> counts[] = {
        {kImportedLabel, FormatPlural(InterchangeIds::kStrCountImported, result.imported, {result.imported})},
        {kChangedLabel, FormatPlural(InterchangeIds::kStrCountChanged, result.changed, {result.changed})},
        {kSkippedLabel, FormatPlural(InterchangeIds::kStrCountSkipped, result.skipped, {result.skipped})},
        {kAlreadyLabel, FormatPlural(InterchangeIds::kStrCountAlready, result.already, {result.already})},
    };
    for (const auto& [id, text] : counts) {
        auto* label = GetDlgItemAs<QLabel>(this, id);
        // The count is plain text: no mnemonic, no markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAccessibleName(text);
    }
    m_edit = GetDlgItemAs<QPlainTextEdit>(this, kReportText);
    Q_ASSERT(m_edit);
    m_edit->setAccessibleName(LoadString(InterchangeIds::kStrReportName));
    // A long line scrolls sideways instead of folding, so it can't be taken for two entries.
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setPlainText(result.lines.join(u'\n'));

    connect(GetDlgItemAs<QPushButton>(this, kCopyButton), &QPushButton::clicked, this,
            &CImportReportDlg::OnCopy);
    connect(GetDlgItemAs<QPushButton>(this, kCloseButton), &QPushButton::clicked, this, &QDialog::accept);
    GetDlgItemAs<QPushButton>(this, kCloseButton)->setFocus();
}

int CImportReportDlg::DoModal() {
    RunModal(this);
    // Close accepts and gives kIdOk; Escape and the close box give kIdCancel.
    // ImportICalendarCommand ignores the difference, as the events are already added by then.
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CImportReportDlg::OnCopy() {
    // Takes m_text, not the edit's content, which lacks the counts.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_text);
}
