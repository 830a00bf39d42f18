/*
 * Checks the text that Printme makes of a model, line by line: the number of bodies and the
 * bodies, then the surface descriptions, then the constructions. The data is linked by numbers
 * counted from 1: a body's sides refer to descriptions, and the parts of a description refer to
 * constructions. One test has NewSet fill the model; the others start from emptyModel and put in
 * members made by surface and construction. The expected text is Swedish with a decimal comma,
 * except where an InEnglish object is in scope.
 */
#include "project/envelope/graphic/model_listing.h"

#include <gtest/gtest.h>

#include "project/envelope/graphic/default_model.h"
#include "support/common/scoped_language.h"

// GCC 12 takes the construction list that a description is made with for unset when it inlines its copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

/// The lines one to a row, as a failing test shows them.
std::string rows(const QStringList& lines) { return lines.join('\n').toStdString(); }

// Clears the three lists that the listing counts, so that a test's expected lines depend only on
// the members it puts in itself.
QH5ArchFile emptyModel() {
    QH5ArchFile model;
    model.Cube.clear();
    model.surfaces.clear();
    model.Construct.clear();
    return model;
}

FasadeData surface(const QString& name, SurfaceKind kind, std::vector<SurfacePart> parts = {}) {
    FasadeData d;
    d.Name = name;
    d.MenuType = kind;
    d.parts = std::move(parts);
    return d;
}

// The kind is a plain number so that a test can also ask for one outside the known kinds, such as
// 9.
ConstructData construction(const QString& name, int kind, float uValue = 1) {
    ConstructData c;
    c.Name = name;
    c.MenuType = static_cast<ConstructionKind>(kind);
    c.Uval = uValue;
    return c;
}

}  // namespace

TEST(ModelListing, DefaultModelHasItsLinesWhereTheyBelong) {
    Building building;  // one value typed for all facades' walls and windows
    building.walls.Bl_Wall.area = FacadeInputMode::SameForAll;
    building.windows.Bl_Window.area = FacadeInputMode::SameForAll;
    QH5ArchFile model;
    NewSet(model, building);
    const QStringList lines = Printme(model);

    // 37 = the heading and a blank, 8 lines for the body and a blank, the count of descriptions
    // with 2 + 3 + 3 + 3 lines and a blank, then the count of constructions with 4 × 3 lines. A
    // line added to any section moves every index after it.
    ASSERT_EQ(lines.size(), 37);
    EXPECT_EQ(lines[0], "Grafisk modell med 1 byggnadskroppar");
    for (int untouched : {1, 10, 23}) EXPECT_EQ(lines[untouched], "") << untouched;
    EXPECT_TRUE(lines[2].startsWith("Byggnadskropp 1: "));
    EXPECT_EQ(lines[11], "Ytbeskrivningar: 4 st");
    // The roof with its one construction, the slab with its temperature, two facades of wall and window.
    EXPECT_TRUE(lines[12].startsWith("Tak nr 1 (konstruktioner: 1) Material:"));
    EXPECT_TRUE(lines[14].startsWith("Bottenplatta nr 2 (konstruktioner: 1) Material:"));
    // Only the two ends of the line are compared, so the temperature itself is left open.
    EXPECT_TRUE(lines[15].startsWith("   Fast temperatur:") && lines[15].endsWith("°C"))
        << lines[15].toStdString();
    EXPECT_TRUE(lines[17].startsWith("Vägg nr 3 (konstruktioner: 2) Material:"));
    EXPECT_TRUE(lines[20].startsWith("Vägg nr 4 (konstruktioner: 2) Material:"));
    EXPECT_EQ(lines[24], "Konstruktioner: 4 st");
    EXPECT_TRUE(lines[36].startsWith("      Glasandel ")) << lines[36].toStdString();
}

TEST(ModelListing, SidesNameTheirDescriptionsAndBodiesTheirSize) {
    QH5ArchFile model = emptyModel();
    model.surfaces = {surface("Platt tak", SurfaceKind::Roof), surface("Platta", SurfaceKind::Base),
                      surface("Tegel", SurfaceKind::Wall)};
    CubeClass body;
    body.Name = "Flygel";
    body.XL = 20;
    body.YL = 10.5F;
    body.Height = 8.1F;
    body.Angle = 30;
    // The order is roof, facades 1 to 4, base. Roof and base give a description's number directly.
    // For a facade, 1 to 4 means the same as that facade, and higher numbers are a description's
    // number plus 4: 7 − 4 = 3, "Tegel". 0 and 99 lead to no description, so the name stays empty
    // while the number is still written.
    body.FasadDataRef = {1, 3, 7, 0, 99, 2};
    model.Cube = {body};

    const QStringList lines = Printme(model);
    const QStringList body1 = lines.mid(2, 8);
    EXPECT_EQ(rows(body1),
              rows({"Byggnadskropp 1: Flygel",
                    "   Längd i x-led 20 m, längd i y-led 10,5 m, höjd 8,1 m, vinkel i grader 30",
                    "   Tak: Platt tak, referens 1", "   Fasad 1: Samma som fasad 3, referens 3",
                    "   Fasad 2: Tegel, referens 7",  // description 3
                    "   Fasad 3: , referens 0", "   Fasad 4: , referens 99",
                    "   Bottenplatta: Platta, referens 2"}));
    // The language holds from here on, so the Swedish lines have to be listed before it. Both the
    // words and the decimal sign change.
    const InEnglish english;
    EXPECT_EQ(Printme(model)[3],
              "   Length along x 20 m, length along y 10.5 m, height 8.1 m, angle in degrees 30");
}

// With no body, the blank line that follows the body in the default model's listing is gone too,
// which leaves five lines.
TEST(ModelListing, ModelWithoutMembersListsOnlyItsCounts) {
    EXPECT_EQ(rows(Printme(emptyModel())), rows({"Grafisk modell med 0 byggnadskroppar", "",
                                                 "Ytbeskrivningar: 0 st", "", "Konstruktioner: 0 st"}));
}

TEST(ModelListing, KindsOutsideTheListsWriteLess) {
    QH5ArchFile model = emptyModel();
    // The part refers to construction 3, "Glas", but is listed as "Konstruktion 1": the number
    // written is its place within the description, and only the name comes from the reference.
    FasadeData toZone = surface("Mot garage", SurfaceKind::Base, {{3, SurfaceMeasure::Share, 0.5F}});
    toZone.TempType = FarSide::Zone;
    toZone.TempFromZone = 3;
    FasadeData unknownKind = surface("Okänd", static_cast<SurfaceKind>(7));
    FasadeData unknownFarSide = surface("Ingen temperatur", SurfaceKind::Base);
    // A far side of no known kind writes no temperature line, so the next line after this
    // description's heading is the blank that ends the section.
    unknownFarSide.TempType = static_cast<FarSide>(9);
    model.surfaces = {toZone, unknownKind, unknownFarSide};
    ConstructData door = construction("Port", 4, 1.5F);
    door.LeakageRef = 2;
    // Kind 9 gets its name and type number but no line of figures, so the next construction
    // follows directly.
    model.Construct = {door, construction("Konstig", 9), construction("Glas", 3, 1.2F)};

    const QStringList expected{
        "Grafisk modell med 0 byggnadskroppar",
        "",
        "Ytbeskrivningar: 3 st",
        // The description of no known kind has no heading, so its name goes on the line before.
        "Bottenplatta nr 1 (konstruktioner: 1) Material:Mot garage",
        "   Temperatur från zon:3",
        "   Konstruktion 1 (mått 0,5) Material:Glas Material:Okänd",
        "Bottenplatta nr 3 (konstruktioner: 0) Material:Ingen temperatur",
        "",
        "Konstruktioner: 3 st",
        "   Konstruktion 1 Material:Port",
        "      Typ 4 (dörr)",
        "      Luftläckage nr 2 [-], U-värde 1,5W/m²,°C\r",
        "   Konstruktion 2 Material:Konstig",
        "      Typ 9 (",
        "   Konstruktion 3 Material:Glas",
        "      Typ 3 (fönster)",
        "      Glasandel 0 [-], solskydd 0 [-], solfaktor 0,67 [-], U-värde 1,2W/m²,°C",
    };
    EXPECT_EQ(rows(Printme(model)), rows(expected));
}
