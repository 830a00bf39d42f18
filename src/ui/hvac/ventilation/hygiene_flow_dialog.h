#pragma once

#include "project/loads/hygiene_flows.h"
#include "ui/kit/dialog.h"

/// The hygiene flows that the persons of the internal loads need by one of five rules, for working days by
/// day and at night in summer and winter. OK hands on those of a summer working day.
class HygieneFlowDialog : public Dialog {
public:
    HygieneFlowDialog(const Project& project, QWidget* parent);

    /// l/s·m²
    float flow(DayPart part) const { return flows_(DayType::Workday, part, Season::Summer); }

private:
    HygieneRule rule_ = HygieneRule::Persons10;
    HygieneFlows flows_;
};
