#include "ui/envelope/ground/ground_dialog.h"

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "project/envelope/ground/ground_input.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/envelope/bridges/thermal_bridge_dialog.h"
#include "ui/envelope/ground/slab_calculator.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

const NumberOptions area{.unit = "m²", .min = 0};
const NumberOptions uValue{.unit = "W/m²·°C", .min = 0};
const PerSurface<bool> onlyBase{false, false, false, false, false, true};

}  // namespace

bool isExploring() { return fileExists(resolvePath(userFolder(), "Exploreing_qh5.txt")); }

GroundDialog::GroundDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent,
                           bool exploring, std::optional<GroundLayout> layout)
    : DraftDialog("Platta mot mark", envelope, parent),
      workspace_(workspace),
      exploring_(exploring),
      layout_(
          layout.value_or(exploring ? GroundLayout::Construction : GroundLayout::Slab)) {  // Slab on ground
    setCaptions(Strings(596));                                                             // &Ok
    // The two captions and the slab's frame in the slab layout read in Swedish in every language.
    if (layout_ == GroundLayout::Construction) setWindowTitle("Grundkonstruktion");
    prepareGroundInput(draft());
    QList<Form> column = form().columns({1, 1});
    addSlab(column[0].group(layout_ == GroundLayout::Slab ? QString("Platta mot under zon") : Strings(1904),
                            1));  // Slab on ground
    if (layout_ == GroundLayout::Slab) {
        addBasement(column[1].group({}, 1));
    } else {
        Form walls = column[1].group(Strings(21001), 1);  // Basement
        // Basement walls above and below ground, each with a help on its area and one on its U-value
        addWallPart(walls, ground().Basement.Ground, 22701, "above", {4421, 4423});
        addWallPart(walls, ground().Basement.Outdoor, 22702, "below", {4434, 302});
        addZoneSwitch(walls);
    }
    if (exploring_ || ground().FloorHeat.Enabled == 1)
        addFloorHeat(column[1].group());  // Floor heating, under no heading of its own
}

void GroundDialog::addWallPart(Form form, Area_Class& walls, int caption, const QString& name,
                               std::pair<int, int> helps) {
    // The tick is the dialog's own; the walls' figures say whether it starts ticked.
    WallPart& part = wallParts_[&walls == &ground().Basement.Ground ? 0 : 1];
    part = {.ticked = walls.Area != 0 && walls.Uval != 0, .kept = walls};
    const Bound<bool> tick{[&part] { return part.ticked; },
                           [&part, &walls](bool on) {
                               if (on == part.ticked) return;
                               part.ticked = on;
                               if (on) {
                                   walls.Area = part.kept.Area;
                                   walls.Uval = part.kept.Uval;
                               } else {
                                   part.kept = walls;
                                   walls.Area = walls.Uval = 0;
                               }
                           }};
    const auto shown = [&part] { return part.ticked; };
    form.check(Strings(caption), tick).named(name + "Wall");
    // Area, U-value
    form.number(Strings(24843), walls.Area, area)
        .named(name + "Area")
        .help(Strings(helps.first))
        .visibleIf(shown);
    form.number(Strings(24842), walls.Uval, uValue)
        .named(name + "U")
        .help(Strings(helps.second))
        .visibleIf(shown);
    if (&walls != &ground().Basement.Outdoor) return;
    form.note(Strings(360)).visibleIf(shown);  // Give the U-value of slab and ground together.
    form.button(Strings(1905),
                [this, &walls] {  // Calculate U-value: of the slab and of the walls below ground
                    GroundSlab_Class& slab = ground().GroundSlab;
                    editBesideOpener<SlabCalculator>(
                        this, [this] { return new SlabCalculator(workspace_.settings().UvalBase, this); },
                        [&slab, &walls](const SlabCalculator& calculator) {
                            slab.Uval = calculator.uValue();
                            walls.Uval = calculator.uValue();
                        });
                })
        .named("uvalbestam1")
        .visibleIf(shown);
}

void GroundDialog::addZoneSwitch(Form form) {
    Basement_Class& basement = ground().Basement;
    if (!exploring_) return;
    form.check(Strings(21010), basement.DifferentZoneEnabled)
        .named("BasementZon")
        .help(Strings(4422));  // Basement as a zone of its own
    form.button(Strings(21011),
                [this, &basement] {  // Settings of the zone
                    if (BasementDialog(basement, ground().GroundSlab, this, classSpans(), false)
                            .editInto(basement))
                        warnOfAnEmptyZone(basement);
                })
        .named("BasementSettings")
        .visibleIf([&basement] { return basement.DifferentZoneEnabled; });
}

ClassSpans GroundDialog::classSpans() const {
    ClassSpans spans;
    if (const Run* run = workspace_.run())
        for (DayPart part : dayParts) {
            spans.low(part) = run->statistics.Kl_LowClass(part);
            spans.high(part) = run->statistics.Kl_HighClass(part);
        }
    return spans;
}

void GroundDialog::addSlab(Form form) {
    GroundSlab_Class& slab = ground().GroundSlab;
    // Area, which names its unit; the construction's layout names it the floor area
    const bool floorArea = layout_ == GroundLayout::Construction;
    form.number(Strings(floorArea ? 24844 : 363), slab.Area, {.unit = floorArea ? "m²" : "", .min = 0})
        .named("area")
        .help(Strings(1914));
    // U-value and temperature, each naming its unit
    form.number(Strings(358), slab.Uval, {.min = 0}).named("uValue").help(Strings(1915));
    form.number(Strings(361), slab.GroundTemp, {}).named("groundTemp").help(Strings(1916));  // Temperature
    form.number(Strings(7584), slab.AirInfluence, {.min = 0, .max = 1})
        .named("airInfluence")
        // Outdoor air; in the construction's layout it holds for the basement walls below ground too.
        .help(layout_ == GroundLayout::Construction ? Strings(7585) + "\n\n" + Strings(22703)
                                                    : Strings(7585));
    // U·A·dt through the slab: the slab's own layout works it out out of sight, beside its expert choices.
    form.figure(Strings(1913), [this] { return numberText(slabLoss()); }).named("uaval").visibleIf([this] {
        return layout_ == GroundLayout::Construction;
    });
    form.note(Strings(360));  // Give the U-value of slab and ground together.
    // The expert's active depth starts from the slab's U-value; only a change of it is read back, and it is
    // shown only to a specialist, in the construction's layout: the slab's own layout keeps its expert
    // choices out of sight.
    activeDepth_ = slab.Uval;
    const bool construction = layout_ == GroundLayout::Construction;
    form.check(Strings(3423), specialist_).named("spv").visibleIf([construction] { return construction; });
    form.group(Strings(1909))  // Active depth
        .visibleIf([this] { return specialist_; })
        .number({}, activeDepth_)
        .named("bvarde1");

    // The calculator stands beside this dialog, which stays in use.
    QPushButton* withSoil = bindings().button(Strings(1905), [this, &slab] {  // Calculate U-value
        editBesideOpener<SlabCalculator>(
            this, [this] { return new SlabCalculator(workspace_.settings().UvalBase, this); },
            [this, &slab](const SlabCalculator& calculator) {
                const float u = calculator.uValue();
                slab.Uval = u;
                // In the construction's layout the walls below ground take it too, as from their own button,
                // shown or not.
                if (layout_ == GroundLayout::Construction) ground().Basement.Outdoor.Uval = u;
            });
    });
    withSoil->setObjectName("uvalbestam");
    form.line({withSoil});
    addBridgeNote(*this, form, workspace_, draft(), onlyBase, construction, Strings(24841));  // Edit bridges
}

void GroundDialog::addBasement(Form form) {
    Basement_Class& basement = ground().Basement;
    const auto present = [&basement] { return basement.Enabled; };
    form.check(Strings(21001), basement.Enabled).named("BasementEnabled");  // Basement
    // The basement walls show only for a building with a basement.
    Form walls = form.group(Strings(23072));  // Basement walls
    walls.visibleIf(present);
    const auto addWalls = [&](Area_Class& part, const QString& name, int heading, int help) {
        walls.heading(Strings(heading));
        walls.number(Strings(363), part.Area, {.min = 0}).named(name + "Area").help(Strings(help));  // [m²]
        walls.number(Strings(24842), part.Uval, uValue).named(name + "U");  // U-value
    };
    addWalls(basement.Ground, "above", 21003, 4421);   // Walls above ground
    addWalls(basement.Outdoor, "below", 21004, 4434);  // Walls below ground

    if (exploring_)  // Basement as a zone of its own
        form.check(Strings(21010), basement.DifferentZoneEnabled)
            .named("BasementZon")
            .help(Strings(4422))
            .visibleIf(present);
    form.button(Strings(21011),
                [this, &basement] {  // Settings of the zone
                    BasementDialog(basement, ground().GroundSlab, this, classSpans()).editInto(basement);
                })
        .named("BasementSettings")
        .visibleIf([&basement] { return basement.DifferentZoneEnabled; });
}

void GroundDialog::addFloorHeat(Form form) {
    FloorheatClass& floorHeat = ground().FloorHeat;
    if (exploring_)  // The slab has floor heating
        form.check(Strings(854), onAtOne(floorHeat.Enabled)).named("FloorHeatEnabled").help(Strings(4424));
    form.button(Strings(21011),
                [this, &floorHeat] {  // Settings
                    FloorHeatDialog(floorHeat, ground(), this, classSpans()).editInto(floorHeat);
                })
        .named("FloorheatSettings")
        .visibleIf([&floorHeat] { return floorHeat.Enabled == 1; });
}

float GroundDialog::slabLoss() {
    // The day type in force between windows is the working day: every run ends on it.
    const SetPoints& limits = workspace_.project().control(DayType::Workday).setPoints;
    const float lowest = limits.Lv_MinTillatenTemp(DayPart::Day);
    const float highest = limits.Lv_MaxTillatenTemp(DayPart::Day);
    const bool hasLowest = lowest > -100;
    const bool hasHighest = highest < 99;  // The typical dwelling has 99 °C for no limit.
    if (!hasLowest && !hasHighest) return 0;
    const float indoors = ((hasLowest ? lowest : highest) + (hasHighest ? highest : lowest)) / 2;
    const GroundSlab_Class& slab = ground().GroundSlab;
    return slab.Area * slab.Uval * (indoors - slab.GroundTemp);
}

void GroundDialog::warnOfAnEmptyZone(const Basement_Class& basement) {
    // A zone without walls or floor has nothing to lose or gain heat through.
    if (basement.DifferentZoneEnabled &&
        basement.Ground.Area + basement.Outdoor.Area + basement.GroundSlab.Area <= 0)
        prompts().withoutIcon().inform("Indata gör att källare som egen zon inte kan beräknas!");
}

bool GroundDialog::confirm() {
    finishGroundInput(draft(), layout_ == GroundLayout::Slab, activeDepth_);
    return true;
}
