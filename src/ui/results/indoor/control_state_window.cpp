/*
 * Shows the state of the air handling and the heat pump at a chosen outdoor temperature, day type
 * and day part, and in a second window the air's temperatures step by step. In the first, typing,
 * scrolling, the radio buttons and the demonstration all end in update(), which works out the
 * state from the latest run, stores it in `shown_` and repaints the schematic that reads it.
 * Pointer moves go the other way, from the schematic through onZone to showZone(), and a timer
 * takes the zone's text away again. Without a run both windows keep what they show.
 */
#include "ui/results/indoor/control_state_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/hvac/control_state_sheet.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/language_file_tool.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

/// The air part above the heat pump, or either alone, as large as the widget allows.
class ControlStateSchematic : public CanvasView {
public:
    // Keeps a reference to the window's view, so the window changes that object and asks for a
    // repaint; the view must outlive the drawing.
    explicit ControlStateSchematic(const ControlStateView& shown)
        : CanvasView({}, {900, 540}), shown_(shown) {
        setObjectName("HOLDER");
        // Without tracking, move events would come only while a mouse button is held down.
        setMouseTracking(true);
        setDrawing([this](const Canvas& canvas) { draw(canvas); });
    }

    std::function<void(int zone)> onZone;

    void show(ControlStateWindow::View view) {
        view_ = view;
        const QSizeF size = shape();
        // The whole picture is made smaller so that the window fits a screen of 768 pixels.
        const double zoom = view == ControlStateWindow::View::All ? 0.8 : 1;
        // The least size is three quarters of the preferred one: a side of 1000 units prefers 800
        // pixels and allows 600 in the whole picture, and 1000 and 750 for a part alone.
        setMinimumSize((size * zoom * 0.75).toSize());
        preferred_ = (size * zoom).toSize();
        // Makes the layout ask sizeHint() again, so `preferred_` has to be set before.
        updateGeometry();
        update();
    }
    void setZoneLines(QStringList lines) {
        zoneLines_ = std::move(lines);
        update();
    }
    QSize sizeHint() const override { return preferred_; }

protected:
    // Reports each zone under the pointer; should zones overlap, the last one reported keeps its
    // text. Leaving the zones reports nothing, as the window's timer clears the text.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (view_ == ControlStateWindow::View::Heat || !onZone) return;
        const QPointF at = airMapping().toUser(event->position());
        const auto zones = ductZones();
        for (int zone = 0; zone < 4; ++zone)
            if (zones[zone].contains(at)) onZone(zone);
    }

private:
    // The size of what is shown, in drawing units; for the whole picture the two parts are stacked
    // and the air part gives the width.
    QSizeF shape() const {
        switch (view_) {
            case ControlStateWindow::View::Ventilation: return airPartSize;
            case ControlStateWindow::View::Heat: return heatPumpPartSize;
            case ControlStateWindow::View::All: break;
        }
        return {airPartSize.width(), airPartSize.height() + heatPumpPartSize.height()};
    }

    // Maps widget pixels to the air part's units for the pointer. It has to agree with the fit
    // that draw() gets from fitted(), or zones would answer beside their picture. A shape of 500 ×
    // 400 in a widget of 1000 × 600 gets scale 1.5 and starts at x = 125. The air part lies at the
    // top in both views that show it, so no vertical offset is needed.
    Mapping airMapping() const {
        const QSizeF size = shape();
        const double scale = std::min(width() / size.width(), height() / size.height());
        const QPointF origin((width() - size.width() * scale) / 2, (height() - size.height() * scale) / 2);
        return {QRectF(origin, airPartSize * scale), {0, airPartSize.width(), 0, airPartSize.height()}};
    }

    void draw(const Canvas& pixels) const {
        const Canvas whole = pixels.fitted(shape());
        const double scale = whole.area().width() / shape().width();
        // Cuts out a part's strip, with `top` in drawing units, and gives it the part's own
        // coordinates, so a part is drawn alike alone or stacked. At scale 1.5 a top of 400 begins
        // 600 pixels down.
        const auto place = [&](double top, QSizeF size) {
            return whole.part(QRectF(0, top * scale, size.width() * scale, size.height() * scale))
                .scaled({0, size.width(), 0, size.height()});
        };
        if (view_ != ControlStateWindow::View::Heat) {
            const Canvas air = place(0, airPartSize);
            drawAirPart(air, shown_);
            if (!zoneLines_.isEmpty()) drawZoneInformation(air, zoneInformationPlace(), zoneLines_);
        }
        if (view_ != ControlStateWindow::View::Ventilation)
            drawHeatPumpPart(
                place(view_ == ControlStateWindow::View::All ? airPartSize.height() : 0, heatPumpPartSize),
                shown_);
    }

    const ControlStateView& shown_;
    ControlStateWindow::View view_ = ControlStateWindow::View::Ventilation;
    QStringList zoneLines_;
    QSize preferred_{900, 540};
};

ControlStateWindow::ControlStateWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      schematic_(new ControlStateSchematic(shown_)),
      temp_(new QLineEdit("0")),
      scroll_(new QScrollBar(Qt::Vertical)),
      highest_(new QLabel),
      lowest_(new QLabel),
      demo_(new QPushButton(Strings(26670))),
      weekFrame_(new QGroupBox),
      week_(new QButtonGroup(this)),
      dayPart_(new QButtonGroup(this)) {
    setObjectName("ShowData");
    setWindowTitle(Strings(26699));  // Show data
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    const auto viewButton = [&](int text, const char* name, View view) {
        auto* button = new QPushButton(Strings(text));
        button->setObjectName(name);
        // In a dialog an auto-default button would be pressed by Enter in the temperature field.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, view] { showView(view); });
        side->addWidget(button);
    };
    viewButton(26667, "ShowALL", View::All);           // Show all
    viewButton(26668, "ShowVent", View::Ventilation);  // Show ventilation
    viewButton(26669, "ShowHP", View::Heat);           // Show heat

    // The temperature: the warm end of its scale at the top
    auto* scale = new QGridLayout;
    highest_->setObjectName("MaxTemp");
    lowest_->setObjectName("MinTemp");
    scroll_->setObjectName("VScrollTemp");
    // A vertical scroll bar has its lowest value at the top unless inverted; with the controls not
    // inverted, the up key raises the temperature.
    scroll_->setInvertedAppearance(true);
    scroll_->setInvertedControls(false);
    scroll_->setMinimumHeight(160);
    scale->addWidget(highest_, 0, 0);
    scale->addWidget(scroll_, 1, 0, Qt::AlignHCenter);
    scale->addWidget(lowest_, 2, 0);
    auto* tempRow = new QHBoxLayout;
    temp_->setObjectName("Temp");
    temp_->setMaximumWidth(temp_->fontMetrics().horizontalAdvance("-00,0") + 16);
    temp_->setAlignment(Qt::AlignRight);
    tempRow->addWidget(new QLabel(Strings(26692)));  // Outdoor temperature
    tempRow->addWidget(temp_);
    tempRow->addWidget(new QLabel("°C"));
    side->addLayout(tempRow);
    side->addLayout(scale);
    demo_->setObjectName("Demo");
    demo_->setAutoDefault(false);
    side->addWidget(demo_);

    // Day type and day part
    weekFrame_->setObjectName("DayType_Frame0");
    auto* weekLayout = new QVBoxLayout(weekFrame_);
    auto* dayFrame = new QGroupBox;
    dayFrame->setObjectName("DayType_Frame1");
    auto* dayLayout = new QVBoxLayout(dayFrame);
    for (int index = 0; index < 2; ++index) {
        auto* week = new QRadioButton(Strings(26651 + index));  // Working day, Weekend
        week->setObjectName(QString("Week%1").arg(index));
        // The index becomes the button's id, which dayType() and dayPart() compare with 1.
        week_->addButton(week, index);
        weekLayout->addWidget(week);
        auto* part = new QRadioButton(Strings(26653 + index));  // Daytime, Night-time
        part->setObjectName(QString("DayType%1").arg(index));
        dayPart_->addButton(part, index);
        dayLayout->addWidget(part);
    }
    week_->button(0)->setChecked(true);
    dayPart_->button(0)->setChecked(true);
    side->addWidget(weekFrame_);
    side->addWidget(dayFrame);
    auto* print = new QPushButton(Strings(26672));  // Print
    print->setObjectName("Print");
    print->setAutoDefault(false);
    side->addWidget(print);
    side->addStretch();
    // What showView() hides with the heat pump alone.
    upperPart_ = {weekFrame_, dayFrame, print};
    layout->addLayout(side);
    layout->addWidget(schematic_, 1);

    // textEdited leaves out texts set by the program, so setTemperature() can write the field and
    // call update() once itself.
    connect(temp_, &QLineEdit::textEdited, this, &ControlStateWindow::update);
    connect(scroll_, &QScrollBar::valueChanged, this,
            [this](int value) { setTemperature(QString::number(value)); });
    // idClicked comes only from clicks, so update() may check the first button without being
    // called again.
    connect(week_, &QButtonGroup::idClicked, this, &ControlStateWindow::update);
    connect(dayPart_, &QButtonGroup::idClicked, this, &ControlStateWindow::update);
    connect(demo_, &QPushButton::clicked, this, &ControlStateWindow::toggleSweep);
    // A step of one degree every 100 ms: a range of 50 degrees takes about five seconds.
    Demotimer.setInterval(100);
    connect(&Demotimer, &QTimer::timeout, this, &ControlStateWindow::sweepStep);
    // Each showZone() starts the two seconds anew, so the text goes two seconds after the pointer
    // last moved over a zone.
    Timer_TurnOffSeePart.setSingleShot(true);
    Timer_TurnOffSeePart.setInterval(2000);
    connect(&Timer_TurnOffSeePart, &QTimer::timeout, this, [this] { schematic_->setZoneLines({}); });
    Timer_TurnOffSeePart.start();
    schematic_->onZone = [this](int zone) { showZone(zone); };
    connect(print, &QPushButton::clicked, this, [this] {
        const Run* run = workspace_.run();
        if (!run) return;
        ::print(this, workspace_, [run, d = dayType(), p = dayPart(), t = temperature()](PrintJob& job) {
            printClimateControlState(job, *run, d, p, t);
        });
    });
    activate();
}

bool ControlStateWindow::event(QEvent* event) {
    // Coming back to the window picks up a run calculated meanwhile; it also returns to the
    // ventilation view.
    if (event->type() == QEvent::WindowActivate) activate();
    return QDialog::event(event);
}

void ControlStateWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return QDialog::mousePressEvent(event);
    const ProgramSettings& settings = workspace_.settings();
    LanguageFileTool(this, settings.folders.DirName(FileKind::Language), settings.DefinedLanguage, this)
        .exec();
}

DayType ControlStateWindow::dayType() const {
    // A hidden frame means the working day, whatever is checked: this covers runs without a day
    // type split and the heat view. isHidden() is used because isVisible() is also false while the
    // window itself isn't shown yet.
    return week_->checkedId() == 1 && !weekFrame_->isHidden() ? DayType::Weekend : DayType::Workday;
}

DayPart ControlStateWindow::dayPart() const {
    return dayPart_->checkedId() == 1 ? DayPart::Night : DayPart::Day;
}

void ControlStateWindow::activate() {
    if (const Run* run = workspace_.run()) shown_.maxima = heatSupplyMaxima(*run, dayType());
    showView(View::Ventilation);
}

void ControlStateWindow::showView(View view) {
    // Set before update(), which decides from it whether the day type frame shows.
    view_ = view;
    // This may show the day type frame for a run without a split; update() below then hides it
    // again.
    for (QWidget* widget : upperPart_) widget->setVisible(view != View::Heat);
    schematic_->show(view);
    update();
    // Comes last, so that the size hint counts only the widgets left visible.
    resize(sizeHint());
}

void ControlStateWindow::setTemperature(const QString& text) {
    temp_->setText(text);
    update();
}

// Brings everything shown in line with the latest run and the choices. The frame's visibility is
// settled before dayType() is asked, as the answer depends on it, and the maxima before the state,
// which is calculated with them.
void ControlStateWindow::update() {
    const Run* run = workspace_.run();
    if (!run) return;
    const bool split = run->inputs->Pl_DayTypeSplit();
    if (!split) week_->button(0)->setChecked(true);
    weekFrame_->setVisible(split && view_ != View::Heat);
    shown_.maxima = heatSupplyMaxima(*run, dayType());
    shown_.state = climateControlState(*run, dayType(), dayPart(), temperature(), shown_.maxima);
    const ClimateControlState& state = shown_.state;
    highest_->setText(formatNumber(state.highestTemp, u"0.0 °C"));
    lowest_->setText(formatNumber(state.lowestTemp, u"0.0 °C"));
    {
        // A new range can move the bar's value; its signal would overwrite the typed temperature
        // and call this method again from within.
        const QSignalBlocker quiet(scroll_);
        scroll_->setRange(roundToInt(state.lowestTemp), roundToInt(state.highestTemp));
    }
    shown_.air = state.air;
    // Keeps the last air state found, so the duct losses in zoneLines() still have a flow and a
    // temperature when the present one has no air state.
    if (state.air) hoverAir_ = state.air;
    // Outside the classes the heat pump goes on showing the temperature before.
    if (state.heatPump) shown_.heatPump = state.heatPump;
    schematic_->update();
}

void ControlStateWindow::toggleSweep() {
    if (Demotimer.isActive()) {
        Demotimer.stop();
        demo_->setText(Strings(26670));  // Start the demonstration
    } else {
        Demotimer.start();
        demo_->setText(Strings(26671));  // Stop the demonstration
    }
}

// Gives the next whole degree of the demonstration and turns `direction` at the ends. From 30 in a
// range of -20 to 30, going up, the direction becomes -1 and the result 29. A range of one value
// or none returns the value unchanged; otherwise both turns would apply and lead out of the range.
int sweptTemperature(int value, int low, int high, int& direction) {
    if (low >= high) return value;
    if (direction > 0 && value >= high) direction = -1;
    if (direction < 0 && value <= low) direction = 1;
    return value + direction;
}

void ControlStateWindow::sweepStep() {
    // Goes on from the bar's position, not from the typed temperature, which doesn't move the bar.
    scroll_->setValue(
        sweptTemperature(scroll_->value(), scroll_->minimum(), scroll_->maximum(), DemoDirection));
    // setValue signals only a change, so this writes the field even when the bar stands still. The
    // value is read back because update() may have changed the range meanwhile.
    setTemperature(QString::number(scroll_->value()));
}

float ControlStateWindow::temperature() {
    // The result isn't checked: after a refused text the calculation goes on with what
    // `temperature_` holds.
    takeTyped(*temp_, temperature_);
    return temperature_;
}

QStringList ControlStateWindow::zoneLines(int zone) {
    const Run* run = workspace_.run();
    // Stays empty for the zones other than 1, without a run, and until an air state has been
    // found.
    std::array<std::optional<float>, 3> drops;
    // The losses of the day type calculated last, the working day, whichever is shown.
    if (run && zone == 1 && hoverAir_)
        drops = supplyDuctDrops(*run, DayType::Workday, hoverAir_->flow, hoverAir_->temps[3], temperature());
    return zoneInformation(zone, drops);
}

void ControlStateWindow::showZone(int zone) {
    schematic_->setZoneLines(zoneLines(zone));
    Timer_TurnOffSeePart.start();
}

AirChainWindow::AirChainWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), temp_(new QLineEdit("0")), week_(new QButtonGroup(this)) {
    setObjectName("ShowDatac");
    // A developer's view: its words are the same in every language.
    setWindowTitle("Visa data");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Temp [C]"), 0, 0);
    temp_->setObjectName("Temp");
    layout->addWidget(temp_, 0, 1);
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(index == 0 ? "Vardag" : "Helg");
        option->setObjectName(QString("Week%1").arg(index));
        week_->addButton(option, index);
        layout->addWidget(option, 0, 2 + index);
    }
    week_->button(0)->setChecked(true);
    layout->addWidget(new QLabel("Dag"), 1, 2);
    layout->addWidget(new QLabel("Natt"), 1, 3);
    // The flow, then the air's temperatures along its way, as the unit's variables are named
    const QString names[]{"Flöde",         "InAirTemp_1(",    "InAirTemp_2(",     "InAirTemp_3(",
                          "InAirTemp_4(",  "InAirTemp_Room(", "ReturnTemp_Room(", "ReturnTemp_0(",
                          "ReturnTemp_1(", "ReturnTemp_2(",   "ReturnTemp_3("};
    for (int row = 0; row < 11; ++row) {
        // Rows 0 and 1 hold the temperature and the heads, so the eleven values take rows 2 to 12
        // and the button row 13.
        layout->addWidget(new QLabel(names[row]), row + 2, 0);
        layout->addWidget(new QLabel(row == 0 ? "[l/s,m2]" : "[°C]"), row + 2, 1);
        // Each pass adds one field to both lists, so fill() can use the row as the index in
        // either.
        for (QList<QLineEdit*>* column : {&day_, &night_}) {
            auto* field = new QLineEdit;
            field->setObjectName(QString(column == &day_ ? "Data1%1" : "Data2%1").arg(row));
            *column << field;
            layout->addWidget(field, row + 2, column == &day_ ? 2 : 3);
        }
    }
    auto* cancel = new QPushButton("Avbryt");
    cancel->setObjectName("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 13, 3);
    connect(temp_, &QLineEdit::textChanged, this, &AirChainWindow::fill);
    fill();
}

void AirChainWindow::fill() {
    const Run* run = workspace_.run();
    if (!run) return;
    const DayType d = week_->checkedId() == 1 ? DayType::Weekend : DayType::Workday;
    // Twice the temperature is the class; beyond ±50 °C there is none, and the fields are emptied. Text
    // that does not begin with a number is 0 °C.
    const double twice = 2 * TextToValue(temp_->text());
    // 12.3 °C gives 24.6 and so class 25. The limit is tested before rounding, so a huge number
    // never has to fit an int; 600 °C gives 1200 and becomes 1000, a class beyond the range.
    const int c = std::abs(twice) < 1000 ? roundToInt(twice) : 1000;
    for (DayPart part : dayParts) {
        // Each value is optional, and one that is missing empties its field, so no figure of an
        // earlier temperature is left standing.
        const auto values = airChainAt(*run, d, part, c);
        for (int row = 0; row < 11; ++row)
            (part == DayPart::Day ? day_ : night_)[row]->setText(values[row] ? numberText(*values[row])
                                                                             : QString());
    }
}
