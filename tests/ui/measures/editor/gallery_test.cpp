/*
 * Builds editor and dialog windows for the gallery and tests that their Swedish wording stands
 * when the program runs in English or German. The editor windows and the tests share editorOf,
 * which rewrites measure 1 in a copy of the workspace's package and opens an editor on it. The
 * dialogs are opened directly, most of them inside lambdas that return before the window is used,
 * so what such a dialog works on is static or belongs to the workspace.
 */
#include "support/gui/gallery.h"
#include "support/gui/user.h"

#include <QComboBox>
#include <QLabel>

#include "project/loads/internal_loads.h"
#include "project/measures/measure_types.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "ui/measures/editor/measure_editor.h"
#include "ui/measures/editor/measure_editor_panels.h"

namespace {

/// The editor on a measure of the type and subtype, in the default office's package.
QWidget* editorOf(TestWorkspace& workspace, int typ, int subtype, std::vector<QString> data = {},
                  std::int16_t exclusionGroup = 0) {
    // A copy, so the changes below leave the project in the workspace as it was.
    TotalAnalysClass package = workspace.project().measurePackage;
    TotalAnalysÅtgärdClass& measure = package.Åtgärd(1);
    // Measures 1 and 3 get the same number, so with exclusionGroup 1 the edited measure has a
    // fellow member in its group.
    measure.EjKombinationsIndex = package.Åtgärd(3).EjKombinationsIndex = exclusionGroup;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(subtype);
    // Without data the values of the standard measure stay, as in the solar window below.
    if (!data.empty()) measure.data = std::move(data);
    measure.Help = {"", "", "Uppgifter från leverantören", "Tilläggsisolering av fasaden"};
    // The commit callback is empty and there is no parent, so the caller owns the editor; the
    // tests below put it in a unique_ptr.
    return new MeasureEditor(workspace, package, {.ÅtgärdsNr = 1}, programMeasureServices(), {}, nullptr);
}

}  // namespace

// Walls with added insulation: 100 mm, and 5 as the reduction of the leakage.
GALLERY_WINDOW(MeasureEditorFacade, editorOf(workspace, 2, 5, {"100", "5"}, 1))
GALLERY_WINDOW(MeasureEditorManual, editorOf(workspace, 1, 1, {"10", "5", "0", "0", "0", "1", "2"}))
GALLERY_WINDOW(MeasureEditorVentilation, editorOf(workspace, 6, 4, {"0.35", "1.5", "0", "2"}))
GALLERY_WINDOW(MeasureEditorLighting,
               editorOf(workspace, 7, 2, {"5", "2", "4", "1", "6", "3", "5", "2", "0", "1"}))
GALLERY_WINDOW(MeasureEditorHeating,
               editorOf(workspace, 8, 2, {"C:\\System\\Pump.qhp", "0", "0", "0", "2", "1"}))
GALLERY_WINDOW(MeasureEditorIndoor, editorOf(workspace, 10, 2, {"25", "26", "24", "26", "20", "18", "1"}))
GALLERY_WINDOW(MeasureEditorShading, editorOf(workspace, 12, 3, {"0.5", "0.6", "0.3", "0.4", "10", "15"}))
GALLERY_WINDOW(MeasureEditorLosses, editorOf(workspace, 14, 1, {"5", "3", "10", "8"}))
GALLERY_WINDOW(MeasureEditorSealing, editorOf(workspace, 16, 3, {"0.1", "0.15"}))
GALLERY_WINDOW(MeasureEditorDoors, editorOf(workspace, 17, 1, {"1.0"}))
GALLERY_WINDOW(MeasureEditorSolar, editorOf(workspace, solarCollectorTyp, 1))
GALLERY_WINDOW(MeasureLifetimeAddition, [&workspace] {
    // The dialog adds its lifetime class to this very package, which therefore has to outlive the
    // lambda.
    static TotalAnalysClass package;
    return new AddLifetimeDialog(package, nullptr);
}())

namespace {

// The rows are the same whatever measure is passed, so the details window can be shown on a
// measure that is not a solar one.
MeasureEditorServices solarDetails() {
    return {.detailRows = [](const TotalAnalysÅtgärdClass&) {
        return std::vector<MeasureEditorServices::DetailRow>{
            {"Lutning", "[°]"}, {"Orientering", "[°]"}, {"Optisk verkningsgrad", "[-]"}};
    }};
}

// Built in a function so that the static const object below can be initialised in one expression.
InternalLoads threeRooms() {
    InternalLoads loads;
    loads.roomTypes.resize(3);
    loads.roomTypes[0].Ps_Typename = "Kontor";
    loads.roomTypes[1].Ps_Typename = "Konferens";
    loads.roomTypes[2].Ps_Typename = "Förråd";
    return loads;
}

}  // namespace

GALLERY_WINDOW(MeasureGroupChange, [&workspace] {
    // Static because the lambda returns while the dialog is still to be shown; the package is a
    // reference into the workspace's project and needs no such care.
    static const MeasureEditorServices services;
    const TotalAnalysClass& package = workspace.project().measurePackage;
    return new GroupChangeDialog(1, package.groups(MeasureGroupKind::Combination, 1), package.Åtgärd(1),
                                 workspace.project(), services, nullptr);
}())
GALLERY_WINDOW(MeasureRoomChoice, [] {
    static const InternalLoads loads = threeRooms();
    return new RoomChoiceDialog({}, loads, nullptr);
}())
GALLERY_WINDOW(MeasureZoneChoice, [] {
    // Clicks in the dialog are written into this object at once, so it must live as long as the
    // window.
    static ZoneChoice zones;
    return new ZoneChoiceDialog(zones, 3, 2, {"C:\\Hus\\Norra.qh5", "C:\\Hus\\Södra.qh5"}, nullptr);
}())
GALLERY_WINDOW(MeasureDetails, [&workspace] {
    // A static copy: the dialog can store standard values straight into its measure, and the
    // project's own measure is not to change with it.
    static TotalAnalysÅtgärdClass measure = workspace.project().measurePackage.Åtgärd(1);
    return new DetailsDialog(measure, solarDetails(), nullptr);
}())
GALLERY_WINDOW(MeasureInformation,
               new InformationDialog({"Tilläggsisolering av fasaden", "Uppgifter från leverantören"},
                                     nullptr))
GALLERY_WINDOW(MeasureTexts,
               new MeasureTextsDialog("Tilläggsisolering", "Fasaden isoleras med 100 mm.", nullptr))

// The measure editor's captions and list entries are its own Swedish in every language.
TEST(MeasureEditorTexts, AreSwedishInEveryLanguage) {
    // The language is set before the workspace and the editor exist, so captions fetched during
    // construction are fetched in English too.
    const InEnglish english;
    TestWorkspace workspace;
    std::unique_ptr<QWidget> editor(editorOf(workspace, 17, 1, {"1.0"}));
    editor->show();
    QStringList texts = captionsIn(*editor);
    // The current entries of the combo boxes join the captions, so a word counts wherever the
    // editor shows it.
    for (const auto* box : editor->findChildren<QComboBox*>()) texts << box->currentText();
    EXPECT_TRUE(texts.contains("Dörrar") && texts.contains("Söder")) << texts.join('|').toStdString();
    // The cost bases as well, the running cost's thousands of kronor a year first of all.
    EXPECT_TRUE(texts.contains("Kkr/År")) << texts.join('|').toStdString();
}

// So are its Cancel, the names of a new package's groups in its lists, and the text viewer's words.
TEST(MeasureEditorTexts, TheCancelTheGroupsAndTheTextViewerAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    std::unique_ptr<QWidget> editor(editorOf(workspace, 17, 1, {"1.0"}));
    editor->show();
    EXPECT_TRUE(captionsIn(*editor).contains("Avbryt"));
    // Every entry is gathered, not just the current one, since a list names many groups while the
    // measure is in one at most.
    QStringList entries;
    for (const auto* box : editor->findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    for (const char* group : {"Tillhör inte någon grupp", "Skallgrupp nr 1", "Kombinationsgrupp nr 2",
                              "Ej Kombinationsgrupp nr 1"})
        EXPECT_TRUE(entries.contains(group)) << group;
    MeasureTextsDialog viewer("Tilläggsisolering", "Fasaden isoleras med 100 mm.", nullptr);
    viewer.show();
    const QStringList captions = captionsIn(viewer);
    EXPECT_TRUE(captions.contains("Beskrivning") && captions.contains("Stäng"))
        << captions.join('|').toStdString();
}

// So are the rows of each kind's panel, here a manual measure's and a wall's, in German as well.
TEST(MeasureEditorTexts, ThePanelRowsAreSwedishInEveryLanguage) {
    const InLanguage german(germanLanguage, ',');
    TestWorkspace workspace;
    // The first entry is spelled out as a tuple to fix the element type of the list; the braced
    // ones convert to it.
    for (const auto& [typ, subtype, caption] : {std::tuple(1, 1, "Besparing av värme"),
                                                {1, 1, "Besparing av fjärrkyla"},
                                                {2, 3, "Ange nytt uvärde för vägg"}}) {
        std::unique_ptr<QWidget> editor(editorOf(workspace, typ, subtype, {"1", "0"}));
        editor->show();
        const QStringList texts = captionsIn(*editor);
        EXPECT_TRUE(texts.contains(caption)) << caption << ": " << texts.join('|').toStdString();
    }
}
