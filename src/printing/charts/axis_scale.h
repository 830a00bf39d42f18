#pragma once

#include <QString>

/// The values of an axis.
struct AxisScale {
    double min = 0;
    double max = 1;
    int divisions = 5;         ///< steps between labelled values
    int subdivisions = 1;      ///< grid steps within each of those
    int places = -1;           ///< decimals of the labels; below 0 as many as the step needs
    double labelledEvery = 0;  ///< above 0: of the divisions' values only its multiples are labelled
    QString suffix;            ///< after every label: "%"
    QString topSuffix;         ///< after the label of `max` alone: " [W/m²]"
    bool plusSign = false;     ///< "+" before the labels above 0
    /// Each label with about four digits by its own size, as a printed table writes it: "0,5000", "1,250",
    /// "2".
    bool printDigits = false;

    double step() const { return (max - min) / divisions; }
    /// Decimals that the labels need.
    int decimals() const;
    /// The label of the value `division` steps above `min`.
    QString label(int division) const;
    bool operator==(const AxisScale&) const = default;
};

/// Round values that enclose `low`..`high` in at most about `most` steps of 1, 2 or 5 times a power of ten.
AxisScale automaticScale(double low, double high, int most = 8);
