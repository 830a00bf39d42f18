#pragma once

#include "core/texts.h"
#include "printing/pages/print_job.h"

class Dialog;
class QPushButton;
class QWidget;
class Workspace;

/// A window whose report definition holds free texts: a header field numbered 1500 + n shows free text n of
/// the one that is open, and nothing while none is.
class FreeTextSource {
public:
    virtual ~FreeTextSource() = default;
    /// Free text n, from 1; empty for a number that the definition has no text for.
    virtual QString freeText(int n) const = 0;
};

/// The letterhead of the open project, stamped with the present time.
/// What a header row of an input shows, from the open project and its latest run.
HeaderValue headerValueOf(Workspace& workspace);
Letterhead letterheadOf(Workspace& workspace);

/// Whether a printout asks which printer: where the settings say so, or not, for the few that go straight to
/// the printer at hand. Without a default printer each asks, there being nothing else to print on.
enum class PrinterChoice { AsTheSettingsSay, Never };

/// What every Print button does. It prints on the default printer, or asks which when the settings say so. On
/// a computer without printers it asks for the name of a PDF file and opens that. Failures are reported.
/// Gives whether it printed.
bool print(QWidget* parent, Workspace& workspace, const Printout& printout,
           PrinterChoice asking = PrinterChoice::AsTheSettingsSay);

/// Gives a dialog its Print button. The printout reads the draft as it is when the button is pressed.
QPushButton* addPrintButton(Dialog& dialog, Workspace& workspace, Printout printout,
                            const QString& caption = Strings(38));  // Print
