#pragma once

#include "ui/kit/dialog.h"
#include "ui/shell/dialogs/program_options.h"

class OptionsDialog : public DraftDialog<ProgramOptions> {
public:
    OptionsDialog(ProgramOptions options, QWidget* parent);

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
};
