// The print options dialog: the controls from the profile, the format's day fields, the validation of the
// range, the font chooser and the margins dialog.
#include "dialogs/printoptionsdlg.h"

#include "dialogs/datefields.h"
#include "dialogs/marginsdlg.h"
#include "model/calendar.h"
#include "platform/widgets/printdialogs.h"
#include "platform/widgets/services.h"
#include "platform/widgets/updown.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "res/helpids.h"
#include "res/ids_print.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace PrintOptionsIds;

namespace {

const QString kFromSection = QStringLiteral("PrintFromDate");
const QString kToSection = QStringLiteral("PrintToDate");

QComboBox* Combo(const QWidget* host, int id) {
    return GetDlgItemAs<QComboBox>(host, id);
}

QLineEdit* Edit(const QWidget* host, int id) {
    return GetDlgItemAs<QLineEdit>(host, id);
}

constexpr SDateControls kFromControls = {kFromMonth, kFromDay, kFromDaySpin, kFromYear, kFromYearSpin};
constexpr SDateControls kToControls = {kToMonth, kToDay, kToDaySpin, kToYear, kToYearSpin};

} // namespace

CPrintOptionsDlg::CPrintOptionsDlg(int captionId, SPrinterFont& font, QWidget* parent)
    : QDialog(parent), m_font(font), m_format(CSettingsSection::GetPrintFormat()),
      m_clockTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (captionId == kStrPrintPreview)
        setProperty("helpContext", kHelpPrintPreview);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    BuildDialog(this, *tmpl);
    PolishTemplateControls(this, *tmpl);
    MakeRadioGroup(this, {kMonthly, kDaily});
    NameControlsByCaption(this, kTemplateId);
    NameDateFields(this, kFromControls, kToControls);

    // 1, 2. The controls, the caption (the centring follows when the window shows).
    FillControls();
    setWindowTitle(LoadString(captionId));
    // 3. The clock and its timer (6), for as long as the window exists.
    UpdateClockLabel(this, kClockLabel);
    m_clockTimer->setObjectName(QStringLiteral("timer_%1").arg(kClockTimer));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CPrintOptionsDlg::OnClockTick);
    m_clockTimer->start();
    // 4. The day fields belong to the daily format.
    SetChecked(this, m_format == 1 ? kDaily : kMonthly, true);
    ShowDayControls(m_format == 1);
    connect(GetDlgItemAs<QAbstractButton>(this, kDaily), &QAbstractButton::clicked, this,
            [this] { ShowDayControls(true); });
    connect(GetDlgItemAs<QAbstractButton>(this, kMonthly), &QAbstractButton::clicked, this,
            [this] { ShowDayControls(false); });
    connect(GetDlgItemAs<QPushButton>(this, kSetFont), &QPushButton::clicked, this,
            &CPrintOptionsDlg::OnSetFont);
    connect(GetDlgItemAs<QPushButton>(this, kSetMargins), &QPushButton::clicked, this,
            &CPrintOptionsDlg::OnSetMargins);
    connect(GetDlgItemAs<QPushButton>(this, kOk), &QPushButton::clicked, this, &CPrintOptionsDlg::accept);
    connect(GetDlgItemAs<QPushButton>(this, kCancel), &QPushButton::clicked, this, &CPrintOptionsDlg::reject);
}

CPrintOptionsDlg::~CPrintOptionsDlg() {
    m_clockTimer->stop();
}

int CPrintOptionsDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CPrintOptionsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    // Over the owner; a session that only prints shows no main window, so then over the screen.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void CPrintOptionsDlg::FillControls() {
    // 1. Spin ranges and month names.
    SetUpDateFields(this, kFromControls, kToControls);
    // 2, 3. The stored range, or this month's when it is missing, invalid or reversed.
    m_fromDate = CProfile::GetProfileDate(kFromSection);
    m_toDate = CProfile::GetProfileDate(kToSection);
    int hiddenFromDay = 0;
    if (!m_fromDate.IsValid() || !m_toDate.IsValid() || m_fromDate > m_toDate) {
        const SDateFields now = GetLocalNow().GetFields();
        const int last = GetDaysInMonth(now.month, now.year);
        m_fromDate = m_format == 1 ? COleDateTime(now.year, now.month, now.day, 0, 0, 0)
                                   : COleDateTime(now.year, now.month, 1, 0, 0, 0);
        m_toDate = COleDateTime(now.year, now.month, last, 0, 0, 0);
        // The monthly format takes no day from the field, which stays hidden: a switch to the daily
        // format then offers today to the end of the month.
        if (m_format != 1)
            hiddenFromDay = now.day;
    }
    // 4. Into the controls.
    ShowDateFields(this, kFromControls, m_fromDate);
    ShowDateFields(this, kToControls, m_toDate);
    if (hiddenFromDay > 0)
        GetDlgItemAs<CUpDown>(this, kFromDaySpin)->SetPos(hiddenFromDay);
}

void CPrintOptionsDlg::ShowDayControls(bool daily) {
    const auto ids = {kFromDay, kFromDaySpin, kToDay, kToDaySpin};
    ShowControls(this, ids, daily);
    EnableControls(this, ids, daily);
}

void CPrintOptionsDlg::OnClockTick() {
    UpdateClockLabel(this, kClockLabel);
}

bool CPrintOptionsDlg::Validate() {
    // 1. The format.
    const int format = IsChecked(this, kDaily) ? 1 : 0;
    // 2, 3. From: the year, for the daily format the day, then the date itself.
    const int fromMonth = Combo(this, kFromMonth)->currentIndex() + 1;
    int fromYear = 0;
    int fromDay = 1;
    if (!ValidateIntField(Edit(this, kFromYear), kFirstTrackedYear, kLastTrackedYear, kStrYearBlank,
                          kStrYearRange, fromYear))
        return false;
    if (format == 1 && !ValidateIntField(Edit(this, kFromDay), 1, 31, kStrDayBlank, kStrDayRange, fromDay))
        return false;
    if (!IsValidDate(fromYear, fromMonth, fromDay)) {
        ShowValidationMessage(Combo(this, kFromMonth), LoadString(kStrDateInvalid), kHelpInvalidDate, false);
        return false;
    }
    // 4. To: the same; for the monthly format the month's last day.
    const int toMonth = Combo(this, kToMonth)->currentIndex() + 1;
    int toYear = 0;
    if (!ValidateIntField(Edit(this, kToYear), kFirstTrackedYear, kLastTrackedYear, kStrYearBlank,
                          kStrYearRange, toYear))
        return false;
    int toDay = GetDaysInMonth(toMonth, toYear);
    if (format == 1 && !ValidateIntField(Edit(this, kToDay), 1, 31, kStrDayBlank, kStrDayRange, toDay))
        return false;
    if (!IsValidDate(toYear, toMonth, toDay)) {
        ShowValidationMessage(Combo(this, kToMonth), LoadString(kStrDateInvalid), kHelpInvalidDate, false);
        return false;
    }
    const COleDateTime from(fromYear, fromMonth, fromDay, 0, 0, 0);
    const COleDateTime to(toYear, toMonth, toDay, 0, 0, 0);
    // 5. In order.
    if (from > to) {
        ShowValidationMessage(Combo(this, kFromMonth), LoadString(kStrFromAfterTo), kHelpFromAfterTo, false);
        return false;
    }
    // 6. Kept for the next time.
    CProfile::WriteProfileDate(kFromSection, from);
    CProfile::WriteProfileDate(kToSection, to);
    m_format = format;
    m_fromDate = from;
    m_toDate = to;
    return true;
}

void CPrintOptionsDlg::accept() {
    if (!Validate())
        return;
    CSettingsSection::WritePrintFormat(m_format);
    QDialog::accept();
}

void CPrintOptionsDlg::OnSetFont() {
    QFont font = ChooserFont(m_font);
    if (!PrintDialogs().ChooseFont(font, this))
        return;
    m_font = PrinterFontFrom(font);
    WritePrinterFont(m_font);
}

void CPrintOptionsDlg::OnSetMargins() {
    CMarginsDlg dialog(nullptr);
    dialog.DoModal();
}
