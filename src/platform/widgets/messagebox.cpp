// Message boxes on QMessageBox, and the scripted stand-in used by tests.
#include "platform/widgets/messagebox.h"

#include "platform/widgets/services.h"
#include "res/strings.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MsgResult FirstButton(MsgButtons buttons) {
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Yes;
}

} // namespace

MsgResult CQtMessageBoxes::Show(QWidget* parent, const SMessageBox& box) {
    QMessageBox mb(ToQt(box.icon), box.title.isEmpty() ? LoadString(57344) : box.title, box.text,
                   QMessageBox::NoButton, parent);
    switch (box.buttons) {
    case MsgButtons::Ok:
        mb.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    mb.setProperty("helpContext", box.helpContext);
    if (box.helpContext != 0) {
        QPushButton* help = mb.addButton(QMessageBox::Help);
        // A Help button must not close the box.
        help->disconnect();
        QObject::connect(help, &QPushButton::clicked, &mb, [context = box.helpContext] {
            if (auto shell = Services().shell)
                shell->ShowHelp(context);
        });
    }
    switch (mb.exec()) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        return MsgResult::Cancel;
    }
}

MsgResult CScriptedMessageBoxes::Show(QWidget*, const SMessageBox& box) {
    m_shown.append(box);
    if (onShow)
        onShow(box);
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return FirstButton(box.buttons);
    }
    return m_answers.takeFirst();
}

void CScriptedMessageBoxes::Clear() {
    m_answers.clear();
    m_shown.clear();
    m_unanswered = 0;
}

MsgResult AfxMessageBox(QWidget* parent, const QString& text, MsgIcon icon, MsgButtons buttons,
                        int helpContext) {
    return Services().messageBoxes->Show(parent, SMessageBox{text, QString(), icon, buttons, helpContext});
}
