#pragma once

// The straight line through (xa, ya) and (xb, yb), at x. The variants differ in what they do outside the two
// points and when the points coincide. Floats stay floats unless a double takes part.

#include "core/arithmetic.h"

/// The bare line, weighted between its ends. The points must differ.
template <class Real>
constexpr Real weightedBetween(Real x, Real xa, Real xb, Real ya, Real yb) {
    const Real share = (x - xb) / (xa - xb);
    return share * ya + (1 - share) * yb;
}

/// Level outside the points. Where `xa` is not below `xb` it is a step at `xa`.
template <class X, class XA, class XB, class YA, class YB, class Real = RealOf<X, XA, XB, YA, YB>>
constexpr Real InterpolClamped(X x, XA xa, XB xb, YA ya, YB yb) {
    if (x <= xa) return ya;
    if (x >= xb) return yb;
    return weightedBetween<Real>(x, xa, xb, ya, yb);
}

/// Goes on outside the points; coinciding points give their mean.
template <class X, class XA, class XB, class YA, class YB, class Real = RealOf<X, XA, XB, YA, YB>>
constexpr Real InterpolOrMean(X x, XA xa, XB xb, YA ya, YB yb) {
    if (std::abs(xa - xb) < 1e-12) return (Real(ya) + yb) / 2;
    return weightedBetween<Real>(x, xa, xb, ya, yb);
}

/// Level outside the points, with `xa` as the upper one.
template <class X, class XA, class XB, class YA, class YB, class Real = RealOf<X, XA, XB, YA, YB>>
constexpr Real InterpolCapped(X x, XA xa, XB xb, YA ya, YB yb) {
    if (x > xa - 1e-10 || x >= xa) return ya;
    if (x < xb) return yb;
    return yb + (Real(x) - xb) * (Real(ya) - yb) / (Real(xa) - xb);
}

/// Goes on outside the points; coinciding points give `ya`.
template <class X, class XA, class XB, class YA, class YB, class Real = RealOf<X, XA, XB, YA, YB>>
constexpr Real InterpolLinear(X x, XA xa, XB xb, YA ya, YB yb) {
    if (std::abs(xa - xb) < 1e-10) return ya;
    return ya + (Real(yb) - ya) * ((Real(x) - xa) / (Real(xb) - xa));
}

/// Level outside the points; coinciding points make a step.
template <class X, class XA, class XB, class YA, class YB, class Real = RealOf<X, XA, XB, YA, YB>>
constexpr Real InterpolLimited(X x, XA xa, XB xb, YA ya, YB yb) {
    if (x < xa) return ya;
    if (x > xb) return yb;
    return InterpolLinear(x, xa, xb, ya, yb);
}

/// Level outside the points; coinciding points give `ya` everywhere.
template <class X, class XA, class XB, class YA, class YB, class Real = RealOf<X, XA, XB, YA, YB>>
constexpr Real InterpolLimitedSafe(X x, XA xa, XB xb, YA ya, YB yb) {
    if (std::abs(xa - xb) < 1e-10) return ya;
    return InterpolLimited(x, xa, xb, ya, yb);
}
