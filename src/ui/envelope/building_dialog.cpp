#include "ui/envelope/building_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "core/language.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "platform/desktop.h"
#include "platform/error.h"
#include "printing/envelope/leakage_chart.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/envelope/building_input.h"
#include "project/envelope/leakage/leakage.h"
#include "project/project.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/door_dialog.h"
#include "ui/envelope/ground/ground_dialog.h"
#include "ui/envelope/house_sketch.h"
#include "ui/envelope/leakage_fields.h"
#include "ui/envelope/orientation_dialog.h"
#include "ui/envelope/roof_dialog.h"
#include "ui/envelope/summary_dialog.h"
#include "ui/envelope/wall_dialog.h"
#include "ui/envelope/windows/window_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/event_watch.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

constexpr double standardRoomHeight = 2.7;  ///< m

}  // namespace

BuildingDialog::BuildingDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(15001), envelope, parent), workspace_(workspace) {  // The building
    prepareBuildingInput(building());
    roomHeight_ = roomHeightOf(building()).value_or(standardRoomHeight);

    QList<Form> column = form().columns({0, 0, 1});
    addAreasPanel();
    column[0].button(Strings(15035), [this] { showAreas(); }).named("FLOOR");  // Areas / volumes
    addHeaviness(column[0].group(Strings(15012), 1));                          // Internal mass
    addParts(column[1].group(Strings(15015)));                                 // Building envelope
    addSurroundings(column[1].group(Strings(845), 1));                         // Orientation
    column[2].add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { DrawHouseSketch(canvas, building()); },
                     {320, 150}),
        1);
    addLeakage(column[2].group(Strings(15029)));  // Air leakage
    column[0].alignGroups();
    addCalculator();
    // The last envelope figures stand in two labels that are never shown.
    for (int i = 0; i < 2; ++i) {
        uaText_[i] = new QLabel(this);
        uaText_[i]->setObjectName(QString("ua_text%1").arg(i));
        uaText_[i]->hide();
    }
    uaText_[0]->setText(Strings(1984));  // UA - Fasad,Fönster o Tak  [W/°C]
    uaText_[1]->setText(Strings(397));   // Husets yttre tyngd
    envelopeFiguresOnActivation();
}

namespace {

/// Cut, not rounded, to three decimals.
float cutToThousandths(float value) { return static_cast<float>(std::floor(value * 1000.0) / 1000.0); }

}  // namespace

void BuildingDialog::envelopeFiguresOnActivation() {
    // Roof windows and doors apart from the opaque parts.
    const Building& b = building();
    const Roof& roof = b.Bv_Roof;
    float opaque = (roof.area - roof.windows.area) * roof.uValue;
    float openings = roof.windows.uValue * roof.windows.area;
    float heavy = roof.heaviness * roof.area;
    float net = roof.area - roof.windows.area;
    for (const Facade f : facades) {
        const Wall& wall = b.walls.Bv_Wall(f);
        const Window& window = b.windows.Bv_Window(f);
        const float door = b.doors.Bv_PortArea(f);
        opaque += (wall.area - window.area - door) * wall.uValue;
        openings += b.doors.Bv_PortUVal(f) * door + window.uValue * window.area;
        heavy += (wall.area - window.area) * wall.heaviness;
        net += wall.area - window.area;
    }
    uaOpaque_ = opaque;
    uaOpenings_ = openings;
    if (net != 0) outerHeaviness_ = heavy / net;  // no area to weigh by: the last figure stays
    showEnvelopeFigures();
}

void BuildingDialog::envelopeFiguresOverTheWholeRoof(bool withDoors) {
    // Windows in the one sum with roof and facades, the whole roof at the roof's U-value, roof windows not
    // apart; the openings' own figure stays as it was.
    const Building& b = building();
    const Roof& roof = b.Bv_Roof;
    float ua = roof.uValue * roof.area;
    float heavy = roof.heaviness * roof.area;
    float net = roof.area;
    for (const Facade f : facades) {
        const Wall& wall = b.walls.Bv_Wall(f);
        const Window& window = b.windows.Bv_Window(f);
        const float door = withDoors ? b.doors.Bv_PortArea(f) : 0.0F;
        ua += (wall.area - window.area - door) * wall.uValue + b.doors.Bv_PortUVal(f) * door +
              window.uValue * window.area;
        heavy += (wall.area - window.area) * wall.heaviness;
        net += wall.area - window.area;
    }
    uaOpaque_ = ua;
    if (net != 0) outerHeaviness_ = heavy / net;
}

void BuildingDialog::envelopeFiguresOnFloorArea() {
    envelopeFiguresOverTheWholeRoof(true);
    uaText_[0]->setText(Strings(1984) + numberText(cutToThousandths(uaOpaque_)) + " W/°C");
}

void BuildingDialog::envelopeFiguresOnFacades() {
    envelopeFiguresOverTheWholeRoof(false);  // the doors left in the walls
    showEnvelopeFigures();
}

void BuildingDialog::showEnvelopeFigures() {
    uaText_[0]->setText(Strings(1984) + numberText(cutToThousandths(uaOpenings_ + uaOpaque_)) + " W/°C");
    uaText_[1]->setText(Strings(397) + numberText(cutToThousandths(outerHeaviness_)));
}

void BuildingDialog::addAreasPanel() {
    // The floor area and the volume have a panel of their own, laid over the whole dialog while it is open.
    areas_ = new QWidget(this);
    areas_->setObjectName("AREAS");
    areas_->setAutoFillBackground(true);
    areas_->hide();
    Form panel(bindings(), areas_);
    addFloorArea(panel.group(Strings(15002)));  // Floor area
    addVolume(panel.group(Strings(15007)));     // Volume
    auto* commands = new QDialogButtonBox(QDialogButtonBox::Ok);
    commands->button(QDialogButtonBox::Ok)->setObjectName("OK_AREAS");
    if (hasCalculator()) {
        commands->addButton(Strings(13007), QDialogButtonBox::ActionRole)
            ->setObjectName("Calc0");  // Calculator
    }
    connect(commands, &QDialogButtonBox::clicked, this, [this, commands](QAbstractButton* pressed) {
        if (pressed->objectName() == "Calc0") {
            startCalculator();
            return;
        }
        // What a box holds and cannot be read is told while the box is in view, not lost behind the panel.
        if (!bindings().confirmFields()) return;
        areas_->hide();
        for (QWidget* part : std::exchange(beneath_, {})) part->show();
        areasConfirmed_ = true;
        if (auto* ok = buttonBox()->button(QDialogButtonBox::Ok)) ok->setDefault(true);
    });
    panel.add(commands);
    panel.alignGroups();
}

void BuildingDialog::showAreas() {
    // What the panel covers is out of reach meanwhile, the Tab key included.
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part == areas_ || !part->isVisibleTo(this)) continue;
        beneath_ << part;
        part->hide();
    }
    areas_->setGeometry(rect());
    areas_->raise();
    areas_->show();
    if (auto* ok = areas_->findChild<QPushButton*>("OK_AREAS")) ok->setDefault(true);
    // Until the panel has once been closed with its OK, opening it works its figures out again.
    if (!areasConfirmed_) deriveSize(building(), roomHeight_);
    refresh();
}

void BuildingDialog::resizeEvent(QResizeEvent* event) {
    DraftDialog::resizeEvent(event);
    if (areas_) areas_->setGeometry(rect());
}

template <class T>
Bound<T> BuildingDialog::resizing(const Bound<T>& field) {
    return {field.get, [this, field](T value) {
                const float area = building().Bv_Totalyta;
                field.set(value);
                deriveSize(building(), roomHeight_);
                if (building().Bv_Totalyta != area) envelopeFiguresOnFloorArea();
            }};
}

void BuildingDialog::addFloorArea(Form form) {
    Building& edited = building();
    const auto perStorey = [&edited] { return edited.Bv_NrFloor; };
    form.radios({}, resizing<int>(edited.Bv_NrFloor),  // Enter storeys and area per storey; enter area
                {{true, Strings(15003)}, {false, Strings(15004)}})
        .named("areaMode")
        .help(Strings(393));
    form.number(Strings(15005), resizing<double>(edited.Bv_Floor.aboveGround),  // Number of storeys
                {.unit = Strings(20800), .min = 1, .max = 1000})
        .named("storeys")
        .visibleIf(perStorey);
    form.number(Strings(15006), resizing<double>(edited.Bv_Floor.areaPerStorey), {.unit = "m²"})
        .named("areaPerStorey")  // Floor area per storey
        .visibleIf(perStorey);
    form.number(Strings(15026), resizing<double>(edited.Bv_Totalyta), {.unit = "m²"})  // Total floor area
        .named("totyta")
        .help(Strings(389))
        .enabledIf(std::not_fn(perStorey));
}

void BuildingDialog::addVolume(Form form) {
    Building& edited = building();
    QWidget* height =
        form.number(Strings(15010), resizing<double>(roomHeight_), {.unit = "m", .min = 0})  // Room height
            .named("hpp")
            .control();
    QWidget* volume =
        form.number(Strings(15011), resizing<double>(edited.Bv_VOLYM), {.unit = "m³"})  // Inner volume
            .named("voltext")
            .help(Strings(390))
            .control();
    // Both boxes stay open: a press on one makes it the one typed and the other derived from it.
    const auto pressTypes = [this, &edited](QWidget* box, bool volumeTyped) {
        watchEvent(box, QEvent::MouseButtonPress, [this, &edited, volumeTyped] {
            if (edited.Bl_VolChange == volumeTyped) return;
            edited.Bl_VolChange = volumeTyped;
            deriveSize(edited, roomHeight_);
            bindings().refresh();
        });
    };
    pressTypes(height, false);
    pressTypes(volume, true);
    // The one derived from the other stands in dark red, the one typed in the usual colour.
    bindings().watch(height, [height, volume, &edited] {
        for (const auto& [box, derived] :
             {std::pair{height, edited.Bl_VolChange}, {volume, !edited.Bl_VolChange}}) {
            QPalette colours = box->palette();
            colours.setColor(QPalette::Text,
                             derived ? QColor(128, 0, 0) : QApplication::palette().color(QPalette::Text));
            box->setPalette(colours);
        }
    });
    // A double click on the volume sets it to 2.7 m over the floor area, with the room height typed again.
    watchEvent(volume, QEvent::MouseButtonDblClick, [this, &edited] {
        edited.Bl_VolChange = false;
        edited.Bv_VOLYM = static_cast<float>(standardRoomHeight * edited.Bv_Totalyta);
        bindings().refresh();
    });
}

void BuildingDialog::addHeaviness(Form form) {
    using enum IndoorHeaviness;
    const Bound<int> heaviness{
        [this] { return indoorHeavinessOf(building()); },
        [this](int code) { chooseIndoorHeaviness(building(), IndoorHeaviness(code)); }};
    form.radios({}, heaviness,  // Heavy, medium, light, own value
                {{Heavy, Strings(371)},
                 {Medium, Strings(370)},
                 {Light, Strings(369)},
                 {OwnValue, Strings(15013)}})
        .named("Tyngd")
        .help(Strings(391));
    form.number(Strings(15014), building().Bv_HeavySelectValue,        // Time constant
                {.unit = Strings(24760), .min = 0, .max = INT16_MAX})  // hours
        .named("EValIM")
        .visibleIf([this] { return building().Bv_HeavySelect == OwnValue; });
}

void BuildingDialog::addParts(Form form) {
    auto* column = new QGridLayout(form.add(new QWidget).control());
    column->setContentsMargins({});
    const auto addButton = [&](QPushButton* button, const QString& name) {
        button->setObjectName(name);
        column->addWidget(button, column->rowCount(), 0);
    };
    const auto button = [this](int caption, Action open) {
        return bindings().button(Strings(caption), open);
    };

    // A part's dialog; once it is confirmed the part is named among the backups.
    const auto partButton = [this, &button](int caption, const char* first, const char* later,
                                            std::function<bool()> edit) {
        return button(caption, [this, first, later, edit] {
            if (edit()) noteConfirmed(first, later);
        });
    };
    addButton(partButton(15017, "Fasader", "Fasad",
                         [this] {
                             if (!WallDialog(draft(), workspace_, this).editInto(draft())) return false;
                             envelopeFiguresOnFacades();
                             return true;
                         }),
              "walls");  // Facades
    addButton(partButton(15018, "Fönster", "Fönst",
                         [this] { return WindowDialog(building(), workspace_, this).editInto(building()); }),
              "windows");  // Windows
    addButton(partButton(15019, "Portar", "Port",
                         [this] { return DoorDialog(building().doors, this).editInto(building().doors); }),
              "doors");  // Doors
    addButton(partButton(15020, "Tak", "Tak",
                         [this] { return RoofDialog(draft(), workspace_, this).editInto(draft()); }),
              "roof");  // Roof
    QPushButton* ground = button(
        15021, [this] { GroundDialog(draft(), workspace_, this).editInto(draft()); });  // Slab on ground
    // Exploring, the ground button names every ground construction, in Swedish or else in English.
    if (isExploring())
        ground->setText(currentLanguage().compare(swedishLanguage, Qt::CaseInsensitive) == 0
                            ? "GRUNDKONSTRUKTION"
                            : "GROUND CONSTRUCTION");
    addButton(ground, "ground");
    // The bridges' button reads its text in capitals.
    addButton(bindings().button(Strings(3604).toUpper(),
                                [this] { editThermalBridges(*this, workspace_, draft()); }),
              "bridges");
    column->addWidget(helpButton(Strings(3632)), column->rowCount() - 1, 1);
    addButton(bindings().button(Strings(3628), [this] { SummaryDialog(draft(), workspace_, this).exec(); }),
              "summary");  // Summary of U-values
}

void BuildingDialog::addSurroundings(Form form) {
    // The box holds what is typed, brought within ±45° where a full turn aside does it; the check waits until
    // the box is left.
    QWidget* angle = form.number(Strings(15025), buildingAngle(building()),
                                 {.unit = Strings(2147)})  // Turned towards east; degrees
                         .named("vink")
                         .help(Strings(3631))
                         .control();
    angle->installEventFilter(this);
    angleBox_ = angle;
    // A negative reflectance is told at OK.
    form.number(Strings(15028), building().Kv_MarkReflektion)
        .named("refl")
        .help(Strings(412));  // Ground reflectance
    form.button(Strings(15034),
                [this] { OrientationDialog(building(), this).editInto(building()); })  // Orientation
        .named("orientation");
}

void BuildingDialog::addLeakage(Form form) {
    if (workspace_.project().control(DayType::Workday).Bv_Systemval == SystemType::NaturalDraught) {
        form.note(Strings(3627));  // With natural draught the leakage is part of the system's air flow.
        return;
    }
    addLeakageFields(form, building().leakage, building());
    form.check(Strings(15031), building().Bl_FloorInEnvelope)
        .named("FlAsSurr");  // The floor counts as enclosing area
    form.add(boundChart(bindings(), [this] { return buildingLeakageChart(building().leakage); }, {320, 170}),
             1);
}

void BuildingDialog::noteConfirmed(const QString& first, const QString& later) {
    changedParts_ += changedParts_.isEmpty() ? first : " - " + later;
}

bool BuildingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == angleBox_ && event->type() == QEvent::FocusOut) {
        // Only the user leaving the box: not the window going to the back, nor the dialog closing.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason: checkAngle(); break;
            default: break;
        }
    }
    return DraftDialog::eventFilter(watched, event);
}

bool BuildingDialog::event(QEvent* event) {
    // Each time the dialog comes to the front, a turn too large is told again; coming back from that very
    // message is no new activation.
    if (event->type() == QEvent::WindowDeactivate) toldAway_ = telling_;
    if (event->type() == QEvent::WindowActivate && !telling_ && !std::exchange(toldAway_, false))
        orientationWarned_ = false;
    if (event->type() == QEvent::WindowActivate && uaText_[0]) envelopeFiguresOnActivation();
    return DraftDialog::event(event);
}

void BuildingDialog::checkAngle() {
    float& angle = building().Omgivning.ByggnadsVinkel;
    if (angleWithinQuarter(angle)) {
        orientationWarned_ = false;
    } else if (orientationWarned_) {
        angle = 0;  // Told once already: the turn is dropped without a word.
        refresh();
    } else {
        orientationWarned_ = true;
        telling_ = true;
        prompts().inform(Strings(422));  // At most 45 degrees either way; swap facades to turn further
        telling_ = false;
        angleBox_->setFocus(Qt::OtherFocusReason);
    }
}

bool BuildingDialog::confirm() {
    Building& edited = building();
    Prompts messages = prompts();
    // Openings larger than their surface only warn, and before anything can refuse.
    if (hasOversizedOpenings(edited)) messages.inform(Strings(7542));
    // Refusals are told as information: the user goes on typing.
    if (const float area = roofAndFacadeArea(edited); area < 0.1) {  // The envelope is only … m². Enter more.
        messages.inform(Strings(408) + numberText(area) + "m²\n" + Strings(409));
        return false;
    }
    if (edited.Kv_MarkReflektion < 0) {
        messages.inform(Strings(411) + '\n' + Strings(412));  // Negative reflectance
        return false;
    }
    // A building of no floor area is refused also when it was stored so: the year divides by that area.
    if (edited.Bv_Totalyta == 0) {
        Prompts(this, Strings(414)).inform(Strings(413));  // Floor area: the total cannot be 0
        return false;
    }
    Prompts leakageQuestion(this, Strings(7544));  // Air leakage, asked plainly
    confirmLeakage(leakageQuestion.withoutIcon(), edited.leakage);
    finishBuildingInput(edited);
    return true;
}
