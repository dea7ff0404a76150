// Shared pieces of the tests of the windows that list events (Delete Expired Events, Search Results,
// Display Reminders): a store with its undo steps, the window shown as its command shows it, rows selected
// by event, the buttons' captions and accessible names, and the month view in a host window.
#pragma once

#include "viewsfixture.h"

#include "editor/eventsheet.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <utility>

namespace ListTest {

// Shows a window, waits until it is exposed and lets its posted work run; false when it was not exposed.
inline bool ShowAndSettle(QWidget& window) {
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QCoreApplication::processEvents();
    return exposed;
}

// The rows of a list: the description, " *" when selected.
inline QStringList Rows(const CEventListCtrl& list) {
    QStringList rows;
    for (int r = 0; r < list.GetItemCount(); ++r)
        rows << list.GetItemText(r, 0) + (list.IsRowSelected(r) ? QStringLiteral(" *") : QString());
    return rows;
}

// Each button is shown with its caption, and its accessible name is the caption without the mnemonic.
// Callers stop on QTest::currentTestFailed().
inline void CheckCaptions(const QWidget* dialog, std::initializer_list<std::pair<int, QString>> buttons) {
    for (const auto& [id, caption] : buttons) {
        auto* b = GetDlgItemAs<QPushButton>(dialog, id);
        QVERIFY2(b && b->isVisible(), qPrintable(caption));
        QCOMPARE(b->text(), caption);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QString(caption).remove(u'&'));
    }
}

// A store with its undo steps and a window of type Dlg on them; Services is the services fixture.
template <class Dlg, class Services = ViewTest::CServicesFixture> class CEventListDlgFixture {
protected:
    void Init(const QDateTime& now) {
        m_services.Init(now);
        CEventListCtrl::ResetLastClickedColumn();
        m_doc = std::make_unique<CVantryDoc>();
        m_commands = std::make_unique<CEventCommands>(m_doc.get());
    }

    void Cleanup() {
        m_commands.reset();
        m_doc.reset();
        m_services.Cleanup();
    }

    CEventItem* Add(const QString& description, const COleDateTime& start) {
        return m_doc->AddEvent(ViewTest::MakeEvent(description, start));
    }

    // The window on the store as its command shows it, its posted reload run; extra are the arguments
    // after the store and the commands.
    template <class... Extra> std::unique_ptr<Dlg> Open(Extra&&... extra) {
        auto dlg = std::make_unique<Dlg>(*m_doc, *m_commands, std::forward<Extra>(extra)...);
        if (!ShowAndSettle(*dlg))
            qWarning("the window was not shown");
        return dlg;
    }

    static QPushButton* Button(Dlg& dlg, int id) { return GetDlgItemAs<QPushButton>(&dlg, id); }
    static bool MenuEnabled(Dlg& dlg, int id) { return dlg.Router()->Action(id)->isEnabled(); }

    // Selects exactly these events, each one row.
    static void Select(Dlg& dlg, std::initializer_list<const CEventItem*> events) {
        dlg.GetEventList()->clearSelection();
        for (const CEventItem* e : events)
            QCOMPARE(dlg.GetEventList()->SelectEvent(e, false), 1);
    }

    // Runs work on the event sheet of the next modal run, then presses OK.
    void ScriptSheet(std::function<void(CEventSheet&)> work) {
        m_services.Modal().Add([work](QDialog* d) {
            auto* sheet = qobject_cast<CEventSheet*>(d);
            if (!sheet)
                return 0;
            work(*sheet);
            sheet->OkButton()->click();
            return sheet->result() == QDialog::Accepted ? kIdOk : kIdCancel;
        });
    }

    Services m_services;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<CEventCommands> m_commands;
};

// The month view in a host window as the main window holds it.
class CMonthViewHost {
public:
    // Shows the view on doc with the posted click of today's cell run; false when not exposed.
    bool Open(CVantryDoc* doc) {
        m_host = std::make_unique<QWidget>();
        m_router = new CCommandRouter(m_host.get());
        m_view = new CVantryView(doc, m_router, m_host.get());
        m_host->resize(m_view->size());
        m_view->OnInitialUpdate();
        return ShowAndSettle(*m_host);
    }
    void Close() {
        m_host.reset();
        m_router = nullptr;
        m_view = nullptr;
    }

    CCommandRouter* Router() const { return m_router; }
    CVantryView* View() const { return m_view; }

private:
    std::unique_ptr<QWidget> m_host;
    CCommandRouter* m_router = nullptr; // owned by the host
    CVantryView* m_view = nullptr;      // owned by the host
};

} // namespace ListTest
