#include "ui/road/school.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "core/language.h"
#include "core/texts.h"
#include "platform/files.h"
#include "project/file/project_file.h"
#include "results/run.h"
#include "ui/envelope/graphic/building_editor.h"
#include "ui/envelope/graphic/plan_picture.h"

namespace {

constexpr int electricBoiler = 2, groundPump = 1, solarCells = 14;

QString decimal(double value) { return QString::number(value).replace('.', QLocale().decimalPoint()); }

/// The labels of the start menu, which all speak the language chosen.
void expectTheStartMenuIn(const QDialog& menu) {
    QStringList labels;
    for (const QLabel* label : menu.findChildren<QLabel*>()) labels << label->text();
    EXPECT_THAT(labels, testing::Contains(Strings(4367)));
}

/// The body's sizes, typed into its dialog, which the editor opens for the body picked in the drawing.
void describeBody(QDialog& editor, const DrawnBody& body) {
    auto& drawn = dynamic_cast<BuildingEditor&>(editor);
    PlanPicture* drawing = &drawn.picture();
    ASSERT_TRUE(drawing->isVisible());
    const QH5ArchFile& model = drawn.draft();
    ASSERT_FALSE(model.Cube.empty());
    const QPointF centre = drawing->toPixel(model.Cube[0].Xo, model.Cube[0].Yo);
    // A right press on the body opens its menu, whose first command opens the body's window beside the
    // editor.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menu->actions().at(0)->trigger();  // Egenskaper
        menu->close();
    });
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, drawing->mapToGlobal(centre), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(drawing, &event);
    }
    auto* shown = editor.findChild<QDialog*>("BuildPart");
    ASSERT_TRUE(shown && shown->isVisible());
    QDialog& dialog = *shown;
    type(dialog, "Namn", body.name);
    type(dialog, "XL", decimal(body.length));
    type(dialog, "YL", decimal(body.width));
    // In the middle of the lot, which is 100 × 62 m.
    type(dialog, "Xo", "50");
    type(dialog, "Yo", "31");
    type(dialog, "Heights", decimal(body.height));
    type(dialog, "NrFloor", QString::number(body.storeys));
    EXPECT_TRUE(pressOk(dialog));
}

}  // namespace

void expectTheFileHolds(const Project& project, const QString& path) {
    // The file names itself, so the project is written in its place.
    const QByteArray saved = readFile(path);
    WriteProjectFile(project, path);
    EXPECT_TRUE(readFile(path) == saved) << "the project written again gives the same file";
}

QAction& SchoolRoad::entry(MenuText text) { return RunningProgram::entry(static_cast<int>(text)); }

void SchoolRoad::use(MenuText text, const Step& step) {
    user.inDialog(step);
    entry(text).trigger();
    user.handleShownBeside();  // a window that the entry shows beside the others
}

void SchoolRoad::startInTheChosenLanguage() {
    chosenBefore(language());
    user.inDialog([](QDialog& menu) {
        expectTheStartMenuIn(menu);
        click(menu, "new3");  // the typical school
    });
    ASSERT_TRUE(start());
    EXPECT_EQ(currentLanguage(), language());
}

void SchoolRoad::chooseSite(const QString& name) {
    use(MenuText::Site, confirmed([&](QDialog& sites) {
            auto& list = control<QTreeWidget>(sites, "sites");
            const QList<QTreeWidgetItem*> found = list.findItems(name, Qt::MatchStartsWith);
            ASSERT_FALSE(found.isEmpty());
            list.setCurrentItem(found.first());
        }));
}

void SchoolRoad::drawEnvelope(const DrawnBody& body) {
    // Graphic input is among the menus that few need.
    if (!entry(MenuText::InputMode).isVisible()) entry(MenuText::ShowAllMenus).trigger();
    entry(MenuText::InputMode).trigger();
    // The notice of an earlier change may linger hidden until the program next waits.
    const QList<QPushButton*> buttons = program->window().findChildren<QPushButton*>("Convert");
    const auto shown = std::ranges::find_if(buttons, &QWidget::isVisible);
    ASSERT_NE(shown, buttons.end());
    click(*(*shown)->window(), "Convert");
    ASSERT_TRUE(project().BL_ArchFileUsed);

    use(MenuText::Construction, [&](QDialog& editor) {
        describeBody(editor, body);
        // Calculate shows what the drawing gives, and OK on that takes it into the project.
        open(editor, Strings(11442), confirmed());
        EXPECT_FALSE(editor.isVisible());
    });
}

void SchoolRoad::describeVentilation(int efficiency) {
    use(MenuText::ClimateControl, confirmed([&](QDialog& system) {
            open(system, "WorkMode",
                 confirmed([&](QDialog& mode) { type(mode, "efficiency", QString::number(efficiency)); }));
        }));
}

void SchoolRoad::describeHeatPumpAndSolarCells(float cellArea) {
    use(MenuText::HeatProduction, confirmed([&](QDialog& plant) {
            {
                User asked;
                asked.answers();
                choose(plant, "heater", groundPump);
            }
            open(plant, "add", confirmed([](QDialog& unit) {
                     EXPECT_EQ(control<QComboBox>(unit, "heater").currentData(), electricBoiler)
                         << "the boiler is proposed";
                     click(unit, "side1");  // behind the pump
                 }));
            open(plant, "add", confirmed([](QDialog& unit) { choose(unit, "heater", solarCells); }));
            type(plant, "SolarArea", decimal(cellArea));
            type(plant, "SolarInClin", "30");
        }));
}

const RuleCheck& SchoolRoad::verdict() { return workspace().run()->ruleCheck.value(); }

QDialog& SchoolRoad::openPassiveHouseCriteria() {
    // The criteria are reached through the panel of new windows, in the help menu.
    control<QAction>(program->window(), "testMenu").trigger();
    click(control<QDialog>(program->window(), "TestFunctionForm"), "Feby Passivhus");
    return *qobject_cast<QDialog*>(control(program->window(), "ET5").window());
}

QString SchoolRoad::saveAs(const QString& name) { return RunningProgram::saveAs(name); }

void SchoolRoad::describeGymHall() {
    entry(MenuText::NewSchool).trigger();
    chooseSite("Luleå");
    drawEnvelope(gymBody);
    describeVentilation(70);
}

void SchoolRoad::openProject(const QString& path) {
    user.picksFile(path);
    entry(MenuText::Open).trigger();
}

void SchoolRoad::quitAndStartWith(const QString& path) {
    EXPECT_TRUE(program->window().close()) << "nothing is left unsaved";
    program.reset();
    ASSERT_TRUE(start(path));
}
