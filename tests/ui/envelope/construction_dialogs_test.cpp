#include "support/common/recorded_messages.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"

#include <gtest/gtest.h>

#include "ui/envelope/graphic/construction_dialog.h"
#include "ui/envelope/graphic/leakage_dialog.h"
#include "ui/envelope/graphic/surface_dialog.h"

// GCC 12 takes the parts that a description is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

/// A wall and a window, the window used by the one surface description, and two leakage descriptions.
QH5ArchFile wallAndWindow() {
    QH5ArchFile model;
    ConstructData wall;
    wall.MyNr = 1;
    wall.Name = "Yttervägg";
    wall.MenuType = ConstructionKind::Wall;
    wall.Uval = 0.18f;
    wall.Thickness = 0.4f;
    wall.LeakageRef = 1;
    ConstructData window;
    window.MyNr = 2;
    window.Name = "Fönster 3-glas";
    window.MenuType = ConstructionKind::Window;
    window.Uval = 1.2f;
    window.GlasPart = 0.8f;
    model.Construct = {wall, window};
    FasadeData surface;
    surface.parts = {SurfacePart{2, SurfaceMeasure::Share, 0.2f}, SurfacePart{3, SurfaceMeasure::Rest, 0}};
    model.surfaces = {surface};
    LeakageData tight;
    tight.Name = "Tät";
    tight.Data1 = 0.05f;
    tight.Data2 = 0.1f;
    model.Leakage = {LeakageData{}, tight};
    return model;
}

}  // namespace

GALLERY_WINDOW(ConstructionsNoneChosen, new ConstructionDialog(wallAndWindow(), 0, nullptr))
GALLERY_WINDOW(ConstructionsWall, new ConstructionDialog(wallAndWindow(), 1, nullptr))
GALLERY_WINDOW(ConstructionsWindow, new ConstructionDialog(wallAndWindow(), 2, nullptr))
GALLERY_WINDOW(LeakageDescriptions, new LeakageDialog(wallAndWindow(), 2, nullptr))

TEST(ConstructionDialog, OnlyWindowsAndFreeConstructionsKeepAGlassPart) {
    for (const auto& [kind, kept] : {std::pair{ConstructionKind::Roof, false},
                                     {ConstructionKind::Wall, false},
                                     {ConstructionKind::Base, false},
                                     {ConstructionKind::Door, false},
                                     {ConstructionKind::Window, true},
                                     {ConstructionKind::Advanced, true}}) {
        ConstructData window;
        window.GlasPart = 0.8f;
        setConstructionKind(window, kind);
        EXPECT_EQ(window.GlasPart, kept ? 0.8f : 0.f) << static_cast<int>(kind);
        setConstructionKind(window, ConstructionKind::Window);
        EXPECT_EQ(window.GlasPart, kept ? 0.8f : 0.f) << "a switch back does not bring it back";
    }
}

TEST(ConstructionDialog, RefusesToRemoveAConstructionThatASurfaceUsesAndRenumbersTheRest) {
    ConstructionDialog dialog(wallAndWindow(), 2, nullptr);
    RecordedMessages messages;
    dialog.removeConstruction(messages);  // the surface uses the window
    EXPECT_EQ(dialog.draft().Construct.size(), 2u);
    EXPECT_EQ(messages.told, QStringList{Strings(11560)});

    QH5ArchFile model = wallAndWindow();
    model.surfaces[0].parts = {SurfacePart{2, SurfaceMeasure::Rest, 0}};
    ConstructionDialog second(model, 1, nullptr);
    second.removeConstruction(messages);
    ASSERT_EQ(second.draft().Construct.size(), 1u);
    EXPECT_EQ(second.draft().Construct[0].Name, "Fönster 3-glas");
    EXPECT_EQ(second.draft().surfaces[0].parts[0].ConstructRef, 1) << "still the window";
}

TEST(ConstructionDialog, AddsANumberedConstructionAndCancelLeavesTheModel) {
    const QH5ArchFile model = wallAndWindow();
    ConstructionDialog dialog(model, 0, nullptr);
    dialog.addConstruction();
    EXPECT_EQ(dialog.shown(), 3);
    EXPECT_EQ(dialog.draft().Construct.back().Name, Strings(76) + " (3)");
    EXPECT_EQ(dialog.draft().Construct.back().LeakageRef, 0);
}

TEST(LeakageDialog, KeepsEveryConstructionsChoiceAndRenumbersOnRemoval) {
    QH5ArchFile model = wallAndWindow();
    model.Construct[1].LeakageRef = 1;
    model.Leakage.insert(model.Leakage.begin() + 1, LeakageData{});  // 3 descriptions, both use the last
    model.Construct[0].LeakageRef = model.Construct[1].LeakageRef = 2;
    LeakageDialog dialog(model, 2, nullptr);
    RecordedMessages messages;
    dialog.removeLeakage(messages);
    EXPECT_EQ(dialog.draft().Leakage.size(), 2u);
    EXPECT_EQ(dialog.draft().Construct[0].LeakageRef, 1);
    EXPECT_EQ(dialog.draft().Construct[1].LeakageRef, 1);
    dialog.show(2);
    dialog.removeLeakage(messages);  // in use: refused
    EXPECT_EQ(dialog.draft().Leakage.size(), 2u);
}

TEST(LeakageDialog, LeakageRisesWithTheRootOfTheTemperatureDifference) {
    // 0.1 at 20 °C and 0.2 at 0 °C outdoors: f = (2 − 1)/√20 × 100 = 22.36 %/√K.
    EXPECT_NEAR(leakagePercentFactor(0.1, 0.2), 22.3607, 1e-3);
    EXPECT_NEAR(leakageAt(0.1, 0.2, 20), 0.1, 1e-9);
    EXPECT_NEAR(leakageAt(0.1, 0.2, 0), 0.2, 1e-9);
    EXPECT_NEAR(leakageAt(0.1, 0.2, -30), 0.1 * (1 + std::sqrt(50.0 / 20)), 1e-9);
    EXPECT_EQ(leakagePercentFactor(0.005, 0.2), 0);
    EXPECT_FALSE(leakageValid(-0.1, 0.2));
    EXPECT_FALSE(leakageValid(0.3, 0.2));
    EXPECT_TRUE(leakageValid(0.1, 0.1));
}

namespace {

/// A wall description of a wall and a window, and a base, used by one body.
QH5ArchFile withSurfaces() {
    QH5ArchFile model = wallAndWindow();
    FasadeData wall;
    wall.Name = "Fasad";
    wall.MenuType = SurfaceKind::Wall;
    wall.parts = {SurfacePart{1, SurfaceMeasure::Rest, 0}, SurfacePart{2, SurfaceMeasure::Share, 0.2f}};
    FasadeData base;
    base.Name = "Platta";
    base.MenuType = SurfaceKind::Base;
    base.TempType = FarSide::Fixed;
    base.Temp = 10;
    model.surfaces = {base, wall};
    return model;
}

}  // namespace

GALLERY_WINDOW(SurfaceDescriptionWall, new SurfaceDialog(withSurfaces(), SurfaceKind::Wall, 2, nullptr))
GALLERY_WINDOW(SurfaceDescriptionBase, new SurfaceDialog(withSurfaces(), SurfaceKind::Base, 1, nullptr))

TEST(SurfaceDialog, AsksBeforeStoringSharesThatCannotAddUp) {
    struct Case {
        std::vector<SurfacePart> parts;
        int question;
    };
    using M = SurfaceMeasure;
    const Case cases[] = {
        {{{1, M::Share, 0.7f}, {2, M::Share, 0.5f}}, 4057},
        {{{1, M::Share, -0.1f}}, 4056},
        {{{1, M::Rest, 0}, {1, M::Rest, 0}}, 0},
        {{{1, M::Rest, 0}, {1, M::Rest, 0}, {2, M::Rest, 0}}, 4054},
        {{{1, M::Rest, 0}, {2, M::Area, 30}}, 0},
    };
    for (const Case& c : cases) {
        QH5ArchFile model = withSurfaces();
        model.surfaces[1].parts = c.parts;
        SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
        RecordedMessages messages;
        messages.answer = Answer::Yes;  // go back and change it
        EXPECT_EQ(dialog.sharesAccepted(messages), c.question == 0) << c.question;
        EXPECT_EQ(messages.asked.size(), c.question == 0 ? 0 : 1);
        if (c.question != 0) {
            EXPECT_TRUE(messages.asked.value(0).endsWith(Strings(c.question)));
        }
        messages.answer = Answer::No;  // store it all the same
        EXPECT_TRUE(dialog.sharesAccepted(messages));
    }
}

TEST(SurfaceDialog, ABaseLiesAgainstAFixedTemperatureAndAWallAgainstTheOutdoorAir) {
    FasadeData surface;
    setSurfaceKind(surface, SurfaceKind::Base);
    EXPECT_EQ(surface.TempType, FarSide::Fixed);
    setSurfaceKind(surface, SurfaceKind::Advanced);
    EXPECT_EQ(surface.TempType, FarSide::Fixed);
    setSurfaceKind(surface, SurfaceKind::Wall);
    EXPECT_EQ(surface.TempType, FarSide::OutdoorDamped);
}

TEST(SurfaceDialog, ListsOnlyItsKindAndRefusesToRemoveAUsedDescription) {
    QH5ArchFile model = withSurfaces();
    CubeClass body;
    body.FasadDataRef(1) = 2 + 4;  // facade 1 is the wall description
    model.Cube = {body};
    SurfaceDialog wrongKind(model, SurfaceKind::Roof, 2, nullptr);
    EXPECT_EQ(wrongKind.shown(), 0);
    SurfaceDialog dialog(model, SurfaceKind::Wall, 2, nullptr);
    RecordedMessages messages;
    dialog.removeSurface(messages);
    EXPECT_EQ(dialog.draft().surfaces.size(), 2u);
    EXPECT_EQ(messages.told, QStringList{Strings(11570)});
    dialog.addSurface();
    EXPECT_EQ(dialog.shown(), 3);
    EXPECT_EQ(dialog.draft().surfaces[2].parts, model.surfaces[1].parts) << "the parts of the last wall";
}

TEST(LeakageDialog, AddsAnEmptyDescriptionAndOkRefusesAShownLeakageThatFallsWhenItIsColder) {
    LeakageDialog dialog(wallAndWindow(), 1, nullptr);
    dialog.addLeakage();
    EXPECT_EQ(dialog.shown(), 3);
    EXPECT_EQ(dialog.draft().Leakage[2].Name, "New Leakage Ref");
    EXPECT_EQ(dialog.draft().Leakage[2].Data1, 0.f);
    EXPECT_TRUE(pressOk(dialog)) << "0 and 0 is a leakage";

    QH5ArchFile model = wallAndWindow();
    model.Leakage[0].Data1 = 0.3f;  // above the 0.2 at 20 K colder
    LeakageDialog wrong(model, 1, nullptr);
    EXPECT_FALSE(pressOkAndAnswer(wrong));
}
