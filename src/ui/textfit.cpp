// Fitting captions to their controls, row by row among the host's controls.
#include "ui/textfit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <climits>
#include <vector>

namespace {

const char* const kRuntimeProperty = "fitRuntimeText";
const char* const kWidestProperty = "fitWidestText";

// Between a push button and its neighbours, whose frames keep them apart, and between any control and
// the host's edge.
constexpr int kButtonGap = 2;
constexpr int kEdgeGap = 2;

// Group boxes and etched frames stand behind the controls inside them.
bool IsBackdrop(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject;
}

// A field or slider wide enough to give a quarter of its width to a caption beside it. A read-only
// field shows a text of the program's (a date), which needs its whole width.
bool IsWideField(const QWidget* w) {
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    const bool field = (edit && !edit->isReadOnly()) || qobject_cast<const QAbstractScrollArea*>(w) ||
                       qobject_cast<const QSlider*>(w);
    return field && w->width() > 12 * w->fontMetrics().averageCharWidth();
}

// The width a button's caption needs: the text and what the style draws around it.
int ButtonNeed(const QAbstractButton* b, QStyle::SubElement contents) {
    if (b->text().isEmpty())
        return 0;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    const QRect area = b->style()->subElementRect(contents, &opt, b);
    return b->width() - area.width() + b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
}

struct SItem {
    QWidget* w = nullptr;
    int need = 0;           // the width its caption needs; 0: none to fit
    bool text = false;      // a label, check box or radio button: its caption is kept clear of others
    bool button = false;    // a push button: grows both ways
    bool wholeBox = false;  // a label filled at run time: its whole box counts as its caption
    bool wideField = false; // gives a quarter of its width to a caption beside it
    Qt::Alignment align = Qt::AlignLeft;
};

SItem Describe(QWidget* w) {
    SItem item;
    item.w = w;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        item.text = true;
        item.align = label->alignment() & Qt::AlignHorizontal_Mask;
        const int widest = label->property(kWidestProperty).toInt();
        if (label->property(kRuntimeProperty).toBool() && widest == 0)
            item.wholeBox = true;
        else if (!label->wordWrap() && label->textFormat() != Qt::RichText && label->pixmap().isNull())
            item.need = qMax(label->text().isEmpty() ? 0 : label->sizeHint().width(), widest);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        item.text = true;
        item.need = ButtonNeed(box, QStyle::SE_CheckBoxContents);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        item.text = true;
        item.need = ButtonNeed(radio, QStyle::SE_RadioButtonContents);
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        item.button = true;
        item.align = Qt::AlignHCenter;
        item.need = ButtonNeed(push, QStyle::SE_PushButtonContents);
    } else {
        item.wideField = IsWideField(w);
    }
    return item;
}

// Where a caption stands in a box of that place, by its alignment: [first, first + need).
int CaptionStart(const SItem& item, int left, int width) {
    if (item.align & Qt::AlignRight)
        return left + width - item.need;
    if (item.align & Qt::AlignHCenter)
        return left + (width - item.need) / 2;
    return left;
}

class CRowFitter {
public:
    CRowFitter(QWidget* host, const QSize& area) : m_host(host), m_area(area) {
        for (QWidget* w : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !w->isHidden())
                m_items.push_back(Describe(w));
    }

    void Run() {
        for (SItem& item : m_items)
            if ((item.text || item.button) && item.need > 0)
                Fit(item);
    }

    // What the rows could not give, the window gives, as a layout would: a caption still too wide for
    // its box widens it, moving the controls right of it over and widening those reaching across (the
    // window too); a wrapped text too tall for its box makes it taller, moving those below it down.
    QSize Grow() {
        for (SItem& item : m_items) {
            QRect r = item.w->geometry();
            if ((item.text || item.button) && item.need > r.width())
                InsertColumn(r.left() + r.width(), item.need - r.width(), item.w);
            if (item.text && !item.wholeBox && item.need > 0)
                KeepClear(item);
            r = item.w->geometry();
            if (const int missing = WrappedNeed(item.w) - r.height(); missing > 0)
                InsertRow(r.top() + r.height(), missing, item.w);
        }
        return m_area;
    }

private:
    static int Gap(const SItem& item) {
        return item.button ? kButtonGap : item.w->fontMetrics().horizontalAdvance(u' ');
    }

    // What a neighbour's caption must be kept clear of: a label's text where it stands (a label whose
    // text comes at run time, its whole box), any other control's box.
    static QRect Obstacle(const SItem& item) {
        const QRect g = item.w->geometry();
        if (!qobject_cast<const QLabel*>(item.w) || item.wholeBox || item.need == 0)
            return g;
        return QRect(CaptionStart(item, g.left(), g.width()), g.top(), item.need, g.height());
    }

    // The room of an item on its row: from its nearest neighbour on the left to the one on the right (a
    // gap kept from each), within the group box around it or the host.
    struct SRoom {
        int lo = 0;
        int hi = 0;
        SItem* left = nullptr;
        SItem* right = nullptr;
    };

    SRoom Room(const SItem& item) {
        const QRect r = item.w->geometry();
        const int gap = Gap(item);
        SRoom room;
        // Controls parked beyond the host's edge are bound by their neighbours only.
        const bool inside = r.left() < m_area.width();
        room.lo = inside ? kEdgeGap : INT_MIN / 2;
        room.hi = inside ? m_area.width() - kEdgeGap : INT_MAX / 2;
        qint64 groupArea = LLONG_MAX;
        for (const SItem& other : m_items) {
            const QRect g = other.w->geometry();
            if (qobject_cast<const QGroupBox*>(other.w) && g.contains(r) &&
                qint64(g.width()) * g.height() < groupArea) {
                groupArea = qint64(g.width()) * g.height();
                room.lo = g.left() + gap;
                room.hi = g.left() + g.width() - gap;
            }
        }
        for (SItem& other : m_items) {
            const QRect o = Obstacle(other);
            if (&other == &item || IsBackdrop(other.w) || o.bottom() < r.top() || o.top() > r.bottom())
                continue;
            if (o.left() >= r.left() + r.width()) {
                if (o.left() - gap < room.hi) {
                    room.hi = o.left() - gap;
                    room.right = &other;
                }
            } else if (o.left() + o.width() <= r.left() && o.left() + o.width() + gap > room.lo) {
                room.lo = o.left() + o.width() + gap;
                room.left = &other;
            }
        }
        return room;
    }

    // Room a neighbour gives on its side toward the item (toward < 0: its left side), up to amount.
    int Yield(SItem& n, int toward, int amount) {
        QRect g = n.w->geometry();
        int given = 0;
        if (n.text) {
            // First the part of its box its caption leaves free on that side, then the caption moves aside
            // into the neighbour's own free room.
            const int first = n.wholeBox ? g.left() : CaptionStart(n, g.left(), g.width());
            const int last = n.wholeBox ? g.left() + g.width() : first + n.need;
            const int unused = toward < 0 ? first - g.left() : g.left() + g.width() - last;
            const int cut = qBound(0, unused, amount);
            if (toward < 0)
                g.setLeft(g.left() + cut);
            else
                g.setRight(g.right() - cut);
            given += cut;
            const SRoom far = Room(n);
            const int free =
                toward < 0 ? far.hi - qMax(last, g.left() + g.width()) : qMin(first, g.left()) - far.lo;
            const int step = qBound(0, free, amount - given);
            g.translate(toward < 0 ? step : -step, 0);
            given += step;
        } else {
            const int keep = n.button ? n.need : n.wideField ? g.width() - g.width() / 4 : g.width();
            const int cut = qBound(0, g.width() - keep, amount);
            if (toward < 0)
                g.setLeft(g.left() + cut);
            else
                g.setRight(g.right() - cut);
            given += cut;
        }
        n.w->setGeometry(g);
        return given;
    }

    void Fit(SItem& item) {
        const QRect r = item.w->geometry();
        const int right = r.left() + r.width();
        const int first = CaptionStart(item, r.left(), r.width());
        SRoom room = Room(item);
        // A caption its box holds, clear of its neighbours' captions, stays as it is; a push button's
        // caption only has to fit the button.
        const bool clear = item.button || (first >= room.lo && first + item.need <= room.hi);
        if (item.need <= r.width() && clear)
            return;
        // Too little room: the neighbours give, first on the side the caption grows to.
        const auto askRight = [&] {
            if (const int missing = item.need - (room.hi - room.lo); missing > 0 && room.right)
                room.hi += Yield(*room.right, -1, missing);
        };
        const auto askLeft = [&] {
            if (const int missing = item.need - (room.hi - room.lo); missing > 0 && room.left)
                room.lo -= Yield(*room.left, 1, missing);
        };
        if (item.align & Qt::AlignRight) {
            askLeft();
            askRight();
        } else {
            askRight();
            askLeft();
        }
        // The caption as near its place as the room allows, and its box around it within the room.
        const int start = qMax(room.lo, qMin(first, room.hi - item.need));
        const int end = start + item.need;
        int boxLeft = start;
        int boxRight = end;
        if (item.align & Qt::AlignRight) {
            boxLeft = qMin(start, qMax(r.left(), room.lo));
        } else if (item.align & Qt::AlignHCenter) {
            const int margin = qMax(0, qMin(start - qMax(r.left(), room.lo), qMin(right, room.hi) - end));
            boxLeft -= margin;
            boxRight += margin;
        } else {
            boxRight = qMax(end, qMin(right, room.hi));
        }
        // A caption that is still too wide is cut at the room's end, so that fitting it again, once a
        // neighbour can give more, finds it short.
        boxLeft = qMax(boxLeft, room.lo);
        boxRight = qMin(boxRight, room.hi);
        item.w->setGeometry(boxLeft, r.top(), boxRight - boxLeft, r.height());
        // A label beside it whose box the item now reaches into keeps only the part its text needs.
        for (SItem* n : {room.left, room.right}) {
            if (!n || !qobject_cast<QLabel*>(n->w))
                continue;
            QRect g = n->w->geometry();
            const QRect text = Obstacle(*n);
            if (n == room.right && g.left() < boxRight)
                g.setLeft(qMin(text.left(), boxRight));
            else if (n == room.left && g.left() + g.width() > boxLeft)
                g.setRight(qMax(text.right(), boxLeft - 1));
            n->w->setGeometry(g);
        }
    }

    // A caption that still reaches into a neighbour on its row moves the neighbour over (one on its
    // right) or itself (one on its left), a space's width apart.
    void KeepClear(const SItem& item) {
        const int gap = Gap(item);
        for (const SItem& other : m_items) {
            const QRect r = item.w->geometry();
            const QRect o = Obstacle(other);
            if (&other == &item || IsBackdrop(other.w) || o.bottom() < r.top() || o.top() > r.bottom())
                continue;
            const int start = CaptionStart(item, r.left(), r.width());
            const int end = start + item.need;
            if (o.left() > start && o.left() < end + gap)
                InsertColumn(o.left(), end + gap - o.left(), nullptr);
            else if (o.left() <= start && o.left() + o.width() > start - gap)
                InsertColumn(start, o.left() + o.width() + gap - start, nullptr);
        }
    }

    // Every control of the host, hidden ones too, which keep their places among the others.
    QList<QWidget*> Controls() const {
        QList<QWidget*> controls;
        for (QWidget* w : m_host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow())
                controls << w;
        return controls;
    }

    // The height a wrapped label's text needs at its width; 0 for any other control.
    static int WrappedNeed(const QWidget* w) {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label || !label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            label->property(kRuntimeProperty).toBool())
            return 0;
        return label->heightForWidth(label->width());
    }

    // Widens the area by width at x: controls from x on move right, those reaching across x widen.
    void InsertColumn(int x, int width, QWidget* grown) {
        for (QWidget* other : Controls()) {
            QRect g = other->geometry();
            if (other == grown || (g.left() < x && g.left() + g.width() > x))
                g.setWidth(g.width() + width);
            else if (g.left() >= x)
                g.translate(width, 0);
            other->setGeometry(g);
        }
        if (x <= m_area.width())
            m_area.rwidth() += width;
    }

    // Makes the area taller by height at y: controls from y on move down, those reaching across grow.
    void InsertRow(int y, int height, QWidget* grown) {
        for (QWidget* other : Controls()) {
            QRect g = other->geometry();
            if (other == grown || (g.top() < y && g.top() + g.height() > y))
                g.setHeight(g.height() + height);
            else if (g.top() >= y)
                g.translate(0, height);
            other->setGeometry(g);
        }
        if (y <= m_area.height())
            m_area.rheight() += height;
    }

    QWidget* m_host;
    QSize m_area;
    std::vector<SItem> m_items;
};

} // namespace

void FitControlTexts(QWidget* host, const QSize& area) {
    if (host)
        CRowFitter(host, area).Run();
}

QSize FitAndGrowControlTexts(QWidget* host, const QSize& area) {
    if (!host)
        return area;
    CRowFitter fitter(host, area);
    fitter.Run();
    return fitter.Grow();
}

void FitControlTexts(QWidget* host) {
    if (host)
        FitControlTexts(host, host->size());
}

void RefitControlTexts(QWidget* host) {
    if (!host)
        return;
    const QSize size = host->size();
    const QSize grown = FitAndGrowControlTexts(host, size);
    if (grown == size)
        return;
    if (host->minimumSize() == host->maximumSize()) {
        host->setFixedSize(grown);
    } else {
        host->setMinimumSize(host->minimumSize().expandedTo(grown));
        host->resize(grown);
    }
}

void SetWidestText(QLabel* label, int width) {
    if (label)
        label->setProperty(kWidestProperty, width);
}

int GetWidestText(const QLabel* label) {
    return label ? label->property(kWidestProperty).toInt() : 0;
}

void MarkRuntimeText(QLabel* label) {
    if (label)
        label->setProperty(kRuntimeProperty, true);
}
