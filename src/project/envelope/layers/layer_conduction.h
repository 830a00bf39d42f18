#pragma once

// Transient heat conduction through a layered construction, one dimension, stepped explicitly in time: a row
// of nodes from the inner surface (node 0) to the outer one (LastNode), each in one of up to 13 materials.
// Temperatures are °C; the other quantities are in one consistent set of units of the caller's choice.

#include <vector>

#include "core/array.h"

using Materials = Range<1, 13>;

/// The coefficients of one material for the node spacing and time step in use.
struct LayerCoefficients {
    float LayerBiot = 0;             ///< h / 2 · Δx / λ
    bool LayerBiotHigh = false;      ///< the Biot number is above 0.1
    float LayerHalfFourier = 0;      ///< a · Δt / (Δx / 2)², the Fourier number of half a cell
    bool LayerStable = false;        ///< the half cell's Fourier number is below 0.5
    float LayerDiffCondProduct = 0;  ///< a · λ
    float LayerNodeCapacity = 0;     ///< ρ · Δx · c: heat capacity of one cell per unit area
    float LayerTwoFourier = 0;       ///< Δt · 2a / Δx²: the share of a difference exchanged in a step
    float LayerCentreWeight = 0;     ///< 1 − the above
    float LayerStepPerCapacity = 0;  ///< Δt / (ρ c Δx)
    float LayerConductance = 0;      ///< λ / Δx
    float LayerFourier = 0;          ///< λ Δt / (ρ c Δx²)
};

/// One material's properties.
struct LayerMaterial {
    float LayerDensity = 0;        ///< ρ
    float LayerSpecHeat = 0;       ///< c
    float LayerConductivity = 0;   ///< λ
    float LayerDiffusivity = 0;    ///< a, held beside λ, ρ and c
    float LayerTransferCoeff = 0;  ///< h of the Biot number
};

/// Two rows of nodes share the materials: a fine one, and a coarse one with five times the spacing.
struct LayerConduction {
    std::vector<float> NodeTemp, NodeTempNew;      ///< the fine row before and after the step
    std::vector<float> CoarseTemp, CoarseTempNew;  ///< the coarse row before and after the step
    std::vector<std::int16_t> NodeLayer;           ///< the material of each node, 1..13
    int LastNode = 0;                              ///< the outer boundary node
    float NodeSpacing = 0;                         ///< Δx of the fine row
    float TimeStep = 0;                            ///< Δt
    float MinNodeTemp = 0;                         ///< the lowest temperature that checktemp lets through
    Array<LayerMaterial, Materials> materials;
    Array<LayerCoefficients, Materials> coefficients;

    /// Derives the coefficients of material `I`.
    void setFaks(int I);
    /// Keeps a temperature between MinNodeTemp and 500 °C; the lower limit wins.
    void checktemp(float& Temp) const;

    /// One explicit step of the inner node `Skikt` of the fine row. A layer of one node between two other
    /// materials cannot be stepped: that is an Error.
    void Recalsx1(int Skikt);
    /// The same on the coarse row.
    void Recalsx1x(int Skikt);
    /// A step of an inner node of the fine row by the heat that its two neighbours' cells exchange with it.
    void Recals(int Skikt);
    /// The node next to the inner boundary (`Riktning` 0) or the outer one.
    void RecalsOne(int Riktning);
    /// `Sender` takes the temperature of `Reciver`, the boundary node, with the heat they exchange.
    void RecalsOnes(int Reciver, int Sender);

private:
    void explicitStep(const std::vector<float>& before, std::vector<float>& after, int node, float scale);
    int layerOf(int node) const { return NodeLayer.at(static_cast<std::size_t>(node)); }
};
