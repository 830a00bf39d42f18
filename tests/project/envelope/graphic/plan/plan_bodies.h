#pragma once

// Drawn bodies for the tests of the plan and of the building editor, and the plan that they are laid out on.

#include <vector>

#include "project/envelope/graphic/plan/body_geometry.h"

// GCC 12 takes the side references that a body is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

/// A body of `xl` by `yl` m around (`xo`, `yo`), `height` m tall and turned by `angle` degrees.
inline CubeClass body(float xo, float yo, float xl, float yl, float height = 10, float angle = 0) {
    CubeClass cube;
    cube.Xo = xo;
    cube.Yo = yo;
    cube.XL = xl;
    cube.YL = yl;
    cube.Height = height;
    cube.Angle = angle;
    return cube;
}

/// The bodies, numbered from 1, with the points and lines of their plan.
inline Plan laidOut(std::vector<CubeClass> bodies) {
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i].MyNr = static_cast<std::int16_t>(i + 1);
    Plan plan;
    Set_all_point_and_lines(plan, bodies);
    return plan;
}
