// Shared pieces of the Week View tests: a store with its undo steps, the window on a date, the texts of
// its day columns, and scripts for the event sheet and the Select Day question.
#pragma once

#include "../views/viewsfixture.h"

#include "dialogs/daycolumn.h"
#include "dialogs/weekviewdlg.h"
#include "editor/eventsheet.h"
#include "editor/selectdaydlg.h"
#include "res/ids_editor.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/propertysheet.h"
#include "undo/eventcommands.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace WeekTest {

using namespace ViewTest;

class CWeekFixture {
public:
    void Init(const QDateTime& now) {
        m_services.Init(now);
        m_doc = std::make_unique<CVantryDoc>();
        m_commands = std::make_unique<CEventCommands>(m_doc.get());
    }

    void Cleanup() {
        m_dialog.reset();
        m_commands.reset();
        m_doc.reset();
        m_services.Cleanup();
    }

    // The window on a date, shown as its modal run would show it.
    CWeekViewDlg* Open(const COleDateTime& date) {
        m_dialog = std::make_unique<CWeekViewDlg>(m_commands.get(), date);
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            qWarning("the week view was not exposed");
        return m_dialog.get();
    }
    void Close() { m_dialog.reset(); }

    CEventItem* Add(std::unique_ptr<CEventItem> event) { return m_doc->AddEvent(std::move(event)); }

    CWeekViewDlg* Dialog() const { return m_dialog.get(); }
    CVantryDoc* Doc() const { return m_doc.get(); }
    CEventCommands* Commands() const { return m_commands.get(); }
    CServicesFixture& Services() { return m_services; }
    CDayColumn* List(int id) const { return m_dialog->Column(id); }
    QWidget* Item(int id) const { return GetDlgItem(m_dialog.get(), id); }
    bool Enabled(int id) const { return m_dialog->Router()->Query(id).enabled; }

    // The descriptions of a list from the top, a selected one marked " *".
    QStringList Texts(int listId) const {
        QStringList texts;
        const CDayColumn* list = List(listId);
        for (int r = 0; r < list->count(); ++r)
            texts << list->item(r)->text() + (list->item(r)->isSelected() ? QStringLiteral(" *") : QString());
        return texts;
    }
    // The texts of the seven lists, Monday first, joined "|" within a list and "/" between lists.
    QString AllTexts() const {
        QStringList days;
        for (int id = 2001; id <= 2007; ++id)
            days << Texts(id).join(u'|');
        return days.join(u'/');
    }
    // Selects exactly these rows of one list.
    void Select(int listId, std::initializer_list<int> rows) {
        CDayColumn* list = List(listId);
        list->clearSelection();
        for (int r : rows)
            list->item(r)->setSelected(true);
    }

    // Runs work on the event sheet of the next modal run, then presses OK or Cancel.
    void ScriptSheet(std::function<void(CEventSheet&)> work, bool ok = true) {
        m_services.Modal().Add([work, ok](QDialog* dialog) {
            auto* sheet = qobject_cast<CEventSheet*>(dialog);
            if (!sheet) {
                qWarning("the modal run was not the event sheet");
                dialog->reject();
                return kIdCancel;
            }
            work(*sheet);
            (ok ? sheet->OkButton() : sheet->CancelButton())->click();
            return sheet->result() == QDialog::Accepted ? kIdOk : kIdCancel;
        });
    }
    // Answers the next modal run, the Select Day question, with a day of the week (1 = Sunday), or
    // Cancel for 0; records its prompt and whether it offered Saturday and Sunday.
    void ScriptAskDay(int dayOfWeek, QString* prompt = nullptr, bool* sevenDays = nullptr) {
        m_services.Modal().Add([=](QDialog* dialog) {
            auto* ask = qobject_cast<CSelectDayDlg*>(dialog);
            if (!ask) {
                qWarning("the modal run was not the Select Day question");
                dialog->reject();
                return kIdCancel;
            }
            if (prompt)
                *prompt = GetDlgItemAs<QLabel>(ask, SelectDayIds::kPrompt)->text();
            if (sevenDays)
                *sevenDays = GetDlgItem(ask, SelectDayIds::kSunday)->isEnabled();
            if (dayOfWeek == 0) {
                GetDlgItemAs<QPushButton>(ask, SelectDayIds::kCancel)->click();
                return kIdCancel;
            }
            GetDlgItemAs<QAbstractButton>(ask, SelectDayIds::DayButtonId(dayOfWeek))->setChecked(true);
            GetDlgItemAs<QPushButton>(ask, SelectDayIds::kOk)->click();
            return kIdOk;
        });
    }

private:
    CServicesFixture m_services;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<CEventCommands> m_commands;
    std::unique_ptr<CWeekViewDlg> m_dialog;
};

// An event from begin to end ("09:00", end empty for none).
inline std::unique_ptr<CEventItem> MakeTimed(const QString& description, const COleDateTime& start,
                                             const QString& begin, const QString& end = {}) {
    auto e = MakeEvent(description, start);
    const QTime b = QTime::fromString(begin, QStringLiteral("HH:mm"));
    e->m_begin.Set(b.hour(), b.minute(), true);
    if (!end.isEmpty()) {
        const QTime t = QTime::fromString(end, QStringLiteral("HH:mm"));
        e->m_end.Set(t.hour(), t.minute(), true);
    }
    return e;
}

} // namespace WeekTest
