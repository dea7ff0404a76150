// Message boxes: text, icon, buttons and help context, shown modally; tests script the answers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

enum class MsgIcon {
    None,
    Warning, // exclamation
    Question,
    Information,
    Error,
};

enum class MsgButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

// Answers carry the platform's numbers so callers can compare with dialog results.
enum class MsgResult {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,
};

struct SMessageBox {
    QString text;
    QString title; // empty: the program's title
    MsgIcon icon = MsgIcon::Warning;
    MsgButtons buttons = MsgButtons::Ok;
    int helpContext = 0;
    // Captions of the box's own for its buttons, in their order (Yes, No, Cancel); empty: the standard ones.
    QStringList captions;
};

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // box.text comes shortened for showing (AfxMessageBox).
    virtual MsgResult Show(QWidget* parent, const SMessageBox& box) = 0;
};

// The real boxes (QMessageBox) with the box's buttons only. F1 opens the help topic of the box's help
// context; Escape and the close box answer Cancel, or OK where OK is the only button. A box whose
// owner is not shown (at start-up) stands in the middle of the screen.
class CQtMessageBoxes final : public IMessageBoxes {
public:
    MsgResult Show(QWidget* parent, const SMessageBox& box) override;
};

// Records every box and answers from a queue; with the queue empty it answers the first button
// (Ok or Yes) and counts the box as unexpected.
class CScriptedMessageBoxes final : public IMessageBoxes {
public:
    MsgResult Show(QWidget* parent, const SMessageBox& box) override;
    void Answer(MsgResult result) { m_answers.append(result); }
    const QList<SMessageBox>& Shown() const { return m_shown; }
    int Unanswered() const { return m_unanswered; }
    void Clear();
    // Called at each box, before it answers (e.g. to see which control had the focus).
    std::function<void(const SMessageBox&)> onShow;

private:
    QList<MsgResult> m_answers;
    QList<SMessageBox> m_shown;
    int m_unanswered = 0;
};

// The text as a box shows it: each stretch without blanks longer than kMaxShownRun characters (a long
// file name) keeps its beginning and end around an ellipsis, and so does a text still longer than
// kMaxShownText. Laying out a huge name would stall the program.
constexpr qsizetype kMaxShownRun = 160;
constexpr qsizetype kMaxShownText = 1000;
QString ShortenForMessage(const QString& text);

// Shows a box through the installed message-box service, its text shortened for showing.
MsgResult AfxMessageBox(QWidget* parent, const QString& text, MsgIcon icon = MsgIcon::Warning,
                        MsgButtons buttons = MsgButtons::Ok, int helpContext = 0);
