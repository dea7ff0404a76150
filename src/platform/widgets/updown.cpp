// Up-down arrows for a numeric edit.
#include "platform/widgets/updown.h"

#include "platform/widgets/spinarrows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

// Steps the number in a line edit from arrow clicks or the Up and Down keys, both of which end in
// Step. The edit's text is the only store of the value: Pos parses it and SetPos writes it back.
CUpDown::CUpDown(QWidget* parent) : QWidget(parent), m_arrows(new CSpinArrows(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_arrows);
    connect(m_arrows, &CSpinArrows::Stepped, this, &CUpDown::Step);
}

void CUpDown::SetBuddy(QLineEdit* edit) {
    // Without this the former edit's arrow keys would still reach this filter.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = edit;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void CUpDown::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

int CUpDown::Pos() const {
    bool ok = false;
    const int value = m_buddy ? m_buddy->text().trimmed().toInt(&ok) : 0;
    if (!ok)
        return m_lower;
    // The ends are ordered first, so a reversed range such as 100 to 0 clamps as well.
    return qBound(qMin(m_lower, m_upper), value, qMax(m_lower, m_upper));
}

void CUpDown::SetPos(int pos) {
    if (m_buddy)
        m_buddy->setText(QString::number(qBound(qMin(m_lower, m_upper), pos, qMax(m_lower, m_upper))));
}

void CUpDown::Step(int delta) {
    if (!m_buddy || !isEnabled())
        return;
    const int before = Pos();
    // In 0 to 100, "100" stepped up stays 100, and text that is no number counts as 0 and becomes
    // 1.
    SetPos(before + delta);
    const int after = Pos();
    if (after != before || m_buddy->text() != QString::number(after))
        SetPos(after);
    Q_EMIT Stepped(after, delta);
}

bool CUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the edit does not act on it too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
