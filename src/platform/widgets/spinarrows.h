// CSpinArrows: up and down arrows that report only the direction of a click; the page that owns them
// keeps the value (the start-date spin and the Event page's hour and minute spins).
#pragma once

#include <QWidget>

class QToolButton;

class CSpinArrows : public QWidget {
    Q_OBJECT

public:
    explicit CSpinArrows(QWidget* parent = nullptr);

    // As a click on the up (+1) or down (-1) arrow.
    void Click(int delta);

Q_SIGNALS:
    void Stepped(int delta);

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
