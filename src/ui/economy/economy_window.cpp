#include "ui/economy/economy_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/print_command.h"
#include "ui/kit/row_bands.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

QString shown(float value) { return numberText(value); }

/// An adopted energy as the building's row showed it: MWh, rounded down to two decimals. The stored value
/// is a single-precision quotient, so a hundredth that it only just misses still counts.
QString shownMWh(float value) {
    return shown(static_cast<float>(std::floor(double(value) * 100 * (1 + 1e-7)) / 100));
}

/// The help of a "?" of the window, by its place in the window's order. The program keeps no choice of menu
/// language, so the help is always that of the numbered texts.
QString helpText(int index) {
    if (index <= 12) return Strings(745 + index);
    if (index == 20) return Strings(758);
    return Strings(302);  // There is no help text for this
}

/// A cell of the cost table: its field or figure with the unit after it.
QWidget* withUnit(QWidget* cell, const QString& unit) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cell, 1);
    layout->addWidget(new QLabel(unit));
    box->setFocusProxy(cell);
    return box;
}

EconomyDraft draftOf(Workspace& workspace) {
    const Project& project = workspace.project();
    EconomyDraft draft{.building = project.economy.KalkylInst, .reference = project.economy.RefKalkyl};
    draft.ShowAll = workspace.settings().EkonomiMode != 0;
    draft.pcolor = workspace.settings().EkonomiFärg == 1;
    return draft;
}

// The energy carriers' rows stand on bands in the colours of the printout.
const QColor carrierBands[]{{255, 192, 128}, {128, 255, 128}, {128, 255, 255}};  // heat, electricity, cooling

// The working day's cooling decides: the program keeps no day type that was last shown, and every window that
// shows the two opens on the working day.
bool cooledByDistrictCooling(const Project& project) {
    return project.control(DayType::Workday).cooling.Bv_CoolFactor == 1;
}

}  // namespace

EconomyWindow::EconomyWindow(Workspace& workspace, QWidget* parent, const Run* building)
    : DraftDialog(Strings(30936), draftOf(workspace), parent),  // Economy
      workspace_(workspace),
      buildingCooling_(cooledByDistrictCooling(workspace.project())) {
    if (const Run* run = building ? building : workspace.run())
        energies_ = buildingEnergies(run->RunResult, run->inputs->building.Bv_Totalyta);
    if (!buildingCooling_) draft().building.EnergyCost(CostRow::Cooling) = 0;

    form()
        .check(Strings(3407), draft().ShowAll)
        .named("ShowAll")
        .help(helpText(0));  // Compare with reference
    QList<Form> sides = form().columns({1, 0});
    // The building and the reference object share one place.
    auto* panels = new QStackedWidget;
    for (const bool reference : {false, true}) {
        auto* host = new QWidget;
        Form panel(bindings(), host);
        if (reference)
            addReference(panel.group(Strings(728)));  // Reference object
        else
            addBuilding(panel.group(Strings(705)));  // Current object
        panels->addWidget(host);
    }
    bindings().watch(panels, [this, panels] { panels->setCurrentIndex(draft().showReference ? 1 : 0); });
    sides[0].add(panels, 1);
    addResult(sides[1].group(Strings(730)).visibleIf([this] { return draft().ShowAll; }));
    form().check(Strings(3406), draft().pcolor).named("pcolor");  // Print in colour

    addPrintButton(*this, workspace, [this](PrintJob& job) { economySheet(page())(job); });
    bindings().afterEdit([this] { calculate(); });
    calculate();
}

void EconomyWindow::addBuilding(Form form) {
    EconomyInputs& in = draft().building;
    const QString perYear = Strings(-7) + Strings(711);
    form.headings({QString(), Strings(717), Strings(716), Strings(786)})
        .help(helpText(5));                  // the real change
    const QList<int> labels{722, 715, 713};  // Heating, Electricity, Cooling
    auto* bands = new RowBands(form.widget());
    for (CostRow row : EnergyCostRows{}) {
        const int k = static_cast<int>(row);
        Row line =
            form.cells(
                    Strings(labels[k]),
                    {withUnit(bindings().figure([this, row] { return shown(figures_.energyMWh(row)); }),
                              "MWh"),
                     withUnit(bindings().number(in.EnergyCost(row)), Strings(-6)),
                     withUnit(bindings().figure([this, row] { return shown(figures_.costs(row)); }), perYear),
                     withUnit(bindings().number(in.Energiprisökning(row), within(spans::percentChange)),
                              "%")})
                .named("row" + QString::number(k));
        if (k == 0) line.help(helpText(1));
        if (row == CostRow::Cooling) line.visibleIf([this] { return buildingCooling_; });
        bands->add(line, carrierBands[k]);
    }
    form.cells(
            Strings(712),
            {nullptr, nullptr,
             withUnit(named("kostnadt", bindings().number(in.kostnadt)), perYear),  // Other maintenance
             withUnit(named("maintenanceChange", bindings().number(in.Energiprisökning(CostRow::Maintenance),
                                                                   within(spans::percentChange))),
                      "%")})
        .help(helpText(7));
    form.figure(
            Strings(709), [this] { return shown(figures_.opCost); }, Strings(-7) + Strings(711))
        .named("summakostnad");
    form.figure(
            Strings(710), [this] { return shown(figures_.opNuValue); }, Strings(-5))
        .named("nuvärde");
    form.number(Strings(720), in.Kalkylränta, within(spans::percentChange, {.unit = "%"}))
        .named("Kalkylränta")
        .help(helpText(8));
    form.number(Strings(721), in.InvestCost, {.unit = Strings(-5)}).named("InvestCost").help(helpText(9));
    // The costs are counted year by year, so a period holds at least one: shorter, the present value of the
    // running costs would be nothing at all.
    form.number(Strings(719), in.Kalkylperiod, within({1, spans::years.max}, {.unit = Strings(718)}))
        .named("Kalkylperiod")
        .help(helpText(10));
    form.figure(
            Strings(707), [this] { return shown(figures_.total); }, Strings(-5))
        .named("NuvärdeTotalt");
    form.text(QString(), in.Comment).named("Komentarstext0");         // the box speaks for itself
    form.line({bindings().button(Strings(704), [this] { adopt(); }),  // Use as reference object
               bindings().button(Strings(703), [this] { draft().showReference = true; })})
        .visibleIf([this] { return draft().ShowAll; });
}

void EconomyWindow::addReference(Form form) {
    EconomyReferenceInputs& ref = draft().reference;
    const QString perYear = Strings(-7) + Strings(711);
    form.headings({QString(), Strings(717), Strings(729), Strings(716)});
    const QList<int> labels{722, 715, 713};
    auto* bands = new RowBands(form.widget());
    const auto energy = [this](CostRow row) {
        const EconomyReferenceInputs& r = draft().reference;
        return shownMWh(row == CostRow::Heat          ? r.värmemängd
                        : row == CostRow::Electricity ? r.elmängd
                                                      : r.kylmängd);
    };
    for (CostRow row : EnergyCostRows{}) {
        const int k = static_cast<int>(row);
        const auto price = [this, row] {
            return draft().reference.locks.prisfix ? shown(figures_.refPrices(row))
                                                   : formatFixed(figures_.refPrices(row), 2);
        };
        Row line =
            form.cells(Strings(labels[k]),
                       {withUnit(bindings().figure([=] { return energy(row); }), "MWh"),
                        withUnit(bindings().figure(price), Strings(-6)),
                        withUnit(bindings().figure([this, row] { return shown(figures_.refChanges(row)); }),
                                 "%"),
                        withUnit(bindings().figure([this, row] { return shown(figures_.refCosts(row)); }),
                                 perYear)})
                .named("ref" + QString::number(k));
        if (row == CostRow::Cooling) line.visibleIf([this] { return draft().reference.Cool; });
        bands->add(line, carrierBands[k]);
    }
    form.cells(
            Strings(712),
            {nullptr, nullptr,
             withUnit(bindings().figure([this] { return shown(figures_.refChanges(CostRow::Maintenance)); }),
                      "%"),
             // shown in whole units; the sums take it as it stands
             withUnit(bindings().figure(
                          [this] { return shown(std::floor(figures_.refCosts(CostRow::Maintenance))); }),
                      perYear)})
        .named("ref3");
    form.figure(
            Strings(709), [this] { return shown(figures_.refOpCost); }, Strings(-7) + Strings(711))
        .named("Refkostnad4");
    form.figure(
            Strings(710), [this] { return shown(figures_.refOpNuValue); }, Strings(-5))
        .named("Refkostnad5");
    form.figure(
            Strings(721), [this] { return shown(figures_.refInvestment); }, Strings(-5))
        .named("Refkostnad6");
    form.figure(
            Strings(707), [this] { return shown(figures_.refTotal); }, Strings(-5))
        .named("RefNuvärdeTotalt");
    form.figure(
            Strings(720), [this] { return shown(figures_.refInterest); }, "%")
        .named("Refränta");
    form.figure(
            Strings(719), [this] { return shown(figures_.refPeriod); }, Strings(718))
        .named("Refkalkylperiod");
    form.line({bindings().check(Strings(3412), ref.locks.prisfix),
               bindings().check(Strings(3409), ref.locks.Ökningsfix),
               bindings().check(Strings(3411), ref.locks.rentfix),
               bindings().check(Strings(3410), ref.locks.periodfix)})
        .help(helpText(12));
    form.text(QString(), ref.Comment).named("Komentarstext1");
    form.line(
        {bindings().button(Strings(727), [this] { draft().showReference = false; })});  // Show current object
}

void EconomyWindow::addResult(Form form) {
    form.note(Strings(732));  // Result = Reference object - Current object
    form.heading(Strings(731));
    form.figure(
            Strings(734), [this] { return shown(figures_.diffOpCost); }, Strings(-7) + Strings(711))
        .named("Refkostnad10");
    form.figure(
            Strings(733), [this] { return shown(figures_.diffOpNuValue); }, Strings(-5))
        .named("Refkostnad8");
    form.figure(
            Strings(721), [this] { return shown(figures_.diffInvestment); }, Strings(-5))
        .named("Refkostnad9");
    form.figure(
            Strings(707), [this] { return shown(figures_.diffTotal); }, Strings(-5))
        .named("Refkostnad7");
    form.figure(
            Strings(736), [this] { return figures_.payOff ? shown(*figures_.payOff) : QString("-"); },
            Strings(735))
        .named("PayOff")
        .help(helpText(20));
    form.add(new QWidget, 1);
}

void EconomyWindow::calculate() {
    try {
        figures_ = compareEconomy(draft().building, draft().reference, energies_);
        problem_.clear();
    } catch (const Error& error) {
        // A rate without a present value: the figures of the last inputs that had one stay, and the user is
        // told once, as the inputs turn so, that these inputs give none.
        const bool fresh = problem_.isEmpty();
        problem_ = error.message();
        if (fresh) prompts().warn(problem_);
    }
}

bool EconomyWindow::confirm() {
    // Inputs without a present value are not stored: the figures shown belong to others.
    if (problem_.isEmpty()) return true;
    prompts().warn(problem_);
    return false;
}

void EconomyWindow::adopt() {
    draft().kyla = buildingCooling_;
    draft().reference = adoptAsReference(draft().building, energies_, buildingCooling_, draft().reference);
}

EconomyPage EconomyWindow::page() const {
    return {.building = draft().building,
            .reference = draft().reference,
            .figures = figures_,
            .compare = draft().ShowAll,
            .colour = draft().pcolor,
            .buildingCooling = buildingCooling_,
            .referenceCooling = draft().kyla || draft().reference.Cool};
}

void EconomyWindow::store() {
    Project project = workspace_.project();
    project.economy.KalkylInst = draft().building;
    project.economy.RefKalkyl = draft().reference;
    // The file keeps the lock boxes as they stood at OK.
    project.economy.KalkylInst.locks = draft().reference.locks;
    workspace_.settings().EkonomiMode = draft().ShowAll;
    workspace_.settings().EkonomiFärg = draft().pcolor;
    workspace_.amend(project);
}

void editEconomy(Workspace& workspace, QWidget* parent, const Run* building) {
    EconomyWindow window(workspace, parent, building);
    if (window.exec() == QDialog::Accepted) window.store();
}
