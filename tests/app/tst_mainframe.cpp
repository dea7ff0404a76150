// The main frame on a started application: menu 128, accelerators and toolbar from the command table
// with their enable rules, the status bar, the bar toggles, the fixed size that follows the view, the
// title, help, About, and the file commands with the save prompt, the store's messages, the
// recent-file list and dropped files.
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "dialogs/expiredeventsdlg.h"
#include "dialogs/remindersdlg.h"
#include "dialogs/settingssheet.h"
#include "dialogs/weekviewdlg.h"
#include "model/eventitem.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/commands.h"
#include "res/helpids.h"
#include "store/docresult.h"
#include "store/vantrydoc.h"
#include "testsupport.h"
#include "ui/commandrouter.h"
#include "ui/dialogbuilder.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>
#include <QWindow>

namespace {

// The accelerator table, written out on its own as the oracle.
const QList<QPair<QString, int>>& Accelerators() {
    // One row per key, so a command with two keys has two rows: 57635 stands under both Ctrl+X and
    // Shift+Del. acceleratorsAreTheTable puts the rows in a hash by key text, so their order does
    // not matter, but the text must be spelled as QKeySequence::PortableText spells it.
    static const QList<QPair<QString, int>> keys = {
        {"Ctrl+N", 57600},
        {"Ctrl+O", 57601},
        {"Ctrl+S", 57603},
        {"Ctrl+P", 57607},
        {"Ctrl+Q", 57665}, // Exit
        {"Ctrl+X", 57635},
        {"Shift+Del", 57635},
        {"Ctrl+C", 57634},
        {"Ctrl+Ins", 57634},
        {"Ctrl+V", 57637},
        {"Shift+Ins", 57637},
        {"F1", 57667},
        {"Shift+F1", 57669},
        {"F2", 32780},
        {"F3", 32779},
        {"F4", 32786},
        {"F5", 32785},
        {"F6", 32782},
        {"F7", 32781},
        {"F8", 32784},
        {"F9", 32783},
        {"F10", 32787},
        {"F11", 32793},
        {"F12", 32791},
        // Undo and redo of the commands on events.
        {"Ctrl+Z", 32900},
        {"Ctrl+Y", 32901},
        {"Ctrl+Shift+Z", 32901},
    };
    return keys;
}

// The router's actions carry their command number as the action's data. An action without data
// gives 0, because an invalid QVariant converts to 0.
int CommandOf(const QAction* a) {
    return a->data().toInt();
}

// Looks one level below the menu bar and takes the first match in menu order; an item in a nested
// submenu would not be found. The result is null when no menu holds the command, so a caller that
// uses it directly relies on the command being in the menu.
QAction* FindMenuAction(QMenuBar* bar, int id) {
    for (QAction* popup : bar->actions())
        if (QMenu* m = popup->menu())
            for (QAction* a : m->actions())
                if (!a->isSeparator() && CommandOf(a) == id)
                    return a;
    return nullptr;
}

// The text a menu item shows: its mnemonic text, a tab and its first shortcut.
QString ItemText(const QAction* a) {
    // PortableText keeps the key names the same under any desktop language, so "Ctrl+S" can be
    // compared with the text in the menu template. shortcut() gives the first of the action's
    // shortcuts; further ones do not appear in the item.
    const QString key = a->shortcut().toString(QKeySequence::PortableText);
    return key.isEmpty() ? a->text() : a->text() + u'\t' + key;
}

} // namespace

// Each test drives a whole application that init() starts afresh and cleanup() takes down. Answers
// to message boxes, file dialogs and modal dialogs are queued in the fixture before the command is
// sent, because the command does not return until its questions are answered; the fixture's
// records of what was shown are compared afterwards.
class TstMainFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuFollowsTheTable();
    void acceleratorsAreTheTable();
    void toolBarButtons();
    void enableRules();
    void statusBar();
    void messagesStandInThePromptsPlace();
    void barToggles();
    void fixedSizeFollowsTheView();
    void mainWindowAsksForNoMaximise();
    void title_data();
    void title();
    void helpAndAbout();
    void windowsOpenTheirTopicOnF1_data();
    void windowsOpenTheirTopicOnF1();
    void contextHelpMode_data();
    void contextHelpMode();
    void acceleratorsGoFirst_data();
    void acceleratorsGoFirst();

    void savePrompt_data();
    void savePrompt();
    void closeAsksToSave();
    void endOfDesktopSession();
    void saveAndBackup_data();
    void saveAndBackup();
    void saveAsAddsTheExtension();
    void openAsksForAFile();
    void fileErrorsShowTheStoresMessages();
    void recentFiles();
    void droppedFiles();

private:
    // These three go through m_app at each call, so they follow a test that replaces the
    // application, as messagesStandInThePromptsPlace does. A pointer kept in a local has to be
    // fetched again after such a change.
    CMainFrame* Frame() const { return m_app->GetMainFrame(); }
    CCommandRouter* Router() const { return Frame()->GetRouter(); }
    CVantryDoc* Doc() const { return m_app->GetDocument(); }
    QStringList Shown() const;

    std::unique_ptr<CShellFixture> m_fx;
    std::unique_ptr<CVantryApp> m_app;
};

// With the program name alone as argument the application starts on a new, untitled calendar. The
// wait for exposure matters to the tests that read sizes, the native window or isVisible(), which
// mean little before the window is on screen. If a check here fails, Qt Test skips the test
// function.
void TstMainFrame::init() {
    m_fx = std::make_unique<CShellFixture>();
    m_app = std::make_unique<CVantryApp>(m_fx->sessions);
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana")}));
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
}

void TstMainFrame::cleanup() {
    // Read before the resets, since the fixture holds the count. It makes a modal dialog that a
    // test did not expect fail that test, even when the test itself looks at other things.
    QCOMPARE(m_fx->modal->Unscripted(), 0);
    m_app.reset();
    m_fx.reset();
    // Checked after both resets, so a window that outlives the application is reported in the test
    // that left it, not in a later one.
    QCOMPARE(VisibleTopLevels(), QStringList());
}

// Gives the texts in the order the boxes appeared, counted since the fixture was made or its boxes
// were last cleared. A test that needs the icon or the buttons reads the boxes themselves.
QStringList TstMainFrame::Shown() const {
    QStringList texts;
    for (const SMessageBox& b : m_fx->boxes->Shown())
        texts << b.text;
    return texts;
}

void TstMainFrame::menuFollowsTheTable() {
    const SMenuTemplate* menu = FindMenu(128);
    QVERIFY(menu);
    const QList<QAction*> popups = Frame()->menuBar()->actions();
    // A size mismatch ends the test here, as QCOMPARE returns from the function on failure. That
    // keeps popups[i] below within range; the comparison of shown.size() does the same for
    // shown[j].
    QCOMPARE(popups.size(), qsizetype(menu->items.size()));
    QStringList titles;
    for (QAction* p : popups)
        titles << p->text();
    QCOMPARE(titles,
             (QStringList{"&File", "&Calendar", "&Events", "Remin&ders", "&Search", "O&ptions", "&Help"}));
    for (size_t i = 0; i < menu->items.size(); ++i) {
        QList<QAction*> shown;
        // Hidden actions are left out so that index j walks the menu and the template in step. One
        // hidden action counted here would shift each pair after it.
        for (QAction* a : popups[qsizetype(i)]->menu()->actions())
            if (a->isVisible())
                shown << a;
        const auto& items = menu->items[i].children;
        QCOMPARE(shown.size(), qsizetype(items.size()));
        for (size_t j = 0; j < items.size(); ++j) {
            QAction* a = shown[qsizetype(j)];
            if (items[j].IsSeparator()) {
                QVERIFY(a->isSeparator());
                continue;
            }
            QCOMPARE(CommandOf(a), items[j].id);
            // The key after the tab is the command's shortcut; Qt shows a shortcut beside every item,
            // so "Help Topics" shows its F1 too.
            const QString text = items[j].text;
            // A template text with a tab must be rebuilt whole by ItemText: label, tab and first
            // shortcut. A text without a tab goes the same way when the action has no shortcut, as
            // ItemText then returns the bare label. What is left is an action with a shortcut that
            // the template does not spell out, where the labels alone are compared.
            if (text.contains(u'\t') || a->shortcut().isEmpty())
                QCOMPARE(ItemText(a), text);
            else
                QCOMPARE(a->text(), text);
            // Every item has its status-bar prompt.
            const SCommandInfo* info = FindCommand(items[j].id);
            QVERIFY2(info && !info->prompt.isEmpty(), qPrintable(items[j].text));
            QCOMPARE(a->statusTip(), info->prompt);
        }
    }
}

void TstMainFrame::acceleratorsAreTheTable() {
    // The actions are read from the frame itself, not from its menus, because a shortcut works in
    // the window through the widget its action was added to. An action with several shortcuts
    // gives one entry for each, so 57635 appears under Ctrl+X and under Shift+Del.
    QHash<QString, int> found;
    for (QAction* a : Frame()->actions())
        for (const QKeySequence& k : a->shortcuts())
            found.insert(k.toString(QKeySequence::PortableText), CommandOf(a));
    QHash<QString, int> expected;
    for (const auto& [key, id] : Accelerators())
        expected.insert(key, id);
    // Comparing whole hashes checks both directions: a key missing from the frame fails, and so
    // does a key the frame has beyond the table or one bound to another command.
    QCOMPARE(found, expected);
    // A window shortcut fires whichever child of the active window has the focus. With a narrower
    // context the keys would stop working once the focus moved into the view's controls, which
    // acceleratorsGoFirst depends on.
    for (QAction* a : Frame()->actions())
        if (!a->shortcuts().isEmpty())
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
}

void TstMainFrame::toolBarButtons() {
    const QList<QAction*> actions = Frame()->GetToolBar()->actions();
    QList<int> ids;
    for (QAction* a : actions)
        ids << (a->isSeparator() ? 0 : CommandOf(a));
    // Separators are written as 0, so the list fixes the grouping as well as the order. It has 22
    // entries, 7 of them separators, which leaves the 15 buttons counted below.
    QCOMPARE(ids, (QList<int>{57600, 57601, 57603, 0, 57607, 0,     32771, 32774, 0, 57635, 57634,
                              57637, 0,     32792, 0, 32791, 32794, 0,     32793, 0, 57664, 57669}));
    int buttons = 0;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        ++buttons;
        const SCommandInfo* info = FindCommand(CommandOf(a));
        QVERIFY(info);
        // No blank button: a picture at the toolbar's size, a tooltip and a prompt.
        QVERIFY2(!a->icon().pixmap(16, 16).isNull(), qPrintable(info->icon));
        QCOMPARE(a->toolTip(), info->tooltip);
        QVERIFY(!a->toolTip().isEmpty());
        QCOMPARE(a->statusTip(), info->prompt);
        // The toolbar makes this button for the action, so its state is compared as the user meets
        // it, not just as the action reports it. The cast gives null if the toolbar holds some
        // other kind of widget for the action.
        auto* button = qobject_cast<QToolButton*>(Frame()->GetToolBar()->widgetForAction(a));
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), a->isEnabled());
    }
    QCOMPARE(buttons, 15);
    QVERIFY(Frame()->GetToolBar()->allowedAreas() == Qt::AllToolBarAreas);
}

void TstMainFrame::enableRules() {
    // The enabled states are worked out on update, so they are brought up to date before any of
    // them is read.
    Router()->UpdateAll();
    // A command is enabled exactly when someone handles it: never a dead item or button.
    for (const SCommandInfo& c : CommandTable()) {
        QAction* a = Router()->Action(c.id);
        if (c.id >= 57617 && c.id <= 57619)
            continue; // hidden while the recent-file list is short
        // The loop tests one direction: without a handler the action must be disabled. A handler
        // alone does not promise an enabled action, since a handled command can be greyed by its
        // own rule, as Undo is with nothing to undo. The commands that must be enabled on a fresh
        // start are therefore named in the list below.
        if (!Router()->HasHandler(c.id))
            QVERIFY2(!a->isEnabled(), qPrintable(QString::number(c.id)));
    }
    for (int id : {57600, 57601, 57603, 57604, 57665, 59392, 59393, 57664, 32828, 57667, 57668, 57669})
        QVERIFY2(Router()->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    // Commands nobody handles yet stay disabled.
    for (int id : {57606, 57607, 57609})
        if (!Router()->HasHandler(id))
            QVERIFY(!Router()->Action(id)->isEnabled());
    // The placeholder of an empty recent-file list stands greyed.
    QAction* recent = FindMenuAction(Frame()->menuBar(), 57616);
    // The first half stops a null result from being used, as FindMenuAction returns null when the
    // item is not in a menu.
    QVERIFY(recent && recent->isVisible());
    QCOMPARE(recent->text(), QStringLiteral("Recent File"));
    QVERIFY(!recent->isEnabled());
    // The bar items carry check marks.
    QVERIFY(Router()->Action(59392)->isCheckable() && Router()->Action(59392)->isChecked());
    QVERIFY(Router()->Action(59393)->isCheckable() && Router()->Action(59393)->isChecked());
}

void TstMainFrame::statusBar() {
    auto* prompt = Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("pane_prompt"));
    QVERIFY(prompt);
    QCOMPARE(prompt->text(), QStringLiteral("For Help, press F1"));
    // The prompt of a command under the mouse.
    FindMenuAction(Frame()->menuBar(), 57601)->showStatusText(Frame());
    // showStatusText() sends the frame the same status-tip event that pointing at the item would,
    // and the status bar shows it as a temporary message. It has to be cleared before the next
    // step, so that the pane is looked at without a message over it.
    QCOMPARE(Frame()->statusBar()->currentMessage(), QStringLiteral("Open an existing document"));
    Frame()->statusBar()->clearMessage();
    // The context-help mode says so.
    QVERIFY(Router()->Send(57669));
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // The mode changes the text of the pane itself and does not show a temporary message, which is
    // why the label is read here and not currentMessage(). Leaving the mode has to put the old
    // text back.
    QCOMPARE(prompt->text(), QStringLiteral("Select an object on which to get Help"));
    QWhatsThis::leaveWhatsThisMode();
    QCOMPARE(prompt->text(), QStringLiteral("For Help, press F1"));
    // The lock-key panes exist; they show only where the state can be read.
    QVERIFY(Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("id_59137")));
    QVERIFY(Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("id_59138")));
}

void TstMainFrame::messagesStandInThePromptsPlace() {
    // A calendar with a reminder due before the start (the clock says 10:15:02), not shown at start-up:
    // the status bar says so from the start.
    const QString path = m_fx->Path(QStringLiteral("due.orv"));
    {
        // The event begins at 10:00 on 10 February 2015 and its reminder is set for 30 minutes
        // before, so it was due at 9:30. The clock at 10:15:02 is past that, and the application
        // finds one reminder that came due while it was not running. The block closes the document
        // before the application opens the file.
        CVantryDoc doc;
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(QStringLiteral("Dentist"));
        e->SetStartDate(COleDateTime(2015, 2, 10, 0, 0, 0));
        e->m_begin.Set(10, 0, true);
        e->m_notify.SetReminder(int(NotifyUnit::Minutes), 30);
        doc.AddEvent(std::move(e));
        QVERIFY(doc.OnSaveDocument(path, false).ok);
    }
    // Has to be written before the second application starts, because the setting is consulted at
    // start-up. With it off the reminder is told in the status bar and no dialog runs, which the
    // check of Runs() at the end confirms.
    QVERIFY(CSettingsSection::WriteDisplayRemindersAtStartup(false));
    // The application that init() started goes first, so that two of them never run side by side
    // on the fixture's session finder.
    m_app.reset();
    m_app = std::make_unique<CVantryApp>(m_fx->sessions);
    QVERIFY(m_app->InitInstance({QStringLiteral("orvana"), path}));
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    QStatusBar* bar = Frame()->statusBar();
    auto* prompt = bar->findChild<QLabel*>(QStringLiteral("pane_prompt"));
    QVERIFY(prompt);
    QCOMPARE(bar->currentMessage(), QStringLiteral("1 reminder came due while Orvana was closed"));
    // QStatusBar hides its ordinary widgets while a temporary message is shown and brings them
    // back when it is cleared. A pane added as a permanent widget would stay visible and fail
    // here. isVisible() needs a shown frame, hence the wait for exposure above.
    QVERIFY2(!prompt->isVisible(), "the prompt is drawn under the message");
    bar->clearMessage();
    QVERIFY(prompt->isVisible());
    QCOMPARE(prompt->text(), QStringLiteral("For Help, press F1"));
    // A command's prompt on the shown frame likewise, and the prompt comes back after it.
    FindMenuAction(Frame()->menuBar(), 57601)->showStatusText(Frame());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Open an existing document"));
    QVERIFY(!prompt->isVisible());
    bar->clearMessage();
    QVERIFY(prompt->isVisible());
    QCOMPARE(m_fx->modal->Runs(), 0);
}

void TstMainFrame::barToggles() {
    QToolBar* bar = Frame()->GetToolBar();
    // Kept to prove that hiding and showing both bars is a full round trip: the frame must come
    // back to exactly this size.
    const QSize before = Frame()->size();
    QVERIFY(Router()->Send(59392));
    QVERIFY(bar->isHidden());
    QVERIFY(!Router()->Action(59392)->isChecked());
    // The layout answers a hidden toolbar through the event loop, so the new height is waited for.
    // Equal minimum and maximum afterwards show that the frame was fixed again at the smaller size
    // and not just resized once.
    QTRY_VERIFY(Frame()->height() < before.height());
    QCOMPARE(Frame()->minimumSize(), Frame()->maximumSize());
    QVERIFY(Router()->Send(59393));
    QVERIFY(Frame()->statusBar()->isHidden());
    QVERIFY(!Router()->Action(59393)->isChecked());
    QVERIFY(Router()->Send(59392));
    QVERIFY(Router()->Send(59393));
    QVERIFY(!bar->isHidden() && !Frame()->statusBar()->isHidden());
    QVERIFY(Router()->Action(59392)->isChecked() && Router()->Action(59393)->isChecked());
    QTRY_COMPARE(Frame()->size(), before);
}

void TstMainFrame::fixedSizeFollowsTheView() {
    QVERIFY(!(Frame()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QWidget* view = m_app->GetView();
    QCOMPARE(Frame()->centralWidget(), view);
    // The second size is larger in both directions than the first. A frame whose limits stayed at
    // the size for 420 by 260 could not reach a width of 560, so the pair shows that the limits
    // are moved along with the view.
    for (const QSize size : {QSize(420, 260), QSize(560, 330)}) {
        view->setFixedSize(size);
        QTRY_COMPARE(view->size(), size);
        QTRY_COMPARE(Frame()->minimumSize(), Frame()->maximumSize());
        QCOMPARE(Frame()->size(), Frame()->minimumSize());
        QVERIFY(Frame()->width() >= size.width());
        // Strictly greater, because the menu bar and toolbar need room beyond the view and the
        // status bar. For the first size the frame must be taller than 260 plus the status bar's
        // height.
        QVERIFY(Frame()->height() > size.height() + Frame()->statusBar()->height());
    }
    // A resize request is refused.
    const QSize fixed = Frame()->size();
    // Qt holds resize() within the minimum and maximum size, and as these are equal the request
    // for 50 more pixels each way changes nothing.
    Frame()->resize(fixed + QSize(50, 50));
    QCOMPARE(Frame()->size(), fixed);
}

void TstMainFrame::mainWindowAsksForNoMaximise() {
    // What the window system is asked for: a title, the window menu, minimise and close, no maximise or
    // full-screen button, and one size only.
    QWindow* window = Frame()->windowHandle();
    QVERIFY(window);
    const Qt::WindowFlags flags = window->flags();
    // Without this hint Qt is free to add its default buttons to the title bar. With it the
    // individual hints count, so the absence of the maximise hint below has an effect.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                      Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY2(flags & hint, qPrintable(QString::number(int(hint), 16)));
    for (const Qt::WindowType hint : {Qt::WindowMaximizeButtonHint, Qt::WindowFullscreenButtonHint})
        QVERIFY2(!(flags & hint), qPrintable(QString::number(int(hint), 16)));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->minimumSize(), Frame()->size());
}

void TstMainFrame::title_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("a new calendar") << ""
                                    << "Untitled - Orvana";
    QTest::newRow("an opened file shows its name") << "Family.orv"
                                                   << "Family.orv - Orvana";
    // In a Qt window title "[*]" marks the place of the modified sign and would vanish from the
    // text, so a file name that contains it needs special treatment.
    QTest::newRow("a name with [*] shows as written") << "a[*]b.orv"
                                                      << "a[*]b.orv - Orvana";
}

void TstMainFrame::title() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    if (!file.isEmpty())
        QVERIFY(m_app->OpenDocumentFile(WriteCalendar(m_fx->Path(file), {QStringLiteral("Lunch")})));
    QCOMPARE(Frame()->GetTitleText(), title);
    // A copy, since replace() changes the string in place. Qt shows a doubled "[*][*]" as a
    // literal "[*]", so the raw title for the last row is "a[*][*]b.orv - Orvana"; turning each
    // pair back into one gives the text the user reads. The other rows contain no pair and pass
    // through unchanged.
    QString shown = Frame()->windowTitle();
    QCOMPARE(shown.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]")), title);
    QCOMPARE(Frame()->isWindowModified(), false);
}

void TstMainFrame::helpAndAbout() {
    QVERIFY(Router()->Send(57667));
    QVERIFY(Router()->Send(57668));
    QVERIFY(Router()->Send(57670));
    // The recorded contexts follow the three commands in order: 57667 and 57670 open the help at
    // 0, while 57668 passes its own number. The later F1 in the dialog is added to the same list,
    // which is why its check reads the last entry.
    QCOMPARE(m_fx->shell->helpContexts, (QList<int>{0, 57668, 0}));
    QVERIFY(Router()->Send(32828));
    QCOMPARE(m_fx->shell->urls, QStringList{QString::fromLatin1(kMakerWebSite)});
    // F1 in a dialog: the dialog's own help topic.
    QDialog dlg(Frame());
    // The dialog names its topic through this property, and F1 must use it and not the frame's own
    // 0. The dialog has to be active before the key is sent, so the test waits for that.
    dlg.setProperty("helpContext", 148);
    dlg.setModal(true);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_F1);
    QCOMPARE(m_fx->shell->helpContexts.last(), 148);
    dlg.hide();
    // About: dialog 100 over the main window, closed by OK.
    QString caption;
    QWidget* owner = nullptr;
    // Queued before the command is sent, because the About command returns only after its dialog
    // has ended. The script works on the open dialog and reports its result. What it sees is
    // stored in outer variables and compared later, as QCOMPARE contains a bare return and cannot
    // be used in a function that returns an int.
    m_fx->modal->Add([&](QDialog* d) {
        caption = d->windowTitle();
        owner = d->parentWidget();
        auto* ok = GetDlgItemAs<QPushButton>(d, 1);
        if (!ok || ok->text() != QLatin1String("&OK") || !ok->isDefault())
            return -1;
        ok->click();
        return d->result();
    });
    QVERIFY(Router()->Send(57664));
    QCOMPARE(m_fx->modal->Runs(), 1);
    QCOMPARE(caption, QStringLiteral("About Orvana"));
    QCOMPARE(owner, Frame());
}

void TstMainFrame::windowsOpenTheirTopicOnF1_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("context");
    QTest::newRow("Week View") << "week" << kHelpWeekView;
    QTest::newRow("Display Reminders") << "reminders" << kHelpReminders;
    QTest::newRow("Settings") << "settings" << kHelpSettings;
    QTest::newRow("Delete Expired Events") << "expired" << kHelpDeleteExpired;
}

void TstMainFrame::windowsOpenTheirTopicOnF1() {
    QFETCH(QString, window);
    QFETCH(int, context);
    CEventCommands* commands = CEventCommands::For(Doc());
    std::unique_ptr<QDialog> dlg;
    if (window == QLatin1String("week"))
        dlg = std::make_unique<CWeekViewDlg>(commands, COleDateTime(2015, 2, 10, 0, 0, 0), Frame());
    else if (window == QLatin1String("reminders"))
        dlg = std::make_unique<CRemindersDlg>(*Doc(), *commands, nullptr, Frame());
    else if (window == QLatin1String("settings"))
        dlg = std::make_unique<CSettingsSheet>(Frame());
    else
        dlg = std::make_unique<CExpiredEventsDlg>(*Doc(), *commands, Frame());
    dlg->setModal(true);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    // The key goes to the child with the focus, as it would from the keyboard, so a list or edit
    // box that swallowed F1 would fail the test. Without a focused child the dialog gets it
    // directly.
    QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg.get(), Qt::Key_F1);
    // The whole list is compared, not its last entry: one F1 must give one help request. A key
    // that also reached the frame's Help command would add a 0.
    QCOMPARE(m_fx->shell->helpContexts, QList<int>{context});
    dlg->hide();
}

void TstMainFrame::contextHelpMode_data() {
    QTest::addColumn<QString>("target"); // where the one click of the mode lands; "escape" presses Escape
    QTest::addColumn<int>("id");         // the command of a toolbar button or menu item, or a control's id
    QTest::addColumn<int>("context");    // the page shown
    QTest::newRow("a toolbar button shows the window's page and runs nothing") << "toolbar" << kCmdAbout << 0;
    QTest::newRow("the Year box") << "year" << 1048 << 0;
    QTest::newRow("a day cell shows the page and selects nothing") << "cell" << 2012 << 0;
    QTest::newRow("a menu item shows the page and runs nothing") << "menu" << kCmdAbout << 0;
    // Escape asks for no help at all, so the context in this row is not used; the test expects an
    // empty list instead of a list holding 0.
    QTest::newRow("Escape ends the mode without help") << "escape" << 0 << 0;
    // Controls and commands with a topic of their own show it.
    QTest::newRow("the Week button: the Week View") << "control" << 1054 << kHelpWeekView;
    QTest::newRow("the Reminders button: Display Reminders") << "control" << 1070 << kHelpReminders;
    QTest::newRow("the toolbar's Week: the Week View") << "toolbar" << kCmdViewWeek << kHelpWeekView;
    QTest::newRow("the toolbar's Display Reminders") << "toolbar" << kCmdDisplayReminders << kHelpReminders;
    QTest::newRow("Import iCalendar...: iCalendar") << "menu" << kCmdFileImportICalendar << kHelpICalendar;
    QTest::newRow("Undo: undo") << "menu" << kCmdUndo << kHelpUndo;
    QTest::newRow("Settings...: the settings") << "menu" << kCmdSettings << kHelpSettings;
}

void TstMainFrame::contextHelpMode() {
    QFETCH(QString, target);
    QFETCH(int, id);
    QFETCH(int, context);
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
    CVantryView* view = m_app->GetView();
    // Today, 10 February 2015, is selected; February 2015 starts on a Sunday.
    QTRY_COMPARE(view->GetSelectedCell(), 2010);
    QWidget* year = GetDlgItem(view, 1048);
    // Gives Escape a control to arrive at, and puts the focus in the view, where a user would
    // normally have it when the mode begins.
    year->setFocus();
    QVERIFY(Router()->Send(kCmdContextHelp));
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // The click is sent to the native window at the widget's centre, not to the widget itself. Qt
    // then finds the target and runs its event filters as for a real mouse, which is how the help
    // mode gets hold of the click before the widget does.
    const auto clickAt = [this](QWidget* w) {
        QTest::mouseClick(Frame()->windowHandle(), Qt::LeftButton, {}, w->mapTo(Frame(), w->rect().center()));
    };
    if (target == QLatin1String("escape")) {
        QTest::keyClick(year, Qt::Key_Escape);
    } else if (target == QLatin1String("menu")) {
        // The menus open as usual in the mode; the item chosen gives the help.
        QMenuBar* bar = Frame()->menuBar();
        QAction* item = Router()->Action(id);
        QAction* popup = nullptr;
        // Finds the top menu that holds the item, so that the test can open it with a click as a
        // user does. Choosing the item without its menu would not show that menus still open
        // during the mode.
        for (QAction* p : bar->actions())
            if (p->menu() && p->menu()->actions().contains(item))
                popup = p;
        QVERIFY(popup);
        QTest::mouseClick(Frame()->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(Frame(), bar->actionGeometry(popup).center()));
        QTRY_VERIFY(popup->menu()->isVisible());
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // An item that is disabled now (Undo with nothing to undo) still shows its page.
        QTest::mouseClick(popup->menu(), Qt::LeftButton, {}, popup->menu()->actionGeometry(item).center());
        QVERIFY(!popup->menu()->isVisible());
    } else {
        // A toolbar row names a command, whose button has to be looked up through its action; the
        // Year box, day cell and control rows give a control number in the view.
        QWidget* w = target == QLatin1String("toolbar")
                         ? Frame()->GetToolBar()->widgetForAction(Router()->Action(id))
                         : GetDlgItem(view, id);
        QVERIFY(w);
        clickAt(w);
    }
    // One click (or Escape) ends the mode.
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    // Lets events already posted be delivered, so a help request or a side effect that comes after
    // the click is included in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(m_fx->shell->helpContexts,
             target == QLatin1String("escape") ? QList<int>() : QList<int>{context});
    // The click did nothing else: no About box, no day, no What's This text, no menu.
    QCOMPARE(m_fx->modal->Runs(), 0);
    QCOMPARE(view->GetSelectedCell(), 2010);
    QCOMPARE(VisibleTopLevels(), QStringList{QStringLiteral("mainFrame")});
    // Clicks act again.
    clickAt(view->GetDayCell(2012));
    // An ordinary click must select the 12th again, which shows that nothing of the mode is left
    // behind. The count after it stays as it was: one request from the help click, or none after
    // Escape.
    QTRY_COMPARE(view->GetSelectedCell(), 2012);
    QCOMPARE(m_fx->shell->helpContexts.size(), target == QLatin1String("escape") ? 0 : 1);
}

void TstMainFrame::acceleratorsGoFirst_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("control");    // the view's control that has the focus
    QTest::addColumn<bool>("selected");  // the day's event is selected
    QTest::addColumn<QString>("effect"); // "copied", "cut", "pasted" or "" (the command is disabled)
    // Each editing command has two keys, an old and a new one, and the same six rows run once in
    // the Year box and once in the event list. With the two single rows and the four for an empty
    // selection that makes 18 rows.
    const std::pair<const char*, const char*> keys[] = {{"Ctrl+C", "copied"}, {"Ctrl+Ins", "copied"},
                                                        {"Ctrl+X", "cut"},    {"Shift+Del", "cut"},
                                                        {"Ctrl+V", "pasted"}, {"Shift+Ins", "pasted"}};
    for (const auto& [key, effect] : keys)
        QTest::addRow("%s in the Year box", key) << key << 1048 << true << effect;
    for (const auto& [key, effect] : keys)
        QTest::addRow("%s in the event list", key) << key << 1055 << true << effect;
    QTest::newRow("Ctrl+X in the Month box") << "Ctrl+X" << 1035 << true << "cut";
    QTest::newRow("Shift+Ins on the Today button") << "Shift+Ins" << 1050 << true << "pasted";
    // With nothing selected Cut and Copy are disabled: the keys still never reach the Year text.
    for (const char* key : {"Shift+Del", "Ctrl+X", "Ctrl+C", "Ctrl+Ins"})
        QTest::addRow("%s in the Year box with nothing selected", key) << key << 1048 << false << "";
}

void TstMainFrame::acceleratorsGoFirst() {
    QFETCH(QString, keys);
    QFETCH(int, control);
    QFETCH(bool, selected);
    QFETCH(QString, effect);
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
    CVantryView* view = m_app->GetView();
    QTRY_COMPARE(view->GetSelectedCell(), 2010);
    AddEvent(*Doc(), QStringLiteral("Lunch"));
    const COleDateTime day = view->GetSelectedDate();
    EventList events;
    Doc()->GetEventsOnDay(day, events);
    QCOMPARE(events.size(), size_t(1));
    // The list takes up the new event through the event loop. SelectEvent below needs the event to
    // be in the list, so the test waits for it.
    QTRY_COMPARE(view->GetEventList()->GetItemCount(), 1);
    // Only the paste rows fill the document's clipboard beforehand. In the other rows it starts
    // empty, so a count of 1 afterwards proves that the key reached the Copy or Cut command.
    if (effect == QLatin1String("pasted"))
        Doc()->CopyToClipboard(events.front());
    if (selected)
        view->GetEventList()->SelectEvent(events.front(), true);
    // A shortcut of a disabled action does not trigger, so the states have to follow the selection
    // made above before the key is pressed.
    Router()->UpdateAll();
    auto* year = GetDlgItemAs<QLineEdit>(view, 1048);
    // Makes a wrong delivery visible: with "2015" selected, a line edit that handled Ctrl+X itself
    // would empty the box, and one that handled Ctrl+V could replace the text. The check for
    // "2015" after the key would then fail.
    year->selectAll(); // an edit would cut or copy its selected text
    QWidget* focus = GetDlgItem(view, control);
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    // Splits the first chord of the sequence into key and modifiers for keyClick: "Shift+Del"
    // becomes the Delete key with Shift held.
    const QKeyCombination combination = QKeySequence(keys, QKeySequence::PortableText)[0];
    QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());

    // The Year box keeps its text, and the calendar stays usable.
    QCOMPARE(year->text(), QStringLiteral("2015"));
    QVERIFY(view->IsCalendarEnabled());
    // Cleared so that the count is that of this query alone. Starting from one event, the day then
    // holds 1 after a copy, 0 after a cut and 2 after a paste.
    events.clear();
    Doc()->GetEventsOnDay(day, events);
    const int onDay = int(events.size());
    if (effect == QLatin1String("copied")) {
        QCOMPARE(Doc()->GetClipboardCount(), 1);
        QCOMPARE(onDay, 1);
    } else if (effect == QLatin1String("cut")) {
        QCOMPARE(Doc()->GetClipboardCount(), 1);
        QCOMPARE(onDay, 0);
    } else if (effect == QLatin1String("pasted")) {
        QCOMPARE(onDay, 2);
    } else {
        QCOMPARE(Doc()->GetClipboardCount(), 0);
        QCOMPARE(onDay, 1);
    }
    QCOMPARE(m_fx->boxes->Shown().size(), 0);
}

void TstMainFrame::savePrompt_data() {
    QTest::addColumn<bool>("titled"); // the calendar has a file
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("pickedName"); // Save As answer; empty = cancelled
    QTest::addColumn<bool>("proceeds");      // New went ahead
    QTest::addColumn<bool>("saved");         // the events reached a file
    QTest::newRow("Cancel keeps the calendar") << false << int(MsgResult::Cancel) << "" << false << false;
    QTest::newRow("No drops the changes") << true << int(MsgResult::No) << "" << true << false;
    QTest::newRow("Yes saves a titled calendar first") << true << int(MsgResult::Yes) << "" << true << true;
    // Two questions follow each other here: Yes to saving leads to the file dialog, because there
    // is no path yet. In the next row that dialog is cancelled, which must stop New just as Cancel
    // in the first box does.
    QTest::newRow("Yes on an untitled calendar asks for a name")
        << false << int(MsgResult::Yes) << "kept.orv" << true << true;
    QTest::newRow("Yes, then no name given, keeps the calendar")
        << false << int(MsgResult::Yes) << "" << false << false;
}

void TstMainFrame::savePrompt() {
    QFETCH(bool, titled);
    QFETCH(int, answer);
    QFETCH(QString, pickedName);
    QFETCH(bool, proceeds);
    QFETCH(bool, saved);
    QString path;
    if (titled) {
        path = WriteCalendar(m_fx->Path(QStringLiteral("Work.orv")), {QStringLiteral("Old")});
        QVERIFY(m_app->OpenDocumentFile(path));
    }
    AddEvent(*Doc(), QStringLiteral("Changed"));
    QVERIFY(Doc()->IsModified());
    // Both answers are queued before New is sent. When pickedName is empty nothing is queued for
    // the file dialog, which then counts as cancelled.
    m_fx->boxes->Answer(MsgResult(answer));
    if (!pickedName.isEmpty()) {
        path = m_fx->Path(pickedName);
        m_fx->files->answers << path;
    }
    // 2 for a titled calendar ("Old" from the file and "Changed"), 1 for an untitled one.
    const int eventsBefore = Doc()->GetEventCount();
    QCOMPARE(Router()->Send(57600), true);

    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    const SMessageBox& box = m_fx->boxes->Shown().first();
    QCOMPARE(box.text, titled
                           ? QStringLiteral("Save changes to %1?").arg(m_fx->Path(QStringLiteral("Work.orv")))
                           : QStringLiteral("Save changes to Untitled?"));
    QCOMPARE(box.icon, MsgIcon::Question);
    QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
    // A name is asked for in one case only, Yes on a calendar without a file. Yes on a titled one
    // saves to its own path, and No or Cancel must not open the dialog.
    QCOMPARE(m_fx->files->requests.size(), !titled && answer == int(MsgResult::Yes) ? 1 : 0);
    if (proceeds) {
        QCOMPARE(Doc()->GetEventCount(), 0);
        QCOMPARE(Doc()->GetPathName(), QString());
        QVERIFY(!Doc()->IsModified());
    } else {
        QCOMPARE(Doc()->GetEventCount(), eventsBefore);
        QVERIFY(Doc()->IsModified());
    }
    if (!path.isEmpty()) {
        CVantryDoc check;
        QVERIFY(check.OnOpenDocument(path).ok);
        // The file is read back with a separate document. For the titled calendar it holds 2
        // events after Yes and still just "Old" after No; "kept.orv" holds the single new event.
        // The rows without a path have no file to read and skip this.
        QCOMPARE(check.GetEventCount(), saved ? eventsBefore : (titled ? 1 : 0));
    }
}

void TstMainFrame::closeAsksToSave() {
    AddEvent(*Doc(), QStringLiteral("Unsaved"));
    m_fx->boxes->Answer(MsgResult::Cancel);
    Frame()->close();
    // Cancel has to make the frame refuse the close event, so the window is still there for the
    // second half. Exit then asks the same question again, which brings the number of boxes to 2.
    QVERIFY(Frame()->isVisible());
    m_fx->boxes->Answer(MsgResult::No);
    QVERIFY(Router()->Send(57665));
    QVERIFY(!Frame()->isVisible());
    QCOMPARE(m_fx->boxes->Shown().size(), 2);
}

void TstMainFrame::endOfDesktopSession() {
    AddEvent(*Doc(), QStringLiteral("Unsaved"));
    // Cancel asks the desktop to keep the session.
    m_fx->boxes->Answer(MsgResult::Cancel);
    QVERIFY(!m_app->QueryEndSession());
    // Answered No: the window then closes without a second question.
    m_fx->boxes->Answer(MsgResult::No);
    QVERIFY(m_app->QueryEndSession());
    QCOMPARE(m_fx->boxes->Shown().size(), 2);
    // The count stays at 2: the No given to the end-of-session question is remembered, so the
    // close that follows does not ask about the same changes twice.
    Frame()->close();
    QVERIFY(!Frame()->isVisible());
    QCOMPARE(m_fx->boxes->Shown().size(), 2);
    // An end that was cancelled after all: once the user works on, closing asks again.
    Frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    m_fx->boxes->Answer(MsgResult::No);
    QVERIFY(m_app->QueryEndSession());
    // The click stands for a user who goes on working after the logout was called off. It must
    // cancel the remembered answer, so the close after it asks again: box 3 came from
    // QueryEndSession() and box 4 comes from this close, whose Cancel keeps the window open.
    QTest::mouseClick(Frame()->centralWidget(), Qt::LeftButton);
    m_fx->boxes->Answer(MsgResult::Cancel);
    Frame()->close();
    QVERIFY(Frame()->isVisible());
    QCOMPARE(m_fx->boxes->Shown().size(), 4);
}

void TstMainFrame::saveAndBackup_data() {
    QTest::addColumn<int>("saveBackup"); // -1: never written (on)
    QTest::addColumn<bool>("backup");
    QTest::newRow("SaveBackup on by default keeps a .BAK") << -1 << true;
    QTest::newRow("SaveBackup 0 keeps none") << 0 << false;
}

void TstMainFrame::saveAndBackup() {
    QFETCH(int, saveBackup);
    QFETCH(bool, backup);
    // With -1 the setting is left unwritten, so that row tests the default and not a stored value.
    // It is written before the save, which is when the backup is made.
    if (saveBackup >= 0)
        QVERIFY(CSettingsSection::WriteSaveBackup(saveBackup != 0));
    const QString path = WriteCalendar(m_fx->Path(QStringLiteral("Home.orv")), {QStringLiteral("One")});
    QVERIFY(m_app->OpenDocumentFile(path));
    AddEvent(*Doc(), QStringLiteral("Two"));
    QVERIFY(Router()->Send(57603));
    QVERIFY(!Doc()->IsModified());
    // A calendar with a file is saved in place, so the Save command must not open a file dialog.
    QCOMPARE(m_fx->files->requests.size(), 0);
    QCOMPARE(QFileInfo::exists(m_fx->Path(QStringLiteral("Home.BAK"))), backup);
    CVantryDoc check;
    QVERIFY(check.OnOpenDocument(path).ok);
    QCOMPARE(check.GetEventCount(), 2);
}

void TstMainFrame::saveAsAddsTheExtension() {
    AddEvent(*Doc(), QStringLiteral("One"));
    // Save As offers the calendar filter and a name from the title.
    m_fx->files->answers << m_fx->Path(QStringLiteral("Plans"));
    QVERIFY(Router()->Send(57604));
    QCOMPARE(m_fx->files->requests.size(), 1);
    QVERIFY(m_fx->files->requests.first().save);
    QVERIFY(m_fx->files->requests.first().filter.startsWith(QLatin1String("Orvana Files (*.orv)")));
    QVERIFY(m_fx->files->requests.first().initialPath.endsWith(QLatin1String("Untitled.orv")));
    // The answer was "Plans" without an extension, and the document's path shows that ".orv" was
    // added before saving.
    QCOMPARE(Doc()->GetPathName(), m_fx->Path(QStringLiteral("Plans.orv")));
    QCOMPARE(Frame()->GetTitleText(), QStringLiteral("Plans.orv - Orvana"));
    // The same name again: the file that the extension names is not replaced without asking.
    AddEvent(*Doc(), QStringLiteral("Two"));
    m_fx->files->answers << m_fx->Path(QStringLiteral("Plans"));
    m_fx->boxes->Answer(MsgResult::No);
    QVERIFY(Router()->Send(57604));
    // The file dialog was given "Plans", so it could not ask about "Plans.orv"; the question has
    // to come after the extension is added and name the full path. After No the calendar in memory
    // has 2 events and stays modified, while the file still has the 1 from the first save.
    QCOMPARE(Shown(), QStringList{QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                      .arg(m_fx->Path(QStringLiteral("Plans.orv")))});
    QVERIFY(Doc()->IsModified());
    CVantryDoc check;
    QVERIFY(check.OnOpenDocument(m_fx->Path(QStringLiteral("Plans.orv"))).ok);
    QCOMPARE(check.GetEventCount(), 1);
}

void TstMainFrame::openAsksForAFile() {
    const QString path = WriteCalendar(m_fx->Path(QStringLiteral("Trips.orv")), {QStringLiteral("Rome")});
    // Cancelled: nothing changes.
    QVERIFY(Router()->Send(57601));
    // No answer was queued, so this first request counts as cancelled, and the path stays empty.
    QCOMPARE(m_fx->files->requests.size(), 1);
    const SFileDialogRequest& request = m_fx->files->requests.first();
    QVERIFY(!request.save);
    QCOMPARE(request.title, QStringLiteral("Open"));
    QCOMPARE(request.filter, QStringLiteral("Orvana Files (*.orv);;All Files (*)"));
    QCOMPARE(Doc()->GetPathName(), QString());
    m_fx->files->answers << path;
    QVERIFY(Router()->Send(57601));
    QCOMPARE(Doc()->GetPathName(), path);
    QCOMPARE(Doc()->GetEventCount(), 1);
    // The dialog starts in the open calendar's folder; opening it again reads nothing and asks nothing.
    AddEvent(*Doc(), QStringLiteral("Unsaved"));
    m_fx->files->answers << path;
    // Reading the file again would bring the count back to 1 and lose "Unsaved", and treating it
    // as another calendar would raise the save question. A count of 2 with no box shown rules out
    // both.
    QVERIFY(Router()->Send(57601));
    QCOMPARE(m_fx->files->requests.last().initialPath, QFileInfo(path).absolutePath());
    QCOMPARE(Doc()->GetEventCount(), 2);
    QCOMPARE(m_fx->boxes->Shown().size(), 0);
}

void TstMainFrame::fileErrorsShowTheStoresMessages() {
    // Opening: a missing file and a damaged one; the store's messages in order, as warnings.
    const QString missing = m_fx->Path(QStringLiteral("gone.orv"));
    const QString damaged = m_fx->Path(QStringLiteral("damaged.orv"));
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("01000000ffffff7f"));
    f.close();
    for (const QString& path : {missing, damaged}) {
        m_fx->boxes->Clear();
        // A separate document opens the same path and supplies the expected errors, so the test
        // fixes that the application passes on the store's messages completely and in order,
        // without repeating their wording here.
        CVantryDoc oracle;
        const SDocResult expected = oracle.OnOpenDocument(path);
        // Without this check an oracle that reported nothing would let an application that showed
        // nothing pass.
        QVERIFY(!expected.ok && !expected.errors.isEmpty());
        QVERIFY(!m_app->OpenDocumentFile(path));
        QStringList texts;
        for (const SDocError& e : expected.errors)
            texts << DocErrorText(e);
        QCOMPARE(Shown(), texts);
        QCOMPARE(Doc()->GetPathName(), QString());
        QCOMPARE(Frame()->GetTitleText(), QStringLiteral("Untitled - Orvana"));
    }
    // Saving into a folder that does not exist: the message, and the calendar stays modified.
    m_fx->boxes->Clear();
    // The event makes the calendar modified, so the test can see that a failed save leaves both
    // the flag and the event in place for another try.
    AddEvent(*Doc(), QStringLiteral("Keep me"));
    m_fx->files->answers << m_fx->Path(QStringLiteral("no/such/folder/x.orv"));
    QVERIFY(Router()->Send(57604));
    QVERIFY(!Shown().isEmpty());
    QCOMPARE(m_fx->boxes->Shown().first().icon, MsgIcon::Warning);
    QVERIFY(Doc()->IsModified());
    QCOMPARE(Doc()->GetEventCount(), 1);
}

void TstMainFrame::recentFiles() {
    QStringList paths;
    for (const char* name : {"a.orv", "b.orv", "c.orv", "d.orv", "e.orv"})
        paths << WriteCalendar(m_fx->Path(QString::fromLatin1(name)), {QString::fromLatin1(name)});
    for (const QString& p : paths)
        QVERIFY(m_app->OpenDocumentFile(p));
    Router()->UpdateAll();
    // Four entries, most recent first, each showing at most 30 characters of its path.
    const QString section = QStringLiteral("Recent File List");
    for (int i = 0; i < 4; ++i) {
        // Five files were opened and four are kept, so i = 0 is paths[4], "e.orv", and i = 3 is
        // paths[1], "b.orv"; "a.orv" has dropped out. The menu numbers and the "File1" to "File4"
        // entries in the profile count from 1, whereas GetAt() counts from 0.
        QAction* a = Router()->Action(57616 + i);
        QVERIFY(a->isVisible() && a->isEnabled());
        QVERIFY(a->text().startsWith(QStringLiteral("&%1 ").arg(i + 1)));
        // 30 characters of path after the three of the prefix, such as "&1 ", make 33 at most. The
        // file name at the end must survive the shortening.
        QVERIFY(a->text().size() <= 33);
        QVERIFY(a->text().endsWith(QFileInfo(paths[4 - i]).fileName()));
        QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("File%1").arg(i + 1)), paths[4 - i]);
    }
    // Choosing an entry opens it.
    QVERIFY(Router()->Send(57618)); // c.orv
    // 57618 is 57616 + 2, the third entry, after "e.orv" and "d.orv". Opening it moves "c.orv" to
    // the front, and the order becomes c, e, d, b.
    QCOMPARE(Doc()->GetPathName(), paths[2]);
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("File1")), paths[2]);
    // A cancelled save prompt keeps the entry; a file that has gone leaves the list.
    AddEvent(*Doc(), QStringLiteral("Unsaved"));
    m_fx->boxes->Answer(MsgResult::Cancel);
    // The second entry is now "e.orv". Its save question is cancelled, so the file is not opened,
    // and this must not be taken for a file that cannot be opened: the list keeps its 4 entries.
    QVERIFY(Router()->Send(57617));
    QCOMPARE(m_app->GetRecentFileList().GetCount(), 4);
    QVERIFY(Doc()->IsModified());
    // Clears the flag so that the next choice goes straight to opening the file and no save
    // question comes first.
    Doc()->SetModifiedFlag(false);
    QVERIFY(QFile::remove(paths[4]));
    QCOMPARE(m_app->GetRecentFileList().GetAt(1), paths[4]);
    QVERIFY(Router()->Send(57617));
    // "e.orv" was removed from disk, so choosing it takes it off the list and leaves c, d, b.
    // Index 1 must then hold another path, and the fourth menu entry, 57619, has nothing to show
    // and is hidden.
    QCOMPARE(m_app->GetRecentFileList().GetCount(), 3);
    QVERIFY(!m_app->GetRecentFileList().GetAt(1).isEmpty());
    QVERIFY(m_app->GetRecentFileList().GetAt(1) != paths[4]);
    Router()->UpdateAll();
    QVERIFY(!Router()->Action(57619)->isVisible());
}

void TstMainFrame::droppedFiles() {
    const QString a = WriteCalendar(m_fx->Path(QStringLiteral("drop-a.orv")), {QStringLiteral("A")});
    const QString b =
        WriteCalendar(m_fx->Path(QStringLiteral("drop-b.orv")), {QStringLiteral("B1"), QStringLiteral("B2")});
    auto drop = [this](const QStringList& files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        // A web address at the end of each drop. It is no local file and must be passed over; if
        // it were treated as a file it would come last and disturb the path and the question count
        // checked below.
        urls << QUrl(QStringLiteral("https://example.org/not-a-file.orv"));
        data.setUrls(urls);
        const QPoint at = Frame()->rect().center();
        // A drop is taken only by a widget that accepted the drag before it, so both events are
        // sent and checked. The checks are inside a lambda, where a failure is recorded but leaves
        // just the lambda.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropEvent(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &dropEvent);
        QVERIFY(dropEvent.isAccepted());
    };
    // Opened one after the other: the last stays open.
    drop({a, b});
    // Waited for, as the files may be opened after the drop event has returned. Index 1 of the
    // recent-file list being the first file shows that it was really opened and not skipped in
    // favour of the last.
    QTRY_COMPARE(Doc()->GetPathName(), b);
    QCOMPARE(Doc()->GetEventCount(), 2);
    QCOMPARE(m_app->GetRecentFileList().GetAt(1), a);
    // With unsaved changes each file asks first; Cancel stops the rest.
    AddEvent(*Doc(), QStringLiteral("Unsaved"));
    m_fx->boxes->Answer(MsgResult::Cancel);
    drop({a, b});
    QTRY_COMPARE(m_fx->boxes->Shown().size(), 1);
    // Gives a second question time to turn up if the remaining file were still tried. The count
    // must stay at 1 after the wait, and the open calendar must keep its path and its unsaved
    // event.
    QTest::qWait(20);
    QCOMPARE(m_fx->boxes->Shown().size(), 1);
    QCOMPARE(Doc()->GetPathName(), b);
    QVERIFY(Doc()->IsModified());
}

// Creates a full QApplication, which the widgets in these tests need; a GUI-less main would not do
// here.
QTEST_MAIN(TstMainFrame)
#include "tst_mainframe.moc"
