// Helpers of the editor's pages and dialogs.
#include "ui/pagecontrols.h"

#include "platform/widgets/messagebox.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/dialogbuilder.h"
#include "ui/dialoghelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

namespace {

// A group box's mnemonic moves the focus to the first control after it (in template order) that can
// take it; into a radio group that means its checked button.
class CGroupMnemonic final : public QObject {
public:
    // The box owns this filter, so the two go together, and a follower destroyed earlier reads as
    // null through its QPointer instead of dangling.
    CGroupMnemonic(QGroupBox* box, std::vector<QPointer<QWidget>> followers)
        : QObject(box), m_followers(std::move(followers)) {}

protected:
    // Takes the box's Shortcut event before QGroupBox handles it; every other event passes through
    // untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return QObject::eventFilter(watched, event);
        for (QWidget* w : m_followers) {
            // Skips followers that are gone, hidden, disabled or not reachable by Tab. The policy
            // is a bit mask: StrongFocus (11) contains TabFocus (1) and passes, while ClickFocus
            // (2) does not.
            if (!w || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            // The redirect is done here because CRadioGroupStop reacts to Tab and Backtab reasons,
            // not to the shortcut reason used below. Only the local pointer changes, not the
            // follower list.
            if (auto* radio = qobject_cast<QRadioButton*>(w))
                if (QButtonGroup* group = radio->group(); group && group->checkedButton())
                    w = group->checkedButton();
            w->setFocus(Qt::ShortcutFocusReason);
            break;
        }
        // Consumed even when no follower could take the focus, so the group box's own mnemonic
        // handling does not run.
        return true;
    }

private:
    std::vector<QPointer<QWidget>> m_followers;
};

// Tab and Backtab into a radio group land on its checked button, as one stop for the whole group.
class CRadioGroupStop final : public QObject {
public:
    // Owned by the group it watches, so m_group cannot outlive its target while the filter is
    // installed.
    explicit CRadioGroupStop(QButtonGroup* group) : QObject(group), m_group(group) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            QAbstractButton* checked = m_group->checkedButton();
            // Mouse, arrow key and programmatic focus stay where they land. The test against
            // watched ends the redirect: the checked button receives a FocusIn with the same
            // reason through this same filter and must keep it. With nothing checked, or the
            // checked button disabled or hidden, the button reached by Tab keeps the focus.
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && checked &&
                checked != watched && checked->isEnabled() && checked->isVisible()) {
                checked->setFocus(reason);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QButtonGroup* m_group;
};

} // namespace

// Works in two passes: first it pairs template entries with their widgets, then it adjusts them in
// template order, because both adjustments depend on which controls come before or after.
void PolishTemplateControls(QWidget* host, const SDialogTemplate& tmpl) {
    // Each template entry with its widget; unnamed ones are found by their place.
    const CDialogUnits du(host);
    std::vector<std::pair<const SControlTemplate*, QWidget*>> all;
    const QList<QWidget*> children = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const SControlTemplate& c : tmpl.controls) {
        QWidget* w = nullptr;
        if (c.id != -1) {
            w = GetDlgItem(host, c.id);
        } else {
            // Entries with id -1 share that id, so the pixel rectangle tells them apart and must
            // equal the widget's geometry exactly. A child without a ctlId property reads as 0 and
            // is not considered; if two match, the later child wins.
            const QRect place(du.X(c.x), du.Y(c.y), du.X(c.w), du.Y(c.h));
            for (QWidget* child : children)
                if (child->property("ctlId").toInt() == -1 && child->geometry() == place)
                    w = child;
        }
        // Entries without a widget are dropped, so positions in this list can differ from those in
        // the template.
        if (w)
            all.emplace_back(&c, w);
    }

    QWidget* previous = nullptr;
    for (size_t i = 0; i < all.size(); ++i) {
        const SControlTemplate& c = *all[i].first;
        QWidget* w = all[i].second;
        // The edit must stand directly before its arrows in the template. It is cut to end where
        // they begin: an edit at x 100 with arrows at x 140 becomes 40 wide. The comparison keeps
        // the new width positive.
        if (c.kind == CtlKind::UpDown && previous && previous->x() < w->x())
            previous->resize(w->x() - previous->x(), previous->height());
        if (auto* box = qobject_cast<QGroupBox*>(w); box && c.caption.contains(u'&')) {
            std::vector<QPointer<QWidget>> followers;
            // Followers run to the end of the template, not just to the box's edge, so the focus
            // can go past a box whose own controls are all disabled.
            for (size_t j = i + 1; j < all.size(); ++j)
                followers.emplace_back(all[j].second);
            box->installEventFilter(new CGroupMnemonic(box, std::move(followers)));
        }
        previous = w;
    }
}

// Ids without a button are skipped. The first button found decides which group is used, and the
// others are brought into it.
QButtonGroup* MakeRadioGroup(QWidget* host, std::initializer_list<int> ids) {
    // The builder has grouped the buttons already; the group takes their ids and one Tab stop.
    QButtonGroup* group = nullptr;
    CRadioGroupStop* stop = nullptr;
    for (int id : ids) {
        auto* b = GetDlgItemAs<QAbstractButton>(host, id);
        if (!b)
            continue;
        if (!group) {
            // A group made here belongs to the host. The stop is created together with the group,
            // so it is set before the first installEventFilter below.
            group = b->group() ? b->group() : new QButtonGroup(host);
            group->setExclusive(true);
            stop = new CRadioGroupStop(group);
        }
        // A button already in the group only needs its id changed; addButton takes one from
        // another group out of that group first.
        if (b->group() == group)
            group->setId(b, id);
        else
            group->addButton(b, id);
        b->installEventFilter(stop);
    }
    // With no button found the caller still gets a group, empty and owned by the host, so the
    // result is never null.
    return group ? group : new QButtonGroup(host);
}

void FocusAndSelect(QWidget* control) {
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        text->selectAll();
}

// The focus is set after the message box, which would otherwise take it away again. Without
// selectText an edit keeps its selection, since this focus reason does not select the text.
void ShowValidationMessage(QWidget* control, const QString& text, int helpContext, bool selectText) {
    AfxMessageBox(control ? control->window() : nullptr, text, MsgIcon::Warning, MsgButtons::Ok, helpContext);
    if (selectText)
        FocusAndSelect(control);
    else if (control)
        control->setFocus(Qt::OtherFocusReason);
}

void EnableControls(const QWidget* host, std::initializer_list<int> ids, bool enable) {
    for (int id : ids)
        if (QWidget* w = GetDlgItem(host, id))
            w->setEnabled(enable);
}

void ShowControls(const QWidget* host, std::initializer_list<int> ids, bool show) {
    for (int id : ids)
        if (QWidget* w = GetDlgItem(host, id))
            w->setVisible(show);
}

bool IsChecked(const QWidget* host, int id) {
    const auto* b = GetDlgItemAs<QAbstractButton>(host, id);
    return b && b->isChecked();
}

// Emits toggled, not clicked, when the state changes. Passing false for the checked button of an
// exclusive group has no effect; check another button of the group instead.
void SetChecked(const QWidget* host, int id, bool checked) {
    if (auto* b = GetDlgItemAs<QAbstractButton>(host, id))
        b->setChecked(checked);
}

void NameAfter(const QWidget* host, int labelId, std::initializer_list<int> ids) {
    SetAccessibleNames(host, ids, LabelName(ControlText(host, labelId)));
}

void SetAccessibleNames(const QWidget* host, std::initializer_list<int> ids, const QString& name) {
    for (int id : ids)
        if (QWidget* w = GetDlgItem(host, id))
            w->setAccessibleName(name);
}

// A cast of null gives null, so a missing control falls through to the empty string, as does a
// control of another kind. Captions come back with their mnemonic marker.
QString ControlText(const QWidget* host, int id) {
    QWidget* w = GetDlgItem(host, id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

// A line edit cuts the text to its maxLength; SetIntText raises that limit first for numbers.
void SetControlText(const QWidget* host, int id, const QString& text) {
    QWidget* w = GetDlgItem(host, id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
}

void SetIntText(const QWidget* host, int id, int value) {
    const QString text = FormatString(kStrNumber, {value});
    if (auto* edit = GetDlgItemAs<QLineEdit>(host, id)) {
        // With a limit of 2, setText would turn 1440 into "14"; raising the limit to 4 keeps the
        // number whole. The limit stays raised afterwards.
        if (text.size() > edit->maxLength())
            edit->setMaxLength(int(text.size()));
        edit->setText(text);
    }
}
