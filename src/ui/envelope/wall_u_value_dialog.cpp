/*
 * Builds a small calculator for a wall's mean U-value, with a sketch of the layers in one column
 * and a list of wall elements in the other. The fields write straight into the dialog's members,
 * and the labels, list and figures are read back from them, so there is no separate step of
 * gathering input. A mouse move over the sketch goes through pointAt, which sets marked_ and
 * refreshes, and the labels and the fill sample then show that part.
 */
#include "ui/envelope/wall_u_value_dialog.h"

#include <QMouseEvent>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/envelope/layer_drawings.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/list_view.h"
#include "ui/kit/swatch.h"

namespace {

/// The sketch, which follows the mouse.
class SketchView : public CanvasView {
public:
    SketchView(WallUValueDialog& dialog, Drawing drawing)
        : CanvasView(std::move(drawing), {420, 300}), dialog_(dialog) {
        // Qt otherwise sends move events only while a mouse button is held down, and the mark
        // would not follow the pointer.
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        // The mapping is made anew at each move, since it depends on the view's present size. It
        // has to use the scale in which the sketch is drawn, or the part found is not the one
        // under the pointer.
        const Mapping mapping(QRectF(rect()), wallSketchScale());
        dialog_.pointAt(mapping.toUser(event->position()));
        update();
    }

private:
    WallUValueDialog& dialog_;
};

}  // namespace

WallUValueDialog::WallUValueDialog(QWidget* parent)
    : Dialog(Strings(30190), parent, Buttons::Cancel) {  // Determine U-value
    setCaptions({}, "cancel");
    QList<Form> columns = form().columns({1, 0});
    addSketch(columns[0]);
    addElements(columns[1].group());
}

void WallUValueDialog::pointAt(QPointF point) {
    // Where no part is found the last mark stays, so the labels and the sample keep their values.
    // Only a change in the number of layers clears it.
    if (const auto part =
            sketch_.partAt(layerCount_, static_cast<float>(point.x()), static_cast<float>(point.y())))
        marked_ = part;
    refresh();
}

void WallUValueDialog::addSketch(Form form) {
    form.number(Strings(32401),  // Number of layers
                {[this] { return layerCount_; },
                 [this](double count) {
                     layerCount_ = count;
                     sketch_.setLayers(count);
                     // The mark may name a layer that the new count no longer has, so it must not
                     // outlive the old one.
                     marked_.reset();
                 }},
                {.max = WallSketch::drawnLayers})
        .named("NrOfPane");
    auto* view = new SketchView(
        *this, [this](const Canvas& canvas) { drawWallSketch(canvas, sketch_, layerCount_, marked_); });
    view->setObjectName("Pane");
    bindings().watch(view, [view] { view->update(); });
    form.add(view, 1);
    const auto markedPart = [this](bool layer) {
        return [this, layer]() -> QString {
            if (!marked_) return layer ? "skt" : "vps";  // the labels' own words until a part is found
            return QString::number(layer ? marked_->first : marked_->second);
        };
    };
    // The layer and the part under the mouse, and a sample of that part's fill.
    QLabel* layer = bindings().label(markedPart(true));
    QLabel* part = bindings().label(markedPart(false));
    layer->setObjectName("skt");
    part->setObjectName("vps");
    auto* sample = new Swatch({40, 24});
    sample->setObjectName("vpp");
    // Without a mark there is no part to look up, and the sample keeps the fill it has.
    bindings().watch(sample, [this, sample] {
        if (!marked_) return;
        const MSkikt& marked = sketch_.parts(marked_->first, marked_->second);
        sample->setFill(fillOfStyle(marked.Style, colourFromNumber(marked.color), Qt::white));
    });
    form.line({layer, part, sample});
}

// The name, area and U-value fields all edit element(), the entry at current_, which is also bound
// to the list. That index must exist, so sketch_.elements needs an entry from the start, when
// current_ is 0.
void WallUValueDialog::addElements(Form form) {
    form.add(boundList(
                 bindings(), {{Strings(32400)}},  // Name
                 [this] {
                     QList<QStringList> rows;
                     for (const WallElement& each : sketch_.elements) rows << QStringList{each.name};
                     return rows;
                 },
                 current_),
             1);
    form.button(Strings(32404),  // Add
                [this] {
                    // With the list full, the click changes neither the elements nor the
                    // selection.
                    if (static_cast<int>(sketch_.elements.size()) >= WallSketch::maxElements) return;
                    sketch_.elements.emplace_back();
                    // The new element becomes the one being edited: with two elements before, the
                    // size is now 3 and current_ becomes 2.
                    current_ = static_cast<int>(sketch_.elements.size()) - 1;
                    meanShown_ = true;
                })
        .named("AddElement");
    form.text(Strings(32400),
              {[this] { return element().name; }, [this](const QString& name) { element().name = name; }})
        .named("NameText");
    form.number(Strings(30192),  // Area
                {[this] { return double(element().area); },
                 [this](double area) {
                     element().area = static_cast<float>(area);
                     meanShown_ = true;
                 }},
                {.unit = "m²", .min = 0})
        .named("AreaText");
    form.number(Strings(32402),  // U-value
                {[this] { return double(element().uValue); },
                 [this](double u) {
                     element().uValue = static_cast<float>(u);
                     meanShown_ = true;
                 }},
                {.unit = "W/m²·°C", .min = 0})
        .named("UValText");
    // The mean is not stored but worked out whenever the figure is read; meanShown_ only decides
    // whether it is shown, and stays true once set. For example, 10 m² at 0.2 and 2 m² at 1.4 give
    // (2 + 2.8) / 12 = 0.4.
    form.figure(
            Strings(30193),  // Resulting U-value
            // The label's own word until the mean is first worked out
            [this] { return meanShown_ ? formatFixed(sketch_.meanUValue(), 2) : QString("Label4"); },
            [this] { return meanShown_ ? QString("W/m²·°C") : QString(); })
        .named("Resulttesx");
}
