// A paint device that records what a page draws instead of pixels: each text with its top-left corner
// and clip, each rectangle with its fill. The printed pages are checked by what they write where.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QString>

struct SRecordedText {
    QString text;
    QPoint baseline;
    QRect clip;     // null when the text was not clipped
    int height = 0; // of the font's characters (ascent and descent), device units
};

struct SRecordedRect {
    QRect rect;
    QColor fill;
};

struct SRecordedPage {
    QList<SRecordedText> texts;
    QList<SRecordedRect> rects;
    // The texts in drawing order.
    QStringList Texts() const {
        QStringList list;
        for (const SRecordedText& t : texts)
            list << t.text;
        return list;
    }
};

class CRecordingEngine final : public QPaintEngine {
public:
    CRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        SRecordedText t;
        t.text = item.text();
        t.baseline = p.toPoint();
        t.height = qRound(item.ascent() + item.descent());
        if (painter()->hasClipping())
            t.clip = painter()->clipBoundingRect().toRect();
        page.texts.append(t);
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i)
            page.rects.append({rects[i], painter()->brush().color()});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            page.rects.append({rects[i].toRect(), painter()->brush().color()});
    }

    SRecordedPage page;
};

// A page of width x height device units at dpi units per inch, all of it printable.
class CRecordingDevice final : public QPaintDevice {
public:
    CRecordingDevice(int width, int height, int dpi) : m_width(width), m_height(height), m_dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    SRecordedPage TakePage() {
        SRecordedPage page = m_engine.page;
        m_engine.page = SRecordedPage();
        return page;
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / (m_dpi * 10);
        case PdmHeightMM:
            return m_height * 254 / (m_dpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    int m_width;
    int m_height;
    int m_dpi;
    mutable CRecordingEngine m_engine;
};
