/*
 * Checks a building against the FEBY12 criteria in two kinds of window, one for the mini-energy
 * and passive house levels and one for the zero-energy house. Each window edits a draft through a
 * check object, and its bindings read figures, sums and drawings back from that draft. The sources
 * are put together anew for each use from the workspace's run, or from its project where there is
 * no run, and from the shared link list. OK copies the draft, marked as checked, into a copy of
 * the project taken at opening and hands both to takeEdits. The show functions at the end open the
 * windows.
 */
#include "ui/rules/passive_house_window.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/rules/passive_house_sheet.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/rules/passive_house_stations.h"
#include "results/run.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// The operating times of building types that the user may take, in hours a week.
struct ReferenceTime {
    int text;  ///< the building type
    int hours;
};
// The position in this table is the option number in the list of building types. That number is
// not stored, just the hours are, so the rows may be reordered without touching saved data.
constexpr std::array<ReferenceTime, 5> referenceTimes{{
    {31840, 50},   // Schools excluding sports and kitchens
    {31841, 60},   // Preschools
    {31842, 168},  // Sheltered housing
    {31843, 45},   // Offices
    {31844, 21},   // Lunch restaurants
}};

// With a run, the project is the one the run was calculated from, so that results and inputs
// belong together even if the workspace's project has been edited since. The climate is the
// workspace's present one in both cases.
PassiveHouseSources sourcesOf(Workspace& workspace, const Swedish_Roules_Class& links) {
    const Run* run = workspace.run();
    const Project& project = run ? *run->inputs : workspace.project();
    return {project, run, passiveHouseSite(workspace.climate().identity, links)};
}

/// The link list is read once: a missing file is told of the first time only.
const Swedish_Roules_Class& linksOf(Workspace& workspace, QWidget* parent) {
    // A reference to the optional kept in the workspace's libraries, so that the assignment below
    // fills it for later callers too. The returned reference points into the same place and is
    // valid as long as that value is.
    std::optional<Swedish_Roules_Class>& links = workspace.libraries().StandardLinks;
    if (!links) {
        Prompts prompts(parent);
        links = LoadLinkFile(climateFolders(workspace.settings().folders), prompts);
    }
    return *links;
}

/// Wind shielding and exposure, for the leakage's coefficients e and f.
class CoefficientDialog : public Dialog {
public:
    /// The boxes are the window's: they start cleared when it opens and keep their states while it stays
    /// open, beside the pair that the e in use ticks.
    CoefficientDialog(int& exposure, int& shielding, QWidget* parent);
    // Needs both choices made: a choice of -1 would index outside the table. Moderate shielding
    // (1) with several sides exposed (0) gives 0.07, and f is then 15.
    float e() const { return values[shielding_][exposure_]; }
    float f() const { return exposure_ == 0 ? 15 : 20; }

    /// e by shielding (none, moderate, heavy) and exposure (several sides, one side)
    static constexpr float values[3][2]{{0.10f, 0.03f}, {0.07f, 0.02f}, {0.04f, 0.01f}};

protected:
    /// OK shows only once both are chosen.
    bool confirm() override { return exposure_ >= 0 && shielding_ >= 0; }

private:
    // Both are references to the caller's variables and change at each tick, before OK. The
    // caller's variables must outlive the dialog, and Cancel does not take the ticks back.
    int& exposure_;   ///< 0 several sides, 1 one side
    int& shielding_;  ///< 0 none, 1 moderate, 2 heavy
};

// Coefficients e and f
CoefficientDialog::CoefficientDialog(int& exposure, int& shielding, QWidget* parent)
    : Dialog(Strings(31850), parent), exposure_(exposure), shielding_(shielding) {
    const QStringList sides{Strings(31851), Strings(31852)};  // Several sides exposed, one side exposed
    // No, moderate and heavy shielding, each with the surroundings that give it on a line of its own, so that
    // the panel fits the screen
    const QStringList shields{Strings(31853), Strings(31854), Strings(31855)};
    // Makes a check box that works as one of a group. Ticking writes its value over the group's
    // single number, so the getter of the box ticked before turns false. Unticking the box writes
    // -1, which leaves the group without a choice; a radio button would not allow that.
    const auto chosenBox = [this](int& choice, int value, const QString& caption) {
        return bindings().check(caption, {[&choice, value] { return choice == value; },
                                          [&choice, value](bool on) { choice = on ? value : -1; }});
    };
    // Makes a table cell that turns red with white text while `marked` holds.
    const auto cell = [this](const QString& text, auto marked) {
        QLabel* label = bindings().label(text);
        label->setAlignment(Qt::AlignCenter);
        // A label does not paint its background by itself, so without this the Window colour set
        // below would not be seen.
        label->setAutoFillBackground(true);
        bindings().watch(label, [label, marked] {
            QPalette colours = label->palette();
            // The unmarked colours are read from the Button roles, which are never written here.
            // Reading them from Window would give back the red once a cell had been marked.
            colours.setColor(QPalette::Window,
                             marked() ? QColor(255, 0, 0) : colours.color(QPalette::Button));
            colours.setColor(QPalette::WindowText,
                             marked() ? Qt::white : colours.color(QPalette::ButtonText));
            label->setPalette(colours);
        });
        return label;
    };
    // The two exposures head the columns and the three shieldings begin the rows, in the order of
    // the indices of `values`. Captions, boxes and table must keep that order together.
    QList<QWidget*> heads{chosenBox(exposure_, 0, sides[0]), chosenBox(exposure_, 1, sides[1])};
    heads[0]->setObjectName("CheckKoeff_10");
    heads[1]->setObjectName("CheckKoeff_11");
    form().cells("", heads);
    form().cells("", {bindings().label(Strings(31889)), nullptr});  // Coefficient e
    // A cell is marked when its row and its column are both chosen, so at most one of the six is
    // red.
    for (int r = 0; r < 3; ++r) {
        QList<QWidget*> cells;
        for (int c = 0; c < 2; ++c)
            cells << cell(QString::number(values[r][c], 'f', 2),  // the panel's own texts, with a point
                          [this, r, c] { return shielding_ == r && exposure_ == c; });
        QWidget* box = chosenBox(shielding_, r, shields[r]);
        box->setObjectName("CheckKoeff_2" + QString::number(r));
        form().cells("", QList<QWidget*>{box} + cells);
    }
    // f depends on the exposure alone, but its cell is marked only when a shielding is chosen too,
    // so that e and f light up together. Shielding 1 with exposure 1 marks 0.02 and 20.
    form().cells("", {bindings().label(Strings(31890)),  // Coefficient f
                      cell("15", [this] { return shielding_ >= 0 && exposure_ == 0; }),
                      cell("20", [this] { return shielding_ >= 0 && exposure_ == 1; })});
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setText(Strings(31856));                                             // OK
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(31857));  // Cancel
    // The same condition as in confirm(). Keep the two alike, since e() may be read after an
    // accepted dialog.
    bindings().showIf(ok, [this] { return exposure_ >= 0 && shielding_ >= 0; });
}

/// Ticks the pair whose e is the one in use, beside what is ticked already; where a group then has two ticks,
/// the first box of the group keeps its tick. Any other e clears all five boxes.
void presetCoefficients(float e, int& exposure, int& shielding) {
    // The exact comparison finds an e that came from this table, and the six values all differ, so
    // at most one pair fits.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            if (e == CoefficientDialog::values[r][c]) {
                // A group without a choice takes the index found, else the lower of the two stays.
                // With exposure 0 and shielding 2 held, an e of 0.02 is found at 1 and 1 and
                // leaves exposure 0 and shielding 1.
                exposure = exposure < 0 ? c : std::min(exposure, c);
                shielding = shielding < 0 ? r : std::min(shielding, r);
                return;
            }
    exposure = shielding = -1;
}

}  // namespace

// The draft starts empty and is filled in the body, because CopyOf needs sources(), which reads
// members that are set after the base class.
PassiveHouseWindow::PassiveHouseWindow(PassiveHouseLevel level, Workspace& workspace, QWidget* parent)
    // FEBY12 mini-energy house, FEBY12 passive house
    : DraftDialog(Strings(level == PassiveHouseLevel::MiniEnergihus ? 31821 : 31820), {}, parent),
      level_(level),
      workspace_(workspace),
      links_(linksOf(workspace, parent)),
      opening_(openingOf(workspace)) {
    // The stored criteria come from the workspace's project even when there is a run, whereas
    // sources() then uses the inputs of the run.
    const FEBY12_class& criteria = workspace.project().passiveHouse;
    PassiveHouseCheck::CopyOf(
        draft(), level == PassiveHouseLevel::MiniEnergihus ? criteria.Minienergihus : criteria.Passivhus,
        sources());
    // The sum is a stored field of the draft that the heating column reads, so it has to be formed
    // again after each edit. The call that follows does the same for the values at opening.
    bindings().afterEdit([this] { check().SetSumEnergy(); });
    check().SetSumEnergy();

    form()
        .radios({}, draft().CalcMethod_I,
                {{HeatLossLimitBasis::ClimateZone, heatLossMethodCaption(HeatLossLimitBasis::ClimateZone)},
                 {HeatLossLimitBasis::DesignTemperature,
                  heatLossMethodCaption(HeatLossLimitBasis::DesignTemperature)}},
                Qt::Horizontal)
        .named("CalcMethod_I");
    addSite(form());
    addOperatingTime(form());
    QList<Form> sides = form().columns({0, 1});
    addValues(sides[0]);
    addHeating(sides[1]);
    // Each note works out the figures anew and takes one of the four lines, so the text follows
    // the draft and the current run.
    for (int line = 0; line < 4; ++line)
        form()
            .note([this, line] { return passiveHouseLines(passiveHouseFigures(draft(), sources()))[line]; })
            .named("Label6" + QString::number(line));

    // Prints the draft as it stands, including edits that have not been stored with OK.
    addPrintButton(
        *this, workspace_, [this](PrintJob& job) { passiveHouseSheet(draft(), sources())(job); },
        literalCaption("Skriv ut"));
    buttonBox()->button(QDialogButtonBox::Ok)->setText(literalCaption("Ok"));
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(literalCaption("Avbryt"));
    takeAtOk([this] { return store(); });
}

PassiveHouseSources PassiveHouseWindow::sources() const { return sourcesOf(workspace_, links_); }

// Adds the climate zone and the design temperature, which can be typed or taken from a station.
void PassiveHouseWindow::addSite(Form form) {
    Options zones;
    for (int zone = 1; zone <= 3; ++zone) zones << Option(zone, climateZoneCaption(zone));
    form.choice(Strings(31895),  // Climate zone
                {[this] { return check().Klimatzon(); },
                 [this](int zone) { check().setKlimatzon(static_cast<std::int16_t>(zone)); }},
                zones)
        .named("Klimatzon");

    Options stations;
    for (int station = 1; station <= DUT_Antal(); ++station)
        stations << Option(station, stationCaption(station));
    // Shared by the typed box and the station list, so that both follow the same rule for the
    // beep.
    const auto setDesign = [this](double typed) {
        // Narrowed to float before the comparison, since the double typed for a value such as
        // -17.3 would differ from the float kept.
        const float temperature = static_cast<float>(typed);
        // The passive-house window says with a beep that a design temperature has changed.
        if (level_ == PassiveHouseLevel::Passivhus && temperature == check().DVUT_12()) return;
        // Comes after the comparison above, which would otherwise find the new value equal to
        // itself and never reach the beep. The mini-energy window stores without comparing and
        // stays silent.
        check().setDVUT_12(temperature);
        if (level_ == PassiveHouseLevel::Passivhus) QApplication::beep();
    };
    QComboBox* list = bindings().choice({[this] { return check().Ort(); },
                                         [this, setDesign](int station) {
                                             // Picking a station stores it and then puts its
                                             // design temperature over the one in the box, even
                                             // one typed by hand.
                                             check().setOrt(static_cast<std::int16_t>(station));
                                             setDesign(DUT_DUT(station, 12));
                                         }},
                                        stations);
    list->setObjectName("DVUT_12_Lista");
    NumberField* design = bindings().number({[this] { return check().DVUT_12(); }, setDesign});
    design->setObjectName("DVUT_12");
    form.cells(Strings(31823), {design}, "C").append(list);  // DVUT of the site
}

// Adds the weekly hours, with a list of reference values that takes the place of its button while
// `referenceShown_` is set. The flag is a state of the window and not part of the draft.
void PassiveHouseWindow::addOperatingTime(Form form) {
    QPushButton* reference =
        bindings().button(Strings(31824), [this] { referenceShown_ = true; });  // Reference operating time
    reference->setObjectName("Verksamhetstid_Referensvärde");
    Options types;
    for (int type = 0; type < static_cast<int>(referenceTimes.size()); ++type) {
        const ReferenceTime& time = referenceTimes[static_cast<std::size_t>(type)];
        types << Option(type, Strings(time.text) + " - " + QString::number(time.hours));
    }
    // The getter gives -1, which no option has, so nothing is shown as selected and the
    // placeholder text can stand. A type is just a way to fill in the hours: Offices writes 45,
    // and the box can be changed afterwards.
    QComboBox* list = bindings().choice({[] { return -1; },
                                         [this](int type) {
                                             draft().Verksamhetstid = static_cast<float>(
                                                 referenceTimes[static_cast<std::size_t>(type)].hours);
                                             referenceShown_ = false;
                                         }},
                                        types);
    list->setPlaceholderText(Strings(31825));  // Choose a suitable building type
    list->setObjectName("Verksamhetstid_RefLista");
    QPushButton* back = bindings().button(Strings(31826), [this] { referenceShown_ = false; });  // Cancel
    back->setObjectName("Verksamhetstid_Avbryt");
    // The button and the list with its Cancel exclude each other through the one flag. Choosing a
    // type or pressing Cancel clears it and brings the button back.
    bindings().showIf(reference, [this] { return !referenceShown_; });
    bindings().showIf(list, [this] { return referenceShown_; });
    bindings().showIf(back, [this] { return referenceShown_; });
    NumberField* hours = bindings().number(draft().Verksamhetstid);
    hours->setObjectName("Verksamhetstid");
    form.cells(Strings(31827), {hours}, Strings(31828))  // Operating time, hours/week
        .append(reference)
        .append(list)
        .append(back);
}

// Adds a line for each row of the passive-house table except the sum. The row number selects the
// value, its Auto flag and its object name, so the numbers tested here must follow that table.
void PassiveHouseWindow::addValues(Form form) {
    form.heading(Strings(31829));  // Annual energy delivered to the building
    for (int row = 0; row < passiveHouseRows; ++row) {
        if (row == sumRow) continue;  // beside the heating
        const PassiveHouseRow& kind = passiveHouseRow(row);
        NumberField* value =
            bindings().number({[this, row] {
                                   // Reading and writing both go through a check made from the
                                   // draft at that moment, so no check object is kept between
                                   // edits.
                                   PassiveHouseCheck reading = check();
                                   return rowValue(reading, draft(), row);
                               },
                               [this, row](double typed) {
                                   PassiveHouseCheck writing = check();
                                   setRowValue(writing, draft(), row, static_cast<float>(typed));
                               }});
        value->setObjectName("ET" + QString::number(row));
        QWidget* last = nullptr;
        // The third column holds an Auto box where the row has one, the coefficient button on row
        // 9, or nothing. While Auto is ticked the value box is disabled.
        if (kind.hasAuto) {
            last = bindings().check(Strings(31830),
                                    [this, row]() -> StoredFlag& { return rowAuto(draft(), row); });
            last->setObjectName("AT" + QString::number(row));
            bindings().enableIf(value, [this, row] { return !rowAuto(draft(), row); });
        } else if (row == 9) {
            last = bindings().button(Strings(31831), [this] { chooseCoefficients(); });  // Choose
            last->setObjectName("Select_E_and_F");
        }
        // Row 7 changes its unit with its Auto flag: l/s while ticked, else the unit from the
        // table. The unit is therefore a function here and a fixed text on the other rows.
        const LiveText unit = row == 7 ? LiveText([this] {
            return draft().LäckageFlöde_Auto ? QString("l/s") : QString(passiveHouseRow(7).unit);
        })
                                       : LiveText(kind.unit);
        Row line = form.cells(Strings(kind.name), {value}, unit);
        if (last) line.append(last);
        // Rows before the sum may be hidden, depending on the draft. Those after it are always
        // shown.
        if (row < sumRow) line.visibleIf([this, row] { return energyRowShown(draft(), row); });
    }
}

void PassiveHouseWindow::addHeating(Form form) {
    QCheckBox* electric = bindings().check(Strings(31832), draft().El_värmd);  // Electrically heated building
    QCheckBox* mixed = bindings().check(Strings(31833), draft().Blandade);     // Mixed fuels
    electric->setObjectName("El_värmd");
    mixed->setObjectName("Blandade");
    // Each box is disabled while the other is ticked, so going from one to the other takes an
    // untick first. Neither need be ticked.
    bindings().enableIf(electric, [this] { return !draft().Blandade; });
    bindings().enableIf(mixed, [this] { return !draft().El_värmd; });
    form.add(electric);
    form.add(mixed);
    // Reads the sum that SetSumEnergy left in the draft and does not add anything up itself.
    form.figure(
            Strings(passiveHouseRow(sumRow).name), [this] { return formatFixed(draft().E_sum_, 1); },
            passiveHouseRow(sumRow).unit)
        .named("ET4");
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) {
                              drawPassiveHouseVerdict(canvas, passiveHouseFigures(draft(), sources()));
                          },
                          {300, 260}),
             1)
        .named("ResPic");
}

void PassiveHouseWindow::chooseCoefficients() {
    // Runs before the dialog is made, so that its boxes open with the ticks already set. The
    // window keeps both numbers, and the next call starts from them.
    presetCoefficients(draft().Koefficient_E, exposure_, shielding_);
    CoefficientDialog choice(exposure_, shielding_, this);
    // Cancel leaves both coefficients in the draft as they were. After OK they are written as a
    // pair: heavy shielding with one side exposed gives 0.01 and 20.
    if (choice.exec() != QDialog::Accepted) return;
    draft().Koefficient_E = choice.e();
    draft().Koefficient_F = choice.f();
}

bool PassiveHouseWindow::store() {
    // The mark is set on a copy, so the open draft is not marked as checked if the storing does
    // not succeed.
    FEBY12_PAM_Class checked = draft();
    checked.DataChecked = true;
    // Starts from the project at opening, so `edited` can differ from it in this window's record
    // alone. A copy of the workspace's present project would bring in changes made elsewhere.
    Project edited = opening_.project;
    // A reference into `edited`, chosen by level; the record of the other level is left as it was.
    FEBY12_PAM_Class& record = level_ == PassiveHouseLevel::MiniEnergihus ? edited.passiveHouse.Minienergihus
                                                                          : edited.passiveHouse.Passivhus;
    PassiveHouseCheck::CopyOf(record, checked, sources());
    // Stored with the project, so that the check is not lost at the next save; nothing is calculated.
    return takeEdits(workspace_, opening_, edited, windowTitle(), this, Taking::Amend);
}

// The zero-energy house

ZeroEnergyWindow::ZeroEnergyWindow(Workspace& workspace, QWidget* parent)
    // The window's words are its own, the same in every language.
    : DraftDialog("FEBY12 Nollenergihuskrav", workspace.project().passiveHouse.Nollenergihus, parent),
      workspace_(workspace),
      links_(linksOf(workspace, parent)),
      opening_(openingOf(workspace)) {
    using Line = FEBY12_Nollenergihus_E_Class& (ZeroEnergyCheck::*)();
    // The order of these four accessors must match the names and weights, since one row number
    // indexes all three.
    const std::array<Line, 4> lines{&ZeroEnergyCheck::E_el, &ZeroEnergyCheck::E_ö, &ZeroEnergyCheck::E_fjv,
                                    &ZeroEnergyCheck::E_kyla};
    const auto& names = zeroEnergyRowNames();
    const auto& weights = zeroEnergyWeights();
    form().headings({QString("Köpt energi"), "", QString("Producerad energi"), "", "", QString("Vägning")});
    for (int row = 0; row < 4; ++row) {
        // Finds the row's record in the draft each time it is called. The accessor is captured by
        // value, as the array ends with the constructor.
        const auto line = [this,
                           member = lines[static_cast<std::size_t>(row)]]() -> FEBY12_Nollenergihus_E_Class& {
            // The check ends with this lambda, so the reference returned has to belong to the
            // draft and not to the check itself.
            ZeroEnergyCheck reading = check();
            return (reading.*member)();
        };
        NumberField* bought = bindings().number([line]() -> float& { return line().Till; });
        QCheckBox* boughtAuto =
            bindings().check(QString("Auto"), [line]() -> StoredFlag& { return line().Till_Auto; });
        NumberField* made = bindings().number([line]() -> float& { return line().Från; });
        QCheckBox* madeAuto =
            bindings().check(QString("Auto"), [line]() -> StoredFlag& { return line().Från_Auto; });
        // Bought and produced energy have an Auto flag each, and each flag disables just the box
        // on its own side.
        bindings().enableIf(bought, [line] { return !line().Till_Auto; });
        bindings().enableIf(made, [line] { return !line().Från_Auto; });
        QLabel* weight = bindings().figure(weights[row]);
        const QString number = QString::number(row);
        bought->setObjectName("ET" + number);
        boughtAuto->setObjectName("AT" + number);
        made->setObjectName("EF" + number);
        madeAuto->setObjectName("AF" + number);
        weight->setObjectName("Qvote" + number);
        form().cells(names[row],
                     {bought, boughtAuto, made, madeAuto, bindings().label(zeroEnergyUnit), weight});
    }
    // The row accessors are called here for their effect on the draft, as their results are
    // dropped. They must therefore come before the two sums are read.
    const auto sums = [this] {
        ZeroEnergyCheck reading = check();
        reading.E_el(), reading.E_ö(), reading.E_fjv();
        return std::pair{E_Sum_Till(draft()), E_Sum_Från(draft())};
    };
    const auto twoDecimals = [](float value) { return formatFixed(value, 2); };
    // Boxes like the others, but what is typed there changes nothing: the sum is written back at once.
    const auto sumBox = [this](const char* name, std::function<QString()> text) {
        auto* box = new QLineEdit;
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight);
        // Shows the sum again when the bindings refresh, so the box follows edits in the rows
        // above.
        bindings().watch(box, [box, text] { box->setText(text()); });
        // textEdited comes from typing and not from setText, so writing the sum back does not call
        // this again.
        connect(box, &QLineEdit::textEdited, box, [box, text] { box->setText(text()); });
        return box;
    };
    // The lambdas copy `sums` and `twoDecimals`, which are locals of the constructor and gone when
    // the boxes are refreshed.
    QLineEdit* boughtSum = sumBox("ET4", [=] { return twoDecimals(sums().first); });
    QLineEdit* madeSum = sumBox("EF4", [=] { return twoDecimals(sums().second); });
    // Bought less produced: 40 bought and 52.5 produced give a balance of -12.5, so a negative
    // figure means a surplus.
    QLineEdit* balance = sumBox("Bal", [=] { return twoDecimals(sums().first - sums().second); });
    form().cells(names[4], {boughtSum, nullptr, madeSum, nullptr, bindings().label(zeroEnergyUnit), nullptr});
    form().cells(names[5], {balance, nullptr, nullptr, nullptr, bindings().label(zeroEnergyUnit), nullptr});

    addPrintButton(
        *this, workspace_, [this](PrintJob& job) { zeroEnergySheet(draft(), sources())(job); },
        literalCaption("Skriv ut"));
    buttonBox()->button(QDialogButtonBox::Ok)->setText(literalCaption("Ok"));
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(literalCaption("Avbryt"));
    takeAtOk([this] { return store(); });
}

PassiveHouseSources ZeroEnergyWindow::sources() const { return sourcesOf(workspace_, links_); }

// Takes the draft over as a whole, without the CopyOf step of the other window, and sets the mark
// on the stored copy and not on the draft.
bool ZeroEnergyWindow::store() {
    Project edited = opening_.project;
    edited.passiveHouse.Nollenergihus = draft();
    edited.passiveHouse.Nollenergihus.DataChecked = true;
    return takeEdits(workspace_, opening_, edited, windowTitle(), this, Taking::Amend);
}

// The predicate tells the two levels apart among open windows of the same class. Without it, an
// open passive-house window could be taken for the mini-energy one.
void showPassiveHouseWindow(PassiveHouseLevel level, Workspace& workspace, QWidget* parent) {
    // The two levels are two kinds of window, each open once.
    holdsDraftEdits(openBesideStoringItself<PassiveHouseWindow>(
        parent, [&] { return new PassiveHouseWindow(level, workspace, parent); },
        [level](const PassiveHouseWindow& open) { return open.level() == level; }));
}

// The class has one kind of window, so no predicate is needed to recognise an open one.
void showZeroEnergyWindow(Workspace& workspace, QWidget* parent) {
    holdsDraftEdits(openBesideStoringItself<ZeroEnergyWindow>(
        parent, [&] { return new ZeroEnergyWindow(workspace, parent); }));
}
