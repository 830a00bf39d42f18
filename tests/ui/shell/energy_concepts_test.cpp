/*
 * Opens the concept windows, presses their buttons and checks the titles, the texts and the
 * explanation panel that result. Most cases build an EnergyConcepts directly, click a question
 * button and read the panel through panelText. The last two call showConcept instead, with
 * handlers queued on a User beforehand, since that call runs the chain of dialogs itself. One case
 * prints the picture to get at its words, which are painted and stand in no label.
 */
#include "ui/shell/dialogs/energy_concepts.h"

#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/kit/canvas_view.h"

namespace {

using enum Concept;

// A hidden label gives an empty string, so a text left in it from an earlier question doesn't pass
// for shown. In Qt a widget is also not visible while its parent is hidden, so a closed panel
// reads as empty too.
QString panelText(const QDialog& window, int item) {
    const auto& label = control(window, QString("explainText%1").arg(item));
    return label.isVisible() ? shownText(window, label.objectName()) : QString();
}

}  // namespace

TEST(EnergyConcepts, TheEnergyPictureExplainsItsHeatProducersAndSaysTheRestIsMissing) {
    EnergyConcepts window(Energy, nullptr);
    EXPECT_EQ(window.windowTitle(), "Begrepp Energi");
    EXPECT_EQ(shownText(window, "header"), "     Byggnadens energianvändning");
    EXPECT_FALSE(control(window, "explain").isVisible());
    click(window, "ask2");
    EXPECT_EQ(shownText(window, "explainHeader"), "Värmeproducerande Enheter");
    EXPECT_EQ(panelText(window, 1), "Värmeproducerande Enheter");
    // A question without an explanation still opens the panel: the header turns into the error
    // line, and the button's number, here 5, is put into the first item.
    click(window, "ask5");
    EXPECT_EQ(shownText(window, "explainHeader"), "Fel i start av förklaringstext!");
    EXPECT_EQ(panelText(window, 1), "Förklaring nr 5 är för närvarande ej inlagd. Se manual för mer hjälp.");
    click(window, "ask0");
    EXPECT_EQ(panelText(window, 1), "     Byggnadens energianvändning");  // indented as the title
    click(window, "explainCancel");
    EXPECT_FALSE(control(window, "explain").isVisible());
}

TEST(EnergyConcepts, TheEnergyPictureNamesTheElectricityForLightingSpeltRight) {
    TestWorkspace workspace;
    EnergyConcepts window(Energy, nullptr);
    QStringList drawn;
    // Children that are no canvas, or a canvas with nothing to draw, are passed over. The drawing
    // is captured by value, so the printout keeps a copy of its own.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const auto* view = dynamic_cast<const CanvasView*>(child);
        if (!view || !view->drawing()) continue;
        const Drawing drawing = view->drawing();
        const Printout picture = [drawing](PrintJob& job) {
            drawing(job.newPage({"-", QString()}).canvas().part({1, 4, 18, 18}));
        };
        for (const PrintedWord& word : printedWords(workspace, picture)) drawn << word.text;
    }
    // The printed words are joined by spaces, so a phrase that was printed in several pieces is
    // still found. On failure all the words are listed.
    EXPECT_TRUE(drawn.join(' ').contains("El för Belysning m.m.")) << drawn.join(' ').toStdString();
}

TEST(EnergyConcepts, OnlyTheBuildingWindowFollowsTheChosenLanguage) {
    // English holds until the end of the test, for both windows: "electricity" reads "El" in the
    // heat window and "Electricity" in the building window.
    const InEnglish english;
    EnergyConcepts heat(Heat, nullptr);
    EXPECT_EQ(heat.windowTitle(), "Begrepp Energi för uppvärmning");
    EXPECT_EQ(shownText(heat, "energy"), "Energi");
    EXPECT_EQ(shownText(heat, "electricity"), "El");
    click(heat, "ask3");
    EXPECT_EQ(shownText(heat, "explainHeader"), "Fel i start av förklaringstext!");
    EXPECT_EQ(panelText(heat, 1), "Förklaring nr 3 är för närvarande ej inlagd. Se manual för mer hjälp.");
    EnergyConcepts building(Building, nullptr);
    EXPECT_NE(building.windowTitle(), "Byggnadens energi-användning");
    EXPECT_EQ(shownText(building, "electricity"), "Electricity");
}

TEST(EnergyConcepts, EachQuestionOfTheBuildingPictureStartsFromAnEmptyPanel) {
    EnergyConcepts window(Building, nullptr);
    // The first question fills a second heading and a fourth item, so the next one has something
    // to clear away.
    click(window, "ask1");
    EXPECT_EQ(shownText(window, "explainHeading2"), "energi/bränsle till värme:");
    EXPECT_TRUE(panelText(window, 4).startsWith("I de fall en byggnad köper fjärrkyla"));
    click(window, "ask3");
    EXPECT_TRUE(panelText(window, 1).startsWith("I detta fall är systemgränsen"));
    EXPECT_TRUE(panelText(window, 1).endsWith("ingen el till en kylmaskin."));
    for (int item : {2, 3, 4}) {
        EXPECT_EQ(panelText(window, item), "");
        EXPECT_FALSE(control(window, QString("explainHeading%1").arg(item)).isVisible());
    }
    // The picture has no fifth question mark, and the panel's own has no explanation.
    EXPECT_THROW(control(window, "ask5"), std::runtime_error);
    click(window, "ask4");
    EXPECT_EQ(shownText(window, "explainHeader"), "Fel i start av förklaringstext!");
    EXPECT_EQ(panelText(window, 1), "Förklaring nr 4 är för närvarande ej inlagd. Se manual för mer hjälp.");
    click(window, "ask9");
    EXPECT_EQ(shownText(window, "explainHeader"), "     Byggnadens energi-användning");
    EXPECT_TRUE(panelText(window, 1).startsWith("I byggnaden används el direkt"));
}

TEST(EnergyConcepts, TheHeatWindowWaitsBehindTheWindowItOpens) {
    QDialog* heat = nullptr;
    User user;
    user.inDialog([&](QDialog& window) {
            heat = &window;
            EXPECT_EQ(window.windowTitle(), "Begrepp Energi för uppvärmning");
            click(window, "energy");
            EXPECT_FALSE(window.isVisible());
        })
        .inDialog([&](QDialog& energy) {
            EXPECT_EQ(energy.windowTitle(), "Begrepp Energi");
            // The click hid the heat window, yet it is visible again once the energy window is up.
            // The pointer taken in the first handler is therefore still valid here.
            EXPECT_TRUE(heat->isVisible());
            pressCancel(energy);
        });
    showConcept(Heat, nullptr);
}

TEST(EnergyConcepts, TheBuildingWindowLeadsOnToTheHeatWindowAndAnewToItself) {
    User user;
    // Handlers are queued in the order the dialogs come: building, building anew, heat. The cancel
    // in the last one ends the chain, so showConcept can return.
    user.inDialog([](QDialog& building) {
            click(building, "ask0");
            click(building, "electricity");
        })
        .inDialog([](QDialog& building) {
            EXPECT_EQ(building.windowTitle(), "     Byggnadens energi-användning");
            // The panel that "ask0" opened in the first building window is not carried over to the
            // new one.
            EXPECT_FALSE(control(building, "explain").isVisible());
            click(building, "heat");
        })
        .inDialog([](QDialog& heat) {
            EXPECT_EQ(heat.windowTitle(), "Begrepp Energi för uppvärmning");
            pressCancel(heat);
        });
    showConcept(Building, nullptr);
}
