#pragma once

// Applying one measure of a package to a building. A measure changes the inputs in place and restores
// nothing: whoever applies one starts from the building state that the measure is meant for.

#include <QString>
#include <functional>
#include <vector>

#include "project/measures/measure.h"

struct Project;
struct PrimEnergyData;

/// Something that applying a measure has to tell the user.
struct MeasureNote {
    enum class Kind {
        Plain,       ///< shown every time
        InputError,  ///< shown once a run for each measure and `inputError`, titled "FEL I INDATA"
        Failure,     ///< the application broke off; titled "ERROR"
    };
    Kind kind = Kind::Plain;
    int inputError = 0;  ///< 1..3 for an input error
    QString text;
    bool operator==(const MeasureNote&) const = default;
};

/// What became of one application.
struct MeasureApplication {
    bool applied = true;  ///< false: the building is as it was, and the step is to be marked failed
    QString failure;      ///< why it was not applied
    std::vector<MeasureNote> notes;
};

/// What the application needs beyond the building.
struct MeasureSources {
    const PrimEnergyData* catalogue = nullptr;  ///< completes supply units read from files
    /// Applies a facade or window measure by its detailed definition, where another way than the measure's
    /// own is wanted.
    std::function<void(Project&, const TotalAnalysÅtgärdClass&)> envelopeDetail;
};

/// True when type `typ` has a change for subtype `UnderTyp`. Types 2 and 3 leave the subtype to their
/// detailed definitions, and type 14 does not look at it.
bool hasChange(int typ, int UnderTyp);

/// Applies `measure`, number `n` of its package, to `building`.
MeasureApplication SetTotalAnalysFaktorer(Project& building, const TotalAnalysÅtgärdClass& measure, int n,
                                          const MeasureSources& sources);
