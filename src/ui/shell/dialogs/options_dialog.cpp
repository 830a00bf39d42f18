#include "ui/shell/dialogs/options_dialog.h"

#include "ui/printing/header_layout_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QIcon>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>

#include "printing/canvas/style.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/language_flag.h"
#include "ui/kit/widgets.h"
#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/dialogs/folder_page.h"

namespace {

/// A numbered caption that follows the program's language while the dialog is open.
LiveText live(int number) {
    return [number] { return Strings(number); };
}

/// Option buttons whose numbered captions follow the program's language.
void followLanguage(Bindings& bindings, const Row& row, const QList<int>& captions) {
    const QList<QRadioButton*> buttons = row.control()->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size() && i < captions.size(); ++i)
        bindings.watch(buttons[i],
                       [button = buttons[i], caption = captions[i]] { button->setText(Strings(caption)); });
}

}  // namespace

OptionsDialog::OptionsDialog(ProgramOptions options, QWidget* parent, CatalogueReading readCatalogue,
                             LanguageChange changeLanguage, PrintingChange changePrinting,
                             std::function<void()> editPrices)
    : DraftDialog(Strings(314), std::move(options), parent),  // Settings
      settingsFolder_(settings().folders(FileKind::Ini).Dir),
      readCatalogue_(std::move(readCatalogue)),
      changeLanguage_(std::move(changeLanguage)),
      changePrinting_(std::move(changePrinting)),
      editPrices_(std::move(editPrices)) {
    bindings().watch(this, [this] { setWindowTitle(Strings(314)); });  // Settings
    QTabWidget* tabs = form().tabs();
    // The pages' own titles are the dialog's Swedish ones in every language.
    Form general = page(tabs, 314);  // Settings
    general.heading("Inställningar");
    QList<Form> side = general.columns({1, 1});
    addProjectInputs(side[0].group(live(18311)));      // The open project
    addProgramOptions(side[0].group(live(18312), 1));  // The program
    addDiagramOptions(side[1].group(live(18313)));     // Diagrams
    addPowerAxis(side[1].group(live(18314), 1));       // Power axis
    Form printing = page(tabs, 2130);                  // Page and printing
    printing.heading("Sidbeskrivning");
    addPrintingPage(printing);
    Form temperatures = page(tabs, 2131);  // Indoor-temperature diagram
    temperatures.heading("Innetemp-diagram");
    addTemperaturePage(temperatures);
    Form files = page(tabs, 2132);  // Files and folders
    files.heading("Fil administration");
    addFolderPage(files, settings().folders, readCatalogue_);
    Form national = page(tabs, 4996);  // Language and region
    national.heading("National settings");
    addNationalPage(national);
    tabs->setCurrentIndex(settings().OptionTap);
    connect(tabs, &QTabWidget::currentChanged, this,
            [this](int page) { settings().OptionTap = static_cast<std::int16_t>(page); });
}

Form OptionsDialog::page(QTabWidget* tabs, int title) {
    Form page = form().page(tabs, Strings(title));
    bindings().watch(page.widget(),
                     [tabs, index = tabs->count() - 1, title] { tabs->setTabText(index, Strings(title)); });
    return page;
}

void OptionsDialog::addProjectInputs(Form form) {
    // The captions without a number are the dialog's own, in Swedish whatever the language.
    form.number("Antal dagar av veckan som är vardagar", draft().workdays,
                {.min = 0, .max = 7, .clamp = true})
        .named("workdays");
    form.number("Fri solenergi när utetemp är kallare än", draft().freeHeat.Bv_FreeSolarHeat, {.unit = "°C"})
        .named("freeSun");
    form.number("Fri personvärme när utetemp är kallare än", draft().freeHeat.Bv_FreePersonalHeat,
                {.unit = "°C"});
    // The electricity prices take this dialog's place: it closes as by Cancel, and the prices open, waiting
    // for their answer.
    form.button("Energi och Effekt priser",
                [this] {
                    const std::function<void()> editPrices = editPrices_;
                    reject();
                    if (editPrices) editPrices();
                })
        .named("energyAndPowerPrices");
}

void OptionsDialog::addProgramOptions(Form form) {
    // Choose a project at start: ticked while the start menu is shown (its code 0), the same box as in the
    // about box. A list whose first row read "not at start" for that code would say the opposite of what the
    // start does, and would have no row for the codes that open a view of the results.
    form.check(live(18320), startMenuShown(settings()));
    // No run shows a window while it calculates, so the box only keeps the user's choice for this start.
    form.check("Visa inte beräkningsskärm", settings().Pl_HideCalcScreen).named("hideCalcScreen");
    form.check("Avancerad indata", settings().Pl_AdvancedInput).named("advanced");
    const auto secondLayout = [this] { return settings().ExcelExportVersion > 1; };
    form.check("Kopiera exceldata och stäng excelfil för att sedan klistra in i en gemensam fil",
               settings().ExcelExportToClipboard)
        .enabledIf([secondLayout] { return !secondLayout(); })
        .named("clipboard");
    form.check("Använd version 2 av excelexport",
               {secondLayout, [this](bool on) { settings().ExcelExportVersion = on ? 2 : 1; }})
        .named("exportVersion");
    // The update server and the home page are typed here and nowhere else; the start menu, the update window
    // and the about box use them.
    form.text(live(18324), draft().addresses.updateServer)
        .help(live(18325))
        .named("server");                                // Update server
    form.text(live(18326), draft().addresses.homePage);  // Home page
}

void OptionsDialog::addDiagramOptions(Form form) {
    DiagramSettings& diagrams = settings().diagrams;
    // Three boxes explain themselves in a tip of their own, in Swedish whatever the language; the others'
    // tips are their captions, as for every check box (the window kit gives them).
    form.check(live(2136), draft().guideLines)
        .named("guideLines")
        .control()
        ->setToolTip(Strings(24450));  // Guide lines
    form.check(live(2133), diagrams.Raster)
        .named("hatching")
        .control()
        ->setToolTip(Strings(24451));  // Hatching
    form.check(live(2134), diagrams.HourScale)
        .named("hours")
        .control()
        ->setToolTip(Strings(24452));  // Scale in hours
    form.check("Rita kurvor som staplar", diagrams.Pl_CurvesAsBars).named("steps");
    form.check(live(3428), diagrams.Pl_ShowMaxMinIndoorTemp);  // Show highest and lowest room temperature
    // The box shows the option that the figures follow and keeps the stored symmetry with it; loaded from the
    // stored symmetry alone, it would show another state than the one in force and set it at the next OK.
    DiagramSettings* both = &diagrams;
    form.check(live(2135), {[both] { return both->DiagOption_m2(10); },  // Symmetric axes
                            [both](bool on) { both->DiagOption_m2(10) = both->Symetri = on; }});
    form.check(live(3429), settings().results.Pl_ShowInfoMenu);  // Information panel at a click
    form.heading("Minneskurvor från tidigare körning");
    form.line({bindings().check(live(1011), diagrams.Pl_BalMem),    // Balance temperature
               bindings().check(live(18332), diagrams.Pl_RetMem),   // Room temperature
               bindings().check(live(1004), diagrams.Pl_OutMem)});  // Outdoor temperature
}

void OptionsDialog::addPowerAxis(Form form) {
    DiagramSettings& diagrams = settings().diagrams;
    const auto chooseScale = [&diagrams](int manual) {
        constexpr std::int16_t usualTop = 40;
        diagrams.ManuelScale = manual;
        if (manual && diagrams.SKALA < 1) diagrams.SKALA = usualTop;
    };
    // Manual scale, automatic scale
    const Row scale = form.radios({}, {[&diagrams] { return diagrams.ManuelScale; }, chooseScale},
                                  {{1, Strings(2087)}, {0, Strings(2086)}}, Qt::Horizontal);
    followLanguage(bindings(), scale, {2087, 2086});
    // Typing a top chooses the manual scale; a stored top that no axis can have shows as the usual 40.
    form.number(live(18334),  // Top of the axis
                Bound<double>{[&diagrams] {
                                  return diagrams.SKALA >= 1 && diagrams.SKALA <= 20000 ? diagrams.SKALA : 40;
                              },
                              [&diagrams](double top) {
                                  diagrams.SKALA = static_cast<std::int16_t>(top);
                                  diagrams.ManuelScale = 1;
                              }},
                {.unit = "W/m²", .min = 1, .max = 20000})
        .named("powerTop");
    // Below 100 %: an axis that starts at its top has nothing left to show.
    form.number("Start Av Effekt Axeln", diagrams.Pv_Enlarge, {.unit = "%", .min = 0, .max = 99});
}

void OptionsDialog::addPrintingPage(Form page) {
    PrinterProp& prints = settings().prints;
    QList<Form> side = page.columns({1, 1});
    Form printer = side[0].group(live(18340));  // Printer
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.note(live(5102));  // No printer: printouts become PDF files
    else
        addPrinterChoice(printer);
    printer.check(live(3431), settings().SelectedPrinter);  // Choose the printer at every printout
    printer.check(live(2141), printingAtOnce(prints.mm_scale)).named("millimetres");  // Draw diagrams in mm
    printer.button("Blanketthuvud", [this] {
        // Beside this window, which stays in use.
        editBesideOpener<HeaderLayoutDialog>(
            this, [this] { return new HeaderLayoutDialog(settings().header, this); },
            [this](HeaderLayoutDialog& layout) { settings().header = layout.draft(); });
    });

    // The printing font, its name written in it; the system's font dialog changes it.
    Form font = side[0].group("&Typsnitt", 1);
    auto* name = new QLabel;
    name->setObjectName("fontName");
    bindings().watch(name, [name, &prints] {
        QFont shown(prints.FontName);
        shown.setBold(prints.FontBold);
        shown.setItalic(prints.FontItalic);
        name->setFont(shown);
        name->setText(prints.FontName);
    });
    auto* size = new QLabel;
    size->setObjectName("fontSize");
    bindings().watch(size, [size, &prints] { size->setText(QString::number(prints.FontSize)); });
    QPushButton* change = bindings().button("&Ändra", [this, &prints] {
        bool chosen = false;
        QFont current(prints.FontName, prints.FontSize);
        current.setBold(prints.FontBold);
        current.setItalic(prints.FontItalic);
        const QFont font = QFontDialog::getFont(&chosen, current, this);
        if (!chosen) return;
        prints.FontName = font.family();
        prints.FontSize = static_cast<std::int16_t>(std::lround(font.pointSizeF()));
        prints.FontBold = font.bold();
        prints.FontItalic = font.italic();
        printingChanged();
    });
    change->setObjectName("changeFont");
    font.line({name, size, change});
    font.check(live(2139), printingAtOnce(prints.FontBold)).named("bold");  // Bold
    font.check(live(2140), printingAtOnce(prints.FontItalic));              // Italic

    Form margins = side[1].group("&Marginaler", 1);
    // Within a page: a margin of more than 10 cm moves the print off the paper.
    const NumberOptions centimetres{.unit = "cm", .min = -10, .max = 10};
    margins.number(live(18346), prints.Yo, centimetres);  // From the top
    margins.number(live(18347), prints.Xo, centimetres);  // From the left
    margins.number(live(18348), prints.Xs, centimetres);  // Correction of the width
    margins.number(live(18349), prints.Ys, centimetres);  // Correction of the height
}

void OptionsDialog::addPrinterChoice(Form printer) {
    QString& chosen = settings().printerName;
    const auto shownPrinter = [&chosen] {
        const QPrinterInfo named = QPrinterInfo::printerInfo(chosen);
        return named.isNull() ? QPrinterInfo::defaultPrinter() : named;
    };
    // The printer's device name, and the height of its page in twips (1/1440 inch).
    printer.figure(live(18340), [shownPrinter] { return shownPrinter().printerName(); }).named("printerName");
    printer
        .figure(
            live(26740),  // Page height
            [shownPrinter] {
                constexpr double twipsPerPoint = 20;
                const QPageSize page = shownPrinter().defaultPageSize();
                return page.isValid()
                           ? QString::number(std::lround(page.sizePoints().height() * twipsPerPoint))
                           : QString();
            },
            "twips")
        .named("pageHeight");
    // The system's printer dialog chooses another printer.
    printer
        .button("&Ändra",
                [this, shownPrinter, &chosen] {
                    QPrinter device(shownPrinter(), QPrinter::ScreenResolution);
                    QPrintDialog dialog(&device, this);
                    if (dialog.exec() != QDialog::Accepted) return;
                    chosen = device.printerName();
                    refresh();
                })
        .named("changePrinter");
}

Bound<bool> OptionsDialog::printingAtOnce(bool& field) {
    return {[&field] { return field; },
            [this, &field](bool on) {
                field = on;
                printingChanged();
            }};
}

void OptionsDialog::printingChanged() {
    if (changePrinting_) changePrinting_(settings().prints);
}

QWidget* OptionsDialog::colourButton(int curve) {
    StoredColour& colour = settings().diagrams.LineColor(DiagramSettings::temperatureCurves, curve);
    QPushButton* button = bindings().button("Färg", [this, &colour] {
        const QColor chosen = QColorDialog::getColor(colourFromNumber(colour), this);
        if (chosen.isValid()) colour = numberOfColour(chosen);
    });
    bindings().watch(button, [button, &colour] {
        QPixmap swatch(16, 16);
        swatch.fill(colourFromNumber(colour));
        button->setIcon(swatch);
    });
    return button;
}

void OptionsDialog::addTemperaturePage(Form page) {
    auto& shown = settings().diagrams.DiagOption_m2;
    page.check(live(2142), shown(0));       // Only the warmest season
    Form curves = page.group(live(18351));  // Curves
    // Mean, lowest, highest, sorted hours, outdoors. Their options have the odd places.
    for (int curve = 0; const int text : {3433, 3434, 3435, 3436, 3432}) {
        QCheckBox* check = bindings().check(Strings(text), shown(2 * curve + 1));
        check->setMinimumWidth(340);
        curves.line({check, colourButton(curve++)});
    }
}

void OptionsDialog::addNationalPage(Form page) {
    // A button for each language file, at most nine, with its flag beside it. The language changes at once,
    // and stays when the dialog is cancelled.
    constexpr int mostLanguages = 9;
    const QString folder = settings().folders.DirName(FileKind::Language);
    const QStringList names = languagesIn(folder).mid(0, mostLanguages);
    const Bound<int> chosen{[this, names] {
                                for (int i = 0; i < names.size(); ++i)
                                    if (names[i].compare(draft().language, Qt::CaseInsensitive) == 0)
                                        return i;
                                return -1;
                            },
                            [this, names](int i) {
                                const QString name = names.value(i);
                                if (changeLanguage_ && !changeLanguage_(name, settings())) return;
                                draft().language = name;
                            }};
    Form languages = page.group();
    languages.heading("Välj språk");
    QList<QWidget*> buttons;
    int widest = 0;
    for (int i = 0; i < names.size(); ++i) {
        buttons << bindings().radio(Option(i, names[i]), chosen);
        buttons.back()->setObjectName("language_" + names[i]);
        widest = std::max(widest, buttons.back()->sizeHint().width());
    }
    // The flags stand in a column of their own: the icon of the language's name beside its file, if any.
    for (int i = 0; i < names.size(); ++i) {
        auto* flag = new QLabel;
        flag->setObjectName("flag_" + names[i]);
        flag->setFixedSize(32, 32);
        if (const QString icon = resolvePath(folder, names[i] + ".ico"); fileExists(icon))
            flag->setPixmap(QIcon(icon).pixmap(32, 32));
        buttons[i]->setMinimumWidth(widest);
        languages.line({buttons[i], flag});
    }
    Form region = page.group("Select region");
    const Row regions =
        region.radios({}, settings().ClimatInputMode, {{0, Strings(4998)}, {1, Strings(4999)}});  // Map, list
    followLanguage(bindings(), regions, {4998, 4999});
    // The translators' aid turns every text of the program into its number at once, so that a window is left
    // without a word to read: it is offered only where the program was started with the translators' word.
    if (QCoreApplication::arguments().value(1) != developerWord) return;
    page.check("View only code for text filt", {[] { return viewTextCodes(); },
                                                [this](bool on) {
                                                    setViewTextCodes(on);
                                                    draft().Pl_ViewTextCodes = on;
                                                }})
        .named("textCodes");
}

bool OptionsDialog::confirm() {
    checkUpdateServer(draft().addresses.updateServer);
    const QString folder = settings().folders(FileKind::Ini).Dir;
    if (folder != settingsFolder_ && !(folderExists(folder) && QFileInfo(resolvePath(folder)).isWritable()))
        throw Error(Strings(18355).arg(folder));  // The settings cannot be saved in %1
    return true;
}
