// Day cells of the month grid.
#include "views/daycell.h"

#include <QPainter>

CDayCell::CDayCell(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // The view handles the clicks on the grid (including those on cells of other months).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

DayCellKind CDayCell::GetKind() const {
    if (m_kindProvider)
        return m_kindProvider(*this);
    return isEnabled() ? DayCellKind::Plain : DayCellKind::Shaded;
}

QColor CDayCell::TextColour(DayCellKind kind, const QPalette& palette) {
    switch (kind) {
    case DayCellKind::Selected:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case DayCellKind::Plain:
        return Qt::black;
    case DayCellKind::Shaded:
        break;
    }
    return palette.color(QPalette::Active, QPalette::ButtonText);
}

QColor CDayCell::BackgroundColour(DayCellKind kind, const QPalette& palette) {
    switch (kind) {
    case DayCellKind::Selected:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case DayCellKind::Plain:
        return Qt::white;
    case DayCellKind::Shaded:
        break;
    }
    return palette.color(QPalette::Active, QPalette::Button);
}

void CDayCell::paintEvent(QPaintEvent*) {
    const DayCellKind kind = GetKind();
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColour(kind, palette()));
    // Days of other months are disabled and drawn greyed, as disabled text.
    painter.setPen(isEnabled() ? TextColour(kind, palette())
                               : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), int(alignment()), text());
}
