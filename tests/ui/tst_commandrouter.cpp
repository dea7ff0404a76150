// The command router: a command is enabled only while a living handler is registered, and its action
// shows that state wherever it appears (the action itself, a menu from the tables, a toolbar button).
#include "maptranslator.h"
#include "model/eventitem.h"
#include "res/commandids.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "undo/eventcommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {

// How the command under test is registered.
enum class Registration {
    None,              // nobody ever registered it
    UpdaterOnly,       // an update rule that enables it, no handler
    HandlerGone,       // a handler whose owner was destroyed
    HandlerGoneRuleOn, // the same, while the owner of an enabling update rule lives on
    Handler,           // a living handler
};

// The action of id among actions, or null.
QAction* ActionOf(const QList<QAction*>& actions, int id) {
    for (QAction* a : actions)
        if (a->data().toInt() == id)
            return a;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Registration)

class TstCommandRouter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void enabledOnlyWithALivingHandler_data();
    void enabledOnlyWithALivingHandler();
    void undoTextFollowsTheTranslation_data();
    void undoTextFollowsTheTranslation();
};

void TstCommandRouter::enabledOnlyWithALivingHandler_data() {
    QTest::addColumn<Registration>("registration");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("never registered") << Registration::None << false;
    QTest::newRow("an update rule without a handler") << Registration::UpdaterOnly << false;
    QTest::newRow("the handler's owner destroyed") << Registration::HandlerGone << false;
    QTest::newRow("the handler's owner destroyed, the rule's alive")
        << Registration::HandlerGoneRuleOn << false;
    QTest::newRow("a living handler") << Registration::Handler << true;
}

void TstCommandRouter::enabledOnlyWithALivingHandler() {
    QFETCH(Registration, registration);
    QFETCH(bool, enabled);
    const int id = kCmdDelete; // in the Events menu of the main menu
    QWidget window;
    auto* router = new CCommandRouter(&window);
    QObject ruleOwner;
    auto handlerOwner = std::make_unique<QObject>();
    int runs = 0;
    const auto enable = [](CCmdUI& ui) { ui.Enable(true); };
    if (registration != Registration::None && registration != Registration::UpdaterOnly)
        router->SetHandler(id, handlerOwner.get(), [&runs] { ++runs; });
    if (registration == Registration::UpdaterOnly || registration == Registration::HandlerGoneRuleOn)
        router->SetUpdater(id, &ruleOwner, enable);
    if (registration == Registration::HandlerGone || registration == Registration::HandlerGoneRuleOn)
        handlerOwner.reset();
    QCOMPARE(router->HasHandler(id), enabled);
    QCOMPARE(router->Query(id).enabled, enabled);

    // An action the menu creates starts in its command's state, before any update.
    const bool created = !ActionOf(window.actions(), id);
    std::unique_ptr<QMenu> menu(router->BuildPopup(kMenuMain, kMainMenuEventsPopup, &window));
    QAction* inMenu = ActionOf(menu->actions(), id);
    QVERIFY(inMenu);
    if (created)
        QCOMPARE(inMenu->isEnabled(), enabled);
    Q_EMIT menu->aboutToShow();
    QCOMPARE(inMenu->isEnabled(), enabled);
    QCOMPARE(router->Action(id), inMenu);

    QToolBar bar(&window);
    router->FillToolBar(&bar, {kCmdCut, 0, id});
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(inMenu));
    QVERIFY(button);
    QCOMPARE(button->isEnabled(), enabled);

    // Neither a trigger nor a send runs what cannot run.
    inMenu->trigger();
    QCOMPARE(router->Send(id), enabled);
    QCOMPARE(runs, enabled ? 2 : 0);
    router->UpdateAll();
    QCOMPARE(inMenu->isEnabled(), enabled);
}

void TstCommandRouter::undoTextFollowsTheTranslation_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withStep"); // a step to undo (and then to redo) is there
    QTest::addColumn<QString>("text");
    QTest::newRow("undo without a step") << int(kCmdUndo) << false << "&Annuler";
    QTest::newRow("undo with its step after the verb") << int(kCmdUndo) << true << "&Annuler Add";
    QTest::newRow("redo without a step") << int(kCmdRedo) << false << "&Rétablir";
    QTest::newRow("redo with its step before the verb") << int(kCmdRedo) << true << "Add &wiederherstellen";
}

// The verb and the step's name are one text, so a language may put the step first.
void TstCommandRouter::undoTextFollowsTheTranslation() {
    QFETCH(int, id);
    QFETCH(bool, withStep);
    QFETCH(QString, text);
    CMapTranslator translator(QStringLiteral("CommandRouter"),
                              {{QStringLiteral("&Undo"), QStringLiteral("&Annuler")},
                               {QStringLiteral("&Undo %1"), QStringLiteral("&Annuler %1")},
                               {QStringLiteral("&Redo"), QStringLiteral("&Rétablir")},
                               {QStringLiteral("&Redo %1"), QStringLiteral("%1 &wiederherstellen")}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    CVantryDoc doc;
    CEventCommands commands(&doc);
    QWidget window;
    auto* router = new CCommandRouter(&window);
    RegisterUndoCommands(*router, &window, &commands);
    if (withStep) {
        auto event = std::make_unique<CEventItem>();
        event->SetDescription(QStringLiteral("Dentist"));
        event->SetStartDate(COleDateTime(1999, 3, 1, 0, 0, 0));
        QVERIFY(commands.Add(std::move(event)));
        if (id == kCmdRedo)
            QVERIFY(router->Send(kCmdUndo));
    }
    const CCmdUI state = router->Query(id);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(state.text, text);
    QCOMPARE(state.enabled, withStep);
}

QTEST_MAIN(TstCommandRouter)
#include "tst_commandrouter.moc"
