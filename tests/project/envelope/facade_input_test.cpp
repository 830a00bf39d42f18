#include "project/envelope/facade/facade_input.h"

TEST(FacadeInput, AStoredModeThatCannotShowTheValuesOpensAsOnePerFacadeAndFewerValuesComeFromThoseTyped) {
    using Mode = FacadeInputMode;
    PerFacade<float> areas = {40, 30, 30, 40};  // south, east, west, north
    const auto area = [&areas](Facade facade) -> float& { return areas(facade); };
    EXPECT_EQ(modeThatFits(Mode::SameForAll, area), Mode::PerFacade);  // one box would show 40 for 30 m² too
    EXPECT_EQ(modeThatFits(Mode::SameOpposite, area), Mode::SameOpposite);

    areas(Facade::South) = 55;  // typed with one value per facade, then two values for the four
    areas(Facade::East) = 25;
    spreadOverFacades(Mode::SameOpposite, area);
    EXPECT_EQ(areas, (PerFacade<float>{55, 25, 25, 55}));
}
