// The Search window: its controls from the profile, the validation of the date range, the profile writes
// and the search of the store.
#include "dialogs/searchdlg.h"

#include "dialogs/datefields.h"
#include "model/calendar.h"
#include "platform/widgets/services.h"
#include "profile/profile.h"
#include "res/helpids.h"
#include "res/ids_search.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/search.h"
#include "store/vantrydoc.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using namespace SearchIds;

namespace {

const QString kSection = QStringLiteral("Search");
const QString kFromSection = QStringLiteral("SearchFromDate");
const QString kToSection = QStringLiteral("SearchToDate");

// Days before and after today that the date fields show when no date was stored.
constexpr double kDefaultRangeDays = 30.0;

QString RecentName(int index) {
    return QStringLiteral("Recent%1").arg(index + 1);
}

bool IsSearchSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

// Whether the text, stripped, holds white space outside double quotes: then it has several terms.
bool HasSeveralTerms(const QString& text) {
    const QString stripped = StripBlanks(text);
    int quotes = 0;
    for (const QChar c : stripped) {
        if (c == u'"')
            ++quotes;
        if (IsSearchSpace(c) && quotes % 2 == 0)
            return true;
    }
    return false;
}

// The day of date, moved onto 1 January 1900 or 31 December 2100 when it lies outside the tracked years.
COleDateTime ClampToTrackedDays(const COleDateTime& date) {
    const COleDateTime first(kFirstTrackedYear, 1, 1, 0, 0, 0);
    const COleDateTime last(kLastTrackedYear, 12, 31, 0, 0, 0);
    const COleDateTime day = DayOf(date);
    if (day < first)
        return first;
    if (day > last)
        return last;
    return day;
}

QComboBox* Combo(const QWidget* host, int id) {
    return GetDlgItemAs<QComboBox>(host, id);
}

QLineEdit* Edit(const QWidget* host, int id) {
    return GetDlgItemAs<QLineEdit>(host, id);
}

constexpr SDateControls kFromControls = {kFromMonth, kFromDay, kFromDaySpin, kFromYear, kFromYearSpin};
constexpr SDateControls kToControls = {kToMonth, kToDay, kToDaySpin, kToYear, kToYearSpin};

} // namespace

CSearchDlg::CSearchDlg(CVantryDoc& store, QWidget* parent)
    : QDialog(parent), m_store(store), m_clockTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // F1 ("Press F1 for further details"): the help page that explains words, phrases and the options.
    setProperty("helpContext", kHelpNoEventsFound);
    ReadProfile();

    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    Q_ASSERT(tmpl);
    BuildDialog(this, *tmpl, [](const SControlTemplate& c, QWidget* parent) -> QWidget* {
        if (c.id != kSearchText)
            return nullptr;
        // The edit with the texts searched before in its drop-down; choosing one only fills the edit.
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(kRecentCount);
        // Typing is never completed from the list: the text searched is the text typed.
        box->setCompleter(nullptr);
        return box;
    });
    PolishTemplateControls(this, *tmpl);
    MakeRadioGroup(this, {kSearchDescription, kSearchDescriptionAndDetails});
    MakeRadioGroup(this, {kAllWords, kAnyWord});
    m_searchBox = Combo(this, kSearchText);
    Q_ASSERT(m_searchBox);

    // Accessible names: each control's caption without its mnemonic marker; the search text takes its
    // label's without the colon, as the other windows name a field by its label; the date fields have
    // names of their own.
    NameControlsByCaption(this, tmpl->id);
    // The label whose mnemonic leads to the box names it, in the words it shows.
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == m_searchBox)
            m_searchBox->setAccessibleName(LabelName(label->text()));
    SearchEdit()->setAccessibleName(m_searchBox->accessibleName());
    NameDateFields(this, kFromControls, kToControls);

    // 1. The members into the controls.
    m_searchBox->addItems(ReadRecentSearches());
    m_searchBox->setEditText(m_searchText);
    SetChecked(this, kMatchWholeWord, m_matchWholeWord);
    SetChecked(this, kMatchCase, m_matchCase);
    SetChecked(this, m_searchWhat == 0 ? kSearchDescription : kSearchDescriptionAndDetails, true);
    SetChecked(this, m_searchType == 0 ? kAllWords : kAnyWord, true);
    SetChecked(this, kUseDateRange, m_useDateRange);
    // 2, 3. Centred on the owner when shown; the dependent controls.
    UpdateMultipleWordOptions();
    UpdateDateControls();
    // 4, 5. The clock, the date fields.
    UpdateClockLabel(this, kClockLabel);
    SetUpDateControls();

    connect(m_searchBox, &QComboBox::editTextChanged, this, &CSearchDlg::UpdateMultipleWordOptions);
    connect(GetDlgItemAs<QAbstractButton>(this, kUseDateRange), &QAbstractButton::clicked, this,
            &CSearchDlg::UpdateDateControls);
    connect(GetDlgItemAs<QPushButton>(this, kOk), &QPushButton::clicked, this, &CSearchDlg::accept);
    connect(GetDlgItemAs<QPushButton>(this, kCancel), &QPushButton::clicked, this, &CSearchDlg::reject);

    // 6. The clock's timer (5), for as long as the window exists.
    m_clockTimer->setObjectName(QStringLiteral("timer_%1").arg(kClockTimer));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &CSearchDlg::OnClockTick);
    m_clockTimer->start();
}

CSearchDlg::~CSearchDlg() {
    m_clockTimer->stop();
}

int CSearchDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

QLineEdit* CSearchDlg::SearchEdit() const {
    return m_searchBox->lineEdit();
}

void CSearchDlg::ReadProfile() {
    m_searchText = CProfile::GetProfileString(kSection, QStringLiteral("SearchText"));
    m_matchWholeWord = CProfile::GetProfileInt(kSection, QStringLiteral("MatchWholeWord"), 0) != 0;
    m_matchCase = CProfile::GetProfileInt(kSection, QStringLiteral("MatchCase"), 0) != 0;
    m_searchWhat = CProfile::GetProfileInt(kSection, QStringLiteral("SearchWhat"), 1);
    if (m_searchWhat < 0 || m_searchWhat > 1)
        m_searchWhat = 1;
    m_searchType = CProfile::GetProfileInt(kSection, QStringLiteral("SearchType"), 0);
    if (m_searchType < 0 || m_searchType > 1)
        m_searchType = 0;
    m_useDateRange = CProfile::GetProfileInt(kSection, QStringLiteral("UseDateRange"), 0) != 0;
    m_fromDate = CProfile::GetProfileDate(kFromSection);
    m_toDate = CProfile::GetProfileDate(kToSection);
}

QStringList CSearchDlg::ReadRecentSearches() {
    QStringList texts;
    for (int i = 0; i < kRecentCount; ++i) {
        const QString text = CProfile::GetProfileString(kSection, RecentName(i));
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

void CSearchDlg::SetUpDateControls() {
    SetUpDateFields(this, kFromControls, kToControls);
    const COleDateTimeSpan range(kDefaultRangeDays);
    if (!m_fromDate.IsValid())
        m_fromDate = GetLocalNow() - range;
    if (!m_toDate.IsValid())
        m_toDate = GetLocalNow() + range;
    // Near the ends of the tracked years the whole date stops at them, not only its year.
    ShowDateFields(this, kFromControls, ClampToTrackedDays(m_fromDate));
    ShowDateFields(this, kToControls, ClampToTrackedDays(m_toDate));
}

void CSearchDlg::OnClockTick() {
    UpdateClockLabel(this, kClockLabel);
}

void CSearchDlg::UpdateMultipleWordOptions() {
    EnableControls(this, {kMultipleWordGroup, kAllWords, kAnyWord},
                   HasSeveralTerms(m_searchBox->currentText()));
}

void CSearchDlg::UpdateDateControls() {
    EnableControls(this,
                   {kFromLabel, kFromMonth, kFromDay, kFromDaySpin, kFromYear, kFromYearSpin, kToLabel,
                    kToMonth, kToDay, kToDaySpin, kToYear, kToYearSpin},
                   IsChecked(this, kUseDateRange));
}

bool CSearchDlg::ReadDate(int dayId, int monthId, int yearId, COleDateTime& date) {
    int day = 0;
    int year = 0;
    if (!ValidateIntField(Edit(this, dayId), 1, 31, kStrDayBlank, kStrDayRange, day))
        return false;
    const int month = Combo(this, monthId)->currentIndex() + 1;
    if (!ValidateIntField(Edit(this, yearId), kFirstTrackedYear, kLastTrackedYear, kStrYearBlank,
                          kStrYearRange, year))
        return false;
    if (!IsValidDate(year, month, day)) {
        ShowValidationMessage(Edit(this, dayId), LoadString(kStrDateInvalid), kHelpInvalidDate);
        return false;
    }
    date = COleDateTime(year, month, day, 0, 0, 0);
    return true;
}

bool CSearchDlg::Validate() {
    m_matchWholeWord = IsChecked(this, kMatchWholeWord);
    m_matchCase = IsChecked(this, kMatchCase);
    // As typed, surrounding white space included.
    m_searchText = m_searchBox->currentText();
    m_searchWhat = IsChecked(this, kSearchDescription) ? 0 : 1;
    m_searchType = IsChecked(this, kAnyWord) ? 1 : 0;
    m_useDateRange = IsChecked(this, kUseDateRange);
    if (!m_useDateRange) {
        m_fromDate = COleDateTime::Null();
        m_toDate = COleDateTime::Null();
        return true;
    }
    COleDateTime from;
    COleDateTime to;
    if (!ReadDate(kFromDay, kFromMonth, kFromYear, from) || !ReadDate(kToDay, kToMonth, kToYear, to))
        return false;
    if (from > to) {
        ShowValidationMessage(Combo(this, kFromMonth), LoadString(kStrFromAfterTo), kHelpFromAfterTo, false);
        return false;
    }
    m_fromDate = from;
    m_toDate = to;
    return true;
}

void CSearchDlg::WriteProfile() const {
    CProfile::WriteProfileString(kSection, QStringLiteral("SearchText"), m_searchText);
    CProfile::WriteProfileInt(kSection, QStringLiteral("MatchWholeWord"), m_matchWholeWord ? 1 : 0);
    CProfile::WriteProfileInt(kSection, QStringLiteral("MatchCase"), m_matchCase ? 1 : 0);
    CProfile::WriteProfileInt(kSection, QStringLiteral("SearchWhat"), m_searchWhat);
    CProfile::WriteProfileInt(kSection, QStringLiteral("SearchType"), m_searchType);
    CProfile::WriteProfileInt(kSection, QStringLiteral("UseDateRange"), m_useDateRange ? 1 : 0);
    // Without a range the stored dates stay for the next time.
    if (m_useDateRange) {
        CProfile::WriteProfileDate(kFromSection, m_fromDate);
        CProfile::WriteProfileDate(kToSection, m_toDate);
    }
}

void CSearchDlg::RememberSearch(const QString& text) const {
    if (text.isEmpty())
        return;
    const QStringList before = ReadRecentSearches();
    QStringList texts = before;
    texts.removeAll(text);
    texts.prepend(text);
    while (texts.size() > kRecentCount)
        texts.removeLast();
    for (int i = 0; i < kRecentCount; ++i) {
        const QString name = RecentName(i);
        if (i < texts.size())
            CProfile::WriteProfileString(kSection, name, texts[i]);
        else if (!CProfile::GetProfileString(kSection, name).isEmpty())
            CProfile::WriteProfileString(kSection, name, QString());
    }
}

void CSearchDlg::accept() {
    if (!Validate())
        return;
    WriteProfile();
    // Strips the member's surrounding white space; a text of no terms searches every event.
    ParseSearchQuery(m_searchText, m_searchTerms);
    RememberSearch(m_searchText);
    {
        const CWaitCursor wait;
        SearchEvents(m_store, m_searchTerms, m_matchWholeWord, m_matchCase, m_searchType == 1,
                     m_searchWhat == 1, m_fromDate, m_toDate);
    }
    if (m_store.GetSearchResultCount() > 0) {
        QDialog::accept();
        return;
    }
    // Nothing found: the input stays as typed for another try; the drop-down offers this text too.
    const QString typed = m_searchBox->currentText();
    {
        const QSignalBlocker block(m_searchBox);
        m_searchBox->clear();
        m_searchBox->addItems(ReadRecentSearches());
        m_searchBox->setEditText(typed);
    }
    AfxMessageBox(this, LoadString(kStrNoEventsFound), MsgIcon::Information, MsgButtons::Ok,
                  kHelpNoEventsFound);
}
