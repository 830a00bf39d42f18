#include "ui/hvac/ventilation/loss_dialog.h"

#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/hvac/loss_diagram.h"
#include "printing/hvac/loss_sheet.h"
#include "project/project.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/air_path_readout.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

namespace {

constexpr float noLowLimit = -99;

}  // namespace

LossDialog::LossDialog(Workspace& workspace, ClimateControl control, DayType dayType, QWidget* parent,
                       PartLoadTable* temperatureRise)
    // Distribution of losses in the ventilation system
    : DraftDialog(Strings(5525), std::move(control), parent),
      workspace_(workspace),
      temperatureRise_(temperatureRise ? *temperatureRise : ownTemperatureRise_) {
    QTabWidget* tabs = form().tabs();
    tabs->setTabBarAutoHide(true);
    Form page = form().page(tabs, Strings(14162));  // Losses
    page.add(boundDrawing(
                 bindings(),
                 [this](const Canvas& canvas) {
                     // After the values of a unit without losses the supply air goes by its short name.
                     // Beside each fan whose motor stands outside the duct, the heat that the motor gives
                     // off there.
                     drawLossDiagram(canvas, lossInputsOf(draft()),
                                     lossless_ ? QString("inbl.temp=") : QString(),
                                     MotorLosses::OutsideTheDuct);
                 },
                 lossDiagramSize),
             1);
    QList<Form> side = page.columns({1, 1}, 0);
    addFans(side[0].group(Strings(14173)));  // Fans
    // Use standard values
    side[0]
        .line({bindings().button(Strings(5523),
                                 [this] {
                                     useStandard(draft().Bv_Systemval);
                                     lossless_ = false;
                                 }),
               // Use values of a system without losses
               bindings().button(Strings(5524),
                                 [this] {
                                     useStandard(SystemType::None);
                                     lossless_ = true;
                                 })})
        .named("standard");
    Form shares = side[1].group(Strings(14174));  // Share of the friction work
    addShares(shares);
    addSystem(side[1].group(Strings(14175)));  // Air-handling unit
    if (workspace.settings().Pl_AdvancedInput)
        addAirPathReadout(form().page(tabs, Strings(5531)), workspace,
                          dayType);  // Temperatures of the latest calculation

    // The panel prints as it stands: every place of the fans, the chosen ones in black. Its picture is drawn
    // for the sheet afresh, so printing leaves nothing of the panel hidden or changed.
    addPrintButton(*this, workspace, [this](PrintJob& job) {
        printVentilationLosses(job, lossInputsOf(draft()), {}, LossSheetOptions::Every);
    });
    // An information sign opens the table of the fans' temperature rise; its hint reads the same in every
    // language.
    QPushButton* look = addButton(QString(), [this] {
        TemperatureRiseDialog(temperatureRise_, draft(), workspace_.project().building.Bv_Totalyta, this)
            .exec();
    });
    look->setObjectName("Look");
    look->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    look->setToolTip(Strings(24214));  // Visa temperaturer
    look->setAccessibleName(Strings(24214));
}

bool LossDialog::hasSupplySide() const { return lossInputsOf(draft()).hasSupplySide(); }

bool LossDialog::hasExchanger() const { return lossInputsOf(draft()).hasExchanger(); }

void LossDialog::addFans(Form form) {
    QList<FanUnit*> fans{&details().exhaustFan};
    if (hasSupplySide()) {
        fans.prepend(&details().supplyFan);
        form.headings({Strings(5514), Strings(5513)});  // Supply fan; Extract fan
    }
    const auto addRow = [&](const QString& label, const std::function<QWidget*(FanUnit&)>& cell,
                            const QString& unit = {}) {
        QList<QWidget*> cells;
        for (FanUnit* fan : fans) {
            cells << cell(*fan);
            cells.last()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        }
        return form.cells(label, cells, unit);
    };
    Options positions, places;
    for (FanPosition position : {FanPosition::BeforeExchanger, FanPosition::AfterExchanger})
        positions << Option(position, nameOf(position));
    for (MotorPlace place : Range<MotorPlace::InDuct, MotorPlace::UnheatedSpace>{})
        places << Option(place, nameOf(place));

    // The efficiencies and shares are taken as typed: the diagram turns the motor's arrow round for an
    // efficiency outside 0 to 100 %.
    // Motor efficiency
    addRow(
        Strings(5515), [this](FanUnit& fan) { return bindings().number(fan.motorEfficiency, {}); }, "[%]")
        .named("EngEff");
    // Fan efficiency
    addRow(
        Strings(5516), [this](FanUnit& fan) { return bindings().number(fan.fanEfficiency, {}); }, "[%]")
        .named("FanEff");
    // The fan is mounted; without an exchanger the row keeps its caption, "Heat recovery = ", and no choice.
    if (hasExchanger())
        addRow(Strings(5555), [&](FanUnit& fan) {
            return bindings().choice(fan.position, positions);
        }).named("position");
    else
        form.cells(Strings(5554), QList<QWidget*>(fans.size(), nullptr));
    // The motor is mounted
    addRow(Strings(5519), [&](FanUnit& fan) {
        return bindings().choice(fan.motorPlace, places);
    }).named("EngHeat");
}

void LossDialog::addShares(Form form) {
    const NumberOptions share{.unit = "[%]", .decimals = 2};
    if (hasSupplySide()) {
        // Without heat recovery there is no exchanger to give off a share.
        const bool exchanger = hasExchanger();
        const auto addDuct = [&](const QString& label, FrictionShares& duct) {
            QList<QWidget*> cells{bindings().number(duct.beforeExchanger, share)};
            if (exchanger) cells << bindings().number(duct.inExchanger, share);
            cells << bindings().number(duct.afterExchanger, share);
            return form.cells(label, cells, "[%]");
        };
        QList<LiveText> headings{Strings(14177), Strings(14179)};  // Before; After
        if (exchanger) headings.insert(1, Strings(14178));         // Exchanger
        form.headings(headings);
        addDuct(Strings(14018), details().supplyDuct).named("supplyShare");    // Supply duct
        addDuct(Strings(14019), details().exhaustDuct).named("exhaustShare");  // Extract duct
    } else {
        // Extract duct
        form.number(Strings(14019), details().exhaustDuct.beforeExchanger, share).named("exhaustShare0");
    }
    const Bound<double> lost{[this] { return shareToSurroundings(details(), draft().Bv_Systemval); },
                             [this](double rest) {
                                 setShareToSurroundings(details(), draft().Bv_Systemval,
                                                        static_cast<float>(rest));
                             }};
    // Losses to the surroundings
    form.number(Strings(5534), lost, {.unit = "[%]", .decimals = 1, .keepZeros = true, .applyOnLeave = true})
        .named("surroundings")
        .help(Strings(5537));  // What does not become heat in the ducts. If you …
}

void LossDialog::addSystem(Form form) {
    // Specific fan power, SFP
    form.number(Strings(5536), draft().fans.Bv_Fantal, {.unit = "[" + sfpUnit + "]", .min = 0})
        .named("fantal");
    if (!hasSupplySide()) return;
    form.number(Strings(5526), details().sensorShare,
                {.unit = "[%]"})  // Place of the supply-air temperature sensor
        .named("sensor")
        .help(Strings(5568));  // The share of the friction work that warms the …
    // Lowest allowed temperature before the heat recovery
    form.number(Strings(5533), draft().recovery.Bv_InAirProtected, {.unit = "[°C]"}).named("LowLimit");
}

void LossDialog::useStandard(SystemType type) {
    const NaturalAiring airing = details().naturalAiring;
    details() = Bv_DetailsDefault(type);
    details().naturalAiring = airing;
    draft().recovery.Bv_InAirProtected = noLowLimit;
}

bool LossDialog::confirm() {
    if (hasSupplySide()) return true;
    // A run reckons with two fans, so the one fan stands in for both.
    SystemDetails& system = details();
    system.supplyDuct = {};
    system.exhaustDuct = {.beforeExchanger = system.exhaustDuct.beforeExchanger};
    system.supplyFan = system.exhaustFan;
    system.supplyFan.position = FanPosition::AfterExchanger;
    system.exhaustFan.position = FanPosition::BeforeExchanger;
    system.sensorShare = 0;
    draft().recovery.Bv_InAirProtected = noLowLimit;
    return true;
}
