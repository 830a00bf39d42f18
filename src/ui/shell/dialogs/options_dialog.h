#pragma once

#include "ui/kit/dialog.h"
#include "ui/shell/dialogs/folder_page.h"
#include "ui/shell/dialogs/program_options.h"

/// Makes a language the program's at once, and gives the settings being edited what the change writes in
/// them. False where the language could not be read.
using LanguageChange = std::function<bool(const QString& name, ProgramSettings& edited)>;

class OptionsDialog : public DraftDialog<ProgramOptions> {
public:
    /// `readCatalogue` reads the energy catalogue and `changeLanguage` changes the language at once, whether
    /// the dialog ends with OK or not.
    OptionsDialog(ProgramOptions options, QWidget* parent, CatalogueReading readCatalogue = {},
                  LanguageChange changeLanguage = {});

private:
    bool confirm() override;
    ProgramSettings& settings() { return draft().settings; }

    Form page(QTabWidget* tabs, int title);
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
    LanguageChange changeLanguage_;
};
