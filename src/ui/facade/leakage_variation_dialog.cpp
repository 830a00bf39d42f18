#include "ui/facade/leakage_variation_dialog.h"

#include "ui/facade/commands.h"

#include <QLabel>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/building.h"
#include "ui/envelope/commands.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"

namespace {

constexpr double indoorTemp = 20;  ///< °C, at which the curve is drawn

/// One measurement in its frame, its outdoor temperature, indoor temperature and air changes in a row.
void addMeasurement(Form form, LeakageMeasurement& measurement, const QString& name) {
    QList<Form> cells = form.group().columns({1, 1, 1});
    // The window's texts are Swedish in every language.
    cells[0]
        .number(Strings(32760) /* Outdoor temperature */, measurement.outdoorTemp, {.unit = "°C"})
        .named(name + "Outdoor");
    cells[1]
        .number(Strings(32001) /* Indoor temperature */, measurement.indoorTemp, {.unit = "°C"})
        .named(name + "Indoor");
    cells[2]
        .number(Strings(32217) /* Air changes */, measurement.airChanges, {.unit = "1/h"})
        .named(name + "AirChanges");
}

}  // namespace

void drawLeakageFit(const Canvas& canvas, const LeakageFit& fit, const LeakageMeasurements& measurements) {
    const auto value = [&fit](double outdoor) { return leakageOfFit(fit, indoorTemp - outdoor); };
    double top = 0;
    double bottom = 99999;
    for (int t = -25; t <= 25; ++t) {
        top = std::max(top, value(t));
        bottom = std::min(bottom, value(t));
    }
    if (std::abs(top - bottom) < 0.000001) {
        top *= 1.1;
        bottom *= 0.9;
    }
    top = RoundToLeadingDigit(top, AxisEnd::Max);
    bottom = RoundToLeadingDigit(bottom, AxisEnd::Min);
    if (bottom < 0.1) bottom = 0;
    const double range = top - bottom;
    if (!(0.05 * range > 0)) return;

    const Canvas plot =
        canvas.scaled({.left = -30, .right = 30, .top = top + 0.05 * range, .bottom = bottom - 0.05 * range});
    plot.box(QRectF(QPointF(-29, bottom - 0.04 * range), QPointF(29, top + 0.04 * range)),
             {.colour = Qt::white});
    const Stroke grid{.colour = QColor(192, 192, 192)};
    const double middle = (bottom + top) / 2;
    for (double y : {top, middle, bottom}) plot.line({-25, y}, {25, y}, grid);
    plot.line({0, top}, {0, bottom}, grid);
    for (double x : {-25.0, 25.0}) plot.line({x, bottom}, {x, bottom + 0.04 * range}, grid);

    const TextStyle corner{.align = Qt::AlignLeft | Qt::AlignTop};
    const QString unit = " " + Strings(7541);  // air changes per hour
    plot.text({-27, bottom + 0.2 * range}, "-25°C", corner);
    plot.text({20, bottom + 0.2 * range}, "+25°C", corner);
    for (double y : {bottom, middle, top})
        plot.text({-5, y + 0.06 * range}, FormatNumberForPrint(y) + unit, corner);

    QPolygonF curve;
    for (int tenth = -250; tenth <= 250; ++tenth) curve << QPointF(tenth / 10.0, value(tenth / 10.0));
    plot.polyline(curve, {.colour = Qt::black});

    const double base = fit.baseAirChanges;
    plot.line({-25, base}, {25, base}, grid);
    plot.text({-20, base + 0.06 * range}, FormatNumberForPrint(fit.baseAirChanges) + unit, corner);

    // Each measurement stands at the outdoor temperature that gives its difference at 20 °C indoors.
    const auto mark = [&](const LeakageMeasurement& measured, QColor colour) {
        const double x = measured.outdoorTemp + (indoorTemp - measured.indoorTemp);
        plot.line({x, bottom}, {x, top}, {.colour = colour});
        plot.line({x - 2, measured.airChanges}, {x + 2, measured.airChanges}, {.colour = colour});
    };
    mark(measurements.first, Qt::red);
    mark(measurements.second, Qt::blue);
}

LeakageVariationDialog::LeakageVariationDialog(QWidget* parent, LeakageMeasurements measurements)
    : DraftDialog(Strings(32144) /* Calculate the factors from measurements */, measurements, parent) {
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    // The two measurements one above the other.
    addMeasurement(form(), draft().first, "first");
    addMeasurement(form(), draft().second, "second");
    form().add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { drawLeakageFit(canvas, fit(), draft()); },
                     {610, 145}),
        1);
    QLabel* verdict = bindings().label(
        [this] { return Strings(fit().plausible ? 32146 : 32147); });  // Values for the building; unrealistic
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    bindings().watch(verdict, [this, verdict] {
        verdict->setStyleSheet(fit().plausible ? "color: black" : "color: rgb(192, 0, 0)");
    });
    form().add(verdict).named("ResText");
    form()
        .figure(Strings(32148) /* Air leakage through the structure */,
                [this] { return numberText(fit().baseAirChanges); })
        .named("leaking");
    form()
        .figure(Strings(32149) /* Variation with the stack effect */,
                [this] { return numberText(fit().airChangesAtTwenty); })
        .named("leakfakt");
}

void fitLeakageVariation(QWidget* parent, Workspace& workspace) {
    // Beside the other windows; its OK hands the fit to the building dialog, to be confirmed there. That
    // dialog is opened with the fit at once: a window edits a draft while it is open, so no building dialog
    // lies loaded and hidden to keep the two values until it is next opened.
    openBeside<LeakageVariationDialog>(
        parent, [&] { return new LeakageVariationDialog(parent); },
        [parent, &workspace](const LeakageVariationDialog& dialog) {
            const LeakageFit fit = dialog.fit();
            Leakage proposed;
            proposed.Bv_Leaking = fit.baseAirChanges;
            proposed.Bv_Leaking2 = fit.airChangesAtTwenty;
            editBuildingWithLeakage(parent, workspace, proposed);
        });
}
