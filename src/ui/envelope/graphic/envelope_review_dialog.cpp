/*
 * Puts the figures computed from the drawing beside an editable set of them, with pictures of the
 * building when a measured drawing is given. The cells share one review draft and find their
 * figures by row number; the row tables decide which number stands where on the tabs. Typing and
 * ticking change the draft through the review functions, and review() turns the accepted draft
 * into a record. The pictures share `band_` instead: a pick in the list goes through showBand(),
 * which stores the band and has the two band views repainted.
 */
#include "ui/envelope/graphic/envelope_review_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <algorithm>
#include <limits>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"

namespace {

/// A table row: its caption, unit and the review rows of its cells, -1 where a cell stays empty.
struct TableRow {
    int caption;
    QString unit;
    QList<int> rows;
};

constexpr int windowAreaCaption =
    2029;  ///< the first of the windows' rows, which have a heading of their own

/// Facades south, east, west, north, then the roof.
QList<TableRow> envelopeRows() {
    // The facades take four numbers in a row from `first`, while the roof's number is given apart:
    // the first row, with 0 and 36, covers 0, 1, 2, 3 and 36. The order must match the column
    // headings set in addRevised() and addComputed().
    const auto row = [](int caption, QString unit, int first, int roof) {
        return TableRow{caption, std::move(unit), {first, first + 1, first + 2, first + 3, roof}};
    };
    // The internal curtains' caption holds its unit.
    return {row(1961, "[m²]", 0, 36),      row(1945, "[-]", 4, 37),
            row(1934, "[W/m²·°C]", 8, 38), row(windowAreaCaption, "[m²]", 12, 39),
            row(2018, "[%]", 16, 40),      row(855, "[-]", 20, 41),
            row(858, "", 24, 42),          row(2504, "[-]", 28, 43),
            row(2503, "[W/m²·°C]", 32, 44)};
}

QList<TableRow> buildingRows() {
    return {{3997, "[m²]", {45}}, {4004, "[m²]", {46}},      {3998, "[m³]", {47}},
            {3996, "[-]", {48}},  {3978, "[1/h]", {49}},     {3979, "[1/h]", {50}},
            {3993, "[-]", {51}},  {3995, "[W/m²·°C]", {52}}, {3994, "[°C]", {53}}};
}

/// The roof, then the facades south, east, west, north. The factors' captions have numbers of their own,
/// since the print sheets word 4323 to 4326 otherwise.
QList<TableRow> shadingRows() {
    // Here the roof's number is simply the first of five in a row: 105 is the roof, 106 to 109 the
    // facades.
    const auto row = [](int caption, QString unit, int first) {
        return TableRow{caption, std::move(unit), {first, first + 1, first + 2, first + 3, first + 4}};
    };
    return {row(25002, "[-]*", 100), row(25003, "[-]*", 105), row(4327, "[°C]", 110),
            row(4328, "[°C]", 115),  row(25004, "[-]*", 120), row(25005, "[-]*", 125)};
}

QList<LiveText> facadeCaptions() { return {Strings(620), Strings(618), Strings(619), Strings(617)}; }

/// A figure of the review, and a band's height, in the user's decimal sign and to seven digits at most.
QString shown(float value) { return numberText(value); }

const QColor otherBand(192, 192, 192);

/// The pieces of a band's outline, each as a box from its ends' x at the band's floor to its top.
void drawSideOfBand(const Canvas& canvas, const DrawnBuilding& building, int band, const QColor& fill) {
    // `Heigth` holds the limits between the bands, so band n reaches from entry n - 1 to entry n,
    // while its outline is entry n - 1. The lowest band is drawn from 0 whatever the first entry
    // holds.
    const float floor = band == 1 ? 0 : building.bands.Heigth.at(static_cast<std::size_t>(band - 1));
    const float top = building.bands.Heigth.at(static_cast<std::size_t>(band));
    // An edge that runs leftwards has x1 greater than x2; normalized() swaps the ends so that the
    // box gets a positive width.
    for (const auto& polygon : building.bandOutline.at(static_cast<std::size_t>(band - 1)))
        for (const auto& [x1, y1, x2, y2] : polygon)
            canvas.box(QRectF(QPointF(x1, floor), QPointF(x2, top)).normalized(), {fill}, {});
}

void drawPlanOfBand(const Canvas& canvas, const DrawnBuilding& building, int band, const Stroke& stroke) {
    for (const auto& polygon : building.bandOutline.at(static_cast<std::size_t>(band - 1)))
        for (const auto& [x1, y1, x2, y2] : polygon) canvas.line({x1, y1}, {x2, y2}, stroke);
}

}  // namespace

void drawSlantedView(const Canvas& canvas, const DrawnBuilding& building) {
    constexpr float huge = std::numeric_limits<float>::max();
    // Starting from the opposite extremes lets the first edge set all four limits. Without edges
    // the width stays negative, and the test below returns before anything is drawn.
    float left = huge, bottom = huge, right = -huge, top = -huge;
    for (const auto& [x1, y1, x2, y2] : building.obliqueView) {
        left = std::min({left, x1, x2});
        right = std::max({right, x1, x2});
        bottom = std::min({bottom, y1, y2});
        top = std::max({top, y1, y2});
    }
    const double w = right - left;
    const double h = top - bottom;
    if (!(w > 0 && h > 0)) return;
    // The building's extent and a fifth of it on every side fill the picture, each way on its own.
    const Canvas view = canvas.scaled({left - 0.2 * w, right + 0.2 * w, top + 0.2 * h, bottom - 0.2 * h});
    for (const auto& [x1, y1, x2, y2] : building.obliqueView) view.line({x1, y1}, {x2, y2});
}

// The order of painting matters: the white lot covers the grey ground, and the picked band comes
// last so that its black covers band 1 where they share an edge.
void drawBandFromAbove(const Canvas& canvas, const DrawnBuilding& building, const BuildingLot& lot,
                       int band) {
    canvas.box(canvas.area(), {QColor(224, 224, 224)});
    const double width = lot.Lot_Width;
    const double length = lot.Lot_Length;
    const double side = std::max(width, length);
    if (side <= 0) return;
    // A square round the lot, with a margin of 2 % of its longer side.
    const double margin = 0.02 * side;
    // Centres the square on the lot. For a lot 20 wide and 10 long the side is 20 and the margin
    // 0.4, so x runs from -0.4 to 20.4 and y from -5.4 to 15.4.
    const double left = width / 2 - side / 2 - margin;
    const double bottom = length / 2 - side / 2 - margin;
    const Canvas plot =
        canvas.fitted({1, 1}).scaled({left, left + side + 2 * margin, bottom + side + 2 * margin, bottom});
    plot.box(QRectF(0, 0, width, length), {Qt::white});
    drawPlanOfBand(plot, building, 1, {otherBand});
    drawPlanOfBand(plot, building, band, {Qt::black});
}

void drawBandsFromTheSide(const Canvas& canvas, const DrawnBuilding& building, const BuildingLot& lot,
                          int band) {
    const float top = building.bands.Heigth.back();
    // The larger of the building's height and the lot's width scales both directions. For a lot 30
    // wide and a top at 8 it is 30: x runs from -0.6 to 30.6 and y from -0.6 to 32.1, in the
    // proportion 1.04 to 1.09 that fitted() is given.
    const double scale = top < lot.Lot_Width ? lot.Lot_Width : top;
    if (scale <= 0) return;
    const Canvas view =
        canvas.fitted({1.04, 1.09}).scaled({-0.02 * scale, 1.02 * scale, 1.07 * scale, -0.02 * scale});
    view.line({-0.02 * scale, 0}, {1.02 * scale, 0}, {Qt::black, 3});
    for (int g = 1; g <= building.bands.count(); ++g) drawSideOfBand(view, building, g, Qt::white);
    // Painted last, over the white boxes that the loop gave this band too.
    drawSideOfBand(view, building, band, otherBand);
}

void drawBodyCorners(const Canvas& canvas, const Plan& plan) {
    const Canvas view = canvas.scaled({-2, 40, 40, -2});
    for (int n = 1; n <= plan.cubeNr(); ++n) {
        const double height = plan.cube(n).Height;
        QPolygonF ground, top;
        for (int k = 1; k <= 4; ++k) {
            const PointClass& corner = plan.Punkt(plan.body(n).Corner(k));
            // A corner at x 10, y 20 falls at (14, 10); with a height of 3 its top falls at (14,
            // 13).
            ground << QPointF(corner.x + 0.2 * corner.Y, 0.5 * corner.Y);
            top << ground.back() + QPointF(0, height);
        }
        for (QPolygonF* level : {&ground, &top}) {
            // The rings come before the outline is closed, since closing repeats the first corner,
            // which would then get a second ring.
            for (const QPointF& at : *level) view.ellipse(QRectF(at - QPointF(1, 1), QSizeF(2, 2)), {}, {});
            *level << level->front();
            view.polyline(*level);
        }
    }
}

EnvelopeReviewDialog::EnvelopeReviewDialog(const GraphResultClass& calc, const GraphResultClass& rev,
                                           QWidget* parent, std::optional<DrawnBuilding> drawing,
                                           const BuildingLot& lot)
    : DraftDialog(Strings(4000), startReview(calc, rev), parent), drawing_(std::move(drawing)), lot_(lot) {
    // The tabs take the left column. The right one stays empty unless the drawing has bands and
    // exactly one outline for each, because the views look outlines up by band number.
    QList<Form> sides = form().columns({1, 0});
    QTabWidget* tabs = sides[0].tabs();
    Form revised = sides[0].page(tabs, Strings(4002));
    addRevised(revised, false);
    Form computed = sides[0].page(tabs, Strings(4001));
    addComputed(computed, false);
    Form revisedShading = sides[0].page(tabs, Strings(7486));
    addRevised(revisedShading, true);
    revisedShading.note(Strings(4329));  // what the factors marked * are
    Form computedShading = sides[0].page(tabs, Strings(11470));
    addComputed(computedShading, true);
    computedShading.note(Strings(4329));
    // The editor always hands its drawing in; made without one, the review has its figures only.
    if (drawing_ && drawing_->bands.count() > 0 &&
        static_cast<int>(drawing_->bandOutline.size()) == drawing_->bands.count())
        addViews(sides[1]);
    // Restore: "återställ" as it stands, where 643 reads "&Återställ" for the climate windows.
    form().button(Strings(32009), [this] { restore(); });
}

// Builds the draft anew from the two records it carries. The marks of ticks set by hand must go
// too, or a row that startReview() ticks would stay white. Nothing is refreshed here;
// DrawBuilding() does that itself afterwards.
void EnvelopeReviewDialog::restore() {
    draft() = startReview(draft().calc, draft().rev);
    tickedByHand_.clear();
}

void EnvelopeReviewDialog::addViews(Form form) {
    // The slanted view's lambda keeps this reference, so `drawing_` must not be reset while that
    // view can still paint with it.
    const DrawnBuilding& building = *drawing_;
    constexpr QSize size(300, 150);
    auto* slanted =
        new CanvasView([&building](const Canvas& canvas) { drawSlantedView(canvas, building); }, size);
    form.add(slanted, 1).named("WievAda");
    slanted_ = slanted;

    bandList_ = new QListWidget;
    const int count = building.bands.count();
    // List rows and bands run opposite ways, band = count - row: of three bands, row 0 is band 3
    // and row 2 is band 1. showBand() turns the same relation round.
    for (int band = count; band >= 1; --band)  // the top band first
        bandList_->addItem(QString("%1 %2 %3 %4 m")
                               .arg(Strings(4007), shown(building.bands.Heigth.at(band - 1)), Strings(4008),
                                    shown(building.bands.Heigth.at(band))));
    bandList_->setMaximumHeight(fontMetrics().height() * 5);
    bandList_->setObjectName("Intervalllist");
    form.group(Strings(4006)).add(bandList_);  // Storey bands
    // Qt reports row -1 when no row is current; that becomes count + 1, which showBand() refuses.
    QObject::connect(bandList_, &QListWidget::currentRowChanged, bandList_,
                     [this](int row) { showBand(bandList_->count() - row); });

    // The lambda reads `band_` when it paints, so a new band needs only a repaint, not a new
    // drawing function.
    auto* above = new CanvasView(
        [this](const Canvas& canvas) { drawBandFromAbove(canvas, *drawing_, lot_, band_); }, size);
    form.group(Strings(2379), 1).add(above, 1).named("snitt");  // Top view
    auto* side = new CanvasView(
        [this](const Canvas& canvas) { drawBandsFromTheSide(canvas, *drawing_, lot_, band_); }, size);
    form.group(Strings(2380), 1).add(side, 1).named("Side");  // Side view
    // Must be filled before showBand() is called, which repaints the views listed here. The
    // slanted view does not depend on the band and stays out.
    views_ = {above, side};
    showBand(1);  // the lowest
}

void EnvelopeReviewDialog::showBand(int band) {
    if (!drawing_ || band < 1 || band > drawing_->bands.count()) return;
    band_ = band;
    if (bandList_) {
        // Without the blocker, setting the row would emit currentRowChanged and call showBand()
        // again from within itself.
        const QSignalBlocker quiet(bandList_);
        bandList_->setCurrentRow(bandList_->count() - band);
    }
    for (CanvasView* view : views_) view->update();
}

void EnvelopeReviewDialog::DrawBuilding(const Plan& plan) {
    restore();
    refresh();
    // The plan is captured by value, since the view may repaint after the caller's plan is gone.
    // `slanted_` is null when the dialog has no views.
    if (slanted_) slanted_->setDrawing([plan](const Canvas& canvas) { drawBodyCorners(canvas, plan); });
}

void EnvelopeReviewDialog::DrawLowerPlanSlices(const Canvas& canvas, int band) const {
    if (!drawing_) return;
    // Grey comes first so that black stays on top when `band` is 1 or 2. `band` must lie between 1
    // and the number of bands, as it picks the outline.
    for (int lower = 1; lower <= std::min(2, drawing_->bands.count()); ++lower)
        drawPlanOfBand(canvas, *drawing_, lower, {otherBand});
    drawPlanOfBand(canvas, *drawing_, band, {Qt::black});
}

std::optional<GraphResultClass> EnvelopeReviewDialog::review() {
    const std::optional<EnvelopeReview> reviewed = edit();
    if (!reviewed) return std::nullopt;
    return acceptReview(*reviewed);
}

QWidget* EnvelopeReviewDialog::revisedCell(int row) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // A typed value that differs from the computed one drops the row's hand mark, so a ticked row
    // turns yellow; typing the computed figure keeps the mark. The cast to float matters: 0.1 as a
    // double is not equal to 0.1 as a float, so an unchanged figure could pass for a new one.
    NumberField* field = bindings().number(
        {[this, row] { return draft().value.at(row); },
         [this, row](double v) {
             editReview(draft(), row, v);
             if (static_cast<float>(v) != reviewValue(draft().calc, row)) tickedByHand_.erase(row);
         }},
        {.applyOnLeave = true, .format = [](double v) { return shown(static_cast<float>(v)); }});
    field->setMinimumWidth(60);
    field->setObjectName(QString("DataOut%1").arg(row));
    // A row that takes the user's value stands out in yellow; a tick set by hand leaves the box as it was.
    bindings().watch(field, [this, row, field] {
        // The set is empty at the opening and after restore(), so rows that are ticked from the
        // start show yellow.
        const bool yellow = draft().ticked.at(row) && !tickedByHand_.contains(row);
        setFieldGround(field, yellow ? QColor(255, 255, 0) : QColor(Qt::white));
    });
    QCheckBox* tick = bindings().check({}, {[this, row] { return draft().ticked.at(row); },
                                            [this, row](bool on) {
                                                tickReview(draft(), row, on);
                                                if (on)
                                                    tickedByHand_.insert(row);
                                                else
                                                    tickedByHand_.erase(row);
                                            }});
    tick->setObjectName(QString("DataCC%1").arg(row));
    layout->addWidget(field, 1);
    layout->addWidget(tick);
    return cell;
}

void EnvelopeReviewDialog::addRevised(Form& form, bool shading) {
    if (shading) {
        // The roof leads here and ends the headings below, just as its number does in
        // shadingRows() and envelopeRows().
        form.headings(QList<LiveText>{Strings(1858)} + facadeCaptions());  // Roof
    } else {
        form.heading(Strings(1927));  // Facades
        form.headings(facadeCaptions() + QList<LiveText>{Strings(1858)});
    }
    for (const TableRow& row : shading ? shadingRows() : envelopeRows()) {
        // The heading goes in just before the first window row, so that row must stay ahead of the
        // other window rows in envelopeRows().
        if (row.caption == windowAreaCaption) form.heading(Strings(2008));  // Windows
        QList<QWidget*> cells;
        for (const int r : row.rows) cells << revisedCell(r);
        form.cells(Strings(row.caption), cells, row.unit);
    }
    if (shading) return;
    for (const TableRow& row : buildingRows())
        form.cells(Strings(row.caption), {revisedCell(row.rows[0])}, row.unit);
}

void EnvelopeReviewDialog::addComputed(Form& form, bool shading) {
    if (shading) {
        form.headings(QList<LiveText>{Strings(1858)} + facadeCaptions());  // Roof
    } else {
        form.heading(Strings(1927));
        form.headings(facadeCaptions() + QList<LiveText>{Strings(1858)});
    }
    // Gives a function rather than a finished text, so the figure is read from the draft each time
    // it is asked for; `r` is copied because the function outlives the loop.
    const auto computed = [this](int r) -> LiveText {
        return [this, r] { return shown(reviewValue(draft().calc, r)); };
    };
    for (const TableRow& row : shading ? shadingRows() : envelopeRows()) {
        if (row.caption == windowAreaCaption) form.heading(Strings(2008));  // Windows
        QList<LiveText> values;
        for (const int r : row.rows) values << computed(r);
        form.figures(Strings(row.caption), values, row.unit);
    }
    if (shading) return;
    for (const TableRow& row : buildingRows())
        form.figures(Strings(row.caption), {computed(row.rows[0])}, row.unit);
}
