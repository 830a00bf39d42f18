/*
 * Shows a heat-production chart beside a panel of choices, with a readout that follows the pointer
 * and a print panel that opens below. The controls' handlers end in the member DrawCurve, which
 * packs the widgets' state into one choice, works out the axes from the latest run and hands the
 * view a drawing function. The view turns pointer positions into chart values through those same
 * axes and reports them back to the window. A click freezes the readout and stores its point,
 * which printing can use for help lines; closing the print panel releases it.
 */
#include "ui/supply/heat_production/energy_curves_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/pages/page.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/language_file_tool.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

/// The chart, which tells the window where the pointer is in the chart's values.
class CurveHolderView : public CanvasView {
public:
    // The window is still under construction when it creates this view, so only the reference may
    // be stored here and nothing called on it. Mouse tracking delivers moves with no button held,
    // which the live readout depends on.
    CurveHolderView(EnergyCurves& window) : CanvasView({}, {900, 430}), window_(window) {
        setMouseTracking(true);
    }
    // Replaced by the window just before it sets a new drawing, so that pointer positions are read
    // on the scale of the chart being shown. Without a run it keeps its previous value.
    EnergyCurveAxes axes;

protected:
    // Builds the mapping anew from the current rectangle on each call, so a resized view still
    // gives the right values.
    QPointF valueAt(QPointF position) const { return Mapping(QRectF(rect()), axes.scale()).toUser(position); }
    void mouseMoveEvent(QMouseEvent* event) override { window_.pointerAt(valueAt(event->position())); }
    void mousePressEvent(QMouseEvent* event) override {
        // The right button is passed on as a flag; any other button counts as a click that stops
        // the readout.
        window_.clickAt(valueAt(event->position()), event->button() == Qt::RightButton);
    }

private:
    EnergyCurves& window_;
};

namespace {

// Each entry's data is its position, since the count is read before the entry is added: 0, 1, 2
// and so on. The box has no parent until a layout takes it.
QComboBox* list(const QString& name, std::initializer_list<QString> entries) {
    auto* box = named(name, new QComboBox);
    for (const QString& entry : entries) box->addItem(entry, box->count());
    return box;
}

}  // namespace

// With a freeze point from the caller, Freeze refers to that object, which must then outlive the
// window; otherwise it refers to the window's own. The widgets get their starting values before
// the first drawing, because choice() reads them.
EnergyCurves::EnergyCurves(Workspace& workspace, QWidget* parent, QPointF* freeze)
    : QDialog(parent),
      workspace_(workspace),
      Freeze(freeze ? *freeze : ownFreeze_),
      CurveHolder(new CurveHolderView(*this)) {
    setWindowTitle(Strings(18072));  // Heat production
    setObjectName("EnergyCurves");
    CurveHolder->setObjectName("CurveHolder");
    // Tall enough that the axis title keeps room below the figures of the temperature axis, the print panel
    // open or not.
    CurveHolder->setMinimumHeight(400);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CurveHolder, 1);

    Controo = named("Controo", new QWidget);
    // Without tracking, the panel would report moves only while a button is held, and the event
    // filter could not clear the readout when the pointer merely passes over it.
    Controo->setMouseTracking(true);
    Controo->installEventFilter(this);
    auto* panel = new QGridLayout(Controo);
    panel->setContentsMargins(0, 0, 0, 0);
    // Power need, Produced power, Bought power, Heat ratio, Power from the source
    Behov = list("Behov", {Strings(24721), Strings(24722), Strings(24723), Strings(24724), Strings(24725)});
    // 24-hour value, Day-time, Night-time
    Dagperiod = list("Dagperiod", {Strings(24726), Strings(24727), Strings(24728)});
    // Total, Heat, Ventilation, Hot water
    Värme = list("Värme", {Strings(24729), Strings(24730), Strings(24731), Strings(24732)});
    Sort = list("Sort", {"W/m²", "kW/m²", "W", "kW", "MW", "GW", Strings(24733), "kWh/kWh"});  // Temperature
    AutoTemp = named("AutoTemp", new QCheckBox(Strings(24734)));    // Complete temperature range
    FTempShow = named("FTempShow", new QCheckBox(Strings(24735)));  // Damped outdoor temperature
    Staple = named("Staple", new QCheckBox(Strings(24736)));        // Bar graph
    SolarCell = named("SolarCell", new QCheckBox(Strings(24737)));  // Show solar cells' electricity
    AutoTemp->setChecked(true);
    Staple->setChecked(true);
    auto* firstRow = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{Behov, Dagperiod, Värme, Sort, AutoTemp, FTempShow,
                                                           Staple, SolarCell})
        firstRow->addWidget(widget);
    firstRow->addStretch();
    panel->addLayout(firstRow, 0, 0);

    auto* secondRow = new QHBoxLayout;
    DimTemp = named("DimTemp", new QLineEdit("50"));
    DimTemp->setMaximumWidth(60);
    DimTempGroup = {plainLabel(Strings(24738)), DimTemp, plainLabel("°C")};  // Design supply temperature
    for (QWidget* widget : DimTempGroup) {
        secondRow->addWidget(widget);
        widget->hide();
        mayHide(widget);
    }
    secondRow->addStretch();
    // These bounds stand when there is no run to take a range from; otherwise the constructor
    // overwrites them, as AutoTemp starts checked.
    MinOutdoorTempToDraw = named("MinOutdoorTempToDraw", new QLineEdit("-30"));
    MaxOutdoorTempToDraw = named("MaxOutdoorTempToDraw", new QLineEdit("30"));
    auto* minLabel = plainLabel(Strings(24739));  // Lowest outdoor temperature
    auto* maxLabel = plainLabel(Strings(24740));  // Highest outdoor temperature
    for (auto [label, box] :
         {std::pair{minLabel, MinOutdoorTempToDraw}, std::pair{maxLabel, MaxOutdoorTempToDraw}}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        box->setMaximumWidth(70);
        secondRow->addWidget(label);
        secondRow->addWidget(box);
    }
    auto* print = named("Print", new QPushButton(Strings(38)));       // Print
    auto* cancel = named("Cancel", new QPushButton(Strings(23222)));  // Cancel
    for (QPushButton* button : {print, cancel}) {
        // Push buttons in a QDialog are auto-default, so Enter in one of the number boxes would
        // otherwise press one of them.
        button->setAutoDefault(false);
        secondRow->addWidget(button);
    }
    panel->addLayout(secondRow, 1, 0);
    layout->addWidget(Controo);

    PrintViewF = named("PrintViewF", new QGroupBox(Strings(38)));  // Print
    auto* printLayout = new QHBoxLayout(PrintViewF);
    WithHelpLine = named("WithHelpLine", new QCheckBox(Strings(24743)));        // Add help lines
    auto* printOk = named("PrintOk", new QPushButton(Strings(23226)));          // Ok
    auto* printCancel = named("PrintCancel", new QPushButton(Strings(23222)));  // Cancel
    printLayout->addWidget(WithHelpLine);
    printLayout->addStretch();
    printLayout->addWidget(printOk);
    printLayout->addWidget(printCancel);
    for (QPushButton* button : {printOk, printCancel}) button->setAutoDefault(false);
    // The panel's heading is bold, its controls are not.
    QFont plain = PrintViewF->font();
    plain.setBold(false);  // said outright, or the controls would take the panel's bold
    QFont bold = plain;
    bold.setBold(true);
    PrintViewF->setFont(bold);
    for (QWidget* widget : std::initializer_list<QWidget*>{WithHelpLine, printOk, printCancel})
        widget->setFont(plain);
    PrintViewF->hide();
    mayHide(PrintViewF);
    layout->addWidget(PrintViewF);

    // The signals connected here, activated, textEdited and clicked, come from the user only. Code
    // can therefore set an index, a text or a check mark, as DrawCurve and
    // completeTemperatureRange do, without starting another redraw.
    for (QComboBox* box : {Behov, Dagperiod, Värme})
        connect(box, &QComboBox::activated, this, [this] { DrawCurve(); });
    // The unit does not go straight to DrawCurve, because the temperature unit also shows extra
    // fields and needs the peak power worked out first.
    connect(Sort, &QComboBox::activated, this, &EnergyCurves::unitChosen);
    connect(DimTemp, &QLineEdit::textEdited, this, &EnergyCurves::supplyTemperatureChanged);
    for (QLineEdit* box : {MinOutdoorTempToDraw, MaxOutdoorTempToDraw})
        connect(box, &QLineEdit::textEdited, this, [this] { DrawCurve(); });
    // Ticking the box overwrites typed bounds with the run's range; clearing it leaves the present
    // bounds in place as a start for typing.
    connect(AutoTemp, &QCheckBox::clicked, this, [this](bool on) {
        if (on) completeTemperatureRange();
        DrawCurve();
    });
    for (QCheckBox* box : {FTempShow, SolarCell, Staple})
        connect(box, &QCheckBox::clicked, this, [this] { DrawCurve(); });
    connect(print, &QPushButton::clicked, PrintViewF, &QWidget::show);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    // Releases the readout as well, or the chart would go on ignoring the pointer after the panel
    // is gone.
    connect(printCancel, &QPushButton::clicked, this, [this] {
        PrintViewF->hide();
        ReadoutFrozen_ = false;
    });
    connect(printOk, &QPushButton::clicked, this, &EnergyCurves::printChart);

    // Loading
    Behov->setCurrentIndex(2);
    if (const Run* run = workspace.run()) {
        const ClassStatistics& statistics = run->statistics;
        const int damped =
            statistics.Kl_HighClass(DayPart::WholeDay) - statistics.Kl_LowClass(DayPart::WholeDay);
        const int undamped =
            statistics.Kl_LightHighClass(DayPart::WholeDay) - statistics.Kl_LightLowClass(DayPart::WholeDay);
        // Ratio of the undamped to the damped temperature span, both counted in classes: 120
        // against 96 gives 1.25, where integer division would give 1. With a damped span of zero,
        // or no run, TempStretch keeps its initial value.
        if (damped != 0) TempStretch = static_cast<float>(static_cast<double>(undamped) / damped);
    }
    if (AutoTemp->isChecked()) completeTemperatureRange();
    takeTyped(*DimTemp, DimSupplyTemp);
    // Has to be set before the call below, since DrawCurve returns at once while it is false.
    CurvesReady = true;
    DrawCurve();
}

// A snapshot by value, so a drawing made from it is unaffected by later changes to the widgets.
// The quantity counts from 1 while the other lists count from 0: the third entry of Behov, index
// 2, becomes quantity 3. PeakTotalPower_ is only copied, so it must be up to date beforehand.
EnergyCurveChoice EnergyCurves::choice() const {
    return {.quantity = Behov->currentIndex() + 1,
            .dayPart = Dagperiod->currentIndex(),
            .consumer = Värme->currentIndex(),
            .unit = Sort->currentIndex(),
            .minTemp = TextToValue(MinOutdoorTempToDraw->text()),
            .maxTemp = TextToValue(MaxOutdoorTempToDraw->text()),
            .bars = Staple->isChecked(),
            .dampedTemp = FTempShow->isChecked(),
            .solarCells = SolarCell->isChecked(),
            .PeakTotalPower = PeakTotalPower_,
            .DimSupplyTemp = DimSupplyTemp,
            .TempStretch = TempStretch};
}

// Called without a readout, it draws the chart with none, which is how a shown readout is cleared.
void EnergyCurves::DrawCurve(std::optional<QPointF> readout) {
    if (!CurvesReady) return;
    // The heat ratio has a unit of its own, and no bars.
    const bool ratio = Behov->currentIndex() + 1 == 4;
    Sort->setVisible(!ratio);
    Sort->setEnabled(!ratio);
    Staple->setEnabled(!ratio);
    if (ratio) {
        // Both controls are set before choice() is called below, so the axes and the curve already
        // follow the ratio's own unit and have no bars.
        Sort->setCurrentIndex(ratioUnit);
        Staple->setChecked(false);
    }
    const Run* run = workspace_.run();
    if (!run) return CurveHolder->setDrawing({});
    const EnergyCurveChoice chosen = choice();
    CurveHolder->axes = energyCurveAxes(*run, chosen);
    // The drawing function is kept and may run later, so it holds the choice, unit text and
    // readout by value. The run is fetched again at each painting instead of keeping the pointer,
    // and nothing is drawn if there is none by then.
    CurveHolder->setDrawing(
        [&workspace = workspace_, chosen, unit = Sort->currentText(), readout](const Canvas& canvas) {
            if (const Run* now = workspace.run()) ::DrawCurve(canvas, *now, chosen, unit, readout);
        });
}

// Without a run the two boxes keep their text. The caller must redraw afterwards, as setting the
// text sends no textEdited.
void EnergyCurves::completeTemperatureRange() {
    const Run* run = workspace_.run();
    if (!run) return;
    const ClassStatistics& statistics = run->statistics;
    const bool damped = FTempShow->isChecked();
    const int low =
        damped ? statistics.Kl_LowClass(DayPart::WholeDay) : statistics.Kl_LightLowClass(DayPart::WholeDay);
    const int high =
        damped ? statistics.Kl_HighClass(DayPart::WholeDay) : statistics.Kl_LightHighClass(DayPart::WholeDay);
    // Classes are half a degree wide, so class -37 is written as -18.5; dividing by the integer 2
    // would cut it to -18.
    MinOutdoorTempToDraw->setText(numberText(low / 2.0));
    MaxOutdoorTempToDraw->setText(numberText(high / 2.0));
}

void EnergyCurves::unitChosen() {
    for (QWidget* widget : DimTempGroup) widget->setVisible(Sort->currentIndex() == temperatureUnit);
    supplyTemperatureChanged();
}

// The order matters: the typed temperature is taken first because choice() carries it into
// peakTotalPower, and the new peak is stored before DrawCurve copies it into its own choice. In
// other units the peak is left as it was.
void EnergyCurves::supplyTemperatureChanged() {
    takeTyped(*DimTemp, DimSupplyTemp);
    if (!CurvesReady) return;
    const Run* run = workspace_.run();
    if (run && Sort->currentIndex() == temperatureUnit) PeakTotalPower_ = peakTotalPower(*run, choice());
    DrawCurve();
}

void EnergyCurves::pointerAt(QPointF point) {
    if (!ReadoutFrozen_) DrawCurve(point);
}

void EnergyCurves::openLanguageFileTool() {
    const ProgramSettings& settings = workspace_.settings();
    showLanguageFileTool(this, settings.folders.DirName(FileKind::Language), settings.DefinedLanguage);
}

void EnergyCurves::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return QDialog::mousePressEvent(event);
    openLanguageFileTool();
}

// The right button is tested first, so the tool opens even while the readout is frozen. After the
// first stopping click further ones are ignored, and Freeze keeps its point until the print panel
// is closed by printing or cancelling.
void EnergyCurves::clickAt(QPointF point, bool rightButton) {
    if (rightButton) return openLanguageFileTool();
    if (ReadoutFrozen_) return;
    ReadoutFrozen_ = true;
    Freeze = point;
    PrintViewF->show();
}

// A move over the panel redraws without a readout, even a frozen one; the point itself stays in
// Freeze for printing. Returning true for a right press ends it here, as it could otherwise pass
// up to the dialog's own mousePressEvent.
bool EnergyCurves::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Controo && event->type() == QEvent::MouseMove) DrawCurve();
    // The language-file tool opens from the chart and the window's own background, not from the panel below.
    if (watched == Controo && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    return QDialog::eventFilter(watched, event);
}

void EnergyCurves::printChart() {
    // The panel can also be opened by the Print button with no click before it, so the readout is
    // frozen here too and pointer moves do not redraw the chart meanwhile.
    ReadoutFrozen_ = true;
    const Run* run = workspace_.run();
    if (run) {
        // Help lines go through the last stored click, which may come from an earlier window if
        // this one has had none.
        const std::optional<QPointF> readout =
            WithHelpLine->isChecked() ? std::optional(Freeze) : std::nullopt;
        // The choice, unit and title are copied, but the run and the readout are borrowed from
        // this function, so the page must be drawn before it returns.
        print(this, workspace_,
              [&, chosen = choice(), unit = Sort->currentText(), title = windowTitle()](PrintJob& job) {
                  const Page page = job.newPage({title, QString()});  // over an empty second line
                  ::DrawCurve(page.canvas().part(printedChartPlace(page.body())), *run, chosen, unit,
                              readout);
              });
    }
    PrintViewF->hide();
    // Brings the screen chart back without a readout; once the flag is cleared below, the next
    // pointer move shows a live one again.
    DrawCurve();
    ReadoutFrozen_ = false;
}

void showEnergyCurves(QWidget* parent, Workspace& workspace) {
    // The point of the last stopping click outlives the window: a print's help lines go through it.
    static QPointF freeze;
    showBeside<EnergyCurves>(parent, [&] { return new EnergyCurves(workspace, parent, &freeze); });
}
