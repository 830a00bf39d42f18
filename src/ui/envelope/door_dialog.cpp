/*
 * Builds a table of door areas and U-values with a row per facade, each column either per facade
 * or equal for all. The flags in the draft decide which boxes show, and separate members pick the
 * texts and the open question. Going to one value takes two steps: a switch only asks, and
 * answer() then changes flag and figures. Until then the column still counts as per facade.
 * confirm() gives the other facades the south facade's figures a last time.
 */
#include "ui/envelope/door_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/texts.h"

DoorDialog::DoorDialog(const Doors& doors, QWidget* parent)
    : DraftDialog(Strings(1885), doors, parent) {  // Doors
    // The conditions below keep this reference, so they follow the flags of the draft being
    // edited, not those of the doors handed in.
    Doors& edited = draft();
    // One value for all facades shows in the south facade's box; the others take it.
    const bool sameArea = edited.Bv_PortFlag.sameArea, sameUValue = edited.Bv_PortFlag.sameUValue;
    // Stored areas of 4, 2, 0 and 1 open as four times 4. The conversion takes the figure out
    // before the fill starts to overwrite the element it came from.
    if (sameArea) edited.Bv_PortArea.fill(float(edited.Bv_PortArea(Facade::South)));
    if (sameUValue) edited.Bv_PortUVal.fill(float(edited.Bv_PortUVal(Facade::South)));
    areaHeading_ = sameArea ? 1897 : 1895;  // Area for all facades, or per facade
    if (sameUValue) uValueHeading_ = 1898;  // U-value for all facades
    areaButton_ = sameArea ? 1896 : 1855;   // Different per facade, or make equal
    uValueButton_ = sameUValue ? 1896 : 1855;

    Form table = form().group();
    table.headings({[this] { return Strings(areaHeading_) + " [m²]"; },
                    [this] { return Strings(uValueHeading_) + " [W/m²·°C]"; }});
    // Door area on the south, east, west and north facade
    const int labels[] = {1887, 1890, 1891, 1892};
    const char* names[] = {"area", "uValue"};
    for (const Facade facade : facades) {
        // The facade's number picks its label and ends its object names (area0, uValue0), so the
        // labels must stand in the order of the enum.
        const int i = static_cast<int>(facade);
        QWidget* area = bindings().number(edited.Bv_PortArea(facade), {});
        QWidget* uValue = bindings().number(edited.Bv_PortUVal(facade), {});
        area->setObjectName(QString("%1%2").arg(names[0]).arg(i));
        uValue->setObjectName(QString("%1%2").arg(names[1]).arg(i));
        // The south boxes hold the shared value and therefore show in both modes. Each column has
        // its own condition: areas can be equal while U-values differ.
        if (i > 0) {
            bindings().showIf(area, [&edited] { return !edited.Bv_PortFlag.sameArea; });
            bindings().showIf(uValue, [&edited] { return !edited.Bv_PortFlag.sameUValue; });
        }
        table.cells(Strings(labels[i]), {area, uValue});
    }
    const auto helpButton = [this](int text) {
        return bindings().button("?", [this, text] { help_ = text; });
    };
    QPushButton* areaSwitch =
        bindings().button([this] { return Strings(areaButton_); }, [this] { switchAreas(); });
    QPushButton* uValueSwitch =
        bindings().button([this] { return Strings(uValueButton_); }, [this] { switchUValues(); });
    areaSwitch->setObjectName("EqYta");
    uValueSwitch->setObjectName("EqUval");
    table.cells({}, {areaSwitch, uValueSwitch});
    table.cells({}, {helpButton(1899), helpButton(1900)});

    // The question, until it is answered.
    Form question = form().group();
    question.visibleIf([this] { return asking_ != 0; });
    question.add(bindings().label([this] { return Strings(asking_ == 2 ? 1894 : 1886); }));
    QPushButton* yes = bindings().button(Strings(1843), [this] { answer(true); });  // Yes
    QPushButton* no = bindings().button(Strings(1842), [this] { answer(false); });  // No
    yes->setObjectName("Ja");
    no->setObjectName("Nej");
    question.line({yes, no});

    QLabel* help = bindings().label([this] { return help_ ? Strings(help_) : QString(); });
    help->setWordWrap(true);
    bindings().showIf(help, [this] { return help_ != 0; });
    form().add(help);
    addButton("?", [this] { help_ = 1901; });
    addCalculator();
    setCaptions(Strings(1809), Strings(287));  // ok, Avbryt
}

// Going back to one area per facade overwrites nothing, so it happens without a question, and the
// figures stay as they are.
void DoorDialog::switchAreas() {
    if (draft().Bv_PortFlag.sameArea) {
        draft().Bv_PortFlag.sameArea = false;
        areaButton_ = 1855;
        areaHeading_ = 1895;
    } else {
        asking_ = 1;
        areaButton_ = 1896;  // at once, whatever the answer
    }
    refresh();
}

// Both questions share asking_, so pressing this while the area question is open replaces it, and
// the areas stay per facade.
void DoorDialog::switchUValues() {
    if (draft().Bv_PortFlag.sameUValue) {
        draft().Bv_PortFlag.sameUValue = false;
        uValueButton_ = 1855;
        uValueHeading_ = 1893;
    } else {
        asking_ = 2;  // the button keeps its text until the answer
    }
    refresh();
}

// Only a yes changes flag and figures, and only for the column asked about; a no just closes the
// question.
void DoorDialog::answer(bool yes) {
    Doors& doors = draft();
    if (yes && asking_ == 1) {
        doors.Bv_PortFlag.sameArea = true;
        areaButton_ = 1896;
        areaHeading_ = 1902;
        doors.Bv_PortArea.fill(float(doors.Bv_PortArea(Facade::South)));
    } else if (yes && asking_ == 2) {
        doors.Bv_PortFlag.sameUValue = true;
        uValueButton_ = 1896;
        uValueHeading_ = 1903;
        doors.Bv_PortUVal.fill(float(doors.Bv_PortUVal(Facade::South)));
    }
    asking_ = 0;
    refresh();
}

// Typing in the south box writes that facade alone: opened at 4 and changed to 6, the others hold
// 4 until here. A question still open leaves its column per facade, since only answer() sets a
// flag.
bool DoorDialog::confirm() {
    // One value for all: every facade takes the south facade's box.
    Doors& doors = draft();
    if (doors.Bv_PortFlag.sameArea) doors.Bv_PortArea.fill(float(doors.Bv_PortArea(Facade::South)));
    if (doors.Bv_PortFlag.sameUValue) doors.Bv_PortUVal.fill(float(doors.Bv_PortUVal(Facade::South)));
    return true;
}
