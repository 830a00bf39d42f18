#include "project/envelope/graphic/model_members.h"

#include <gtest/gtest.h>

#include "core/texts.h"
#include "project/envelope/graphic/model_listing.h"
#include "support/common/scoped_language.h"

// GCC 12 takes the construction list that a description is made with for unset when it inlines its copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

/// Two constructions, three surface descriptions and two leakage descriptions; one body whose roof uses
/// description 1, whose base uses 3, and whose facades use 3 and name their opposite sides.
QH5ArchFile model() {
    QH5ArchFile m;
    ConstructData wall;
    wall.LeakageRef = 1;  // the second leakage description
    ConstructData window;
    window.LeakageRef = -1;  // none
    m.Construct = {ConstructData{}, wall, window};
    FasadeData roof;
    roof.parts = {{1, SurfaceMeasure::Share, 1}};
    FasadeData unused;
    unused.parts = {{1, SurfaceMeasure::Share, 1}};
    FasadeData facade;
    facade.parts = {{3, SurfaceMeasure::Share, 0.2F}, {2, SurfaceMeasure::Rest, 0}};
    m.surfaces = {roof, unused, facade};
    m.Leakage = {LeakageData{}, LeakageData{}};
    CubeClass body;
    body.FasadDataRef = {1, 7, 7, 1, 2, 3};
    m.Cube = {body};
    return m;
}

TEST(ModelMembers, RefusesToRemoveWhatIsStillUsed) {
    QH5ArchFile m = model();
    const QH5ArchFile before = m;
    EXPECT_FALSE(removeConstruction(m, 2));  // the facade's wall
    EXPECT_FALSE(removeSurface(m, 3));       // the facades and the base
    EXPECT_FALSE(removeSurface(m, 1));       // the roof
    EXPECT_FALSE(removeLeakage(m, 2));       // the wall's
    EXPECT_FALSE(removeConstruction(m, 4));  // not in the list
    EXPECT_EQ(m, before);
}

TEST(ModelMembers, RenumbersTheReferencesToLaterMembers) {
    QH5ArchFile m = model();
    m.surfaces[1].parts = {{2, SurfaceMeasure::Share, 1}};  // nothing uses construction 1 now
    m.surfaces[0].parts = {{3, SurfaceMeasure::Share, 1}};
    ASSERT_TRUE(removeConstruction(m, 1));
    ASSERT_EQ(m.Construct.size(), 2U);
    EXPECT_EQ(m.surfaces[0].parts[0].ConstructRef, 2);  // still the same construction
    EXPECT_EQ(m.surfaces[2].parts[0].ConstructRef, 2);
    EXPECT_EQ(m.surfaces[2].parts[1].ConstructRef, 1);
    EXPECT_EQ(m.Construct[0].LeakageRef, 1);

    ASSERT_TRUE(removeSurface(m, 2));
    const CubeClass& body = m.Cube[0];
    EXPECT_EQ(body.FasadDataRef, (Array<std::int16_t, BodySides>{1, 6, 6, 1, 2, 2}));

    ASSERT_TRUE(removeLeakage(m, 1));
    EXPECT_EQ(m.Construct[0].LeakageRef, 0);  // still the same leakage description

    // The last of a list stays.
    QH5ArchFile one;
    one.Construct = {ConstructData{}};
    EXPECT_FALSE(removeConstruction(one, 1));
}

// A number below 1 names no member: nothing is taken out, rather than a place before the list's first.
TEST(ModelMembers, ANumberBelowOneRemovesNothing) {
    QH5ArchFile m = model();
    m.surfaces[1].parts = {{2, SurfaceMeasure::Share, 1}};  // nothing uses construction 1 or description 2
    m.Leakage.push_back(LeakageData{});                     // nor leakage description 3
    const QH5ArchFile before = m;
    for (const int number : {0, -1}) {
        EXPECT_FALSE(removeConstruction(m, number)) << number;
        EXPECT_FALSE(removeSurface(m, number)) << number;
        EXPECT_FALSE(removeLeakage(m, number)) << number;
    }
    EXPECT_EQ(m, before);
}

TEST(ModelMembers, AddAppendsADefaultMemberNamedByItsNumberAfterARemoval) {
    QH5ArchFile m;
    m.Construct = {ConstructData{}, ConstructData{}, ConstructData{}};
    m.Construct[2].Name = "Tredje";
    ASSERT_TRUE(removeConstruction(m, 2));
    EXPECT_EQ(m.Construct[1].Name, "Tredje");  // moved down a place
    EXPECT_EQ(addConstruction(m), 3);
    const ConstructData& added = m.Construct.back();
    EXPECT_EQ(added.Name, Strings(76) + " (3)");
    EXPECT_EQ(added.MyNr, 3);
    EXPECT_EQ(added.LeakageRef, 0) << "the first leakage description";
    EXPECT_EQ(added.Uval, 1.0f);

    m.Leakage = {LeakageData{}};
    EXPECT_EQ(addLeakage(m), 2);
    EXPECT_EQ(m.Leakage.back().Name, Strings(11590) + " 2");
    EXPECT_EQ(m.Leakage.back().Data1, 0.1f);
    EXPECT_EQ(m.Leakage.back().Data2, 0.2f);
}

TEST(ModelMembers, TheModelsOwnNamesAreSwedishInEveryLanguage) {
    const InEnglish english;
    QH5ArchFile m;
    m.Leakage = {LeakageData{}};
    addLeakage(m);
    EXPECT_EQ(m.Leakage.back().Name, "Luftläckage beskrivning nr 2");
    EXPECT_EQ(LeakageData{}.Name, "Normal svensk konstruktion (0.2 oms/hr)");
    EXPECT_EQ(FasadeData{}.Name, "Ny konstruktion");
    EXPECT_EQ(FasadDesc(m, 2), "Samma som fasad 2");
}

TEST(ModelMembers, AddedSurfacesTakeTheConstructionsOfTheLastOfTheirKind) {
    QH5ArchFile m;
    m.surfaces.resize(4);
    for (int i : {1, 3}) m.surfaces[static_cast<std::size_t>(i)].MenuType = SurfaceKind::Wall;
    m.surfaces[1].parts = {{2, SurfaceMeasure::Share, 0.3F}};
    m.surfaces[3].parts = {{3, SurfaceMeasure::Area, 12}, {2, SurfaceMeasure::Rest, 0}};
    m.surfaces[3].FormFactor = 1.2F;
    m.surfaces[3].Temp = 18;
    EXPECT_EQ(addSurface(m, SurfaceKind::Wall), 5);
    const FasadeData& wall = m.surfaces[4];
    EXPECT_EQ(wall.Name, Strings(3531) + " 5");
    EXPECT_EQ(wall.MyNr, 5);
    EXPECT_EQ(wall.MenuType, SurfaceKind::Wall);
    EXPECT_EQ(wall.parts, m.surfaces[3].parts);
    EXPECT_EQ(wall.FormFactor, 1);  // the form and the far side are not copied
    EXPECT_EQ(wall.Temp, 0);
    {  // walls are named in the chosen language, as roofs and slabs are
        const InEnglish english;
        QH5ArchFile other;
        for (const SurfaceKind kind : {SurfaceKind::Roof, SurfaceKind::Wall}) addSurface(other, kind);
        ASSERT_EQ(other.surfaces.size(), 2U);
        EXPECT_EQ(other.surfaces[0].Name, "Roof 1");
        EXPECT_EQ(other.surfaces[1].Name, "Facade 2");
    }

    // Without a kind: a roof of the one default construction, whatever roofs there are.
    m.surfaces[0].parts = {{2, SurfaceMeasure::Share, 1}};
    EXPECT_EQ(addSurface(m), 6);
    EXPECT_EQ(m.surfaces[5].Name, Strings(3529) + " 6");
    EXPECT_EQ(m.surfaces[5].MenuType, SurfaceKind::Roof);
    EXPECT_EQ(m.surfaces[5].parts, std::vector<SurfacePart>{SurfacePart{}});

    // After a removal the next one is a new description in the freed place, not the one that moved down.
    ASSERT_TRUE(removeSurface(m, 2));
    EXPECT_EQ(addSurface(m, SurfaceKind::Base), 6);
    EXPECT_EQ(m.surfaces[5].Name, Strings(3532) + " 6");
    EXPECT_EQ(m.surfaces[5].parts, std::vector<SurfacePart>{SurfacePart{}}) << "no earlier base";
    EXPECT_EQ(m.surfaces[4].Name, Strings(3529) + " 6");
}

TEST(ModelMembers, AddStopsAtTheLimitOfItsList) {
    QH5ArchFile m;
    m.Construct.resize(QH5ArchFile::maxMembers);
    m.Leakage.resize(QH5ArchFile::maxLeakages);
    m.surfaces.resize(QH5ArchFile::maxMembers);
    const QH5ArchFile full = m;
    EXPECT_EQ(addConstruction(m), 0);
    EXPECT_EQ(addLeakage(m), 0);
    EXPECT_EQ(addSurface(m, SurfaceKind::Wall), 0);
    EXPECT_EQ(m, full);
}

}  // namespace
