/*
 * A paint device whose engine writes down what a painter sends instead of drawing it. The engine
 * appends straight to the public lists of the paper that owns it, so a test paints first and reads
 * the lists afterwards. Each text adds one entry to `texts`, `places` and `marks`; `marks` also
 * takes solid fills, in painting order, which shows what was laid over what.
 */
#pragma once

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>

/// A paper that keeps the texts written on it, and counts the fills and outlines of round shapes.
class TextPaper : public QPaintDevice {
public:
    QStringList texts;
    QList<QPointF> places;  ///< where each text begins on the paper, at its baseline
    int roundShapes = 0;
    /// What was laid on the paper in turn, a text's letters or a solid fill, and where it lies on the paper.
    struct Mark {
        bool fill;
        QRectF at;
        QString text;
    };
    QList<Mark> marks;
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
            // Qt asks for the ratio as a whole number multiplied by this scale; the scale itself
            // therefore means a ratio of 1.
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // By claiming transforms, the engine gets coordinates as the caller gave them and has to
        // map them itself. By claiming paths, it gets curves as curves, not flattened into
        // polygons, which `drawPath` needs to tell round shapes.
        explicit Engine(TextPaper& owner) : QPaintEngine(PrimitiveTransform | PainterPaths), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            if (!isSolidFill()) return;
            QRectF bounds(points[0], points[0]);
            for (int i = 1; i < count; ++i) bounds = bounds.united(QRectF(points[i], points[i]));
            owner_.marks.append({true, state->transform().mapRect(bounds), {}});
        }
        void drawPath(const QPainterPath& path) override {
            if (isSolidFill())
                owner_.marks.append({true, state->transform().mapRect(path.boundingRect()), {}});
            // Counts a path once, at its first curve: a circle built of four curves adds 1, and a
            // path of straight lines adds nothing.
            for (int i = 0; i < path.elementCount(); ++i)
                if (path.elementAt(i).type == QPainterPath::CurveToElement) {
                    ++owner_.roundShapes;
                    return;
                }
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            owner_.texts.append(item.text());
            owner_.places.append(state->transform().map(at));
            // The font gives the rectangle relative to the start of the baseline, hence the move
            // to `at` before mapping.
            const QRectF letters = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
            owner_.marks.append({false, state->transform().mapRect(letters), item.text()});
        }
        Type type() const override { return User; }

    private:
        bool isSolidFill() const { return state->brush().style() == Qt::SolidPattern; }
        TextPaper& owner_;
    };
    // Mutable because `paintEngine` is const and yet hands out a pointer that painters change it
    // through.
    mutable Engine engine_{*this};
};
