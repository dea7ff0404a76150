// CUpDown: the up-down arrows attached to a numeric edit: steps its number within a range,
// follows the arrow keys in the edit, writes no thousands separator.
#pragma once

#include <QWidget>

class QLineEdit;
class CSpinArrows;

class CUpDown : public QWidget {
    Q_OBJECT

public:
    explicit CUpDown(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* edit);
    QLineEdit* Buddy() const { return m_buddy; }
    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    // The buddy's number (clamped to the range), or the lower end when it holds none.
    int Pos() const;
    void SetPos(int pos);
    // One step up (+1) or down (-1), clamped; as a click on an arrow.
    void Step(int delta);

Q_SIGNALS:
    // After a step changed the buddy's number.
    void Stepped(int pos, int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy = nullptr;
    CSpinArrows* m_arrows;
    int m_lower = 0;
    int m_upper = 100;
};
