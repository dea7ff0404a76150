// The mouse wheel acts only on the control that has the focus: the tabs of a property sheet, and the
// drop-down lists and sliders that the dialog builder makes, each with and without the focus.
#include "res/ids_editor.h"
#include "ui/dialogbuilder.h"
#include "ui/propertysheet.h"

#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace {

// One notch of the wheel over the middle of the control, as the window system delivers it: a control
// may take the focus from it, and what a control leaves goes on to its parents.
void WheelOver(QWidget* w, int notches) {
    const QPoint pos = w->rect().center();
    QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(w, &wheel);
}

// The value the wheel would change.
int ValueOf(QWidget* w) {
    if (auto* tabs = qobject_cast<QTabBar*>(w))
        return tabs->currentIndex();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    return qobject_cast<QSlider*>(w)->value();
}

} // namespace

class TstWheelFocus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void wheel_data();
    void wheel();
};

void TstWheelFocus::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstWheelFocus::wheel_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");
    for (const char* control : {"the sheet's tabs", "a drop-down list", "a slider"}) {
        QTest::addRow("%s without the focus stays", control) << control << false;
        QTest::addRow("%s with the focus follows the wheel", control) << control << true;
    }
}

void TstWheelFocus::wheel() {
    QFETCH(QString, control);
    QFETCH(bool, focused);
    // A sheet of two pages built from templates: the first has a drop-down list and a slider.
    CPropertySheet sheet;
    sheet.AddPage(new CPropertyPage(EventPageIds::kTemplateId));
    sheet.AddPage(new CPropertyPage(EventPageIds::kTemplateId));
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    auto* list = GetDlgItemAs<QComboBox>(sheet.Page(0), EventPageIds::kBeginAmPm);
    auto* slider = GetDlgItemAs<QSlider>(sheet.Page(0), EventPageIds::kPriority);
    QVERIFY(list && slider);
    list->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    list->setCurrentIndex(0);
    list->setEnabled(true);
    list->show();
    slider->setRange(1, 10);
    slider->setValue(5);
    QWidget* w = control.startsWith(QLatin1String("the sheet"))
                     ? static_cast<QWidget*>(sheet.findChild<QTabBar*>(QStringLiteral("tabs")))
                 : control.contains(QLatin1String("list")) ? static_cast<QWidget*>(list)
                                                           : slider;
    QVERIFY(w);
    // The focus stands in the description, or in the control itself.
    QWidget* description = GetDlgItem(sheet.Page(0), EventPageIds::kDescription);
    (focused ? w : description)->setFocus();
    QTRY_VERIFY((focused ? w : description)->hasFocus());
    const int before = ValueOf(w);

    WheelOver(w, -1);
    if (focused) {
        QVERIFY(ValueOf(w) != before);
    } else {
        QCOMPARE(ValueOf(w), before);
        // Nor does the wheel take the focus.
        QVERIFY(description->hasFocus());
        QCOMPARE(sheet.ActiveIndex(), 0);
    }
    sheet.hide();
}

QTEST_MAIN(TstWheelFocus)
#include "tst_wheelfocus.moc"
