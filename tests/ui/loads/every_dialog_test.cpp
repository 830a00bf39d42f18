/*
 * Takes the loads, users and hot water dialogs through the same rounds: refused input and Cancel,
 * OK twice and a save, and OK alone. Each row of the table joins a command that opens a dialog,
 * the edits to make in it and a field for unreadable input. The edit functions type into controls
 * by object name, and the tests compare the project before and after. A new dialog joins the first
 * two tests by a row in the table; the third names its commands itself.
 */
#include <QApplication>
#include <QScrollBar>

#include "through_dialog.h"
#include "ui/loads/extra_electricity_dialog.h"

namespace {

void editLoads(QDialog& dialog, User& user) {
    click(dialog, "PersonAntal");
    type(dialog, "PersonVarme", "90");
    click(dialog, "simple0");
    // The position must be set before the fields below are filled, since the same boxes are used
    // again at another position: Aktyta gets 150 here and 450 after the move to 1.
    control<QScrollBar>(dialog, "VScroll1").setValue(2);
    type(dialog, "typnamn", "Förråd");
    click(dialog, "meas1");
    type(dialog, "Aktyta", "150");
    click(dialog, "Ene_Eff");
    type(dialog, "SamEff30", "0,7");
    // Arranged before the click, which opens the editor and does not return until it is closed.
    user.inDialog(confirmed([](QDialog& editor) { type(editor, "eff_l1", "6"); }));
    click(dialog, "EditSh31");
    control<QScrollBar>(dialog, "VScroll1").setValue(1);
    type(dialog, "Aktyta", "450");
    click(dialog, "TWOZONE0");
    click(dialog, "WorkingDay_Weekend1");
    type(dialog, "load20", "3");
}

/// A new user, in the place after the list's end or after the last row at the end of a long list.
void editUsers(QDialog& dialog, User&) {
    auto& users = dynamic_cast<ExtraElDialog&>(dialog);
    // Taken before pradd lengthens the list, so that both uses below give the same row. With five
    // rows shown, 2 users give row 2, the empty place, and 8 users give row 4, the last.
    const int count = static_cast<int>(users.draft().size());
    auto& scroll = control<QScrollBar>(dialog, "Scroll");
    scroll.setValue(scroll.maximum());
    users.pradd(std::min(count, ExtraElDialog::shownRows - 1));
    // The new user has made a long list one longer, so the bar goes to its new end to bring that
    // user into the last row.
    scroll.setValue(scroll.maximum());
    const QString row = "_" + QString::number(std::min(count, ExtraElDialog::shownRows - 1));
    type(dialog, "Text1" + row, "Garagefläkt");
    choose(dialog, "Combo1" + row, 2);
    type(dialog, "Text4" + row, "300");
    type(dialog, "Text5" + row, "1,5");
    type(dialog, "Text6" + row, "60");
}

void editWater(QDialog& dialog, User& user) {
    click(dialog, "sorv1");
    click(dialog, "AreaAuto");
    type(dialog, "Area", "1000");
    click(dialog, "NormflperAuto");
    click(dialog, "VVCIN_Check");
    type(dialog, "VVCIN_1", "4");
    type(dialog, "ford1", "30");
    click(dialog, "DedoVEVU1");
    user.inDialog(confirmed([](QDialog& details) {
        choose(details, "DimMetod", 5);
        type(details, "gm", "0,1");
    }));
    click(dialog, "Detalj");
}

/// The users' window stays open beside the main window; here it is taken through as the others are.
void editExtraElectricityHere(QWidget* parent, Workspace& workspace) {
    // Returns with the window still open, so the step after it must finish the window before the
    // tests look at the project.
    editExtraElectricity(parent, workspace);
    takeThroughBeside<ExtraElDialog>();
}

struct Case {
    const char* name;
    Command command;
    Edits edits;
    // The field that gets "1x", which cannot be read as a number.
    const char* field;
};

const Case cases[] = {{"loads", editInternalLoadsHere, editLoads, "load10"},
                      {"users", editExtraElectricityHere, editUsers, "Text2_0"},
                      {"hot water", editHotWater, editWater, "ford0"}};

/// What the three dialogs edit, apart from what the file has no room for.
auto edited(Project project) {
    // The project is passed by value, so clearing these fields changes only the copy. Left in,
    // they would make the project read back from the file differ from the one saved.
    QVV_Class& record = project.hotWaterRecord;
    record.TempKallvatten_s = record.TempKallvatten_v = 0;
    record.NormflperC = false;
    QList<std::pair<ScheduleKey, std::vector<SchedulePoint>>> points;
    for (const auto& [key, schedule] : project.schedules.all()) points.append({key, schedule.Mat});
    return std::tuple(project.loads, points, project.Bv_ExtraEl, record, project.hotWaterOptions,
                      project.hotWaterModel.HeatBalance);
}

}  // namespace

TEST(EveryDialog, UnreadableInputIsRefusedAndCancelChangesNothing) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestWorkspace workspace(DefaultBuilding::Apartments);
        const Project before = workspace.project();
        User user;
        user.inDialog([&](QDialog& dialog) {
            // Valid edits come first, so Cancel has something to drop; the same user is passed on
            // for the dialogs that open inside.
            each.edits(dialog, user);
            type(dialog, each.field, "1x");
            // Must come before OK, whose message waits for an answer.
            user.acknowledges();
            EXPECT_FALSE(pressOk(dialog));
            pressCancel(dialog);
        });
        each.command(nullptr, workspace);
        EXPECT_TRUE(workspace.project() == before);
    }
}

TEST(EveryDialog, EditsSurviveASecondOkAndTheFile) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestWorkspace workspace(DefaultBuilding::Apartments);
        const Project before = workspace.project();
        const Project first = confirmed(workspace, each.command, each.edits);
        // Without a real change here, the two checks below would pass on edits that never reached
        // the project.
        EXPECT_FALSE(edited(first) == edited(before));
        EXPECT_TRUE(confirmed(workspace, each.command) == first);
        // Only the edited parts are compared after the file, while the second OK must leave the
        // whole project equal.
        workspace.saveAndOpen();
        EXPECT_TRUE(edited(workspace.project()) == edited(first));
    }
}

TEST(EveryDialog, OkAloneKeepsTheLoadsAndTheEnergyOfEveryDefaultBuilding) {
    for (DefaultBuilding building : Range<DefaultBuilding::General, DefaultBuilding::School>{}) {
        SCOPED_TRACE(static_cast<int>(building));
        TestWorkspace workspace(building);
        const Project before = workspace.project();
        EXPECT_TRUE(confirmed(workspace, editInternalLoadsHere) == before);
        EXPECT_TRUE(confirmed(workspace, editExtraElectricityHere) == before);
        // The first OK on hot water may change other parts of the project, so only the energy is
        // compared with the state before. A second OK must then change nothing at all.
        const Project first = confirmed(workspace, editHotWater);
        EXPECT_EQ(first.hotWaterRecord.Ene, before.hotWaterRecord.Ene);
        EXPECT_TRUE(confirmed(workspace, editHotWater) == first);
    }
}
