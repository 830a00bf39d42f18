/*
 * Builds the form for overwriting results by hand from one table of terms. Each term gets two rows
 * on the same draft, an editable one per m² and a read-only one for the whole house, and the check
 * box decides which of them shows. confirm() and saveAs() both refuse while the whole-house view
 * is on. saveAs() fetches the project when it is called and puts only the draft's area into it;
 * the edited energies and powers are not written there.
 */
#include "ui/runs/zone_result_editor.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "platform/files.h"
#include "project/file/project_file.h"
#include "project/file/template_file.h"
#include "project/project.h"
#include "ui/kit/file_choice.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {

// A name of 0 marks a gap, and its term is then never read.
struct EditedRow {
    int name;  ///< text number
    Term term;
};

/// In the order shown; the gaps part heat, electricity, cooling and the building's net needs.
const EditedRow rows[] = {
    {23330, Term::HeatRad},
    {23331, Term::HeatBatt},
    {23332, Term::HotWater},
    {23333, Term::TotalHeat},
    {23334, Term::HeatHX},
    {0, {}},
    {23335, Term::CoolMachWaterEl},
    {23336, Term::CoolMachEl},
    {23337, Term::LightPart},
    {23338, Term::AuxPart},
    {23339, Term::FanPart},
    {23340, Term::ExtraEl},
    {23341, Term::ElTotal},
    {0, {}},
    {23342, Term::CoolMachWater},
    {23343, Term::CoolBatt},
    {23344, Term::CoolTotal},
    {23345, Term::CoolHX},
    {0, {}},
    {23346, Term::BuildingHeat},
    {23347, Term::BuildingCool},
};

// Sets the column order of both halves of a row, so it must agree with the headings in the
// constructor.
constexpr DayPart shownParts[] = {DayPart::Day, DayPart::Night, DayPart::WholeDay};

QString threeDecimals(double value) { return formatFixed(value, 3); }

}  // namespace

ZoneResultEditor::ZoneResultEditor(EditedResults results, QWidget* parent, std::optional<ResultSaving> saving)
    : DraftDialog(Strings(23348), std::move(results), parent), saving_(std::move(saving)) {  // Change results
    Form table = form().group();
    // The conditions read wholeHouse_ when they are called, so they follow the check box.
    const Condition perM2 = [this] { return !wholeHouse_; };
    const Condition whole = [this] { return wholeHouse_; };
    // Energy over its day, night and total, its unit after them; power over its day, night and set
    table.headings({Strings(23349), {}, {}, {}, Strings(23352), {}, {}});
    // Seven headings for three energies, their unit and three powers; each row must fill the same
    // columns.
    table.headings(
        {Strings(23350), Strings(23351), Strings(23353), {}, Strings(23350), Strings(23351), Strings(23354)});
    const NumberOptions threePlaces{.decimals = 3, .keepZeros = true};
    for (const EditedRow& row : rows) {
        if (row.name == 0) {
            table.note({});
            continue;
        }
        // Copied because the closures below run long after this loop has ended.
        const Term term = row.term;
        // Per m²: the boxes edit kWh/m² and W/m².
        QList<QWidget*> boxes;
        for (DayPart part : shownParts)
            boxes << bindings().number(
                Bound<double>([this, term, part] { return draft().set[term].Ene(part) / 1000.0; },
                              [this, term, part](double kWh) {
                                  // The set holds Wh/m² while the box shows kWh/m²: 12.345 typed
                                  // is stored as 12345, and the getter divides by 1000 again.
                                  draft().set[term].setEne(part, static_cast<float>(kWh * 1000));
                              }),
                threePlaces);
        boxes << bindings().label("kWh/m2");
        // Power is edited in the unit it is stored in, so one reference serves for reading and
        // writing.
        for (DayPart part : shownParts)
            boxes << bindings().number(
                Bound<double>([this, term, part]() -> float& { return draft().set[term].MaxEff(part); }),
                threePlaces);
        table.cells(Strings(row.name), boxes, "W/m2").visibleIf(perM2);
        // For the whole house: MWh and kW, shown only.
        QList<QWidget*> figures;
        for (DayPart part : shownParts)
            figures << bindings().figure([this, term, part] {
                // Wh/m² times m² over a million gives MWh: 20000 Wh/m² on 150 m² shows 3.000.
                return threeDecimals(draft().area * draft().set[term].Ene(part) / 1e6);
            });
        figures << bindings().label("MWh");
        for (DayPart part : shownParts)
            figures << bindings().figure([this, term, part] {
                // W/m² times m² over a thousand gives kW: 40 W/m² on 150 m² shows 6.000.
                return threeDecimals(draft().area * draft().set[term].MaxEff(part) / 1e3);
            });
        table.cells(Strings(row.name), figures, "kW").visibleIf(whole);
    }
    form().number(Strings(23355), draft().area, {.unit = "m2", .min = 0});   // Total area
    // Bound to the dialog and not to the draft, since the choice of view is no part of the edited
    // results.
    form().check(Strings(23356), Bound<bool>(wholeHouse_));                  // Show the whole house
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(23222));  // Cancel
    if (saving_) addButton(Strings(23221), [this] { saveAs(); });            // Save as
}

bool ZoneResultEditor::confirm() {
    if (!wholeHouse_) return true;
    prompts().withoutIcon().warn(Strings(23357));  // Choose the per-m² view first
    return false;
}

void ZoneResultEditor::saveAs() {
    // The method is public, so it can be called where no "Save as" button was added.
    if (!saving_) return;
    if (wholeHouse_) return prompts().withoutIcon().warn(Strings(23357));  // Choose the per-m² view first
    // A local project takes the typed area, and it is what gets written.
    Project project = saving_->project();
    project.building.Bv_Totalyta = draft().area;
    FileChoice(this, saving_->folders, {Strings(215), "qh5", FileKind::Project},
               Strings(216))  // Save project
        .save(
            [&project](const QString& path) {
                // Letter case does not count: "house.qh5" and "house.QH5" both give a project. A
                // template is written for the working day.
                const bool asProject = path.right(3).toUpper() == "QH5";
                writeFile(path, asProject ? projectFileBytes(project, path)
                                          : templateFileBytes(project, path, DayType::Workday));
            },
            Strings(1727));  // The project could not be saved
}
