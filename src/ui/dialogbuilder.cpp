// The one builder that turns dialog templates into widgets.
#include "ui/dialogbuilder.h"

#include "platform/widgets/updown.h"
#include "platform/widgets/wheelfocus.h"
#include "ui/accessiblebuttons.h"
#include "ui/dialoghelpers.h"
#include "ui/textfit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTreeWidget>

namespace {

// The number of the template a host was built from, for the fault report of a lookup.
const char* const kTemplateProperty = "dlgTemplateId";
// The help topic of a window or control, which F1 and What's This open.
const char* const kHelpContextProperty = "helpContext";

// Alt with a letter that no mnemonic of the dialog claims reaches the focused edit, and Qt's edits would
// type the letter. As in any dialog, such a key types nothing.
class CAltKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers();
            // Alt together with Ctrl is let through, because Windows reports AltGr that way and
            // AltGr types real characters on many keyboards.
            if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
                !key->text().isEmpty() && key->text().at(0).isLetterOrNumber()) {
                QApplication::beep();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// One filter serves all the edits. It belongs to the application object, which must therefore
// exist before the first edit is built.
QObject* AltKeyFilter() {
    static CAltKeyFilter* filter = new CAltKeyFilter(QCoreApplication::instance());
    return filter;
}

// Makes the bare widget for a control kind. Place, name, tab stop and the disabled and hidden
// styles are left to BuildDialog, which applies them to a factory's widgets too.
QWidget* MakeStandard(const SControlTemplate& c, QWidget* parent) {
    using namespace CtlStyle;
    switch (c.kind) {
    case CtlKind::Static: {
        auto* label = new QLabel(c.caption, parent);
        label->setAlignment((c.style & Center  ? Qt::AlignHCenter
                             : c.style & Right ? Qt::AlignRight
                                               : Qt::AlignLeft) |
                            Qt::AlignTop);
        // A label higher than 12 template units has room for more than one line: a height of 8
        // stays on one line, 24 wraps.
        label->setWordWrap(c.h > 12);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case CtlKind::Edit: {
        if (c.style & Multiline) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setPlainText(c.caption);
            edit->setReadOnly(c.style & ReadOnly);
            // Tab would otherwise be typed into the text and the user could not leave the field by
            // keyboard.
            edit->setTabChangesFocus(true);
            edit->installEventFilter(AltKeyFilter());
            return edit;
        }
        auto* edit = new QLineEdit(c.caption, parent);
        edit->installEventFilter(AltKeyFilter());
        edit->setReadOnly(c.style & ReadOnly);
        if (c.limit > 0)
            edit->setMaxLength(c.limit);
        // Limits what the user types or pastes to digits: "007" passes, "-1" does not. The empty
        // text passes as well, so whoever reads the number has to expect it.
        if (c.style & Number)
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    case CtlKind::Button: {
        auto* button = new QPushButton(c.caption, parent);
        button->setDefault(c.style & Default);
        // In a QDialog, Qt lets a focused button take over the Enter key unless this is off. Enter
        // thus stays with the button styled Default.
        button->setAutoDefault(false);
        return button;
    }
    case CtlKind::CheckBox:
        return new QCheckBox(c.caption, parent);
    case CtlKind::RadioButton:
        return new QRadioButton(c.caption, parent);
    case CtlKind::GroupBox:
        return new QGroupBox(c.caption, parent);
    case CtlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSortingEnabled(c.style & Sorted);
        list->setSelectionMode(c.style & MultiSelect ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
        return list;
    }
    case CtlKind::DropList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        combo->setMaxVisibleItems(12);
        WheelOnlyWithFocus(combo);
        return combo;
    }
    case CtlKind::UpDown:
        return new CUpDown(parent);
    case CtlKind::Slider: {
        auto* slider = new QSlider(c.style & Vertical ? Qt::Vertical : Qt::Horizontal, parent);
        WheelOnlyWithFocus(slider);
        return slider;
    }
    case CtlKind::ListView: {
        auto* tree = new QTreeWidget(parent);
        tree->setRootIsDecorated(false);
        return tree;
    }
    case CtlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
        return label;
    }
    case CtlKind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    }
    case CtlKind::Custom:
        break;
    }
    // Custom controls that no factory made, and unknown kinds, get an empty widget, so the caller
    // never receives null and the control's place and id still exist.
    auto* placeholder = new QWidget(parent);
    return placeholder;
}

// Tests the Tab bit alone: a strong focus policy passes, a click-only one does not.
bool TakesFocus(const QWidget* w) {
    return w->focusPolicy() & Qt::TabFocus;
}

void ReportMissingControl(const QWidget* host, int id) {
    const QVariant tmpl = host->property(kTemplateProperty);
    const QString where =
        tmpl.isValid() ? QStringLiteral("template %1").arg(tmpl.toInt()) : QStringLiteral("no template");
    // The warning is written in release builds too, while the assertion stops debug builds only.
    qWarning("GetDlgItem: no control %d in %s \"%s\" (%s)", id, host->metaObject()->className(),
             qPrintable(host->objectName()), qPrintable(where));
    Q_ASSERT_X(false, "GetDlgItem", "no control with this id in the window's template");
}

} // namespace

// The units are measured once from the host's font, so the font must be set before the dialog is
// built; a later change does not move the controls.
CDialogUnits::CDialogUnits(const QWidget* host) {
    const QFontMetrics fm(host->font());
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it. A width of 390 gives 15, then 16 / 2 = 8, for an average of 7.5.
    m_baseX = (fm.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    m_baseY = fm.height();
}

// Building and lookup both go through this name, for example "id_1001" for 1001, so they must keep
// using the same form.
QString ControlName(int id) {
    return QStringLiteral("id_%1").arg(id);
}

QSize BuildDialog(QWidget* host, const SDialogTemplate& tmpl, const ControlFactory& factory, bool sizeHost) {
    // Check boxes and radio buttons answer their accessible actions as a click would.
    InstallAccessibleButtons();
    const CDialogUnits du(host);
    QWidget* previousFocusable = nullptr;
    QLabel* pendingMnemonic = nullptr;
    QWidget* previous = nullptr;
    // Group boxes are drawn behind the controls placed inside them.
    std::vector<QWidget*> groups;
    // Radio buttons form one exclusive group from a "Group" button up to the next one.
    QButtonGroup* radios = nullptr;
    for (const SControlTemplate& c : tmpl.controls) {
        QWidget* w = factory ? factory(c, host) : nullptr;
        if (!w)
            w = MakeStandard(c, host);
        if (c.id != -1)
            w->setObjectName(ControlName(c.id));
        w->setProperty("ctlId", c.id);
        if (c.helpContext != 0)
            w->setProperty(kHelpContextProperty, c.helpContext);
        // A drop-down list's template height includes its opened list; the closed box is one line.
        const int height = c.kind == CtlKind::DropList ? w->sizeHint().height() : du.Y(c.h);
        w->setGeometry(du.X(c.x), du.Y(c.y), du.X(c.w), height);
        w->setEnabled(!(c.style & CtlStyle::Disabled));
        if (c.style & CtlStyle::NoTabStop)
            w->setFocusPolicy(Qt::NoFocus);
        if (c.style & CtlStyle::Hidden)
            w->hide();
        if (auto* label = qobject_cast<QLabel*>(w); label && c.kind != CtlKind::Icon && c.caption.isEmpty())
            MarkRuntimeText(label);
        if (c.kind == CtlKind::GroupBox)
            groups.push_back(w);
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (!radios || (c.style & CtlStyle::Group))
                radios = new QButtonGroup(host);
            radios->addButton(radio);
        }
        if (auto* updown = qobject_cast<CUpDown*>(w))
            if (auto* edit = qobject_cast<QLineEdit*>(previous))
                updown->SetBuddy(edit);
        if (pendingMnemonic && TakesFocus(w)) {
            pendingMnemonic->setBuddy(w);
            // Screen readers name an edit after its label, but not a list: it takes the label's caption.
            if (qobject_cast<QAbstractItemView*>(w))
                w->setAccessibleName(LabelName(pendingMnemonic->text()));
            pendingMnemonic = nullptr;
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && c.caption.contains(u'&')) {
            label->setTextFormat(Qt::AutoText);
            pendingMnemonic = label;
        }
        if (TakesFocus(w)) {
            if (previousFocusable)
                QWidget::setTabOrder(previousFocusable, w);
            previousFocusable = w;
        }
        previous = w;
    }
    for (QWidget* g : groups)
        g->lower();
    host->setProperty(kTemplateProperty, tmpl.id);
    // The window's topic; a window whose client area the template fills takes it too, for F1.
    if (tmpl.helpContext != 0) {
        host->setProperty(kHelpContextProperty, tmpl.helpContext);
        if (QWidget* window = host->window();
            window != host && !window->property(kHelpContextProperty).isValid())
            window->setProperty(kHelpContextProperty, tmpl.helpContext);
    }
    if (!tmpl.caption.isEmpty())
        host->setWindowTitle(tmpl.caption);
    const QSize templateSize = du.Size(tmpl.w, tmpl.h);
    if (sizeHost)
        host->setFixedSize(templateSize);
    // The template was laid out for another font or language: every caption gets the room its text
    // needs, the window growing where the room inside it is not enough.
    const QSize size = FitAndGrowControlTexts(host, templateSize);
    if (sizeHost && size != templateSize)
        host->setFixedSize(size);
    return size;
}

QSize BuildDialog(QWidget* host, int templateId, const ControlFactory& factory, bool sizeHost) {
    const SDialogTemplate* tmpl = FindDialogTemplate(templateId);
    Q_ASSERT_X(tmpl, "BuildDialog", "no such dialog template");
    // Reached in release builds, where the assertion is gone: the host stays untouched and the
    // returned size is invalid.
    if (!tmpl)
        return {};
    return BuildDialog(host, *tmpl, factory, sizeHost);
}

// Returns null quietly, for controls that may be absent. The search also goes down into nested
// widgets, so an id should be used once in everything below host.
QWidget* FindDlgItem(const QWidget* host, int id) {
    if (!host)
        return nullptr;
    return host->findChild<QWidget*>(ControlName(id));
}

// For controls that have to exist: a miss is reported with the host's template number. A null host
// just gives null.
QWidget* GetDlgItem(const QWidget* host, int id) {
    QWidget* control = FindDlgItem(host, id);
    if (!control && host)
        ReportMissingControl(host, id);
    return control;
}

// Gives -1 for a null pointer and for a widget BuildDialog did not make, the same value as for a
// control without an id of its own.
int GetDlgCtrlID(const QWidget* control) {
    const QVariant id = control ? control->property("ctlId") : QVariant();
    return id.isValid() ? id.toInt() : -1;
}
