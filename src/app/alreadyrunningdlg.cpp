// The already-running dialog.
#include "app/alreadyrunningdlg.h"

#include "res/ids_app.h"
#include "ui/dialogbuilder.h"

#include <QListWidget>
#include <QPushButton>

// Lists the sessions handed in and turns the user's choice into a dialog result code. Each row
// carries its session id as item data, so sorting the titles cannot part a title from its id. A
// double click and the go-to-existing button share one slot, which stores the id before it ends
// the dialog.
CAlreadyRunningDlg::CAlreadyRunningDlg(const QList<SSessionInfo>& sessions, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlg_%1").arg(AlreadyRunningIds::kTemplateId));
    BuildDialog(this, AlreadyRunningIds::kTemplateId);
    m_list = GetDlgItemAs<QListWidget>(this, AlreadyRunningIds::kSessions);
    Q_ASSERT(m_list);
    for (const SSessionInfo& s : sessions) {
        auto* item = new QListWidgetItem(s.title);
        item->setData(Qt::UserRole, s.id);
        m_list->addItem(item); // the list sorts its entries
    }
    m_list->sortItems();
    // Row 0 is picked after the sort, so it is the first title in sorted order; an empty list has
    // no current row.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CAlreadyRunningDlg::OnGoToExisting);
    connect(GetDlgItemAs<QPushButton>(this, AlreadyRunningIds::kGoToExisting), &QPushButton::clicked, this,
            &CAlreadyRunningDlg::OnGoToExisting);
    connect(GetDlgItemAs<QPushButton>(this, AlreadyRunningIds::kGoToNew), &QPushButton::clicked, this,
            [this] { done(kGoToNew); });
    connect(GetDlgItemAs<QPushButton>(this, AlreadyRunningIds::kCancel), &QPushButton::clicked, this,
            &CAlreadyRunningDlg::reject);
    // Enter is "Go To New Session" (the dialog's OK), or the button that has the focus.
    for (int id : {AlreadyRunningIds::kGoToExisting, AlreadyRunningIds::kGoToNew, AlreadyRunningIds::kCancel})
        GetDlgItemAs<QPushButton>(this, id)->setAutoDefault(true);
    GetDlgItemAs<QPushButton>(this, AlreadyRunningIds::kGoToNew)->setDefault(true);
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void CAlreadyRunningDlg::reject() {
    done(kCancel);
}

void CAlreadyRunningDlg::OnGoToExisting() {
    // With nothing selected, as with an empty list, the request becomes a new session and m_chosen
    // stays empty.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        done(kGoToNew);
        return;
    }
    m_chosen = selected.first()->data(Qt::UserRole).toString();
    done(kGoToExisting);
}
