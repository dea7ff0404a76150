// The property sheet and page protocol on Qt widgets.
#include "ui/propertysheet.h"

#include "platform/widgets/services.h"
#include "platform/widgets/wheelfocus.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/pagecontrols.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

// Only notes the template; the controls are made in Create, when the sheet first activates the
// page.
CPropertyPage::CPropertyPage(int templateId, QWidget* parent) : QWidget(parent), m_templateId(templateId) {
    setObjectName(QStringLiteral("page_%1").arg(templateId));
}

QString CPropertyPage::Caption() const {
    const SDialogTemplate* t = FindDialogTemplate(m_templateId);
    return t ? t->caption : QString();
}

// 0 means that the page has no context of its own, and the template's is used.
int CPropertyPage::HelpContext() const {
    if (m_helpContext != 0)
        return m_helpContext;
    const SDialogTemplate* t = FindDialogTemplate(m_templateId);
    return t ? t->helpContext : 0;
}

QWidget* CPropertyPage::MakeControl(const SControlTemplate&, QWidget*) {
    return nullptr;
}

void CPropertyPage::Create() {
    if (m_created)
        return;
    // Set before anything is built, so a nested or second call returns at once. It stays set when
    // the template is missing, in which case OnInitDialog does not run.
    m_created = true;
    const SDialogTemplate* t = FindDialogTemplate(m_templateId);
    if (!t)
        return;
    BuildDialog(this, *t,
                [this](const SControlTemplate& c, QWidget* parent) { return MakeControl(c, parent); });
    PolishTemplateControls(this, *t);
    // Collects the Tab stops in template order for ChainTabOrder and for the initial focus in
    // Activate. Controls with id -1 are left out.
    for (const SControlTemplate& c : t->controls)
        if (QWidget* w = c.id == -1 ? nullptr : GetDlgItem(this, c.id);
            w && (w->focusPolicy() & Qt::TabFocus))
            m_tabControls.push_back(w);
    // Runs last, so that a page's initialisation finds every control built and polished.
    OnInitDialog();
}

CPropertySheet::CPropertySheet(QWidget* parent, int startPage)
    : QDialog(parent), m_tabs(new QTabBar(this)), m_stack(new QStackedWidget(this)),
      m_ok(new QPushButton(LoadString(kStrOk), this)),
      m_cancel(new QPushButton(LoadString(kStrSheetCancel), this)), m_startPage(startPage) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    WheelOnlyWithFocus(m_tabs);
    m_stack->setFrameShape(QFrame::StyledPanel);
    m_ok->setObjectName(ControlName(kIdOk));
    m_cancel->setObjectName(ControlName(kIdCancel));
    m_ok->setProperty("ctlId", kIdOk);
    m_cancel->setProperty("ctlId", kIdCancel);
    // OK is the default; a focused button takes Enter itself.
    m_ok->setDefault(true);
    for (QPushButton* b : {m_ok, m_cancel}) {
        b->setAutoDefault(true);
        b->setMinimumSize(CDialogUnits(this).Size(50, 14));
    }
    connect(m_ok, &QPushButton::clicked, this, &CPropertySheet::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CPropertySheet::reject);
    connect(m_tabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack);
    layout->addSpacing(CDialogUnits(this).Y(7));
    layout->addLayout(buttons);
    // The dialog follows its size hint, so it grows when AddPage enlarges the stack, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The keys of a tab control: next and previous page.
    const auto step = [this](int delta) {
        // Adding PageCount keeps the remainder from going negative: from page 0 of 3, a step of -1
        // gives (0 - 1 + 3) % 3 = 2. SetActivePage still lets the current page refuse.
        if (!m_pages.empty())
            SetActivePage((m_current + delta + PageCount()) % PageCount());
    };
    // Qt reports Shift+Tab as Key_Backtab, so the backward shortcut has to name that key.
    for (const auto& [keys, delta] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step, by = delta] { step(by); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
        if (CPropertyPage* page = ActivePage(); page && Services().shell)
            Services().shell->ShowHelp(page->HelpContext());
    });
}

// A page's index is its place in m_pages and also its tab number, so both must grow together. Its
// controls are not built yet; the caption and size come from the template.
void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
    m_stack->addWidget(page);
    // Every page of the sheet is as large as the largest template.
    if (const SDialogTemplate* t = FindDialogTemplate(page->TemplateId()))
        m_pageSize = m_pageSize.expandedTo(CDialogUnits(this).Size(t->w, t->h));
    // The frame takes room on both sides, so it is added twice to leave the page its full size.
    const int frame = 2 * m_stack->frameWidth();
    m_stack->setFixedSize(m_pageSize + QSize(frame, frame));
    // QTabBar selects the first tab it gets and emits currentChanged; unblocked, that would
    // activate page 0 before the sheet is shown, whatever start page was asked for.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(page->Caption());
    m_tabs->setCurrentIndex(m_current);
}

CPropertyPage* CPropertySheet::Page(int index) const {
    return index >= 0 && index < PageCount() ? m_pages[size_t(index)] : nullptr;
}

// Returns true when the page is active at the end, including when it already was, which needs no
// validation. An index out of range or a refusal from OnKillActive gives false and changes
// nothing.
bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= PageCount())
        return false;
    if (index == m_current)
        return true;
    if (CPropertyPage* leaving = ActivePage(); leaving && !leaving->OnKillActive())
        return false;
    Activate(index);
    return true;
}

// The tab bar has already moved when this runs. On a click from tab 0 to 2 it is put back to 0,
// page 0 validates, and only on success does Activate move it to 2.
void CPropertySheet::OnTabChanged(int index) {
    if (m_syncing)
        return;
    // The tab of the page being left stays selected while that page validates.
    SyncTabBar();
    SetActivePage(index);
}

// Does no checks of its own: the index must be valid, and the page being left must already have
// agreed. SetActivePage and showEvent see to both.
void CPropertySheet::Activate(int index) {
    CPropertyPage* page = Page(index);
    // Read before the pages switch, which can move the focus. A user stepping through the tabs by
    // keyboard then stays on the tab bar.
    const bool tabsHadFocus = m_tabs->hasFocus();
    if (!page->IsCreated()) {
        // Made while hidden, so that showing the page shows its controls.
        page->hide();
        page->Create();
        ChainTabOrder(page);
    }
    m_stack->setCurrentWidget(page);
    // The stack makes its first page current by itself, so setCurrentWidget does nothing for that
    // page and the hide above would otherwise last.
    page->show();
    // Must come before SyncTabBar, which copies m_current to the tab bar.
    m_current = index;
    SyncTabBar();
    if (!tabsHadFocus)
        for (QWidget* w : page->TabControls())
            if (w->isEnabled() && w->isVisibleTo(page)) {
                // The Tab reason makes a line edit select its text and lets a group from
                // MakeRadioGroup pass the focus to its checked button.
                w->setFocus(Qt::TabFocusReason);
                break;
            }
}

void CPropertySheet::ChainTabOrder(CPropertyPage* page) {
    QWidget* previous = m_tabs;
    for (QWidget* w : page->TabControls()) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // For a page without Tab stops, previous is still the tab bar, and OK follows it directly.
    QWidget::setTabOrder(previous, m_ok);
    QWidget::setTabOrder(m_ok, m_cancel);
}

// The flag makes OnTabChanged ignore the currentChanged signal that this very call emits.
void CPropertySheet::SyncTabBar() {
    m_syncing = true;
    m_tabs->setCurrentIndex(m_current);
    m_syncing = false;
}

void CPropertySheet::showEvent(QShowEvent* event) {
    // Only the first showing activates a page, after the owner has added them all. The start page
    // is clamped: with 3 pages, 9 becomes 2 and -1 becomes 0.
    if (m_current < 0 && !m_pages.empty())
        Activate(qBound(0, m_startPage, PageCount() - 1));
    QDialog::showEvent(event);
}

void CPropertySheet::accept() {
    // Only the active page is asked here, since a page is asked when it is left. A refusal keeps
    // the sheet open with nothing stored by OnOK.
    if (CPropertyPage* page = ActivePage(); page && !page->OnKillActive())
        return;
    // Pages never opened have no controls to read and are skipped. OnSheetOK runs once all the
    // others have finished.
    for (CPropertyPage* page : m_pages)
        if (page->IsCreated())
            page->OnOK();
    OnSheetOK();
    QDialog::accept();
}

// Escape and closing the window arrive here too. No page is validated, so none can hold the sheet
// open.
void CPropertySheet::reject() {
    for (CPropertyPage* page : m_pages)
        if (page->IsCreated())
            page->OnCancel();
    QDialog::reject();
}
