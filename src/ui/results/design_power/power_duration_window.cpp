/*
 * Shows the power duration curve in a window beside the main one, and prints or exports it. The
 * form edits a draft of the settings, and the view reads that same draft by reference, so a
 * changed choice needs no more than a repaint. The curve is not stored: the view, the scales and
 * the export work it out again from the latest run and the draft. Without a run it is empty.
 * showPowerDuration puts the kept choices and the window's size back into the workspace, where the
 * next window starts from them.
 */
#include "ui/results/design_power/power_duration_window.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/power_duration_sheet.h"
#include "printing/results/power_duration_graph.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/language_file_tool.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"

namespace {

float floorArea(const Workspace& workspace) { return workspace.project().building.Bv_Totalyta; }

// Figured anew at each call, so a new run or a changed setting is picked up without any cache to
// clear. A missing run gives a default curve, which the drawing, the axes and the sheet have to
// accept.
DurationCurve curveOf(const Workspace& workspace, const PowerDurationSettings& settings) {
    const Run* run = workspace.run();
    return run ? durationCurveOf(*run, floorArea(workspace), durationChoiceOf(settings)) : DurationCurve{};
}

Options kindOptions() {
    Options options;
    for (DurationPowerKind kind : {DurationPowerKind::HeatingTotal, DurationPowerKind::HeatingSpecified,
                                   DurationPowerKind::CoolingTotal, DurationPowerKind::CoolingSpecified})
        options << Option(kind, nameOf(kind));
    return options;
}

Options periodOptions() {
    Options options;
    for (int period = 0; period <= 12; ++period) options << Option(period, durationPeriodName(period));
    return options;
}

Options weekOptions() {
    Options options;
    for (DurationWeekPart part :
         {DurationWeekPart::AllDays, DurationWeekPart::Workdays, DurationWeekPart::Weekends})
        options << Option(part, nameOf(part));
    return options;
}

}  // namespace

// Keeps references to the workspace and the settings, so both have to outlive the view; the window
// passes its own draft. The base starts with an empty drawing, and the real one, which reads
// members, is handed over in the body once they exist.
PowerDurationView::PowerDurationView(Workspace& workspace, const PowerDurationSettings& settings)
    : CanvasView({}, {760, 380}),
      workspace_(workspace),
      settings_(settings),
      showMouse_(new QFrame(this)),
      xLabel_(new QLabel),
      yLabel_(new QLabel) {
    setObjectName("MyCurve");
    // Without tracking, Qt sends move events only while a button is held down, and the read-out
    // would not follow a free pointer.
    setMouseTracking(true);
    showMouse_->setObjectName("ShowMouse");
    showMouse_->setFrameShape(QFrame::Box);
    showMouse_->setAutoFillBackground(true);
    // The frame lies on top of the curve; letting the mouse through keeps the moves coming to the
    // view when the pointer crosses it.
    showMouse_->setAttribute(Qt::WA_TransparentForMouseEvents);
    xLabel_->setObjectName("XLabel");
    yLabel_->setObjectName("YLabel");
    auto* lines = new QVBoxLayout(showMouse_);
    lines->setContentsMargins(6, 3, 6, 3);
    lines->setSpacing(0);
    lines->addWidget(xLabel_);
    lines->addWidget(yLabel_);
    showMouse_->move(70, 36);  // over the curve, below the power axis' title
    showMouse_->hide();
    showMouseTimer_.setSingleShot(true);
    showMouseTimer_.setInterval(1000);
    connect(&showMouseTimer_, &QTimer::timeout, showMouse_, &QWidget::hide);
    setDrawing([this](const Canvas& canvas) {
        const DurationCurve curve = curveOf(workspace_, settings_);
        const Mapping plot = drawPowerDuration(canvas, curve, durationAxesOf(curve, settings_), settings_,
                                               durationCaptionsOf(settings_));
        // The mapping is kept only from a paint that fills the widget. One from a canvas of
        // another size would make readingAt convert with axes that are not on the screen.
        if (canvas.area() == QRectF(rect())) plot_ = plot;
    });
}

// Converts the pixel back with the mapping of the last screen paint; while that has an empty area
// the text is empty. The power comes first and the time after the line break, an order
// mouseMoveEvent relies on.
QString PowerDurationView::readingAt(QPointF position) const {
    if (plot_.area().isEmpty()) return {};
    const QPointF value = plot_.toUser(position);
    const QString unit = settings_.sort ? "kW" : "W/m²";
    return Strings(32660) + " = " + formatNumber(value.y(), u"0.00") + " [" + unit + "]\n" +  // Power
           Strings(32658) + " = " + formatNumber(value.x(), u"0.00") + " [" + Strings(22500) +
           "]";  // Time, Hour
}

// An empty reading splits into one line, not two, so the size check leaves the read-out as it is.
// Otherwise xLabel_, the upper line, takes the power and yLabel_ the time.
void PowerDurationView::mouseMoveEvent(QMouseEvent* event) {
    const QStringList lines = readingAt(event->position()).split('\n');
    if (lines.size() != 2) return;
    xLabel_->setText(lines[0]);
    yLabel_->setText(lines[1]);
    // The frame is in no layout, so it has to be fitted to the new text by hand.
    showMouse_->adjustSize();
    showMouse_->show();
    showMouse_->raise();
    showMouseTimer_.start();  // each move gives the read-out another second
}

// The base takes the stored choices and the form edits draft(). The bindings hold references into
// that draft, so it has to stay in one place while the window lives.
PowerDurationWindow::PowerDurationWindow(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(32677), workspace.windowChoices().powerDuration, parent), workspace_(workspace) {
    // Duration of power
    setObjectName("DurationOfPower");
    setModal(false);
    PowerDurationSettings& settings = draft();
    Bindings& bindings = this->bindings();

    auto* view = new PowerDurationView(workspace, settings);
    bindings.watch(view, [view] { view->update(); });
    form().add(view, 1);

    QList<Form> sides = form().columns({1, 1, 1}, 0);
    Form choices = sides[0];
    choices.choice(Strings(32661), settings.type_of_power, kindOptions())
        .named("TypeOfPower");  // Type of power
    choices.choice(Strings(32662), settings.part_of_year, periodOptions())
        .named("YearPeriod");  // Part of year
    // The run is asked for each time the condition is evaluated, so a later run that splits the
    // day types can open this choice, and a missing run closes it.
    choices
        .choice(Strings(32664), settings.part_of_week, weekOptions())  // Part of week
        .named("WeekPeriod")
        .enabledIf([&workspace] { return workspace.run() && workspace.run()->Pl_DayTypeSplit; });
    choices.choice(Strings(32665), settings.sort, Options{Option(0, "W/m²"), Option(1, "kW")})
        .named("SortToShow");

    // The scales show the automatic lengths, as they stand, until they are fixed; fixing one keeps the length
    // last shown.
    Form scales = sides[1];
    // Adds the check box and the number field of one scale. The parameters fixed and length refer
    // to fields of the draft, so the lambdas capturing them by reference stay valid after this
    // call returns; automatic is a plain parameter and is captured by value.
    const auto scale = [&](int caption, int fixCaption, bool& fixed, float& length,
                           float DurationAxes::*automatic, const QString& name, LiveText unit) {
        scales
            .check(Strings(fixCaption), Bound<bool>([&fixed] { return fixed; },
                                                    [this, &fixed, &length, automatic](bool on) {
                                                        // Taken before the flag changes, because axes()
                                                        // reads the same draft. If 8760 is shown unfixed,
                                                        // ticking copies 8760 into length and the field goes
                                                        // on showing it. A scale that is already fixed keeps
                                                        // its typed length.
                                                        if (on && !fixed) length = axes().*automatic;
                                                        fixed = on;
                                                    }))
            .named("Fix" + name);
        // Shows the stored length while the scale is fixed and the automatic one otherwise.
        // Lengths are floats but the field works in doubles, so the format narrows the value back
        // before making text of it.
        scales
            .number(Strings(caption),
                    Bound<double>(
                        [this, &fixed, &length, automatic] { return fixed ? length : axes().*automatic; },
                        [&length](double value) { length = static_cast<float>(value); }),
                    {.unit = std::move(unit),
                     .min = 0,
                     .applyOnLeave = true,
                     .format = [](double value) { return numberText(static_cast<float>(value)); }})
            .named(name)
            .enabledIf([&fixed] { return fixed; });
    };
    scale(32666, 32668, settings.fix_timescale, settings.Timescale, &DurationAxes::time,
          "Timescale",      // Timescale
          Strings(22500));  // Hour
    scale(32667, 32669, settings.fix_valuescale, settings.Valuescale, &DurationAxes::power,
          "Valuescale",  // Power scale
          LiveText([&settings] { return QString(settings.sort ? "kW" : "W/m²"); }));
    scales.check(Strings(32670), settings.show_largest_to_left).named("ShowEndPart");  // Show largest to left

    // The colours of the bands, each beside its component's name.
    Form legend = sides[2];
    // k is both the index of the colour and the number of the component, which keeps swatches and
    // names in one order. The lambdas run after the loop has ended, hence the capture by value.
    for (int k = 0; k < 2; ++k) {
        QPushButton* swatch = bindings.button({}, [this, k] {
            const QColor chosen = QColorDialog::getColor(colourFromNumber(draft().color[k]), this);
            // A cancelled colour dialog returns an invalid colour, and the draft keeps the old
            // one.
            if (chosen.isValid()) draft().color[k] = numberOfColour(chosen);
        });
        swatch->setObjectName(QString("Color%1").arg(k));
        swatch->setFixedSize(36, 20);
        swatch->setAccessibleName(Strings(32651 + k));
        bindings.watch(swatch, [swatch, &settings, k] {
            swatch->setStyleSheet(
                QString("background-color: %1").arg(colourFromNumber(settings.color[k]).name()));
        });
        legend.add([&settings, k] { return durationComponentName(settings.type_of_power, k); }, swatch);
    }

    // The three commands read the draft at the moment of the click, so choices not yet confirmed
    // with OK are printed and exported too.
    addButton(Strings(32672), [this] {
        print(this, workspace_, graphPrintout());
    })->setObjectName("PrintGraph");
    addButton(Strings(32673), [this] {
        print(this, workspace_, tablePrintout());
    })->setObjectName("PrintTable");
    addButton(Strings(32674), [this] {
        exportWorkbook(this, workspace_, {exportSheet()});
    })->setObjectName("Export");
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    // The stored size is capped: a width of 1600 opens as 1366, one of 900 as 900.
    resize(std::min(settings.Width, 1366), std::min(settings.Height, 740));
}

DurationCurve PowerDurationWindow::curve() const { return curveOf(workspace_, draft()); }

DurationAxes PowerDurationWindow::axes() const { return durationAxesOf(curve(), draft()); }

// The area and the settings are copied into the job, but the run is held as a pointer and has to
// live until the job is carried out. A null run prints nothing.
Printout PowerDurationWindow::graphPrintout() const {
    const Run* run = workspace_.run();
    return [run, area = floorArea(workspace_), settings = draft()](PrintJob& job) {
        if (run) printPowerDurationGraph(job, *run, area, settings);
    };
}

Printout PowerDurationWindow::tablePrintout() const {
    const Run* run = workspace_.run();
    return [run, area = floorArea(workspace_), settings = draft()](PrintJob& job) {
        if (run) printPowerDurationTable(job, *run, area, settings);
    };
}

// The numbers and the words come from the same draft, so they describe one selection. The part of
// the day has no choice in this window; the sheet names the one the draft carries.
Sheet PowerDurationWindow::exportSheet() const {
    const PowerDurationSettings& settings = draft();
    const DurationCaptions captions = durationCaptionsOf(settings);
    DurationSheetTexts texts{.kind = captions.kind,
                             .partOfYear = Strings(32662),
                             .year = durationPeriodName(settings.part_of_year),
                             .partOfDay = Strings(32663),
                             .day = nameOf(settings.part_of_day),
                             .partOfWeek = Strings(32664),
                             .week = nameOf(settings.part_of_week),
                             .timeTotal = Strings(32658) + " " + Strings(32675),
                             .time = Strings(32658),
                             .total = Strings(32675),
                             .temperature = Strings(32676),
                             .hourUnit = Strings(32659),
                             .powerUnit = captions.unit,
                             .components = captions.components};
    return powerDurationSheet(curve(), texts);
}

void PowerDurationWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return DraftDialog::mousePressEvent(event);
    const ProgramSettings& settings = workspace_.settings();
    showLanguageFileTool(this, settings.folders.DirName(FileKind::Language), settings.DefinedLanguage);
}

// The size is read from the window itself, since resizing does not write to the draft; the draft
// still holds the size the window was opened with.
void showPowerDuration(QWidget* parent, Workspace& workspace) {
    openBeside<PowerDurationWindow>(
        parent, [&] { return new PowerDurationWindow(workspace, parent); },
        [&workspace](const PowerDurationWindow& window) {
            PowerDurationSettings kept = window.draft();
            kept.Width = window.width();
            kept.Height = window.height();
            workspace.windowChoices().powerDuration = kept;
        });
}
