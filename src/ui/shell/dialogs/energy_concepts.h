#pragma once

#include "ui/kit/dialog.h"

/// Explains bought energy, heat production and the building's needs with a picture of the three system
/// boundaries.
class EnergyConcepts : public Dialog {
public:
    explicit EnergyConcepts(QWidget* parent);

private:
    QString explanation() const;

    bool heatOnly_ = false;
    int topic_ = 0;  ///< 1..3 a system boundary; see `explanation`
};
