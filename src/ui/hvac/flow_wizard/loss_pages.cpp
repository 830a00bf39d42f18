// The pages of the flow wizard that show the fans' and ducts' losses.

#include "ui/hvac/flow_wizard/flow_wizard.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "core/units.h"
#include "engine/calculate.h"
#include "engine/ventilation/design_flow.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/hvac/flow_wizard/duct_rows.h"
#include "ui/hvac/flow_wizard/unit_schematic.h"
#include "ui/hvac/flow_wizard/wizard_figures.h"
#include "ui/kit/number_field.h"
#include "ui/kit/workspace.h"

using enum FanSpeeds;

// Copies the fans and duct shares of this day type from the draft into loss_, the working copy
// that the three loss tabs edit. The tabs write to loss_ alone, so nothing typed in them reaches
// the draft. It has to run before the fans' tab is built, because that tab reads the fans'
// positions once, to choose the columns for their figures.
void FlowWizard::fillLosses() {
    const ClimateControl& control = draft().control(dayType_);
    const SystemDetails& details = control.fans.Bv_Details;
    FanLossInputs& fans = loss_.fans;
    fans.exhaustAirOnly = control.Bv_Systemval == SystemType::ExhaustAir;
    fans.supplyMotorEff = details.supplyFan.motorEfficiency;
    fans.supplyFanEff = details.supplyFan.fanEfficiency;
    fans.exhaustMotorEff = details.exhaustFan.motorEfficiency;
    fans.exhaustFanEff = details.exhaustFan.fanEfficiency;
    fans.supplyFanAfterExchanger = details.supplyFan.position == FanPosition::AfterExchanger;
    // Kept false with a single fan, which puts that fan's figures in the inner column of the
    // schematic.
    loss_.exhaustFanAfterExchanger =
        !fans.exhaustAirOnly && details.exhaustFan.position == FanPosition::AfterExchanger;
    // The enumerators' numbers serve directly as the values of the radio buttons, where 0 is in
    // the duct; the two must stay in step.
    loss_.supplyMotorPlace = static_cast<int>(details.supplyFan.motorPlace);
    loss_.exhaustMotorPlace = static_cast<int>(details.exhaustFan.motorPlace);
    // The order is the index order that fanLossFigures reads. Index 6 is a placeholder, since the
    // remainder is worked out and returned with the figures. The specific fan power starts at 2.5
    // each time and does not come from the draft.
    fans.shares = {details.supplyDuct.beforeExchanger,
                   details.supplyDuct.inExchanger,
                   details.supplyDuct.afterExchanger,
                   details.exhaustDuct.beforeExchanger,
                   details.exhaustDuct.inExchanger,
                   details.exhaustDuct.afterExchanger,
                   0,
                   details.sensorShare,
                   2.5f};
    loss_.lowLimit = control.recovery.Bv_InAirProtected;
    // Comes last, as the figures need the shares and the motor places set above.
    recalcFanLosses();
}

// The motor places in loss_ are what the radio buttons change, so the two in-duct flags are
// derived from them here, on a copy. Places 1 and 2 both count as outside the duct and give the
// same figures.
FanLossFigures FlowWizard::lossFigures() const {
    FanLossInputs in = loss_.fans;
    in.supplyMotorInDuct = loss_.supplyMotorPlace == 0;
    in.exhaustMotorInDuct = loss_.exhaustMotorPlace == 0;
    return fanLossFigures(in);
}

// Works out one row alone, from the typed duct temperature of its section; the changes of several
// rows in a section are neither added nor passed on to the next. Example: duct air at -20 °C, a
// fixed surrounding of 20 °C, UA 10 W/K, 100 m² and 1 l/s·m² give 121.56 W/K of air flow, so the
// change is 40 × 10 / 131.56 = 3.04 K.
double FlowWizard::rowChange(int row) const {
    const DuctRow& r = ductRows[static_cast<std::size_t>(row)];
    const double ground = context_.groundTemp;
    // The room is the default; the three tests below replace it for the other kinds of
    // surrounding.
    double surrounding = roomAirTemp;
    if (r.to == Surrounding::Ground) surrounding = ground;
    if (r.to == Surrounding::Fixed) surrounding = loss_.fixedTemp[static_cast<std::size_t>(row)];
    if (r.to == Surrounding::Outdoor) surrounding = loss_.outdoor;
    const AirFlowBasis basis{draft().size.area, draft().size.volume, 1};
    // The typed number means nothing without its unit. ductWallChange expects l/s·m² and
    // multiplies by the area itself, so the flow must not be turned into a total here.
    const double flow =
        AirFlowFromUnit(static_cast<float>(loss_.flow), static_cast<AirFlowUnit>(loss_.flowUnit), basis);
    return ductWallChange(loss_.ductTemp[static_cast<std::size_t>(r.section)], surrounding,
                          loss_.ua[static_cast<std::size_t>(row)], flow, draft().size.area);
}

// Builds the window with one tab for each of the three kinds of figures. The tabs share loss_, and
// the buttons stand below them, outside the tabs.
void FlowWizard::addLosses() {
    Form form = addPage(Page::Losses, Strings(27820));  // Losses of the system
    QTabWidget* tabs = form.tabs();
    tabs->setObjectName("LossTabs");
    addLossFans(form.page(tabs, Strings(27866)));          // Fans
    addLossTransmission(form.page(tabs, Strings(27838)));  // Transmission through the duct walls
    addLossRunValues(form.page(tabs, Strings(27852)));     // See temperatures
    // These three do nothing in this window.
    QPushButton* defaults = bindings().button(Strings(27856), [] {});  // Standard values
    QPushButton* lossless = bindings().button(Strings(27857), [] {});  // Without losses
    QPushButton* print = bindings().button(Strings(27858), [] {});     // Print
    defaults->setObjectName("AdvancedDefault");
    lossless->setObjectName("AdvancedZero");
    print->setObjectName("PrintL");
    form.line({defaults, lossless, print});
}

// Lays the inputs of the two fans over a schematic of the unit, with each result beside the part
// it belongs to. The results are read from shownLoss_, which changes only when recalcFanLosses
// runs; a field that should move them at once must therefore be bound through the wrapper below.
void FlowWizard::addLossFans(Form form) {
    const auto twoFans = [this] { return !loss_.fans.exhaustAirOnly; };
    const Options places{{0, Strings(27825)}, {1, Strings(27826)}, {2, Strings(27827)}};  // In the duct, …
    const NumberOptions percent{.unit = "%"};
    const NumberOptions kelvin{.unit = "°C"};
    QList<Form> columns = form.columns({1, 1});
    // A value that sets the figures off works them out again at once.
    const auto recalculating = [this]<class Field>(Field& value) {
        using Shown = std::conditional_t<std::is_integral_v<Field>, int, double>;
        // The wrapper keeps the field's own getter and adds the recalculation after its setter, in
        // that order, so that the new figures see the new value. Whole-number fields are shown as
        // int, which the radio buttons need, and the float fields as double. The field is captured
        // by copy because the setter is called long after this function has returned.
        const Bound<Shown> field(value);
        return Bound<Shown>(field.get, [this, field](const Shown& typed) {
            field.set(typed);
            recalcFanLosses();
        });
    };
    Form supply = columns[0].group(Strings(27830));  // Supply-air fan
    supply.radios(Strings(27824), recalculating(loss_.supplyMotorPlace), places).named("InFan_EngHeat");
    supply.number(Strings(27828), recalculating(loss_.fans.supplyFanEff), percent).named("InFan_FanEff");
    // Bound without the wrapper on purpose: the figures keep the old motor efficiency until
    // another field sets off a recalculation. The exhaust motor below works the same way.
    supply.number(Strings(27829), loss_.fans.supplyMotorEff, percent).named("InFan_EngEff");
    Form exhaust = columns[1].group(Strings(27831));  // Exhaust-air fan
    exhaust.radios(Strings(27824), recalculating(loss_.exhaustMotorPlace), places)
        .named("ExhaustFan_EngHeat");
    exhaust.number(Strings(27828), recalculating(loss_.fans.exhaustFanEff), percent)
        .named("ExhaustFan_FanEff");
    exhaust.number(Strings(27829), loss_.fans.exhaustMotorEff, percent).named("ExhaustFan_EngEff");
    Form unit = form.group();
    // The rises and the motors' heat are proportional to this value, so going from 2.5 to 5
    // doubles them, while the remainder does not depend on it.
    unit.number(Strings(27835), recalculating(loss_.fans.shares[8]), {.unit = "kW/(m³/s)"})
        .append(bindings().button("?", [] {}))
        .named("Lees8");  // SFP
    unit.number(Strings(27836), loss_.lowLimit, kelvin).visibleIf(twoFans).named("LowLimit");
    // Enters none of the fan figures; in this tab it only decides, by its value at opening,
    // whether the exchanger is drawn.
    unit.number(Strings(27811), loss_.efficiency, percent)
        .named("Verkningsgrad");  // Heat-recovery efficiency

    // Without heat recovery a unit with two fans has no exchanger, nor sections in it. The layout follows
    // the efficiency as the window opens with it.
    const auto exchangerShown = [this, atOpening = loss_.efficiency] {
        return loss_.fans.exhaustAirOnly || atOpening > 0;
    };
    // The schematic gets a function instead of a finished shape, so that it can ask for the
    // current state whenever it needs it.
    auto* schematic = new UnitSchematic([this, exchangerShown] {
        UnitSchematic::Shape shape;
        shape.exhaustOnly = loss_.fans.exhaustAirOnly;
        shape.exchanger = exchangerShown();
        shape.supplyFanAfter = loss_.fans.supplyFanAfterExchanger;
        shape.exhaustFanAfter = loss_.exhaustFanAfterExchanger;
        shape.supplyMotorPlace = loss_.supplyMotorPlace;
        shape.exhaustMotorPlace = loss_.exhaustMotorPlace;
        // A motor efficiency that no motor can have marks its motor, once the figures follow it.
        const auto impossible = [](double efficiency) { return efficiency < 0 || efficiency > 100; };
        // Tests the efficiencies behind the shown figures, not the typed ones. After typing 120
        // the motor stays unmarked until, say, the fan efficiency is changed and recalcFanLosses
        // copies the 120 over.
        shape.supplyMotorWarned = impossible(shownMotorEff_[0]);
        shape.exhaustMotorWarned = impossible(shownMotorEff_[1]);
        shape.sectionShown.fill(true);
        return shape;
    });
    schematic->setObjectName("Schematic");
    // The schematic paints itself and so has no bound text to refresh; it has to be asked to
    // repaint when the bound values change.
    bindings().watch(schematic, [schematic] { schematic->update(); });
    const auto stack = [](std::initializer_list<QWidget*> lines) {
        // The layout makes the lines children of the cell, but the cell has no parent yet, so
        // whoever calls this must place it.
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(1);
        for (QWidget* line : lines) column->addWidget(line, 0, Qt::AlignHCenter);
        return cell;
    };
    const auto beside = [](std::initializer_list<QWidget*> parts) {
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(3);
        for (QWidget* part : parts) line->addWidget(part);
        return cell;
    };
    // The index into the shares is also the number in the object name, so box 7 edits the share
    // after the sensor and is named Lees7. Capturing the wrapper by reference is fine only because
    // the boxes are all made before this function returns.
    const auto shareBox = [this, &recalculating](int k) {
        NumberField* box = bindings().number(recalculating(loss_.fans.shares[static_cast<std::size_t>(k)]));
        box->setObjectName("Lees" + QString::number(k));
        // A fixed width measured from a sample text keeps the boxes equal and their cells narrow
        // enough to stand side by side over the sections.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000,00") + 10);
        box->setAlignment(Qt::AlignRight);
        return box;
    };
    const auto figure = [this](const QString& name, LiveText text) {
        QLabel* label = bindings().figure(std::move(text));
        label->setObjectName(name);
        return label;
    };
    // Each share of the friction work over its section of duct, with the rise that it gives.
    for (int k = 0; k < 6; ++k) {
        // With every efficiency at 90 % and 2.5 kW/(m³/s), a share of 10 % shows 10 × 0.0167 =
        // 0.17 °C. Section 2 also carries the supply fan's own part when that fan stands after the
        // exchanger: 19 × 0.0167 = 0.32 °C more.
        QWidget* cell = stack({beside({shareBox(k), bindings().label("[%]")}),
                               figure("DiffTemp" + QString::number(k),
                                      [this, k] { return twoDecimals(shownLoss_.rises[k]) + "°C"; })});
        // Sections 1 and 4 are the ones inside the exchanger, on the supply and the exhaust side.
        if (k == 1 || k == 4) bindings().showIf(cell, exchangerShown);
        schematic->place(cell, k < 3 ? UnitSchematic::SupplyValues : UnitSchematic::ExhaustValues,
                         UnitSchematic::columnOf(k));
    }
    // Beside each fan its own rise and, with the motor outside the duct, the motor's heat released there.
    const auto fanColumn = [](bool after, bool supplySide) {
        // The two air streams run in opposite directions, so "after the exchanger" is the inner
        // side for supply air and the outer side for exhaust air. A supply fan after the exchanger
        // and an exhaust fan before it both land in the inner column.
        return after == supplySide ? UnitSchematic::InnerFan : UnitSchematic::OuterFan;
    };
    QLabel* supplyMotor =
        figure("DiffTemp8", [this] { return twoDecimals(shownLoss_.supplyMotorHeat) + " kW/(m³/s)"; });
    bindings().showIf(supplyMotor, [this] { return loss_.supplyMotorPlace != 0; });
    // The column is settled here, once, while the texts in the cell stay live.
    schematic->place(
        stack({figure("DiffTemp6", [this] { return twoDecimals(shownLoss_.rises[6]) + "°C"; }), supplyMotor}),
        UnitSchematic::SupplyValues, fanColumn(loss_.fans.supplyFanAfterExchanger, true));
    QLabel* exhaustMotor =
        figure("DiffTemp9", [this] { return twoDecimals(shownLoss_.exhaustMotorHeat) + " kW/(m³/s)"; });
    // With a single fan fanLossFigures leaves this heat at 0, so the line is hidden whatever the
    // motor's place.
    bindings().showIf(exhaustMotor, [this, twoFans] { return twoFans() && loss_.exhaustMotorPlace != 0; });
    schematic->place(stack({figure("DiffTemp7", [this] { return twoDecimals(shownLoss_.rises[7]) + "°C"; }),
                            exhaustMotor}),
                     UnitSchematic::ExhaustValues, fanColumn(loss_.exhaustFanAfterExchanger, false));
    // What no duct takes is lost to the surroundings.
    schematic->place(beside({bindings().label(Strings(27834)),
                             figure("Lees6", [this] { return formatFixed(shownLoss_.remainder, 1); }),
                             bindings().label("[%]")}),
                     UnitSchematic::Below, UnitSchematic::Outdoor, 3, Qt::AlignLeft | Qt::AlignVCenter);
    // The share after the supply-air sensor, by the room.
    QWidget* sensor =
        beside({bindings().label(Strings(27833)), shareBox(7), bindings().label("[%]"),
                figure("DiffTemp10", [this] { return twoDecimals(shownLoss_.afterSensor) + " °C"; }),
                bindings().button("?", [] {})});
    bindings().showIf(sensor, twoFans);
    schematic->place(sensor, UnitSchematic::Below, UnitSchematic::Exchanger, 4,
                     Qt::AlignRight | Qt::AlignVCenter);
    // This label hides the constant of the same name for the rest of the function, and its text
    // spells out the 16. A change of the constant must be made here as well.
    QLabel* sensorTemp = bindings().label(Strings(5553) + " 16 °C");  // Supply-air temperature: 16 °C
    sensorTemp->setObjectName("DiffTemp11");
    bindings().showIf(sensorTemp, twoFans);
    schematic->place(sensorTemp, UnitSchematic::Foot, UnitSchematic::Exchanger, 4,
                     Qt::AlignRight | Qt::AlignVCenter);
    QLabel* recovery = bindings().label(Strings(27837));  // Heat recovery = ( t2 - t1 ) / ( t4 - t1 )
    recovery->setObjectName("Tv4");
    bindings().showIf(recovery, exchangerShown);
    schematic->place(recovery, UnitSchematic::Foot, UnitSchematic::Outdoor, 3,
                     Qt::AlignLeft | Qt::AlignVCenter);
    form.group(Strings(27832)).add(schematic, 1);  // Distribution of the losses
}

// Shows the twelve duct rows in four groups, one for each section. Ticking a row brings out its
// fields and its result, which rowChange works out afresh from the typed values, so no
// recalculation has to be set off here.
void FlowWizard::addLossTransmission(Form form) {
    form.check(Strings(27838), {[this] { return loss_.transmission; },  // Transmission through the walls
                                [this](bool on) {
                                    loss_.transmission = on;
                                    // Clearing the ticks hides every row's fields as well as the
                                    // flow and the outdoor temperature below. The typed UA values
                                    // and temperatures stay in loss_ and are there again when a
                                    // row is ticked anew.
                                    if (!on) loss_.rowOn.fill(false);
                                }})
        .named("HeatLossings");
    // The position in this list is the section number used by ductRows and ductTemp. Sections 0
    // and 1 go to the left column, 2 and 3 to the right.
    const QString sections[] = {Strings(27839), Strings(27840), Strings(27841), Strings(27842)};
    QList<Form> columns = form.columns({1, 1});
    for (int section = 0; section < 4; ++section) {
        Form group = columns[section / 2].group(sections[section]);
        group.enabledIf([this] { return loss_.transmission; });
        const auto anyOn = [this, section] {
            for (int row = 0; row < 12; ++row)
                if (ductRows[static_cast<std::size_t>(row)].section == section &&
                    loss_.rowOn[static_cast<std::size_t>(row)])
                    return true;
            return false;
        };
        // One duct temperature serves every row of the section, so it appears as soon as any of
        // them is ticked.
        group.number(Strings(27850), loss_.ductTemp[static_cast<std::size_t>(section)], {.unit = "°C"})
            .visibleIf(anyOn)
            .named("V3_" + QString::number(section));
        for (int row = 0; row < 12; ++row) {
            const DuctRow& r = ductRows[static_cast<std::size_t>(row)];
            if (r.section != section) continue;
            const auto on = [this, row] { return loss_.rowOn[static_cast<std::size_t>(row)]; };
            // The UA caption stands on each row in use below one that is not; the caption of the rise on
            // the first row in use of the section only.
            const bool firstOfSection =
                row == 0 || ductRows[static_cast<std::size_t>(row - 1)].section != section;
            // With rows one and three of a section ticked and two not, both ticked rows carry the
            // caption; tick two as well and only the first does. A ticked row in the section
            // before does not count.
            const auto uaCaption = [this, row, firstOfSection] {
                const bool above = !firstOfSection && loss_.rowOn[static_cast<std::size_t>(row - 1)];
                return loss_.rowOn[static_cast<std::size_t>(row)] && !above ? Strings(27847) : QString();
            };
            // Only earlier rows are looked at; whether this one is ticked does not matter, since
            // the figure is hidden when it is not.
            const auto riseCaption = [this, row, section] {
                for (int earlier = 0; earlier < row; ++earlier)
                    if (ductRows[static_cast<std::size_t>(earlier)].section == section &&
                        loss_.rowOn[static_cast<std::size_t>(earlier)])
                        return QString();
                return Strings(27849);
            };
            group.check(surroundingCaption(r.to), loss_.rowOn[static_cast<std::size_t>(row)])
                .named("Trans_If" + QString::number(row));
            group.number(uaCaption, loss_.ua[static_cast<std::size_t>(row)])
                .visibleIf(on)
                .named("Trans_Val" + QString::number(row));
            // Only these rows have a surrounding temperature of their own; rowChange takes the
            // others from the room, the ground or the outdoor field.
            if (r.to == Surrounding::Fixed)
                group.number(Strings(27848), loss_.fixedTemp[static_cast<std::size_t>(row)], {.unit = "°C"})
                    .visibleIf(on)
                    .named("Trans_Temp" + QString::number(row));
            group.figure(riseCaption, [this, row] { return twoDecimals(rowChange(row)); })
                .visibleIf(on)
                .named("V1_" + QString::number(row));
        }
    }
    const auto anyRow = [this] {
        for (bool on : loss_.rowOn)
            if (on) return true;
        return false;
    };
    // The flow is common to all rows and sections, so it stands once below the groups. Number and
    // unit are kept apart and joined in rowChange.
    form.number(Strings(31576), loss_.flow)  // Air flow
        .append(bindings().choice(loss_.flowUnit, flowUnits()))
        .visibleIf(anyRow)
        .named("V2u");
    // Shown with any ticked row, though it changes only the rows that face the outdoor air.
    form.number(Strings(27851), loss_.outdoor, {.unit = "°C"}).visibleIf(anyRow).named("V1u");
}

// Builds a table of temperatures along the air's path, read from the latest calculation at one
// outdoor-temperature class. The cells hold functions instead of finished texts, so they follow
// shownClass while the window is open.
void FlowWizard::addLossRunValues(Form form) {
    // A step of half a degree is exactly one class, as shownClass counts two to the degree.
    QPushButton* down = bindings().button("-", [this] { loss_.seeTemp -= 0.5; });
    QPushButton* up = bindings().button("+", [this] { loss_.seeTemp += 0.5; });
    form.number(Strings(27805), loss_.seeTemp, {.unit = "°C", .decimals = 1, .keepZeros = true})
        .append(down)
        .append(up)
        .named("FtempT");  // Outdoor temp
    form.radios({},
                {[this] { return loss_.dayPart; },
                 [this](int part) {
                     loss_.dayPart = part;
                     // The class is set here, when a part of the day is chosen: -7.5 °C gives
                     // class -15. Typing or stepping the temperature alone leaves the table at the
                     // class it had.
                     loss_.shownClass = shownClass(loss_.seeTemp);
                 }},
                {{0, Strings(31577)}, {1, Strings(31578)}}, Qt::Horizontal)
        .named("DayS");  // Day, Night
    // The latest calculation by day, whichever part is chosen.
    const auto air = [this]() -> AirPath {
        if (!last_) return {};
        // shownClass has already limited the class to -100..100, that is -50 to 50 °C, so a wild
        // typed temperature still asks for a class in that range.
        return last_->day(dayType_).balance.Lv_ClassAirTemps(DayPart::Day, loss_.shownClass);
    };
    const auto outdoor = [this] {
        // Without a calculation the value is 0, so the table can be built and shown before the
        // first run.
        return last_ ? last_->statistics.Kv_ClassTemp(DayPart::Day, loss_.shownClass) : 0.f;
    };
    const auto room = [this] {
        return last_ ? last_->day(dayType_).system.InAirTemp_Room(DayPart::Day, loss_.shownClass) : 0.f;
    };
    const auto returnRoom = [this] {
        return last_ ? last_->day(dayType_).system.Lv_ClassIndoorTemp(DayPart::Day, loss_.shownClass) : 0.f;
    };
    // Turns a function that gives a number into one that gives its text. Both levels capture by
    // copy, as the cells outlive the local lambdas they are made from.
    const auto shown = [](auto value) { return [value] { return twoDecimals(value()); }; };
    Form values = form.group(Strings(27867));  // Values of the latest calculation
    // Temperature, heat, cooling, dT
    values.headings({Strings(27853), Strings(27854), Strings(31584), "dT"}).named("ChTemp");
    values.figures(Strings(27805), {shown(outdoor), "", "", ""});
    // The last column is the change from the row before, and this first point is measured against
    // the outdoor air: -9.4 °C after -10 °C reads 0.60.
    values.figures(Strings(27839), {shown([air] { return air().InAirTemp_1; }), "", "",
                                    shown([air, outdoor] { return air().InAirTemp_1 - outdoor(); })});
    values
        .figures(Strings(27840),
                 {shown([air] { return air().InAirTemp_2; }), shown([air] { return air().Lv_HXHeat; }),
                  shown([air] { return air().Lv_HXCool; }),
                  shown([air] { return air().InAirTemp_2 - air().InAirTemp_1; })})
        .named("AfterRecovery");
    // A cell that always reads nought.
    values.figures(Strings(27841), {shown([air] { return air().InAirTemp_3; }), "", twoDecimals(0),
                                    shown([air] { return air().InAirTemp_3 - air().InAirTemp_2; })});
    // The room is compared with the last supply point, so this dT is what the air gains in the
    // room.
    values.figures(Strings(27855),
                   {shown(room), "", "", shown([air, room] { return room() - air().InAirTemp_3; })});
    values.figures(Strings(27861) + " " + Strings(27855),
                   {shown(returnRoom), "", "", "-"});  // Exhaust air ROOM; nothing before it to rise from
    values.figures(Strings(27861) + " 1",
                   {shown([air] { return air().ReturnTemp_1; }), "", "",
                    shown([air, returnRoom] { return air().ReturnTemp_1 - returnRoom(); })});
    values.figures(Strings(27861) + " 2", {shown([air] { return air().ReturnTemp_2; }), "", "",
                                           shown([air] { return air().ReturnTemp_2 - air().ReturnTemp_1; })});
    values.figures(Strings(27861) + " 3", {shown([air] { return air().ReturnTemp_3; }), "", "",
                                           shown([air] { return air().ReturnTemp_3 - air().ReturnTemp_2; })});
    // Scales the rise of the whole fan heat to a few round shares as a guide: a rise of 2 °C reads
    // 0.02, 0.10, 0.20 and 0.50. The captions are kept as bare pointers, so they have to be string
    // literals.
    const auto fanShare = [air](double share, const char* caption) {
        return [air, share, caption] { return QString(caption) + twoDecimals(air().Lv_FanHeatRise * share); };
    };
    values.figures(Strings(27863), {fanShare(0.01, "1%="), fanShare(0.05, "5%="), fanShare(0.1, "10%="),
                                    fanShare(0.25, "25%=")});
}

// Gathers what the wizard needs, lets it edit a draft, and puts the result into the project in one
// commit. The workspace is left as it was until then, including while automatic flows are worked
// out.
void editFlowWizard(QWidget* parent, Workspace& workspace) {
    const DayType dayType = DayType::Workday;
    WizardContext context{.last = workspace.run(),
                          .groundTemp = workspace.project().building.Bv_Base.groundTemp};
    // Works on a copy of the project with the unsaved draft put in, so the flow answers to what is
    // being edited and the workspace keeps its own project. The workspace is held by reference, so
    // the function must not outlive this call.
    context.automaticFlow = [&workspace, dayType](const ClimateControlDraft& edited) {
        Project project = workspace.project();
        commitDraft(edited, project);
        // The flow that holds the day's highest allowed temperature in the warmest class; a building that
        // needs no cooling there gets 1. Before the first calculation it is worked out on a year of the
        // edited project.
        const float highest = project.control(dayType).setPoints.Lv_MaxTillatenTemp(DayPart::Day);
        if (workspace.run())
            return CalcFlowForMaxTemp(project, workspace.climate(), *workspace.run(), dayType, highest);
        // This run is local and is not handed to the workspace, so each request before the first
        // calculation costs a full calculation.
        const Run run = calculate(project, workspace.climate(), {.mode = RunMode::Automatic});
        return CalcFlowForMaxTemp(project, workspace.climate(), run, dayType, highest);
    };
    FlowWizard wizard(draftOf(workspace.project()), dayType, std::move(context), parent);
    const auto draft = wizard.edit();
    // No draft means that the wizard was left without Ok; nothing is committed.
    if (!draft) return;
    Project project = workspace.project();
    commitDraft(*draft, project);
    workspace.commit(project, Strings(27865));  // Climate-control system 2012
}
