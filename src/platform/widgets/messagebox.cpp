// Message boxes on QMessageBox, and the scripted stand-in used by tests.
#include "platform/widgets/messagebox.h"

#include "platform/widgets/services.h"
#include "res/stringids.h"
#include "res/strings.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>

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

// The text's first and last characters around an ellipsis, max characters in all; a character made of
// two UTF-16 units is never cut.
QString ShortenMiddle(QStringView text, qsizetype max) {
    qsizetype head = (max - 1) / 2;
    qsizetype tail = max - 1 - head;
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    QString shortened;
    shortened.reserve(head + 1 + tail);
    shortened.append(text.first(head)).append(QChar(0x2026)).append(text.last(tail));
    return shortened;
}

MsgResult FirstButton(MsgButtons buttons) {
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Yes;
}

} // namespace

MsgResult CQtMessageBoxes::Show(QWidget* parent, const SMessageBox& box) {
    // An owner not shown yet (the main window at start-up) would put the box at its own corner: without
    // one the box stands in the middle of the screen.
    QWidget* owner = parent && parent->window()->isVisible() ? parent : nullptr;
    QMessageBox mb(ToQt(box.icon), box.title.isEmpty() ? LoadString(kStrAppName) : box.title, box.text,
                   QMessageBox::NoButton, owner);
    // Escape and the close box give Cancel, or OK where it stands alone (a Yes/No box keeps Qt's No).
    switch (box.buttons) {
    case MsgButtons::Ok:
        mb.setStandardButtons(QMessageBox::Ok);
        mb.setEscapeButton(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        mb.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        mb.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // The box's own captions, button by button in their order.
    static const QList<QMessageBox::StandardButton> kOrder = {QMessageBox::Ok, QMessageBox::Yes,
                                                              QMessageBox::No, QMessageBox::Cancel};
    qsizetype caption = 0;
    for (const QMessageBox::StandardButton which : kOrder)
        if (QAbstractButton* button = mb.button(which); button && caption < box.captions.size())
            button->setText(box.captions[caption++]);
    mb.setProperty("helpContext", box.helpContext);
    if (box.helpContext != 0) {
        // The help context is reached with F1, not with a button of its own.
        auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &mb);
        QObject::connect(help, &QShortcut::activated, &mb, [context = box.helpContext] {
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

QString ShortenForMessage(const QString& text) {
    const qsizetype n = text.size();
    QString shown;
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && !text[end].isSpace())
            ++end;
        const QStringView run = QStringView(text).sliced(i, end - i);
        if (run.size() > kMaxShownRun)
            shown += ShortenMiddle(run, kMaxShownRun);
        else
            shown.append(run);
        i = end;
        while (end < n && text[end].isSpace())
            ++end;
        shown.append(QStringView(text).sliced(i, end - i));
        i = end;
    }
    if (shown.size() > kMaxShownText)
        shown = ShortenMiddle(shown, kMaxShownText);
    return shown;
}

MsgResult AfxMessageBox(QWidget* parent, const QString& text, MsgIcon icon, MsgButtons buttons,
                        int helpContext) {
    return Services().messageBoxes->Show(
        parent, SMessageBox{ShortenForMessage(text), QString(), icon, buttons, helpContext, {}});
}
