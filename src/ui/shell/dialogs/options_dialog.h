#pragma once

#include "ui/kit/dialog.h"
#include "ui/shell/dialogs/folder_page.h"
#include "ui/shell/dialogs/program_options.h"

class OptionsDialog : public DraftDialog<ProgramOptions> {
public:
    /// `readCatalogue` reads the energy catalogue at once, whether the dialog ends with OK or not.
    OptionsDialog(ProgramOptions options, QWidget* parent, CatalogueReading readCatalogue = {});

private:
    bool confirm() override;
    ProgramSettings& settings() { return draft().settings; }

    void addProjectInputs(Form form);
    void addProgramOptions(Form form);
    void addDiagramOptions(Form form);
    void addPowerAxis(Form form);
    void addPrintingPage(Form page);
    void addTemperaturePage(Form page);
    void addNationalPage(Form page);
    QWidget* colourButton(int curve);

    QString settingsFolder_;  ///< when the dialog opened
    CatalogueReading readCatalogue_;
};
