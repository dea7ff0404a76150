// The event text dialog: the Display Event text, its Edit menu and the Close button.
#include "editor/eventtextdlg.h"

#include "model/calendar.h"
#include "model/eventitem.h"
#include "platform/widgets/services.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "res/ids_editor.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"
#include "ui/pagecontrols.h"
#include "ui/propertysheet.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace EventTextIds;

CEventTextDlg::CEventTextDlg(const CEventItem& event, const COleDateTime& date, QWidget* parent)
    : QDialog(parent), m_router(new CCommandRouter(this)) {
    setObjectName(QStringLiteral("dialog_%1").arg(kTemplateId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The template is built into a child widget, not into the dialog itself, so that the layout
    // can place the menu bar above it.
    auto* client = new QWidget(this);
    const SDialogTemplate* tmpl = FindDialogTemplate(kTemplateId);
    BuildDialog(client, *tmpl);
    PolishTemplateControls(client, *tmpl);

    auto* menuBar = new QMenuBar(this);
    // The handlers reach m_edit only when they run, so they can be registered before it is set
    // further down.
    m_router->SetHandler(kCmdTextCopy, this, [this] { Copy(); });
    m_router->SetHandler(kCmdTextSelectAll, this, [this] { SelectAll(); });
    // Each top-level item of the template becomes a menu on the bar, with its children as the
    // entries; if no template is found, the bar stays empty.
    if (const SMenuTemplate* menu = FindMenu(kMenuEventText))
        for (const SMenuItem& popup : menu->items)
            m_router->FillMenu(menuBar->addMenu(popup.text), popup.children);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(FormatString(kStrDisplayEventTitle, {FormatLongDate(date)}));
    QStringList lines;
    event.GetDescriptionLines(lines);
    // m_text keeps the CR LF form for Text(); the edit's own toPlainText would give the line ends
    // back as LF.
    m_text = lines.join(QStringLiteral("\r\n"));

    CHighlightStatic::Attach(GetDlgItemAs<QLabel>(client, kHintLabel));
    m_edit = GetDlgItemAs<QPlainTextEdit>(client, kText);
    CWindowColorEdit::Attach(m_edit);
    // Without the editable flag the text is read-only, while mouse and keyboard can still select
    // in it.
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->setPlainText(m_text);
    m_close = GetDlgItemAs<QPushButton>(client, kClose);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

int CEventTextDlg::DoModal() {
    RunModal(this);
    return result() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CEventTextDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event can arrive more than once; the flag limits the focus change to the first, so a
    // later show does not take the focus from the text.
    if (!m_shown) {
        m_shown = true;
        m_close->setFocus(Qt::OtherFocusReason);
    }
}

void CEventTextDlg::SelectAll() {
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
    // selectAll leaves the caret at the end of the document, so a long text scrolls to its last
    // line.
    m_edit->ensureCursorVisible();
}

void CEventTextDlg::Copy() {
    // With nothing selected, QPlainTextEdit::copy leaves the clipboard as it was.
    m_edit->copy();
}
