#pragma once

#include "ui/kit/dialog.h"
#include "ui/shell/dialogs/folder_page.h"
#include "ui/shell/dialogs/program_options.h"

/// Makes a language the program's at once, and gives the settings being edited what the change writes in
/// them. False where the language could not be read.
using LanguageChange = std::function<bool(const QString& name, ProgramSettings& edited)>;

/// Takes the printing font and the millimetre scale, as the dialog now has them, into the settings in use.
using PrintingChange = std::function<void(const PrinterProp& edited)>;

class OptionsDialog : public DraftDialog<ProgramOptions> {
public:
    /// `readCatalogue` reads the energy catalogue, and `changeLanguage` and `changePrinting` change the
    /// language and the printing font and scale at once, whether the dialog ends with OK or not.
    /// `editPrices` opens the electricity prices by season once this dialog has closed as by Cancel.
    OptionsDialog(ProgramOptions options, QWidget* parent, CatalogueReading readCatalogue = {},
                  LanguageChange changeLanguage = {}, PrintingChange changePrinting = {},
                  std::function<void()> editPrices = {});

private:
    bool confirm() override;
    ProgramSettings& settings() { return draft().settings; }

    Form page(QTabWidget* tabs, int title);
    void addProjectInputs(Form form);
    void addProgramOptions(Form form);
    void addDiagramOptions(Form form);
    void addPowerAxis(Form form);
    void addPrintingPage(Form page);
    void addPrinterChoice(Form printer);
    void addTemperaturePage(Form page);
    void addNationalPage(Form page);
    QWidget* colourButton(int curve);
    /// A box of the printing font or scale, which acts at once.
    Bound<bool> printingAtOnce(bool& field);
    void printingChanged();

    QString settingsFolder_;  ///< when the dialog opened
    CatalogueReading readCatalogue_;
    LanguageChange changeLanguage_;
    PrintingChange changePrinting_;
    std::function<void()> editPrices_;
};
