/*
 * Runs a drawing function against a device that records instead of making pixels, and returns what
 * was drawn. recorded() makes a fresh device, paints on it through a Canvas and copies out the
 * results. The painter's calls end in the device's engine, which remembers the last pen and
 * transform it was told of and writes each line, with both, into its owner's list.
 */
#pragma once

// Lines drawn on a canvas, with their pens, for tests of sketches.

#include <QPaintEngine>
#include <QPainter>
#include <vector>

#include "printing/canvas/canvas.h"

/// A paint device that keeps the lines drawn on it with their pens, and counts the other shapes.
class LineRecorder : public QPaintDevice {
public:
    struct Line {
        QLineF line;
        QColor colour;
        double width;
        double scale = 1;  ///< of the painter when the line was drawn
    };
    std::vector<Line> lines;
    int shapes = 0;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight: return 400;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(LineRecorder& owner) : owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // The flags name what has changed, so a pen or transform that is not flagged keeps the
        // value stored earlier.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen) pen_ = state.pen();
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        // QPaintEngine passes a plain line on as a polyline of two points, so that form alone
        // counts as a line; a longer polyline is one shape.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            if (mode != PolylineMode || count != 2) {
                ++owner_.shapes;
                return;
            }
            // The end points are mapped to the device but the pen's width is not: a pen of 2 under
            // a scale of 3 is kept as width 2, scale 3.
            owner_.lines.push_back({transform_.map(QLineF(points[0], points[1])), pen_.color(), pen_.widthF(),
                                    transform_.m11()});
        }
        void drawPath(const QPainterPath&) override { ++owner_.shapes; }
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++owner_.shapes; }
        Type type() const override { return User; }

    private:
        LineRecorder& owner_;
        QPen pen_;
        QTransform transform_;
    };
    mutable Engine engine_{*this};
};

struct Drawn {
    std::vector<LineRecorder::Line> lines;
    int shapes = 0;
};

template <typename Draw>
inline Drawn recorded(Draw draw) {
    LineRecorder device;
    {
        // The painter must end before the device it paints on does, hence the inner block.
        QPainter painter(&device);
        draw(Canvas(painter, {0, 0, 400, 400}));
    }
    return {device.lines, device.shapes};
}
