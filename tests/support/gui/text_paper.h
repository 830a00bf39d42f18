#pragma once

#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>

/// A paper that keeps the texts written on it, and counts the fills and outlines of round shapes.
class TextPaper : public QPaintDevice {
public:
    QStringList texts;
    QList<QPointF> places;  ///< where each text begins on the paper, at its baseline
    int roundShapes = 0;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return 600;
            case PdmHeight: return 400;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextPaper& owner) : owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath& path) override {
            for (int i = 0; i < path.elementCount(); ++i)
                if (path.elementAt(i).type == QPainterPath::CurveToElement) {
                    ++owner_.roundShapes;
                    return;
                }
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            owner_.texts.append(item.text());
            owner_.places.append(state->transform().map(at));
        }
        Type type() const override { return User; }

    private:
        TextPaper& owner_;
    };
    mutable Engine engine_{*this};
};
