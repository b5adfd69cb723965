// What a widget's own paint code asks for, whatever the fonts and their anti-aliasing make of
// it on the screen: each text it draws with the colour of the pen it draws it with. A widget
// is rendered into a paint device that keeps those instead of pixels.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QString>
#include <QWidget>
#include <vector>

namespace qx::test {

struct PaintedText {
    QString text;
    QColor colour;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(const QWidget& like) : m_like(like) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<PaintedText>& Texts() const { return m_engine.texts; }

protected:
    // The metrics of the widget it stands in for, so the paint code lays out as on the screen.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
        }
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            texts.push_back({item.text(), m_pen.color()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }
        std::vector<PaintedText> texts;

    private:
        QPen m_pen;
    };

    const QWidget& m_like;
    mutable Engine m_engine;
};

// The texts w paints now, with their pens.
inline std::vector<PaintedText> PaintedTexts(QWidget& w) {
    TextRecorder recorder(w);
    w.render(&recorder);
    return recorder.Texts();
}

} // namespace qx::test
