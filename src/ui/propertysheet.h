// CPropertySheet and CPropertyPage: a tabbed modal sheet of pages built from dialog templates. A page's
// controls are made the first time it is shown; the page being left stores and validates, and a failure
// keeps it showing; OK validates the showing page, then runs every existing page's OK step.
#pragma once

#include "res/dialogtemplate.h"

#include <QDialog>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabBar;

// Results of a modal run, as the callers compare them.
constexpr int kIdOk = 1;     // ended with OK
constexpr int kIdCancel = 2; // ended with Cancel, Escape or the close box

class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    explicit CPropertyPage(int templateId, QWidget* parent = nullptr);

    int TemplateId() const { return m_templateId; }
    // The template's caption: the page's tab.
    QString Caption() const;
    bool IsCreated() const { return m_created; }
    // Makes the controls and fills them (OnInitDialog); only the first call does anything.
    void Create();
    // Focusable controls in template order (tab order).
    const std::vector<QWidget*>& TabControls() const { return m_tabControls; }
    // The topic set for the page, else its template's.
    int HelpContext() const;
    void SetHelpContext(int context) { m_helpContext = context; }

    // Store and validate, when the page is left or OK is pressed while it shows; false keeps it showing.
    virtual bool OnKillActive() { return true; }
    // When the sheet ends with OK, after the showing page validated; every existing page runs it.
    virtual void OnOK() {}
    // When the sheet ends with Cancel; every existing page runs it.
    virtual void OnCancel() {}

protected:
    // Fills the controls once they exist.
    virtual void OnInitDialog() {}
    // A widget of the page's own for a template control; null for the standard one.
    virtual QWidget* MakeControl(const SControlTemplate& control, QWidget* parent);

private:
    int m_templateId;
    int m_helpContext = 0;
    bool m_created = false;
    std::vector<QWidget*> m_tabControls;
};

class CPropertySheet : public QDialog {
    Q_OBJECT

public:
    explicit CPropertySheet(QWidget* parent = nullptr, int startPage = 0);

    // The sheet owns the page; tabs follow the order of the calls.
    void AddPage(CPropertyPage* page);
    int PageCount() const { return int(m_pages.size()); }
    CPropertyPage* Page(int index) const;
    int ActiveIndex() const { return m_current; }
    CPropertyPage* ActivePage() const { return Page(m_current); }
    // Leaves the showing page (it stores and validates) and shows another; false when the page being left
    // refused, which keeps it showing.
    bool SetActivePage(int index);
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // OK (button or Enter): the showing page validates, every existing page runs its OK step, then
    // OnSheetOK, then the sheet closes.
    void accept() override;
    // Cancel, Escape and the close box.
    void reject() override;

protected:
    // After the pages' OK steps, before the sheet closes with OK.
    virtual void OnSheetOK() {}
    void showEvent(QShowEvent* event) override;

private:
    void OnTabChanged(int index);
    void Activate(int index);
    void ChainTabOrder(CPropertyPage* page);
    void SyncTabBar();

    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::vector<CPropertyPage*> m_pages;
    QSize m_pageSize;
    int m_startPage;
    int m_current = -1;
    bool m_syncing = false;
};
