/*
 * Builds the dialog on a draft of the project's controlled adjacent area, and the fields, ticks
 * and Copy, Set and Zero buttons write straight into that draft. The project's own area is
 * replaced only through the function that editAdjacentArea hands on. The operation has four
 * columns, and enabled_ says which of them hold values of their own; the others take over what is
 * typed or copied from the first. The diagram and its sums read drawn_, which Draw alone fills, so
 * they can lag behind the fields.
 */
#include "ui/envelope/adjacent_area_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/prepare/adjacent_area_curves.h"
#include "printing/envelope/adjacent_area_diagram.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

// Roof, South, East, West, North, Ground, To building
const int sideNames[] = {30582, 32022, 32021, 32020, 32019, 30587, 30588};

using Op = AdjacentOperation;
// One row of number fields for each entry. The member pointer picks the value within whichever
// column is shown, and the name followed by the column's number becomes the field's object name,
// as "LowTemp0" to "LowTemp3".
const struct {
    int caption;
    float Op::*value;
    const char* name;
} operationRows[] = {{30600, &Op::LowTemp, "LowTemp"},                            // Lowest acceptable temp
                     {30601, &Op::StartAirtempcooltemp, "StartAirtempcooltemp"},  // Start of air cooling
                     {30602, &Op::StopAirtempcooltemp, "StopAirtempcooltemp"},    // Full air cooling
                     {30603, &Op::AirCooling, "AirCooling"},                      // Efficiency of cooling
                     {30604, &Op::MaxTemp, "Maxtemp"},                            // Highest acceptable temp
                     {30605, &Op::Internalload, "Internalload"},                  // Internal load of people
                     {30606, &Op::InternalloadE, "InternalloadE"},  // Internal load light/person
                     {30607, &Op::Flow, "flow"},                    // Flow from building
                     {30608, &Op::FlowTemp, "FlowTemp"}};           // Temperature of that flow

// A side's position in the dialog is also its AdjacentSide number, so sideNames, the cells and the
// hidden positions below must all keep the order of that enumeration.
AdjacentSide sideOf(int i) { return static_cast<AdjacentSide>(i); }

}  // namespace

// k = 0 gives winter day, 1 winter night, 2 summer day and 3 summer night. The result refers into
// `area`, so writing through it changes the area itself.
AdjacentOperation& AdjacentAreaDialog::column(ExternalBuildingPart& area, int k) {
    return area.operation(k < 2 ? Season::Winter : Season::Summer,
                          k % 2 == 0 ? DayPart::Day : DayPart::Night);
}

// The area does not store which columns have values of their own; that is worked out here by
// comparing each with the first. A column that was ticked but left equal to the first therefore
// opens unticked.
AdjacentAreaDialog::AdjacentAreaDialog(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(30194), workspace.project().adjacentArea, parent),  // Controlled area
      workspace_(workspace) {
    setCaptions({}, Strings(23222));  // OK, Cancel
    // A column that holds values of its own opens with them shown and kept.
    for (int k = 1; k < 4; ++k) enabled_[k] = !(column(draft(), k) == column(draft(), 0));
    addSides(form().group());
    QList<Form> lower = form().columns({0, 1});
    addOperation(lower[0].group());
    addDiagram(lower[1].group({}, 1));
}

// One grid with a column per side: buttons on top, then headings, then the values. The button
// actions and bindings keep referring to the draft after this method returns, so the draft must
// stay in place as long as the dialog lives.
void AdjacentAreaDialog::addSides(Form form) {
    ExternalBuildingPart& area = draft();
    QList<QWidget*> copy;
    for (int i = 0; i < 7; ++i) {
        auto* buttons = new QWidget;
        auto* row = new QGridLayout(buttons);
        row->setContentsMargins({});
        row->setSpacing(2);
        const auto compact = [](QPushButton* button) {
            button->setAutoDefault(false);
            return button;
        };
        // The roof and the four facades can be copied from. The ground can only be set or zeroed,
        // and the side to the building gets an empty widget that keeps the columns aligned.
        if (i < 5) {
            // Copy
            QPushButton* button = compact(bindings().button(Strings(30589), [this, i] { copyColumn_ = i; }));
            button->setObjectName(QString("Copy%1").arg(i));
            row->addWidget(button, 0, 0, 1, 2);
        }
        if (i < 6) {
            // Set, Zero
            QPushButton* setButton = bindings().button(Strings(30590), [this, &area, i] {
                // Copy remembers only which side was chosen, so Set takes that side's values as
                // they stand now, including edits made since Copy was pressed. The temperature is
                // not among the values carried over.
                if (copyColumn_ < 0) throw Error(Strings(30592));  // Copy a column first
                const AdjacentSide from = sideOf(copyColumn_), to = sideOf(i);
                for (auto* values :
                     {&area.Area, &area.Uval, &area.GlasPart, &area.ShadeWarm, &area.ShadeCold})
                    (*values)(to) = (*values)(from);
            });
            setButton->setObjectName(QString("Set%1").arg(i));
            QPushButton* zeroButton = bindings().button(Strings(30591), [&area, i] {
                area.Area(sideOf(i)) = area.Uval(sideOf(i)) = area.GlasPart(sideOf(i)) = 0;
                // Both shading values go to 1, the top of their range, while area, U-value and
                // glass part go to 0.
                area.ShadeWarm(sideOf(i)) = area.ShadeCold(sideOf(i)) = 1;
            });
            zeroButton->setObjectName(QString("Zero%1").arg(i));
            row->addWidget(compact(setButton), 1, 0);
            row->addWidget(compact(zeroButton), 1, 1);
        }
        copy << buttons;
    }
    form.cells({}, copy);
    QList<LiveText> heads;
    for (const int name : sideNames) heads << Strings(name);
    form.headings(heads);
    const auto row = [&](const QString& caption, PerAdjacentSide<float>& values, const QString& name,
                         const QString& unit, std::initializer_list<int> hidden, NumberOptions options) {
        QList<QWidget*> cells;
        for (int i = 0; i < 7; ++i) {
            if (std::find(hidden.begin(), hidden.end(), i) != hidden.end()) {
                // The empty cell holds the place, so that the sides after it stay under their own
                // headings.
                cells << nullptr;
                continue;
            }
            NumberField* field = bindings().number(values(sideOf(i)), options);
            field->setObjectName(name + QString::number(i));
            cells << field;
        }
        return form.cells(caption, cells, unit);
    };
    const NumberOptions positive{.min = 0};
    const NumberOptions share{.min = 0, .max = 1};
    // Area, U-value, glass part, shading in summer and in winter, temperature
    row(Strings(30593), area.Area, "Area", "m²", {}, positive);
    row(Strings(30594), area.Uval, "UVal", "W/m²·°C", {}, positive);
    row(Strings(30595), area.GlasPart, "GlasPart", {}, {5}, share);
    row(Strings(30596), area.ShadeWarm, "ShadeWarm", {}, {5}, share);
    row(Strings(30597), area.ShadeCold, "ShadeCold", {}, {5}, share);
    // Positions 0 to 4 are hidden, which leaves a temperature for the ground and for the side to
    // the building. The whole row goes while the check below has set BuildingTempLogic to 1.
    row(Strings(30598), area.Temp, "Temp", {}, {0, 1, 2, 3, 4}, {}).visibleIf([&area] {
        return area.BuildingTempLogic != 1;
    });
    form.check(Strings(30599), onAtOne(area.BuildingTempLogic))
        .named("BuildingtempLoc");  // Use building temp
}

// Binds one field to one value of column k, converting between the field's double and the stored
// float. With only column 2 ticked, typing 18 into column 0 writes 18 to columns 0, 1 and 3 and
// leaves column 2 alone.
Bound<double> AdjacentAreaDialog::operationCell(int k, float AdjacentOperation::*value) {
    return {[this, k, value] { return double(column(draft(), k).*value); },
            [this, k, value](double typed) {
                column(draft(), k).*value = static_cast<float>(typed);
                for (int j = 1; j < 4; ++j)
                    if (!enabled_[j] && j != k) column(draft(), j).*value = static_cast<float>(typed);
            }};
}

// Copies the whole operation, not just one value. Unticking a column thus discards what it held,
// while a column just ticked starts from the values it already has.
void AdjacentAreaDialog::followFirstColumn() {
    for (int j = 1; j < 4; ++j)
        if (!enabled_[j]) column(draft(), j) = column(draft(), 0);
}

void AdjacentAreaDialog::addOperation(Form form) {
    // Winter, Summer
    form.cells({}, {bindings().label(Strings(30610)), nullptr, bindings().label(Strings(30611)), nullptr});
    // The first column gets no tick: its enabled_ entry is true from the start and nothing here
    // changes it.
    QList<QWidget*> ticks{nullptr};
    for (int k = 1; k < 4; ++k) {
        // Own values
        QCheckBox* tick = bindings().check(Strings(30612), {[this, k] { return enabled_[k]; },
                                                            [this, k](bool on) {
                                                                // The flag has to change before the copying, which
                                                                // reads it; the other way round, a column just
                                                                // unticked would still count as having its own
                                                                // values and would not be refilled.
                                                                enabled_[k] = on;
                                                                followFirstColumn();
                                                            }});
        tick->setObjectName(QString("Visil%1").arg(k));
        ticks << tick;
    }
    form.cells({}, ticks);
    // Day and night in winter, day and night in summer
    form.headings({Strings(30613), Strings(30614), Strings(30615), Strings(30616)});
    for (const auto& [caption, value, name] : operationRows) {
        QList<QWidget*> cells;
        for (int k = 0; k < 4; ++k) {
            NumberField* field = bindings().number(operationCell(k, value));
            field->setObjectName(QString(name) + QString::number(k));
            // Columns without values of their own still show their numbers, but cannot be typed
            // into.
            bindings().enableIf(field, [this, k] { return enabled_[k]; });
            // With the return air as flow temperature the boxes go; their caption stays.
            if (value == &Op::FlowTemp)
                bindings().showIf(field, [this] { return draft().FlowTempLogic != 1; });
            cells << field;
        }
        form.cells(Strings(caption), cells);
    }
    form.check(Strings(30609), onAtOne(draft().FlowTempLogic)).named("FlowTempLoc");  // Use return temp
}

void AdjacentAreaDialog::addDiagram(Form form) {
    // Draw works the area out for every class of the last run, as the dialog shows it then; the picture and
    // the sums stay as drawn until Draw is pressed again.
    QPushButton* draw = bindings().button(Strings(24840), [this] {  // Draw
        const Run* run = workspace_.run();
        // Without a run nothing is worked out, and an earlier picture and its sums stay as they
        // were.
        if (run) drawn_ = adjacentAreaCurves(draft(), workspace_.project(), workspace_.climate(), *run);
    });
    draw->setObjectName("DrawEffekts");
    form.line({draw});
    const auto sum = [this](DayPart part, bool heating) {
        // Returns a function rather than a text, so the figure is read from drawn_ when it is
        // asked for. It is empty before the first Draw; after that a sum of 2,500,000 is shown as
        // 2.5 MWh, with two decimals.
        return [this, part, heating]() -> QString {
            if (!drawn_) return {};
            return formatFixed((heating ? drawn_->heating(part) : drawn_->cooling(part)) / 1'000'000, 2);
        };
    };
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) {
                              // The canvas stays blank until there are curves to draw.
                              if (drawn_) drawAdjacentArea(canvas, *drawn_);
                          },
                          {420, 360}),
             1);
    // The figures below are given day first, then night, to match these headings.
    form.headings({Strings(30617), Strings(30618)});  // Day, Night
    // Heating [MWh], Cooling [MWh]
    form.figures(Strings(30619), {sum(DayPart::Day, true), sum(DayPart::Night, true)}).named("Heating");
    form.figures(Strings(30620), {sum(DayPart::Day, false), sum(DayPart::Night, false)}).named("Cooling");
}

void editAdjacentArea(QWidget* parent, Workspace& workspace) {
    // Beside the other windows; its OK gives the project what was changed in the area, and recalculates.
    editProjectBeside<AdjacentAreaDialog>(
        parent, workspace, [&] { return new AdjacentAreaDialog(workspace, parent); },
        [](Project& project, const AdjacentAreaDialog& dialog) { project.adjacentArea = dialog.draft(); },
        Strings(30241), Taking::Commit);  // Building surface
}
