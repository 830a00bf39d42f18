#include <gmock/gmock.h>

#include "project/envelope/facade/facade_tree.h"

TEST(FacadeTree, ANewTreeHasFourFacadesOfThreeElements) {
    const W_ElementValues defaults;
    EXPECT_EQ(defaults.Area, 18.354F);
    EXPECT_EQ(defaults.FönsterGlasPart, 90);
    EXPECT_EQ(defaults.FönsterGVal, 0.76F);
    // Each level names its glass share and its kind in its own way.
    const W_Element element;
    EXPECT_EQ(element.ElemetType, 1);
    EXPECT_EQ(element.findConstruction(0)->values.FönsterGlasDetail, 90);
    EXPECT_EQ(element.findConstruction(0)->FasadDelTyp, 1);
    EXPECT_EQ(W_Element_Construction_Details().values.FönsterGlasLayer, 90);
    EXPECT_EQ(W_Element_Window().values.FönsterGlasLayer, 90);
    EXPECT_EQ(W_Element_Port().values.FönsterGlasLayer, 90);
    EXPECT_EQ(W_Element_Part().ElemetType, 1);
    W_Facades tree;
    const char* names[] = {"SöderFacade", "ÖsterFacade", "VästerFacade", "NorrFacade"};
    for (int f = 0; f < 4; ++f) {
        const W_Facade& facade = tree.Facade(f);
        EXPECT_EQ(facade.Name, names[f]);
        EXPECT_EQ(facade.nr, f + 1);
        ASSERT_EQ(facade.ElementNrOf, 3);
        for (int e = 0; e < 3; ++e) {
            const W_Element* element = facade.findElement(e);
            ASSERT_TRUE(element);
            EXPECT_EQ(element->Name, QString("Element %1").arg(e + 1));
            EXPECT_EQ(element->nr, e + 1);
            W_ElementValues expected;  // the defaults but for the place and size
            expected.Width = expected.Height = expected.Left = 10;
            expected.Bottom = 0;
            EXPECT_EQ(element->values, expected);
        }
    }
    // An empty slot is filled on reading; the count stays.
    const W_Facade& eighth = tree.Facade(7);
    EXPECT_EQ(eighth.Name, "Facade 8");
    EXPECT_EQ(eighth.nr, 8);
    EXPECT_TRUE(eighth.findElement(2));
    EXPECT_EQ(tree.FacadeNrOf, 4);
    EXPECT_THROW(tree.Facade(256), std::out_of_range);
    EXPECT_THROW(tree.Facade(-1), std::out_of_range);
}

TEST(FacadeTree, ChildrenAreNamedByTheirPlace) {
    W_Element element;
    EXPECT_EQ(element.Name, "ny elementdel");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(element.findConstruction(i)->Name, QString("konstruktion nr %1").arg(i + 1));
    EXPECT_EQ(element.WINDOWS(0).Name, "Fönster nr 1");
    EXPECT_EQ(element.Port(0).Name, "Port nr 1");
    EXPECT_EQ(element.Port(4).Name, "Port nr 5");
    EXPECT_EQ(element.PortNrOf, 1);
    EXPECT_EQ(element.Port(0).Layer(2).Name, "ElementDel 3");

    W_Element_Construction_Details part;
    EXPECT_EQ(part.Layer(3).Name, "Layer 4");
    part.NewLayer(-1);
    EXPECT_EQ(part.LayerNrOf, 2);
    EXPECT_EQ(part.Layer(1).Name, "Lager nr 2");
    part.Layer(0).Depth = 99;
    part.NewLayer(0);
    EXPECT_EQ(part.LayerNrOf, 2);
    EXPECT_EQ(part.Layer(0).Depth, 20);
    EXPECT_FLOAT_EQ(part.Layer(0).Uval, 0.00074F);

    part.LayerNrOf = 256;
    EXPECT_THROW(part.NewLayer(-1), std::out_of_range);
    EXPECT_EQ(part.LayerNrOf, 256);
}

TEST(FacadeTree, CopiesFollowTheRulesOfEachLevel) {
    W_Layer source;
    source.Name = "Trä";
    source.Lambda = 0.14F;
    source.HeatCapacivity = 2;
    source.color = 42;
    source.DetailNrOf = 2;
    source.Detail(1).Part = 30;
    W_Layer copy;
    copy.CopyOf(source, false);
    EXPECT_EQ(copy.Name, "Trä");
    EXPECT_EQ(copy.Lambda, 0.14F);
    EXPECT_EQ(copy.HeatCapacivity, 0.92F);  // its own heat capacity and colour stay
    EXPECT_EQ(copy.color, 255);
    EXPECT_EQ(copy.DetailNrOf, 0);
    copy.CopyOf(source, true);
    EXPECT_EQ(copy.DetailNrOf, 2);
    EXPECT_EQ(copy.Detail(1).Part, 30);

    // A copied construction gets the standard wall, whatever the source held.
    W_Element_Construction built;
    built.Name = "Egen";
    built.DetailNrOf = 5;
    W_Element_Construction wall;
    wall.CopyOf(built);
    EXPECT_EQ(wall.Name, "Egen");
    ASSERT_EQ(wall.DetailNrOf, 1);
    const W_Element_Construction_Details& strip = *wall.findDetail(0);
    EXPECT_EQ(strip.Name, "Del nr 1");
    ASSERT_EQ(strip.LayerNrOf, 3);
    EXPECT_EQ(strip.findLayer(0)->Name, "Ytterfasad");
    const W_Layer& studs = *strip.findLayer(1);
    EXPECT_EQ(studs.Name, "Lager nr 2");
    ASSERT_EQ(studs.DetailNrOf, 2);
    EXPECT_EQ(studs.findDetail(0)->Part, 5);
    EXPECT_EQ(studs.findDetail(0)->findLayer(0)->color, 65535);
    EXPECT_EQ(studs.findDetail(1)->Part, 84);
    EXPECT_EQ(studs.findDetail(1)->findLayer(1)->Name, "Glasullsmatta 0.051");
    EXPECT_EQ(studs.findDetail(1)->findLayer(1)->Lambda, 0.037F);
    EXPECT_EQ(strip.findLayer(2)->Name, "Gips");
    EXPECT_EQ(strip.findLayer(2)->Lambda, 0.25F);

    // A copied facade keeps its own rectangle.
    W_Facade from;
    from.Name = "Gavel";
    from.Left = 3;
    from.Element(0).values.Uval = 0.5F;
    W_Facade to;
    to.Width = 12;
    to.CopyOf(from);
    EXPECT_EQ(to.Name, "Gavel");
    EXPECT_EQ(to.Left, 0);
    EXPECT_EQ(to.Width, 12);
    EXPECT_EQ(to.Element(0).values.Uval, 0.5F);
    // Children are held by value: changing the copy leaves the source as it was.
    to.Element(0).Construction(0).values.Uval = 0.9F;
    EXPECT_EQ(from.Element(0).Construction(0).values.Uval, 0.2F);
}

// A place counted but empty in the source is copied as the child that reading it would make; a facade's
// places beyond its count keep what they held.
TEST(FacadeTree, ACopyMakesTheChildrenThatTheSourceWouldMakeWhereItHasNone) {
    W_Facades tree;
    tree.FacadeNrOf = 5;
    W_Facades copied;
    copied.CopyOf(tree);
    ASSERT_NE(copied.findFacade(4), nullptr);
    EXPECT_EQ(copied.findFacade(4)->Name, "Facade 5");
    EXPECT_EQ(tree.findFacade(4), nullptr) << "the source is only read";

    W_Facade facade;
    facade.ElementNrOf = 4;
    W_Facade target;
    target.ElementNrOf = 6;
    target.Element(5).Name = "Gavel";
    target.ElementNrOf = 3;  // the gable beyond the count
    target.CopyOf(facade);
    EXPECT_EQ(target.ElementNrOf, 4);
    ASSERT_NE(target.findElement(3), nullptr);
    EXPECT_EQ(target.findElement(3)->Name, "Element 4");
    ASSERT_NE(target.findElement(5), nullptr);
    EXPECT_EQ(target.findElement(5)->Name, "Gavel");

    W_Element_Construction_Details strip;
    strip.LayerNrOf = 2;
    W_Element_Construction_Details stripCopy;
    stripCopy.CopyOf(strip);
    ASSERT_NE(stripCopy.findLayer(1), nullptr);
    EXPECT_EQ(stripCopy.findLayer(1)->Name, "Layer 2");
}

TEST(FacadeTree, ConductivityRangeOverTheMaterials) {
    W_Element_Construction wall;
    wall.SetStandardWall();
    EXPECT_EQ(wall.MaxLambda(0), 0.25F);
    EXPECT_EQ(wall.MinLambda(9999), 0.037F);
    EXPECT_EQ(wall.MaxLambda(1), 1);  // a start beyond the materials stands

    W_Element_Construction empty;
    EXPECT_EQ(empty.MaxLambda(0.5F), 0.5F);
    W_Element_Construction_Details part;
    part.LayerNrOf = 0;
    EXPECT_EQ(part.MinLambda(7), 7);

    // A layer of one strip is its own material; a divided layer's own figure does not count.
    W_Layer one;
    one.Lambda = 2;
    one.DetailNrOf = 1;
    one.Detail(0).Layer(0).Lambda = 9;
    EXPECT_EQ(one.MaxLambda(0), 2);
    one.DetailNrOf = 2;
    one.Detail(1).Layer(0).Lambda = 0.5F;
    EXPECT_EQ(one.MaxLambda(0), 9);
    EXPECT_EQ(one.MinLambda(9999), 0.5F);
}

TEST(FacadeTree, ElementsArePackedIntoColumns) {
    W_Facade facade;
    facade.Calc_MaxMin();
    for (int e = 0; e < 3; ++e) EXPECT_EQ(facade.Element(e).values.Left, 10 * e);
    EXPECT_THAT((std::array{facade.MinX, facade.MaxX, facade.MinY, facade.MaxY}),
                testing::ElementsAre(0, 30, 0, 10));

    auto rectangle = [](float left, float bottom, float height, float width) {
        W_Element element;
        element.values.Left = left;
        element.values.Bottom = bottom;
        element.values.Height = height;
        element.values.Width = width;
        return element;
    };
    // B lies above A and joins its column; the next column starts at B's width.
    W_Facade two;
    two.ElementNrOf = 3;
    two.setElement(0, rectangle(0, 0, 1, 2));
    two.setElement(1, rectangle(5, 2, 1, 3));
    two.setElement(2, rectangle(999999, 2, 1, 1));  // beside B
    two.Calc_MaxMin();
    EXPECT_EQ(two.Element(1).values.Left, 0);
    EXPECT_EQ(two.Element(2).values.Left, 3);
    EXPECT_EQ(two.MaxX, 4);
    EXPECT_EQ(two.MaxY, 3);

    // Only the one placed just before is looked at, so C covers A.
    W_Facade three;
    three.setElement(0, rectangle(1, 0, 1, 1));
    three.setElement(1, rectangle(2, 1, 1, 1));
    three.setElement(2, rectangle(3, 0, 1, 1));
    three.Calc_MaxMin();
    for (int e = 0; e < 3; ++e) EXPECT_EQ(three.Element(e).values.Left, 0) << e;

    W_Facades tree;
    tree.Calc_MaxMin();
    EXPECT_THAT((std::array{tree.MinX, tree.MaxX, tree.MinY, tree.MaxY}), testing::ElementsAre(0, 0, 0, 0));
}

TEST(FacadeTree, AnElementPartTakesTheDoorsOfAnElement) {
    W_Element_Part part;
    EXPECT_EQ(part.Construction(2).Name, "Konstruktionsdel 3");
    EXPECT_EQ(part.Port(1).Name, "Portdel 2");
    W_Element element;
    element.Name = "Gavel";
    element.PortNrOf = 2;
    element.Port(1).values.PortArea = 2.1F;
    part.CopyOf(element);
    EXPECT_EQ(part.Name, "Gavel");
    EXPECT_EQ(part.PortNrOf, 2);
    EXPECT_EQ(part.Port(1).values.PortArea, 2.1F);
    EXPECT_EQ(part.Construction(0).Name, "Konstruktionsdel 1");  // its own were let go
}

TEST(FacadeTree, ACopyOfATreeIsItsOwnOnceEitherIsChanged) {
    W_Facades original;
    W_Facades copy = original;
    EXPECT_EQ(copy, original);
    copy.Facade(0).Element(0).values.Width = 4;
    EXPECT_EQ(original.Facade(0).Element(0).values.Width, 10);
    EXPECT_NE(copy, original);
    // The other way round, and a fresh tree is not changed by either.
    W_Facades later = original;
    original.Facade(1).Name = "Gavel";
    EXPECT_EQ(later.Facade(1).Name, "ÖsterFacade");
    EXPECT_EQ(W_Facades().Facade(1).Name, "ÖsterFacade");
    EXPECT_EQ(W_Facades().Facade(0).Element(0).values.Width, 10);
}

// The children below an element are where a copy could still share with its tree: a door's layer, a
// construction's strip and the strip of a divided layer within it.
TEST(FacadeTree, ACopyOfATreeSharesNoChildBelowItsElements) {
    W_Facades original;
    W_Element& element = original.Facade(2).Element(1);
    element.Construction(0).SetStandardWall();
    element.Port(0).LayerNrOf = 1;
    element.Port(0).Layer(0).Material = "Ek";
    W_Layer& studs = element.Construction(0).Detail(0).Layer(1);
    ASSERT_TRUE(studs.divided());
    const float studShare = studs.Detail(0).Part;
    const W_Facades before = original;

    W_Facades copy = original;
    W_Element& copied = copy.Facade(2).Element(1);
    copied.Port(0).Layer(0).Material = "Stål";
    copied.Port(0).values.PortUVal = 3;
    copied.Construction(0).Detail(0).Layer(1).Detail(0).Part = studShare + 5;
    copied.Construction(0).Detail(0).Layer(1).Detail(1).Layer(0).Lambda = 0.5F;
    copied.WINDOWS(0).values.FönsterUVal = 2.5F;
    EXPECT_EQ(original, before);
    EXPECT_EQ(W_Facades(original).Facade(2).Element(1).Port(0).Layer(0).Material, "Ek");

    // The other way: the tree changed deep down leaves the copy as it was.
    const W_Facades copiedBefore = copy;
    original.Facade(2).Element(1).Construction(0).Detail(0).Layer(1).Detail(1).Layer(0).Material = "Luft";
    original.Facade(2).Element(1).Port(0).Layer(0).Depth = 70;
    EXPECT_EQ(copy, copiedBefore);
}

// A copy lets go of the places within its own count only; those beyond it keep what they held.
TEST(FacadeTree, ACopyKeepsThePlacesBeyondItsCount) {
    W_Element element;
    element.Port(0).values.PortArea = 3;
    element.Port(5).values.PortArea = 7;  // beyond the one door counted
    element.CopyOf(W_Element{});
    EXPECT_EQ(element.findPort(0)->values.PortArea, 0);
    ASSERT_TRUE(element.findPort(5));
    EXPECT_EQ(element.findPort(5)->values.PortArea, 7);
    EXPECT_EQ(element.PortNrOf, 1);

    W_Layer layer;
    layer.Detail(4).Part = 33;  // beyond its count of none
    W_Layer divided;
    divided.NewDetail(-1);
    divided.NewDetail(-1);
    divided.Detail(1).Part = 60;
    layer.CopyOf(divided, true);
    EXPECT_EQ(layer.DetailNrOf, 2);
    EXPECT_EQ(layer.findDetail(1)->Part, 60);
    ASSERT_TRUE(layer.findDetail(4));
    EXPECT_EQ(layer.findDetail(4)->Part, 33);
}

// Writing a child puts it in its place as it is, name and number too; the count stays.
TEST(FacadeTree, AChildWrittenToAPlaceStandsThereAsGiven) {
    W_Facades tree;
    W_Facade gable;
    gable.Name = "Gavel";
    tree.setFacade(5, gable);
    EXPECT_EQ(tree.Facade(5).Name, "Gavel");
    EXPECT_EQ(tree.FacadeNrOf, 4);

    W_Element element;
    W_Element_Window window;
    window.Name = "Glasparti";
    element.setWINDOWS(3, window);
    EXPECT_EQ(element.WINDOWS(3).Name, "Glasparti");
    EXPECT_EQ(element.WINDOWS(3).nr, 0);
    EXPECT_EQ(element.WindowNrOf, 1);
    W_Element_Construction wall;
    wall.values.Uval = 0.15F;
    element.setConstruction(0, wall);
    EXPECT_EQ(element.findConstruction(0)->values.Uval, 0.15F);
    W_Element_Port door;
    door.values.PortArea = 2;
    element.setPort(1, door);
    EXPECT_EQ(element.findPort(1)->values.PortArea, 2);
    EXPECT_EQ(element.PortNrOf, 1);

    W_Element_Construction_Details strip;
    strip.Part = 40;
    wall.setDetail(2, strip);
    EXPECT_EQ(wall.findDetail(2)->Part, 40);
    EXPECT_EQ(wall.DetailNrOf, 0);
    W_Layer layer;
    layer.setDetail(0, strip);
    EXPECT_EQ(layer.findDetail(0)->Part, 40);
    W_Layer leaf;
    leaf.Name = "Dörrblad";
    door.setLayer(1, leaf);
    EXPECT_EQ(door.Layer(1).Name, "Dörrblad");
    EXPECT_EQ(door.LayerNrOf, 0);
}
