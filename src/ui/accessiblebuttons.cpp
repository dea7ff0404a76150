// The accessible check box and radio button: Qt's role, name, state and actions, with the Toggle action
// working through a click.
#include "ui/accessiblebuttons.h"

#include "ui/dialoghelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>

namespace {

// Both kinds of button share this class; they differ in the role passed in and in the extra
// check-box query in state().
class CAccessibleCheckButton final : public QAccessibleWidget {
public:
    CAccessibleCheckButton(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? StripMnemonic(Button()->text()) : name;
        }
        case QAccessible::Accelerator: {
            // A caption such as &Private gives Alt+P; one without a mnemonic gives an empty key
            // and so an empty string.
            const QKeySequence key = QKeySequence::mnemonic(Button()->text());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* button = Button();
        s.checkable = true;
        const auto* box = qobject_cast<const QCheckBox*>(button);
        if (button->isChecked())
            s.checked = true;
        else if (box && box->checkState() == Qt::PartiallyChecked)
            s.checkStateMixed = true;
        if (button->isDown())
            s.pressed = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        // A disabled button offers no toggle, in step with doAction, which then does nothing.
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Press is handled like Toggle, and both end here even when the button is disabled, so
        // neither reaches the base class. On the checked radio button of an exclusive group the
        // click changes no state, yet clicked is still emitted.
        if (action == toggleAction() || action == pressAction()) {
            // As a click: the state changes and clicked follows, so the window's handler runs.
            if (widget()->isEnabled())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == toggleAction()) {
            const QString key = text(QAccessible::Accelerator);
            return key.isEmpty() ? QStringList() : QStringList{key};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The unchecked cast holds because the constructor takes a QAbstractButton and hands it to the
    // base as its object.
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(object()); }
};

} // namespace

// The class name is ignored and the casts decide, so classes derived from QRadioButton or
// QCheckBox are covered too.
QAccessibleInterface* AccessibleButtonFactory(const QString&, QObject* object) {
    if (auto* radio = qobject_cast<QRadioButton*>(object))
        return new CAccessibleCheckButton(radio, QAccessible::RadioButton);
    if (auto* box = qobject_cast<QCheckBox*>(object))
        return new CAccessibleCheckButton(box, QAccessible::CheckBox);
    return nullptr;
}

void InstallAccessibleButtons() {
    // The static's initializer runs once per process, which keeps later calls from installing the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
