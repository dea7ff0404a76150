// CDayCell: one day of the month grid, its number drawn in the colours of its kind (selected day,
// plain day, day with events or of another month). Clicks pass through to the view.
#pragma once

#include <QLabel>
#include <functional>

// The colours a day cell is drawn in.
enum class DayCellKind {
    Selected, // highlight colours: the selected day
    Plain,    // black on white: a day of the month without events
    Shaded,   // button colours: a day with events, or a day of the previous or next month
};

class CDayCell : public QLabel {
    Q_OBJECT

public:
    using KindProvider = std::function<DayCellKind(const CDayCell& cell)>;

    explicit CDayCell(QWidget* parent = nullptr);

    // The owner decides the kind each time the cell is drawn.
    void SetKindProvider(KindProvider provider) { m_kindProvider = std::move(provider); }
    DayCellKind GetKind() const;
    // The text and background colours of a kind.
    static QColor TextColour(DayCellKind kind, const QPalette& palette);
    static QColor BackgroundColour(DayCellKind kind, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KindProvider m_kindProvider;
};
