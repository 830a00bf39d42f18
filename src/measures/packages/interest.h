#pragma once

// Interest of measures. Rates are fractions inside (0.05 is 5 %); every rate given back is in per cent.

#include <vector>

class Messages;

/// Present value of 1 a year over `years` at the rate `rate`: (1 - (1+r)^-n) / r, and n at a rate of 0.
float CalculateFactor(float rate, float years);

/// The internal rate of return of a measure that saves `profitability` of its investment each year over
/// `years`, %. 0 at a profitability of 0.005 or less; the search covers 0 to 4000 %. A rate that cannot be
/// worked out, over a lifetime below a year or for a failed measure's investment, is told and gives 0.
float GetRent(float profitability, float years, Messages* messages = nullptr);

/// The same over the package's mean lifetime.
inline float GetRentI(float profitability, float MedelBrukstid, Messages* messages = nullptr) {
    return GetRent(profitability, MedelBrukstid, messages);
}

/// The figures of the analysed steps, from step 0, the reference state, which has neither cost nor saving.
struct StepFigures {
    std::vector<float> Besparing;     ///< net yearly saving of each step, kr
    std::vector<float> kostnad;       ///< investment of each step, kr
    std::vector<float> Brukstid;      ///< lifetime of each step, years
    std::vector<float> BesparingTot;  ///< yearly saving of the steps up to each, kr
    std::vector<float> KostnadTot;    ///< investment of the steps up to each, kr
    std::vector<float> BruksTidTot;   ///< lifetime that goes with the steps up to each, years
    /// Lifetime of the package's measure number i, from 0, years; 0 where its lifetime class is below 1.
    std::vector<float> measureYears;
    int AntalÅtgärderValda = 0;  ///< analysed steps
};

/// Rates of steps 1..n together, %; 99999 where there is nothing to pay back, -9999 where none is found.
float KalcylRäntaAccA(const StepFigures& steps, int n);
float KalcylRäntaTotN(const StepFigures& steps, int n);
float KalcylRäntaTotNx(const StepFigures& steps, int n);
float KalcylRäntaTotA(const StepFigures& steps, int n);
float KalcylRäntaTotAx(const StepFigures& steps, int n);
float CalculRent_Acc_N_17(const StepFigures& steps, int n);
