// The main window.
#include "app/mainframe.h"

#include "platform/widgets/lockkeys.h"
#include "platform/widgets/resources.h"
#include "platform/widgets/services.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "res/helpids.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "ui/commandrouter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

namespace {

// The bars carry the ids of the commands that show and hide them.
constexpr int kToolBarId = kCmdToggleToolBar;
constexpr int kStatusBarId = kCmdToggleStatusBar;
constexpr int kLockKeyPollMs = 500;

// The help context of a control: the first "helpContext" from the control up to its window, 0 (the
// contents) for none.
int WindowHelpContext(const QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const int context = w->property("helpContext").toInt(); context > 0)
            return context;
    return 0;
}

// Ends context-help mode and opens the page. Opened after the click, which may be a popup's, since the
// help may show a message of its own.
void AnswerContextHelp(QObject* owner, int context) {
    QWhatsThis::leaveWhatsThisMode();
    QTimer::singleShot(0, owner, [context] { Services().shell->ShowHelp(context); });
}

// While a print preview shows, the frame has a sizing border and a maximise box (the view sets the
// property "printPreview"); afterwards it is as large as the view again, never maximised.
void SetPreviewFrame(QMainWindow* frame, bool preview) {
    const bool shown = frame->isVisible();
    if (!preview && frame->isMaximized())
        frame->showNormal();
    frame->layout()->setSizeConstraint(preview ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (preview)
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A change of the flags hides a window; one that showed shows again.
    frame->setWindowFlag(Qt::WindowMaximizeButtonHint, preview);
    if (shown)
        frame->show();
    frame->layout()->activate();
}

} // namespace

const std::vector<int>& CMainFrame::ToolBarButtons() {
    static const std::vector<int> buttons = {kCmdFileNew,
                                             kCmdFileOpen,
                                             kCmdFileSave,
                                             0,
                                             kCmdFilePrint,
                                             0,
                                             kCmdAdd,
                                             kCmdDelete,
                                             0,
                                             kCmdCut,
                                             kCmdCopy,
                                             kCmdPaste,
                                             0,
                                             kCmdViewWeek,
                                             0,
                                             kCmdSearch,
                                             kCmdPreviousSearchResults,
                                             0,
                                             kCmdDisplayReminders,
                                             0,
                                             kCmdAbout,
                                             kCmdContextHelp};
    return buttons;
}

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files << url.toLocalFile();
    return files;
}

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_router((InitOrvanaResources(), new CCommandRouter(this))) {
    setObjectName(QStringLiteral("mainFrame"));
    // No sizing border and no maximise: the frame is as large as the view and its bars.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    m_router->SetHandler(kToolBarId, this, [this] {
        m_toolBar->setVisible(m_toolBar->isHidden());
        RecalcLayout();
    });
    m_router->SetUpdater(kToolBarId, this, [this](CCmdUI& ui) { ui.SetCheck(!m_toolBar->isHidden()); });
    m_router->SetHandler(kStatusBarId, this, [this] {
        statusBar()->setVisible(statusBar()->isHidden());
        RecalcLayout();
    });
    m_router->SetUpdater(kStatusBarId, this, [this](CCmdUI& ui) { ui.SetCheck(!statusBar()->isHidden()); });
    UpdateTitle(QString());
    // Installed before any context-help mode starts, so the mode's own filter turns a click into the
    // help request that this one answers.
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenus() {
    const SMenuTemplate* menu = FindMenu(kMenuMain);
    if (!menu)
        return;
    for (const SMenuItem& popup : menu->items) {
        QMenu* m = menuBar()->addMenu(popup.text);
        m_router->FillMenu(m, popup.children);
        if (!m_fileMenu)
            m_fileMenu = m;
    }
    // The recent-file entries stand after the placeholder, shown as the list fills.
    if (QAction* first = m_router->Action(kCmdRecentFile1);
        m_fileMenu && m_fileMenu->actions().contains(first)) {
        const QList<QAction*> actions = m_fileMenu->actions();
        QAction* before = actions.value(actions.indexOf(first) + 1);
        for (int i = 1; i < kRecentFileCommandCount; ++i) {
            QAction* a = m_router->Action(RecentFileCommandId(i));
            a->setVisible(false);
            m_fileMenu->insertAction(before, a);
        }
    }
}

void CMainFrame::BuildToolBar() {
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("id_%1").arg(kToolBarId));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setMovable(true);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Hiding goes through the Toolbar command, so the frame can fit itself again.
    m_toolBar->toggleViewAction()->setVisible(false);
    m_router->FillToolBar(m_toolBar, ToolBarButtons());
    // In context-help mode a button shows its command's topic.
    for (int id : ToolBarButtons())
        if (QWidget* button = id != 0 ? m_toolBar->widgetForAction(m_router->Action(id)) : nullptr;
            button && CommandHelpContext(id) != kHelpNone)
            button->setProperty("helpContext", CommandHelpContext(id));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    connect(m_toolBar, &QToolBar::topLevelChanged, this, [this] { RecalcLayout(); });
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("id_%1").arg(kStatusBarId));
    bar->setSizeGripEnabled(false);
    m_promptPane = new QLabel(LoadString(kStrStatusIdle), bar);
    m_promptPane->setObjectName(QStringLiteral("pane_prompt"));
    bar->addWidget(m_promptPane, 1);
    // A message stands in the prompt's place. The bar hides the prompt itself only while the frame is
    // shown; a message from before (the reminders of the start-up) would be drawn over it.
    connect(bar, &QStatusBar::messageChanged, m_promptPane,
            [this](const QString& message) { m_promptPane->setVisible(message.isEmpty()); });
    auto makePane = [bar](int id) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QStringLiteral("id_%1").arg(id));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(LoadString(id)) + 12);
        pane->hide();
        bar->addPermanentWidget(pane);
        return pane;
    };
    m_capsPane = makePane(kStrIndicatorCaps);
    m_numPane = makePane(kStrIndicatorNum);
    m_lockKeyTimer = new QTimer(this);
    connect(m_lockKeyTimer, &QTimer::timeout, this, &CMainFrame::UpdateLockKeyPanes);
    m_lockKeyTimer->start(kLockKeyPollMs);
    UpdateLockKeyPanes();
}

void CMainFrame::UpdateLockKeyPanes() {
    const std::pair<QLabel*, LockKey> panes[] = {{m_capsPane, LockKey::CapsLock},
                                                 {m_numPane, LockKey::NumLock}};
    for (const auto& [pane, key] : panes) {
        const std::optional<bool> on = ReadLockKeyState(key);
        // Shown only where the state can be read; blank while the key is off.
        pane->setVisible(on.has_value());
        pane->setText(on.value_or(false)
                          ? LoadString(pane == m_capsPane ? kStrIndicatorCaps : kStrIndicatorNum)
                          : QString());
    }
}

void CMainFrame::SetView(QWidget* view) {
    setCentralWidget(view);
    RecalcLayout();
}

void CMainFrame::RecalcLayout() {
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
}

void CMainFrame::UpdateTitle(const QString& documentTitle) {
    const QString doc = documentTitle.isEmpty() ? tr("Untitled") : documentTitle;
    m_title = FormatString(kStrWindowTitle, {doc, LoadString(kStrAppName)});
    // "[*]" would stand for the modified mark; doubled it shows as written.
    QString shown = m_title;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(shown);
}

void CMainFrame::CenterOnScreen() {
    RecalcLayout();
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize size = frameGeometry().size().isValid() ? frameGeometry().size() : this->size();
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (hideOnClose && hideOnClose()) {
        event->ignore();
        hide();
        return;
    }
    if (canClose && !canClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptDrops() && !DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    raise();
    // Opening may ask questions; the drag source must not wait for them.
    QTimer::singleShot(0, this, [this, files] {
        if (filesDropped)
            filesDropped(files);
    });
}

bool CMainFrame::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        m_router->UpdateAll();
        UpdateLockKeyPanes();
        break;
    case QEvent::QueryWhatsThis:
        // Any place in the frame has help: the page of the frame's help context.
        event->accept();
        return true;
    case QEvent::EnterWhatsThisMode:
        m_promptPane->setText(LoadString(kStrStatusContextHelp));
        break;
    case QEvent::LeaveWhatsThisMode:
        m_promptPane->setText(LoadString(kStrStatusIdle));
        break;
    case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "printPreview")
            SetPreviewFrame(this, property("printPreview").toBool());
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::IsAccelerator(const QKeyEvent* key) const {
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction* a : actions())
        if (a->shortcuts().contains(pressed))
            return true;
    return false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The accelerator table goes first in every control of the frame: an edit does not claim Ctrl+C,
    // Shift+Delete and the like for itself, and a key of a disabled command does nothing at all.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
        IsAccelerator(static_cast<QKeyEvent*>(event))) {
        // Unclaimed, the override lets the shortcut run; a press that still arrives finds its command
        // disabled.
        event->ignore();
        return true;
    }
    if (!QWhatsThis::inWhatsThisMode())
        return QMainWindow::eventFilter(watched, event);
    // A click in context-help mode: every control shows its help page, its own topic or else its
    // window's (never a control's What's This text), and the mode ends with that one click.
    if (event->type() == QEvent::WhatsThis && watched->isWidgetType()) {
        event->accept();
        AnswerContextHelp(this, WindowHelpContext(static_cast<QWidget*>(watched)));
        return true;
    }
    // Menus stay usable in the mode; the item chosen shows the page instead of running its command.
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        const QAction* chosen = nullptr;
        if (event->type() == QEvent::MouseButtonRelease)
            chosen = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::KeyPress &&
                 (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter))
            chosen = menu->activeAction();
        if (chosen && !chosen->isSeparator() && !chosen->menu()) {
            for (int open = 0; open < 16 && QApplication::activePopupWidget(); ++open)
                QApplication::activePopupWidget()->close();
            const int topic = CommandHelpContext(chosen->data().toInt());
            AnswerContextHelp(this, topic != kHelpNone ? topic : WindowHelpContext(this));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
