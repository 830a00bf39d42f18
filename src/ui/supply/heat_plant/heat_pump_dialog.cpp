/*
 * Builds three dialogs: a picker for built-in lists of rating points, an editor for a table of COP
 * factors, and the heat-pump window that opens them both. The window's controls are bound to one
 * State, so a change from outside a control, such as a loaded list or a preset, is written there
 * first and then shown by refresh(). The chosen point lives twice, in the list and as a copy in
 * the fields, and edits go to both while a point is chosen. The COP field stands apart: it shows
 * the table's COP, not the copy's.
 */
#include "ui/supply/heat_plant/heat_pump_dialog.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/supply/heat_plant_charts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"

// The draft is the row's number in ratingListNames(), and the same number later goes to
// loadRatingList, so the rows must keep that order. It starts at -1, no row chosen, and OK stays
// hidden until it is 0 or more.
RatingListDialog::RatingListDialog(QWidget* parent)
    : DraftDialog(Strings(29570), -1, parent) {  // Choose from a list
    setCaptions(Strings(24372), Strings(15));    // Cancel
    QList<QStringList> rows;
    for (const QString& name : ratingListNames()) rows << QStringList{name};
    // Only "ok" loads the list chosen.
    QTreeWidget* list = boundList(bindings(), {{Strings(29571)}}, rows, draft());  // Heat pump
    list->setHeaderHidden(true);
    form().add(named("SelectFromList_L", list), 1);
    bindings().showIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return draft() >= 0; });
}

// The table is taken by value, so edits stay in this dialog's draft unless `follow` hands them on.
// Rows and columns that are not in use keep their numbers and are only hidden.
CopTableDialog::CopTableDialog(CopFactorTable table, QWidget* parent,
                               std::function<void(const CopFactorTable&)> follow)
    : DraftDialog(Strings(29572), table, parent, Buttons::Ok) {  // Data for the curves
    // The lambda outlives the constructor, so it owns the callback. An empty one is not
    // registered, because calling an empty std::function throws.
    if (follow) bindings().afterEdit([this, follow = std::move(follow)] { follow(draft()); });
    Form grid = form().group({});
    grid.note(Strings(29575));  // Heat-carrier temperatures
    // Two blanks stand above the swatch and the heat-carrier field that open each row below, so
    // that each brine temperature comes to stand over its own column of factors.
    QList<QWidget*> heads{nullptr, nullptr};
    for (int c = 0; c < CopFactorTable::columns; ++c) {
        auto* brine =
            named(QString("brain%1").arg(c),
                  bindings().number([this, c]() -> float& { return draft().Brine[std::size_t(c)]; }));
        // usesColumn is asked again as the bindings refresh, so the head and the factors under it
        // come and go together with the column's check box.
        bindings().showIf(brine, [this, c] { return draft().usesColumn(c); });
        heads << brine;
    }
    grid.cells(Strings(29574), heads, "°C");  // Brine temperatures -->
    QList<QWidget*> uses{nullptr, nullptr};
    for (int c = 0; c < CopFactorTable::columns; ++c) {
        // The first columns cannot be switched off and get a blank in place of a box. The boxes'
        // names count from the first optional column: c == alwaysUsed gives BrainUse0.
        if (c < CopFactorTable::alwaysUsed) {
            uses << nullptr;
            continue;
        }
        // The box itself is not hidden with its column; otherwise a column once switched off could
        // not be brought back.
        uses << named(
            QString("BrainUse%1").arg(c - CopFactorTable::alwaysUsed),
            bindings().check(Strings(29576), {[this, c] { return draft().usesColumn(c); },
                                              [this, c](bool on) { draft().useColumn(c, on); }}));  // use
    }
    grid.cells({}, uses);
    for (int r = 0; r < CopFactorTable::rows; ++r) {
        // Each row's swatch in the colour of its curve.
        auto* swatch = named(QString("Colo%1").arg(r), new QLabel);
        swatch->setFixedSize(14, 14);
        swatch->setAutoFillBackground(true);
        QPalette colour = swatch->palette();
        colour.setColor(QPalette::Window, copCurveColour(r));
        swatch->setPalette(colour);
        QList<QWidget*> cells{swatch};
        auto* carrier =
            named(QString("varm%1").arg(r),
                  bindings().number([this, r]() -> float& { return draft().HeatCarrier[std::size_t(r)]; }));
        cells << carrier;
        for (int c = 0; c < CopFactorTable::columns; ++c) {
            // Data is one flat array stored row by row. Row 2, column 1 is element 2 * columns +
            // 1, and the control's name carries the same number.
            auto* cell = named(QString("Data%1").arg(CopFactorTable::columns * r + c),
                               bindings().number([this, r, c]() -> float& {
                                   return draft().Data[std::size_t(CopFactorTable::columns * r + c)];
                               }));
            // A factor needs both its temperatures, so it shows only where its row and its column
            // are both in use.
            bindings().showIf(cell, [this, r, c] { return draft().usesRow(r) && draft().usesColumn(c); });
            cells << cell;
        }
        QWidget* use = nullptr;
        if (r >= CopFactorTable::alwaysUsed)
            use = named(QString("varmUse%1").arg(r - CopFactorTable::alwaysUsed),
                        bindings().check(Strings(29576), {[this, r] { return draft().usesRow(r); },
                                                          [this, r](bool on) { draft().useRow(r, on); }}));
        // The row's own check box follows the unit and is left out of the loop below, so it stays
        // in sight to switch the row on again.
        Row row = grid.cells({}, cells, "°C");
        if (use) row.append(use);
        for (QWidget* shown : {static_cast<QWidget*>(swatch), static_cast<QWidget*>(carrier), row.unit()})
            bindings().showIf(shown, [this, r] { return draft().usesRow(r); });
    }
}

HeatPump::HeatPump(QWidget* parent) : Dialog(Strings(29580), parent, Buttons::None) {  // Heat pump
    // It works on its own points: its OK and CANCEL have no command, and the close box closes it.
    addButton(QString("OK"), [] {})->setObjectName("OK");
    addButton(QString("CANCEL"), [] {})->setObjectName("CANCEL");
    QList<Form> sides = form().columns({1, 1});
    addPoints(sides[0]);
    addCurves(sides[1]);
}

// Gives nullptr for no choice (-1) and for an index beyond the list, so callers must test it. The
// pointer goes into the list itself, which loadList replaces, so it is fetched anew for each use
// and not kept.
HEATPUMP_EN_Class* HeatPump::point() {
    if (state_.selected < 0 || state_.selected >= state_.points.PointsNr()) return nullptr;
    return &state_.points.points[static_cast<std::size_t>(state_.selected)];
}

// Copies the point into the fields. An index without a point still becomes the selection, but the
// fields then keep what they showed, and later edits reach no point.
void HeatPump::select(int index) {
    state_.selected = index;
    if (const HEATPUMP_EN_Class* chosen = point()) {
        state_.fields = *chosen;
        // The COP field is bound to the table's COP, so the point's value has to be put there as
        // well; copying the fields alone would leave the old COP in view.
        state_.table.COP = chosen->COP;
    }
    refresh();
}

// The old index would name an unrelated point of the new list, so the choice is dropped before the
// refresh. The fields keep their texts.
void HeatPump::loadList(int index) {
    loadRatingList(state_.points, index);
    state_.selected = -1;
    refresh();
}

// state_.preset keeps the entry as chosen, while `applied` folds the second run of names onto the
// first. With 3 names, entries 1 to 3 stay as they are, and entry 5 becomes 5 - 3 = 2.
void HeatPump::choosePreset(int preset) {
    state_.preset = preset;
    const int names = static_cast<int>(copPresetNames().size());
    const int applied = preset > names ? preset - names : preset;
    applyCopPreset(state_.table, applied);
    // Must follow applyCopPreset, so that the point gets the COP the table holds afterwards. Only
    // the first preset, from either of its entries, does this; the others leave the chosen point's
    // COP alone.
    if (HEATPUMP_EN_Class* chosen = point(); chosen && applied == 1) chosen->COP = state_.table.COP;
    refresh();
}

void HeatPump::addPoints(Form side) {
    Form list = side.group(Strings(29581));  // Operating points of the heat pump
    // The rows come from a function here, not from a fixed list as in RatingListDialog, because
    // both loading a list and typing in the name field change them while the window is open.
    QTreeWidget* points =
        boundList(bindings(), {{Strings(29582)}},  // Operating point
                  [this] {
                      QList<QStringList> rows;
                      for (const HEATPUMP_EN_Class& p : state_.points.points) rows << QStringList{p.Name};
                      return rows;
                  },
                  {[this] { return state_.selected; }, [this](int index) { select(index); }});
    points->setMinimumSize(260, 150);
    points->setHeaderHidden(true);
    list.add(named("IndataPoints_List", points), 1);
    // The number of points in a box of its own; what is typed there is not read.
    list.text({}, Bound<QString>{[this] { return QString::number(state_.points.PointsNr()); },
                                 [](const QString&) {}})
        .named("IndataPoints_Nr_TB");
    list.button(Strings(29584),
                [this] {  // Choose from a list
                    // A dialog given up yields no value, and -1 would mean that no row was chosen;
                    // neither may reach loadList, which would drop the present selection.
                    if (const auto chosen = RatingListDialog(this).edit(); chosen && *chosen >= 0)
                        loadList(*chosen);
                })
        .named("SelectFromList");
    list.check(Strings(29585), {[this] { return state_.points.PowerControl == 1; },
                                [this](bool on) { state_.points.PowerControl = on ? 1 : 0; }})
        .named("PowerControl");  // Power-controlled

    Form fields = side.group(Strings(29586));  // Operating point
    // Each field shows its own text; an edit goes to the chosen point too.
    const auto field = [this](float HEATPUMP_EN_Class::*member) {
        // The member pointer lets one binding serve all the float fields below. It is captured by
        // value, since the binding lives on after addPoints returns.
        return Bound<double>{[this, member] { return state_.fields.*member; },
                             [this, member](double typed) {
                                 // Narrows to float once and then copies that same float to the
                                 // point, so the field and the point cannot differ by rounding.
                                 state_.fields.*member = static_cast<float>(typed);
                                 if (HEATPUMP_EN_Class* chosen = point())
                                     chosen->*member = state_.fields.*member;
                             }};
    };
    const NumberOptions temperature{.unit = "°C", .format = [](double value) {
                                        return std::isnan(value) ? QString("-") : fieldText(value);
                                    }};
    fields
        .text({}, Bound<QString>{[this] { return state_.fields.Name; },
                                 [this](const QString& name) {
                                     state_.fields.Name = name;
                                     if (point()) point()->Name = name;
                                 }})
        .named("Name_TB");
    fields.number(Strings(29588), field(&HEATPUMP_EN_Class::PowerControlLevel), {.unit = "Hz"})
        .named("Control");  // Power level
    fields.number(Strings(29589), field(&HEATPUMP_EN_Class::ElectricalPower), {.unit = "kW"})
        .named("PowerIn");  // Electrical power supplied
    // Bound to the table, not to state_.fields, so an edit changes the table even when no point is
    // chosen.
    fields
        .number("COP",
                Bound<double>{[this] { return state_.table.COP; },
                              [this](double cop) {
                                  state_.table.COP = static_cast<float>(cop);
                                  if (point()) point()->COP = static_cast<float>(cop);
                              }},
                {.unit = "-"})
        .named("COP");
    fields.number(Strings(29590), field(&HEATPUMP_EN_Class::HeatPower), {.unit = "kW"})
        .named("PowerOut");  // Nominal heat power
    fields.number(Strings(29591), field(&HEATPUMP_EN_Class::HeatCarrierTemp), temperature)
        .named("HC_TB");  // Heat-carrier temperature
    fields.number(Strings(29592), field(&HEATPUMP_EN_Class::BrineTemp), temperature)
        .named("B_TB");  // Brine temperature
    // Maps the stored text to a radio button. Any other text, such as the empty one before a point
    // is chosen, gives -1, which belongs to neither button.
    const Bound<int> standard{[this] {
                                  const QString& shown = state_.fields.Standard;
                                  return shown == "EN 14511" ? 1 : shown == "EN 255" ? 0 : -1;
                              },
                              [this](int choice) {
                                  state_.fields.Standard = choice == 1 ? "EN 14511" : "EN 255";
                                  if (point()) point()->Standard = state_.fields.Standard;
                              }};
    fields.radios(Strings(29593), standard, {{0, "EN 255"}, {1, "EN 14511"}}, Qt::Horizontal)
        .named("Standard_Option")                                               // Data by standard
        .append(named("Typvalues", bindings().button(QString("..."), [] {})));  // it has no command
    // Total power about 15 kW; heat power and COP (B0/35) by EN 14511, and by EN 255 with circulation pumps
    for (int text : {23012, 23013, 23014, 23015, 23016}) side.note(Strings(text));
}

void HeatPump::addCurves(Form side) {
    Form curves = side.group({}, 1);
    // Entry 0 is already in the list when the names are added, so presets.size() numbers them from
    // 1 on. With 3 names the entries run from 0 to 6, the numbering that choosePreset folds back.
    Options presets{{0, Strings(29596)}};  // Data by the table
    // The list names the preset twice over, and either entry applies it.
    for (int twice = 0; twice < 2; ++twice)
        for (const QString& name : copPresetNames()) presets << Option{presets.size(), name};
    curves
        .choice({}, {[this] { return state_.preset; }, [this](int preset) { choosePreset(preset); }}, presets)
        .named("SelectPump");
    curves.add(boundChart(bindings(), [this] { return copCurveChart(state_.table); }, {420, 300}), 1)
        .named("mychart");
    curves.button(Strings(29598), [this] { editTable(); })
        .named("ShowCurves");  // Show the data of the curves
    side.text(Strings(27090), Bound<QString>{[this] { return state_.NrOfUnits; },
                                             [this](const QString& typed) { state_.NrOfUnits = typed; }})
        .named("NrOfUnits");  // Number of units
}

void HeatPump::editTable() {
    // The chart follows every change in the table as it is made, and keeps it however the table is closed.
    CopTableDialog dialog(state_.table, this, [this](const CopFactorTable& table) {
        // `this` is the heat-pump window here, so the refresh redraws its chart behind the table
        // while the table is still open.
        state_.table = table;
        refresh();
    });
    // exec() returns only when the table is closed, so the dialog can live on the stack and its
    // callback cannot outlast it. The result is not needed, as the callback has already stored
    // each change.
    dialog.exec();
    refresh();
}
