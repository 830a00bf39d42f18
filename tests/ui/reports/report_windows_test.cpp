#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>

#include <QStackedWidget>
#include "core/number_format.h"
#include "core/texts.h"
#include "exchange/report_document.h"
#include "project/project.h"
#include "reports/report_reception.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/reports/report_panels.h"
#include "ui/reports/report_pictures.h"
#include "ui/reports/report_window.h"
#include "ui/reports/variable_panels.h"

using namespace Qt::StringLiterals;
using testing::Contains;

namespace {

/// Keeps a session for as long as the panel that works on it.
class SessionKeeper : public QObject {
public:
    SessionKeeper(std::unique_ptr<ReportSession> session, QObject* owner)
        : QObject(owner), session(std::move(session)) {}
    std::unique_ptr<ReportSession> session;
};

/// A session on the shipped English definition.
std::unique_ptr<ReportSession> shippedSession(TestWorkspace& workspace) {
    auto window = std::make_unique<ReportWindow>(workspace, ReportHost{}, nullptr);
    window->selectDefinition(u"Energy report"_s);
    auto session = std::make_unique<ReportSession>(workspace);
    session->definition = window->session().definition;
    session->definitionFolder = window->session().definitionFolder;
    return session;
}

template <class Panel, class... Arguments>
QWidget* panelOn(TestWorkspace& workspace, Arguments... arguments) {
    auto session = shippedSession(workspace);
    auto* panel = new Panel(*session, arguments..., nullptr);
    new SessionKeeper(std::move(session), panel);
    return panel;
}

/// The test template's variables and diagrams, with the values of the open project.
ReportDefinition testDefinition() {
    ReportDefinition d;
    d.variables = {{u"[Atemp]"_s, 52, u"Building total area"_s, u"010001"_s, {}},
                   {u"[Project]"_s, 2, u"Project"_s, u"000000"_s, {}},
                   {u"[Heat]"_s, 1004, u"Total Heat"_s, u"301111"_s, {}},
                   {u"[Electricity]"_s, 1012, u"Total electricity"_s, u"301111"_s, {}},
                   {u"[h]"_s, 1004, u"Total Heat"_s, u"301110"_s, {}},
                   {u"[e]"_s, 1012, u"Total electricity"_s, u"301110"_s, {}}};
    d.equations = {{u"[Specific]"_s, u"[h]+[e]"_s, {}}};
    for (const QString& name : {u"energy"_s, u"electricity"_s}) {
        ReportDiagram g = newDiagram();
        g.MallNameGraph = name;
        g.NrOfStapesv = 2;
        g.NrOfLevelsv = 1;
        g.bars[0].StapleBaseType = g.bars[1].StapleBaseType = 1;
        g.bars[0].StapleBaseText = u"Heat"_s;
        g.bars[1].StapleBaseText = u"Electricity"_s;
        g.levels[0][0] = {255, u"[h]"_s, 1, u"Heat"_s};
        g.levels[1][0] = {16711680, u"[e]"_s, 1, u"Electricity"_s};
        d.diagrams.push_back(g);
    }
    return d;
}

/// Fills the test template for the workspace's project; gives the report's path.
QString filledFor(TestWorkspace& workspace, const QString& name) {
    ReportWindow window(workspace, {}, nullptr);
    ReportSession& session = window.session();
    session.definition = testDefinition();
    EXPECT_TRUE(window.receiveData());
    // Beside the gallery's pictures, to be opened in the word processor and looked at.
    const QString folder = QCoreApplication::applicationDirPath() + u"/../gallery"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/Report-"_s + name + u".docx"_s;
    fillReport(session.definition, session.values, 0, QStringLiteral(REPORT_TEMPLATE), path, nullptr);
    return path;
}

}  // namespace

GALLERY_WINDOW(ReportGenerator, [&] {
    auto* window = new ReportWindow(workspace, {}, nullptr);
    window->selectDefinition(u"Energirapport"_s);
    return window;
}())
GALLERY_WINDOW(ReportDefinition, [&] {
    auto* window = new ReportWindow(workspace, {}, nullptr);
    window->selectDefinition(u"Energy report"_s);
    window->findChild<QStackedWidget*>()->setCurrentIndex(1);
    return window;
}())
GALLERY_WINDOW(ReportVariables, panelOn<VariableListDialog>(workspace))
GALLERY_WINDOW(ReportVariableChoice, panelOn<VariableSelectDialog>(workspace, 6))
GALLERY_WINDOW(ReportEquations, panelOn<EquationDialog>(workspace, 1))
GALLERY_WINDOW(ReportSimulationFiles, panelOn<SimulationFilesDialog>(workspace, std::function<void()>{}))
GALLERY_WINDOW(ReportProperties, panelOn<PropertiesDialog>(workspace))
GALLERY_WINDOW(ReportDiagram, panelOn<DiagramDialog>(workspace, 1))

TEST(ReportGeneration, FillsTheTemplateForTheOfficeAndTheSchool) {
    for (const DefaultBuilding building : {DefaultBuilding::Office, DefaultBuilding::School}) {
        TestWorkspace workspace(building);
        const Project& project = workspace.project();
        const float area = project.building.Bv_Totalyta;
        const QString path =
            filledFor(workspace, building == DefaultBuilding::Office ? u"office"_s : u"school"_s);
        const QStringList paragraphs = ReportDocument(path).paragraphs();
        // Heat and electricity per m², cut to one decimal, as the results give them for the whole building.
        auto perM2 = [&](Term term) {
            return formatFixed(std::floor(yearlyKwh(*workspace.run(), term) / area * 10 + 1e-6) / 10, 1);
        };
        EXPECT_THAT(paragraphs, Contains(u"Heated floor area: "_s + formatNumber(area, u"0") +
                                         u" m² of the building."_s));
        EXPECT_THAT(paragraphs,
                    Contains(u"Project: "_s + project.identification.Bs_beskriv(IdText::ProjectName)));
        EXPECT_THAT(paragraphs, Contains(perM2(Term::TotalHeat) + u" kWh/m²,"_s + Strings(10024)));
        EXPECT_THAT(paragraphs, Contains(perM2(Term::ElTotal) + u" kWh/m²,"_s + Strings(10024)));
        EXPECT_EQ(ReportDocument(path).placeholders().size(), 4U);  // two placeholders, each with its chart
    }
}

TEST(ReportGeneration, KeepsTheOpenProjectAndStopsWhenTheUserWillNotSave) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    int saved = 0;
    ReportWindow window(workspace, {.unsaved = [] { return true; }, .save = [&] { return ++saved > 0; }},
                        nullptr);
    window.session().definition = testDefinition();
    User user;
    user.answers(Strings(1842)).acknowledges();  // No
    EXPECT_FALSE(window.receiveData());
    EXPECT_EQ(saved, 0);
    EXPECT_THAT(user.messages, Contains(u"No data reading"_s));
    EXPECT_EQ(workspace.project(), before);
}

TEST(ReportGeneration, ReceivesAFurtherFileIntoItsOwnSet) {
    TestWorkspace workspace(DefaultBuilding::Office);
    TestWorkspace school(DefaultBuilding::School);
    school.saveAndOpen();
    ReportWindow window(workspace, {}, nullptr);
    ReportSession& session = window.session();
    session.definition = testDefinition();
    session.definition.RefFiles = {school.path};
    ASSERT_TRUE(window.receiveData());
    EXPECT_EQ(session.values.ValueText(1, 0),
              formatNumber(workspace.project().building.Bv_Totalyta, u"0") + u" m²"_s);
    EXPECT_EQ(session.values.ValueText(1, 1),
              formatNumber(school.project().building.Bv_Totalyta, u"0") + u" m²"_s);
    EXPECT_EQ(window.receivedSimulations().size(), 2);
}

TEST(ReportGeneration, TheShippedDefinitionsMakeAReportAtOnce) {
    for (const QString& name : {u"Energirapport"_s, u"Energy report"_s}) {
        TestWorkspace workspace;
        QStringList opened;
        ReportWindow window(workspace, {.open = [&](const QString& path) { opened << path; }}, nullptr);
        window.selectDefinition(name);
        window.session().definition.SaveReport = 1;
        window.session().definition.SaveArea = QCoreApplication::applicationDirPath() + u"/../gallery"_s;
        const QString path = window.GenerateWordReport();
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        EXPECT_EQ(opened, QStringList{path});
        const ReportDocument report(path);
        for (const QString& paragraph : report.paragraphs())
            EXPECT_FALSE(paragraph.contains(u'[')) << paragraph.toStdString();
        EXPECT_EQ(report.placeholders().size(), 4U);
    }
}
