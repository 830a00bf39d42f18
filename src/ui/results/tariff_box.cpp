/*
 * Shows what the latest run costs for one heating unit billed by tariff, and lets the user copy
 * the data or edit the tariff. The chosen index, unit_, ties everything together: it selects the
 * bill in the run and the tariff in the project. A watcher keeps that index on a billed unit and
 * hides the box when there is none.
 */
#include "ui/results/tariff_box.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "project/supply/tariff_text.h"
#include "results/figures/supply_format.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"
#include "ui/supply/prices/tariff_dialog.h"

namespace {

/// The units that have a tariff's bill, by their index.
Options billedUnits(const Run* run) {
    // The code is the unit's index in the run, not its place in the list: if units 0 and 2 have
    // bills, the codes are 0 and 2. Without a run the list is empty. Names come from the run's own
    // inputs, so they match its figures.
    Options units;
    for (std::size_t index = 0; run && index < run->supply.units.size(); ++index)
        if (run->supply.units[index].tariff)
            units << Option(index, run->inputs->HeatingSystem.units[index].Name);
    return units;
}

class TariffBox : public QGroupBox {
public:
    TariffBox(Bindings& bindings, Workspace& workspace)
        : QGroupBox(Strings(17220)), workspace_(workspace) {  // Tariff
        bindings.watch(this, [this] {
            const Options units = billedUnits(workspace_.run());
            setVisible(!units.isEmpty());
            // A new run may have no bill for the unit chosen; the first billed one then takes its
            // place.
            if (!units.isEmpty() && std::ranges::count(units, unit_, &Option::code) == 0)
                unit_ = units.first().code;
        });
        const QList<Form> sides = Form(bindings, this).columns({1, 1});
        addChoices(sides[0]);
        addBill(sides[1]);
    }

private:
    void addChoices(Form form) {
        form.choice(Strings(17228), unit_, [this] { return billedUnits(workspace_.run()); });  // Heat source
        QPushButton* edit =
            form.bindings().button(Strings(17225), [this] { editTariffOfUnit(); });  // Tariff properties
        QPushButton* copy = form.bindings().button(Strings(17226), [this] {          // Copy data
            // The tariff is read from the project as it stands now, the bill from the latest run.
            QApplication::clipboard()->setText(
                CopyData(workspace_.project().HeatingSystem.units.at(unit_).Price.Taxa, bill()));
        });
        form.line({edit, copy});
        form.note(Strings(17227));  // Paste it into a spreadsheet
    }

    void addBill(Form form) {
        form.figure(
            Strings(17221), [this] { return formatFixed(bill().MaxEffekt_Resultat, 1); },
            "kW");  // Installed power
        // The member pointer names the charge, and the bill is fetched anew whenever the figure is
        // read.
        const auto addCharge = [&](int label, float TariffCost::*charge) {
            form.figure(
                Strings(label), [=, this] { return FstrKr(bill().*charge); }, [] { return Strings(-5); });
        };
        addCharge(17222, &TariffCost::FastAvgift_Resultat);    // Fixed charge
        addCharge(17223, &TariffCost::Effektavgift_Resultat);  // Power charge
        addCharge(17224, &TariffCost::Energiavgift_Resultat);  // Energy charge
    }

    // Gives a default bill when there is no run, the index is past its units or the unit has no
    // tariff, so the figures can be read at any time.
    TariffCost bill() const {
        const Run* run = workspace_.run();
        if (!run || unit_ >= std::ssize(run->supply.units)) return {};
        return run->supply.units[unit_].tariff.value_or(TariffCost());
    }

    /// The tariff of the chosen unit in its dialog beside the results, which stay in use; OK puts it back
    /// into that unit.
    void editTariffOfUnit() {
        Workspace& workspace = workspace_;
        // Copied because another heat source may be chosen while the dialog is open.
        const int unit = unit_;
        QWidget* main = window();
        editBeside<TariffDialog>(
            main, workspace,
            [&workspace, unit, main] {
                return new TariffDialog(workspace.project().HeatingSystem.units.at(unit).Price.Taxa,
                                        workspace.settings().folders, main);
            },
            [unit](Project& project, const Taxesystem_Class& tariff) {
                // The project may have fewer units by the time of OK; the tariff is then dropped.
                if (unit < std::ssize(project.HeatingSystem.units))
                    project.HeatingSystem.units[unit].Price.Taxa = tariff;
            },
            Strings(22603));  // Tariff change
    }

    Workspace& workspace_;
    int unit_ = 0;
};

}  // namespace

// The box is made without a parent, so the caller has to place it in a layout or otherwise own it.
QWidget* tariffBox(Bindings& bindings, Workspace& workspace) { return new TariffBox(bindings, workspace); }
