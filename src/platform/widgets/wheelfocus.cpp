// The wheel that waits for the focus.
#include "platform/widgets/wheelfocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class CWheelFocusFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QObject* WheelFocusFilter() {
    static CWheelFocusFilter* filter = new CWheelFocusFilter(QCoreApplication::instance());
    return filter;
}

} // namespace

void WheelOnlyWithFocus(QWidget* control) {
    // A wheel focus would hand the control the focus just before the wheel arrives.
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(WheelFocusFilter());
}
