#include "ui/results/window/duration_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "project/project.h"
#include "results/figures/result_view.h"
#include "results/run.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/information_panel.h"

namespace {

bool hasWeekends(const Workspace& workspace) { return workspace.run() && workspace.run()->Pl_DayTypeSplit; }

/// The kinds that the choice panel offers, in its order, with the texts that name them.
constexpr std::array<std::pair<DiagramKind, int>, 5> offeredKinds{{
    {DiagramKind::Temperatures, 544},
    {DiagramKind::Power, 5370},
    {DiagramKind::ClimateControl, 3336},
    {DiagramKind::IndoorTemperatures, 1050},
    {DiagramKind::AirFlows, 1010},
}};

}  // namespace

DiagramRequest chosenDiagram(Workspace& workspace) {
    const DurationDiagramSettings& chosen = workspace.settings().duration;
    return {.kind = chosen.Pl_DiagramKind,
            // Without day types of their own the weekends are the working days' copies.
            .dayType = hasWeekends(workspace) ? chosen.Pl_DiagramDayType : DayType::Workday,
            .previous = workspace.rememberedRun(RememberedCurve::Balance),
            .guideLines = workspace.project().Partdesk(DiagramSettings::auxiliaryLines),
            .operatingModes = workspace.settings().DebugFlags(0) != 0,  // the developer's coloured line
            .hatched = chosen.Pl_MarkedArea >= 0 ? std::optional(AirTreatmentShare(chosen.Pl_MarkedArea))
                                                 : std::nullopt,
            .airChanges = workspace.settings().Pl_AdvancedInput,
            .previousRoom = workspace.rememberedRun(RememberedCurve::Room),
            .previousFreeHeat = workspace.rememberedRun(RememberedCurve::FreeHeat)};
}

DurationView::DurationView(Workspace& workspace) : CanvasView({}, {520, 360}), workspace_(workspace) {
    setMouseTracking(true);
    setFrameColour(Qt::black);  // the main diagrams: white within a black frame
    setDrawing([this](const Canvas& canvas) { draw(canvas); });
}

void DurationView::refresh() {
    drawn_.clear();
    marks_.clear();
    update();
}

void DurationView::draw(const Canvas& canvas) {
    const Run* run = workspace_.run();
    if (!run) return;
    DiagramRequest request = chosenDiagram(workspace_);
    // The day's ten hours and the night's fourteen share the room: one above the other where the figures
    // stand beside the diagrams, side by side where they do not.
    request.layout =
        figuresShown(workspace_.settings().results) ? DiagramLayout::Stacked : DiagramLayout::SideBySide;
    request.dayShare = 10.0 / 24;
    const QList<DrawnDiagram> diagrams =
        drawDurationDiagram(canvas, *run, request, workspace_.settings().diagrams);
    for (const DrawnDiagram& diagram : diagrams)
        for (double share : marks_) {
            const double x = diagram.plot.toPixels(QPointF(share, 0)).x();
            canvas.line({x, diagram.area.top()}, {x, diagram.area.bottom()});
        }
    if (canvas.area() == QRectF(rect())) drawn_ = diagrams;
}

const DrawnDiagram* DurationView::diagramAt(QPointF position) const {
    for (const DrawnDiagram& diagram : drawn_)
        if (diagram.area.contains(position)) return &diagram;
    return nullptr;
}

std::optional<CurveDescription> DurationView::descriptionAt(QPointF position) const {
    // Air flows and the kinds that only the menu offers are read from their axes alone.
    using enum DiagramKind;
    const DiagramKind kind = workspace_.settings().duration.Pl_DiagramKind;
    if (kind != Temperatures && kind != ClimateControl && kind != Power && kind != IndoorTemperatures)
        return {};
    const DrawnDiagram* diagram = diagramAt(position);
    const std::optional<CurveReading> reading = diagram ? diagram->readingAt(position) : std::nullopt;
    if (!reading) return {};
    // The position is told in hours under the curve's name; it is no curve, and has no name of its own.
    const double hours = diagram->shareAt(position) * diagram->hours;
    return CurveDescription{
        .lines = {Strings(1213),  // Nearest curve
                  reading->name,
                  Strings(1214) + ' ' + formatFixed(hours, 0) + ' ' + Strings(1215),  // At … hours
                  formatFixed(reading->value, 2) + "  " + reading->unit,
                  "X=" + formatFixed(hours, 2) +
                      " - Y=" + formatFixed(diagram->plot.toUser(position).y(), 2)},
        // The last line on the curve's colour, in the curve's text colour.
        .colour = reading->textColour,
        .ground = reading->colour,
        .bottom = diagram->area.bottom()};
}

void DurationView::describe(const CurveDescription& description) {
    if (!box_) {
        box_ = new QFrame(this);
        box_->setObjectName("DescriptionBox");
        box_->setFrameShape(QFrame::Box);
        box_->setAutoFillBackground(true);
        auto* lines = new QVBoxLayout(box_);
        lines->setContentsMargins(4, 2, 4, 2);
        lines->setSpacing(0);
        for (int line = 0; line < 5; ++line) {
            auto* label = new QLabel;
            label->setObjectName(QString("DescriptionBox_text%1").arg(line));
            label->setTextFormat(Qt::PlainText);
            lines->addWidget(label);
        }
    }
    for (int line = 0; line < 5; ++line)
        box_->findChild<QLabel*>(QString("DescriptionBox_text%1").arg(line))
            ->setText(description.lines[line]);
    auto* last = box_->findChild<QLabel*>("DescriptionBox_text4");
    last->setAutoFillBackground(true);
    QPalette colours = last->palette();
    colours.setColor(QPalette::WindowText, description.colour);
    colours.setColor(QPalette::Window, description.ground);
    last->setPalette(colours);
    box_->adjustSize();
    // At the bottom of the diagram under the pointer, against the view's right edge.
    box_->move(width() - box_->width(), qRound(description.bottom) - box_->height());
    box_->raise();
    // Shown only while the user wants it and the view has room for it beside the curves.
    constexpr double smallest = 5000.0 / 15;  // 5000 twips in pixels
    box_->setVisible(workspace_.settings().results.Pl_ChartHelpBox && width() > smallest &&
                     height() > smallest);
}

void DurationView::mouseMoveEvent(QMouseEvent* event) {
    // Where no curve is found, the box keeps what it showed.
    if (const std::optional<CurveDescription> description = descriptionAt(event->position()))
        describe(*description);
}

void DurationView::mouseReleaseEvent(QMouseEvent* event) {
    const ProgramSettings& settings = workspace_.settings();
    const DrawnDiagram* diagram = diagramAt(event->position());
    if (!diagram || !workspace_.run() || !settings.results.Pl_ShowInfoMenu) return;
    marks_ << diagram->shareAt(event->position());
    update();

    QString title = Inoomdiagram::caption;
    if (settings.duration.Pl_DiagramKind == DiagramKind::Temperatures)
        title = Strings(diagram->part == DayPart::Day ? 3234 : 3235) +  // Temperature by day, by night
                formatFixed(diagram->plot.toUser(event->position()).y(), 2);
    if (!information_) information_ = new Inoomdiagram(this);
    information_->setWindowTitle(title);
    information_->fill(workspace_.run()->statistics, marks_.last());
    information_->show();
}

QWidget* durationChoices(Bindings& bindings, const Workspace& workspace,
                         const std::function<void(DiagramKind, DayType)>& choose) {
    const auto weekends = [&workspace] { return hasWeekends(workspace); };
    auto* panel = new QFrame;
    panel->setObjectName("TypeOfDuration");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    for (int index = 0; index < int(offeredKinds.size()); ++index)
        for (DayType dayType : dayTypes) {
            const auto [kind, caption] = offeredKinds[index];
            const bool workday = dayType == DayType::Workday;
            // With weekends of their own, a row for each day type; without, one row named by the kind alone.
            const LiveText text = [caption, workday, weekends] {
                if (!weekends()) return Strings(caption);
                return Strings(caption) + ' ' + Strings(workday ? 7578 : 7579);  // Working day, Weekend
            };
            QPushButton* button = bindings.button(text, [choose, kind, dayType] { choose(kind, dayType); });
            button->setObjectName(QString(workday ? "TypeOfDurSelV" : "TypeOfDurSelH") +
                                  QString::number(index));
            if (!workday) bindings.showIf(button, weekends);
            grid->addWidget(button, index, workday ? 0 : 1);
        }
    return panel;
}

QWidget* durationPanel(Bindings& bindings, Workspace& workspace) {
    auto* view = new DurationView(workspace);
    view->setObjectName("Varak");
    bindings.watch(view, [view] { view->refresh(); });

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(view, 1);
    return panel;
}
