#include "ui/envelope/heat_storage_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <cmath>

#include "core/index_names.h"
#include "core/texts.h"
#include "printing/canvas/canvas.h"
#include "ui/kit/canvas_view.h"

void DrawHeatStorage(const Canvas& area, double curveFactor) {
    constexpr double start = 10;  // K
    constexpr int dayHours = hoursPerDay(DayPart::Day);
    const auto left = [=](int hours) { return start * std::exp(-curveFactor * hours); };
    // Hours from -1 at the left to 25, the difference from -1 at the bottom to 11.
    const Canvas canvas = area.scaled({-1, 25, 11, -1});
    const Stroke pen{Qt::black, 1};
    // The day part's and the night part's hours as two boxes as high as the difference at the start.
    canvas.box(QRectF(QPointF(0, 0), QPointF(dayHours, start)), {}, pen);
    canvas.box(QRectF(QPointF(dayHours, 0), QPointF(24, start)), {}, pen);
    // The difference decays through the day and recovers through the night.
    QPolygonF curve{{0, start}};
    for (int hour = 1; hour <= dayHours; ++hour) curve << QPointF(hour, left(hour));
    for (int hour = dayHours + 1; hour <= 24; ++hour)
        curve << QPointF(hour, left(dayHours) + start - left(hour - dayHours));
    canvas.polyline(curve, pen);
}

HeatStorageDialog::HeatStorageDialog(QWidget* parent)
    : Dialog(Strings(15085), parent) {  // Beräkna inre tyngd, in every language
    setModal(false);                    // a viewer beside the other windows; OK and Cancel only close it
    setCaptions(Strings(24372), Strings(23227));          // ok, Avbryt
    form().number({}, curveFactor_).named("kurvfaktor");  // the curve factor, 1/h
    form().add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { DrawHeatStorage(canvas, curveFactor_); },
                     {480, 300}),
        1);

    // The window has always carried these, with nothing behind them.
    Form unused = form().group();
    unused.text("c", unusedC_).named("Text1");
    unused.text("m", unusedM_).named("Text2");
    unused.line({bindings().button(Strings(24767), [] {}),    // minska antal
                 bindings().button(Strings(24768), [] {})});  // öka antal
    unused.add(new QComboBox).named("Area");
    for (int label = 0; label < 2; ++label) unused.add(new QLabel);  // two labels without words
}
