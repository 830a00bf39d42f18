/*
 * Advances the temperatures of a layered construction by one time step, node by node. setFaks
 * turns a material's properties into the coefficients that the step methods read, so it has to run
 * first, and again whenever the spacing, the time step or the material changes. The steps read the
 * old row and write only to the new one, so the nodes can be taken in any order and the caller
 * carries the new row over afterwards. Recalsx1 and Recalsx1x share explicitStep, while Recals and
 * RecalsOnes work through exchange. None of them limits its result: checktemp is a separate call.
 */
#include "project/envelope/layers/layer_conduction.h"

#include <QString>

#include "platform/error.h"

namespace {

// A negative node turns into a huge index in the cast, so it throws just as a node past the end
// does.
float at(const std::vector<float>& row, int node) { return row.at(static_cast<std::size_t>(node)); }
float& at(std::vector<float>& row, int node) { return row.at(static_cast<std::size_t>(node)); }

void checkFinite(double value) {
    if (!std::isfinite(value)) throw Error(QString("Heat conduction: %1 is not a number").arg(value));
}

/// The heat that a cell of capacity `near` takes from one of capacity `far` across the difference `d`.
double exchange(float twoFourier, float near, float far, float d, bool alike) {
    // This comes before the capacity check, so two cells without capacity but at equal
    // temperatures raise no Error here.
    if (d == 0) return 0;
    if (alike) return double(twoFourier) * near * d;
    const double sum = double(near) + far;
    if (sum == 0) throw Error("Heat conduction: two cells without capacity");
    return double(near) * twoFourier * near * d / sum;
}

}  // namespace

void LayerConduction::setFaks(int I) {
    const LayerMaterial& m = materials(I);
    LayerCoefficients& k = coefficients(I);
    const float dx = NodeSpacing;
    const float dt = TimeStep;
    // These four are divisors below. The diffusivity is not, so a zero there passes and gives
    // Fourier numbers of 0.
    if (dx == 0 || m.LayerConductivity == 0 || m.LayerDensity == 0 || m.LayerSpecHeat == 0)
        throw Error(
            QString("Heat conduction: material %1 lacks a spacing, conductivity, density or heat").arg(I));
    // Worked out whole before it is stored, so that a layer is never left half recomputed.
    LayerCoefficients n = k;
    n.LayerBiot = m.LayerTransferCoeff / 2 * dx / m.LayerConductivity;
    n.LayerBiotHigh = n.LayerBiot > 0.1F;
    // With a = 1e-6, Δt = 60 and Δx = 0.05 this is 6e-5 / 0.025² = 0.096, which counts as stable;
    // LayerTwoFourier is then half of it, 0.048.
    n.LayerHalfFourier = static_cast<float>(m.LayerDiffusivity * dt / (double(dx / 2) * double(dx / 2)));
    n.LayerStable = n.LayerHalfFourier < 0.5F;
    n.LayerDiffCondProduct = m.LayerDiffusivity * m.LayerConductivity;
    n.LayerNodeCapacity = m.LayerDensity * dx * m.LayerSpecHeat;
    n.LayerTwoFourier = dt * 2 * m.LayerDiffusivity / dx / dx;
    n.LayerCentreWeight = 1 - n.LayerTwoFourier;
    n.LayerStepPerCapacity = dt / m.LayerDensity / m.LayerSpecHeat / dx;
    n.LayerConductance = m.LayerConductivity / dx;
    // This one comes from λ, ρ and c, but LayerTwoFourier from the diffusivity held beside them.
    // The weights used at an unstable material change add up to 1 only if a = λ / (ρ c).
    n.LayerFourier = n.LayerStepPerCapacity * n.LayerConductance;
    for (float value :
         {n.LayerBiot, n.LayerHalfFourier, n.LayerDiffCondProduct, n.LayerNodeCapacity, n.LayerTwoFourier,
          n.LayerCentreWeight, n.LayerStepPerCapacity, n.LayerConductance, n.LayerFourier})
        checkFinite(value);
    k = n;
}

void LayerConduction::checktemp(float& Temp) const {
    if (Temp > 500) Temp = 500;
    if (Temp < MinNodeTemp) Temp = MinNodeTemp;
}

void LayerConduction::explicitStep(const std::vector<float>& before, std::vector<float>& after, int i,
                                   float scale) {
    const float left = at(before, i - 1);
    const float centre = at(before, i);
    const float right = at(before, i + 1);
    const int m = layerOf(i);
    const bool sameLeft = layerOf(i - 1) == m;
    const bool sameRight = layerOf(i + 1) == m;
    const LayerCoefficients& k = coefficients(m);
    // The three weights add up to 1. With f = 0.25, neighbours at 10 and 40 and a centre at 20
    // give 10 + 2.5 + 10 = 22.5.
    const auto blended = [&] {
        const float f = k.LayerHalfFourier / scale;
        return (1 - 2 * f) * centre + f * left + f * right;
    };
    // Tested first, so a layer of one node passes without an Error as long as it and its
    // neighbours have exactly the same temperature.
    if (left == centre && centre == right) {
        at(after, i) = centre;
    } else if (sameLeft && sameRight) {
        at(after, i) = blended();
    } else if (!sameLeft && !sameRight) {
        throw Error(QString("To thin layer at pos %1!").arg(i));
    } else if (k.LayerStable) {
        at(after, i) = blended();
    } else {
        // Unstable at a material change: never let the node overshoot its warmer neighbour.
        float next = (right + left) * k.LayerFourier + k.LayerCentreWeight * centre;
        // With LayerFourier 0.6 and LayerCentreWeight -0.2, a node at 0 between two at 20 would
        // reach 24 and is held at 20. A node already warmer than both neighbours is not limited.
        const float warmer = left > right ? left : right;
        if (next > warmer && centre <= warmer) next = warmer;
        at(after, i) = next;
    }
    checkFinite(at(after, i));
}

void LayerConduction::Recalsx1(int Skikt) { explicitStep(NodeTemp, NodeTempNew, Skikt, 1); }
// A Fourier number falls with the square of the spacing, so five times the spacing divides it by
// 25.
void LayerConduction::Recalsx1x(int Skikt) { explicitStep(CoarseTemp, CoarseTempNew, Skikt, 25); }

void LayerConduction::Recals(int Skikt) {
    const int i = Skikt;
    const int mL = layerOf(i - 1), m = layerOf(i), mR = layerOf(i + 1);
    const float cL = coefficients(mL).LayerNodeCapacity;
    const float c = coefficients(m).LayerNodeCapacity;
    const float cR = coefficients(mR).LayerNodeCapacity;
    const float t = at(NodeTemp, i);
    const float dL = at(NodeTemp, i - 1) - t;
    const float dR = at(NodeTemp, i + 1) - t;
    // The differences are neighbour minus node, so a positive heat warms node i.
    const double qL = exchange(coefficients(mL).LayerTwoFourier, cL, c, dL, c == cL);
    const double qR = exchange(coefficients(mR).LayerTwoFourier, cR, c, dR, c == cR);
    // exchange refuses only a pair that both lack capacity, so the divisor of the balance needs
    // its own check.
    if (c == 0) throw Error("Heat conduction: a cell without capacity");
    // The heat content is counted from absolute zero. With c = 2, t = 10, qL = 4 and qR = -2 it
    // gives (566.3 + 2) / 2 - 273.15 = 11.
    const double balanced = (c * (t + 273.15) + qL + qR) / c - 273.15;
    checkFinite(balanced);
    float next = static_cast<float>(balanced);
    next = static_cast<float>(next + 1e-5 * (at(NodeTemp, i - 1) - t) + 1e-6 * (at(NodeTemp, i + 1) - t));
    at(NodeTempNew, i) = next;
}

void LayerConduction::RecalsOne(int Riktning) {
    if (Riktning == 0)
        RecalsOnes(0, 1);
    else
        RecalsOnes(LastNode, LastNode - 1);
}

void LayerConduction::RecalsOnes(int Reciver, int Sender) {
    const int mr = layerOf(Reciver), ms = layerOf(Sender);
    const float cr = coefficients(mr).LayerNodeCapacity;
    const float cs = coefficients(ms).LayerNodeCapacity;
    const float d = at(NodeTemp, Reciver) - at(NodeTemp, Sender);
    const double q = exchange(coefficients(mr).LayerTwoFourier, cr, cs, d, ms == mr);
    if (cs == 0) throw Error("Heat conduction: a cell without capacity");
    const double next = (cs * (at(NodeTemp, Reciver) + 273.15) + q) / cs - 273.15;
    checkFinite(next);
    at(NodeTempNew, Sender) = static_cast<float>(next);
}
