#pragma once

#include <functional>

#include "ui/kit/dialog.h"

class Workspace;
struct EnvelopeDraft;
struct UValueSummary;

/// The table of areas, U-values and UA-values per surface.
void addSummaryTable(Form form, const std::function<UValueSummary()>& summary);
/// Tells, OK only, when a surface's windows, doors and bridges with area are larger than the surface: in the
/// user's language from the bridges' summary tab, in Swedish from the building's summary.
enum class AreaMessage { Translated, Swedish };
void informOfAreaError(QWidget* window, const UValueSummary& summary,
                       AreaMessage wording = AreaMessage::Swedish);

/// The U-value summary of an envelope, which must outlive the dialog.
class SummaryDialog : public Dialog {
public:
    /// For an envelope from the graphic model, accepting the dialog means going over to numeric input.
    enum class Source { NumericInput, GraphicModel };

    SummaryDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent,
                  Source source = Source::NumericInput);

    int exec() override;

private:
    std::function<UValueSummary()> summary_;
};
