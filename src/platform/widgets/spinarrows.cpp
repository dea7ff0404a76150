// Direction-only spin arrows.
#include "platform/widgets/spinarrows.h"

#include <QToolButton>
#include <QVBoxLayout>

// Stacks two auto-repeating buttons whose clicks go through Click, which emits Stepped with +1 or
// -1 and keeps no value.
CSpinArrows::CSpinArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { Click(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Click(-1); });
}

void CSpinArrows::Click(int delta) {
    // Click can also be called directly, where no disabled button stops it.
    if (isEnabled())
        Q_EMIT Stepped(delta);
}
