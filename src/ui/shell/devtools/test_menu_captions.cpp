#include "ui/shell/devtools/test_menu.h"

// The developer panel's captions: the keys of its buttons, and where each stands.

const QStringList& testMenuKeys() {
    static const QStringList Meny{"Control batch",
                                  "33",
                                  "SideBuilding",
                                  "StandardClimateFiles",
                                  "Manuell Lagra / Spara",
                                  "5103",
                                  "3541",
                                  "NUMERICAL PRESENTATION",
                                  "7101",
                                  "Kommandotolk",
                                  "Auto Calculation Mode",
                                  "Återställ Bakup 1 (nyaste)",
                                  "Återställ Bakup 2",
                                  "Återställ Bakup 3 (älsta)",
                                  "BEN (Under utveckling, internt)",
                                  "Senario mode",
                                  "Exit",
                                  "Feby Minienergihus",
                                  "Feby Nollenergihus",
                                  "Feby Passivhus",
                                  "Sol och person värme",
                                  "3545",
                                  "103",
                                  "Parametriska studier",
                                  "Byggnaden",
                                  "Uppvärmningsenheter",
                                  "Varmvatten version 2017",
                                  "76",
                                  "76",
                                  "Egen klimatfil",
                                  "Skuggmodell 5",
                                  "BBR 5",
                                  "Benämningar",
                                  "Latent kylbehov",
                                  "TotalAnalys II",
                                  "Balans flöde",
                                  "Sankey",
                                  "User version 2017",
                                  "Klimatcvontrplversion 2017",
                                  "Heatdiffracton_17",
                                  "Solinst per timma",
                                  "HEATPUMP",
                                  "SOLARCELLS",
                                  "SOLARCELLS 2",
                                  "Ytvärme på fasad",
                                  "Test_GoogleTranslate_Form",
                                  "Rapport"};
    return Meny;
}

const QStringList& extraTestKeys() {
    static const QStringList keys{
        "Myndighetstexter",
        "Formhandler",
        "Välkomstpanel",
        "Start 2017",
        "Present1old",  // the about window of an old version
        "Inställningsdump",
        "Läs inställningsbild",
        "Läs äldsta inställningsbild",
        "Detaljerad dag",
        "Årsbalans per månad",
        "Årsbalans, termer per månad",
        "Åtgärdspaket",                 // the measure package's lists, favourites and files
        "Åtgärd",                       // the measure editor, on the project's first measure
        "Testpaket",                    // the package's two-measure test fill
        "Paket NNE",                    // the package's fifteen-measure fill of category 1
        "Åtgärdsdiagram",               // the charts of the project's package on the default office
        "Visa data",                    // the air chain's values in one class
        "Lönsamhetsdiagram",            // the profitability diagrams of an analysis of the project's measures
        "Räntenivådiagram",             // the diagrams with rate levels and equal-rate curves
        "Totalanalys resultat",         // the results of an analysis of the default office
        "Totalanalys export",           // its workbook's preview
        "Totalanalys rapport",          // its printed report
        "Diagramredigerare",            // the chart editor, on a new chart of a report without data
        "Tyngdmodell",                  // the inner heaviness as a thermal network
        "Uvärde för vägg",              // a wall of layers in parts, and the mean of wall elements
        "Beräkna U värde II",           // the drawn layers of the facade areas
        "UvalueMenu",                   // the layers as a table
        "Multiruns",                    // the variant columns of a workbook
        "Parameterstudie byggnad",      // a quantity of the building over a range
        "Parameterstudie uppvärmning",  // a value of one supply unit over a range
        "Editera solkurvor",            // the site's solar radiation curves
        "Solhöjd",                      // the place and moment of a sun's height
        "Väggar",                       // the facade walls of the envelope, each in its own window
        "Äldre kurvexport",             // the curve export with six columns and a test panel
        "Fullständigt resultatblad",    // the stored runs' figures in a workbook of fixed layout
        "Sommar/vinter",                // the division of the months into summer, winter and spring/autumn
        "Del av år",                    // the year's results from chosen days of each month
        "Klimatsystem 2012",            // the climate-control wizard of 2012 on the project's system
        "Fönstervädring",               // the older table of window airing and switch-offs of the working day
        "Grafisk byggnadsindata",       // the building drawn as bodies on the lot
        "Konstantflödesmodell",         // the stand-alone constant-air-volume model on the latest run
        "Sammanslagen värmeberäkning",  // the heat supply's part of the balance again, for the zones
        "Energi per värmekälla",        // the latest run's supply summed by heater type
        "Resultat i siffror",           // the latest run in figures
        "Månadstabellens termvärden",   // the monthly table's single figures, as its window gives them
        "Samkörnings-Status",           // the co-run's layout in words
        "Solinstrålning en dag",        // a day of sun on the facades
        "Nytt schema",                  // the lighting schedule begun again, blank or as a copy of a template
        "Special tecken",               // the special characters for the clipboard, from the hidden edit menu
        "StartSelectLanguage",          // the language and the folder of its files, as at installation
        "DirSelect",                    // a folder chosen from the lists of drives and folders
        "FileFetcher",                  // the folders and files of a drive, through a mask
        "Filesearch",                   // the folder of the climate files, chosen where it holds files
        "Rapportanrop",                 // the report generator's call test on a document of the user folder
        "Samkörning i resultatfönstret",  // the co-run's layout run, its building in the results window
        "Materiallista",                  // the material library on one page, as stored
        "Värmeproduktionsdiagram",        // the heat supply's chart of the latest run on a page
        "Meddelanderuta",                 // the light-yellow notice with only "Avbryt", which no window shows
        "calculator",                     // the pocket calculator with its tape and its expression's groups
        "Uppdateringslogg",               // the update server's log by itself
        "Ekonomi",                        // the building's life-cycle cost, as the economy menu hides it
        "Beräkning pågår",                // the calculation notice, stepped over the loaded climate's classes
        "StartQH5",                       // six folders of a first start, which no start asks for
        "Spara äldre paket",              // the package in the earlier layout, in a file
        "Läs äldre paket",                // a package of the earlier layout as the project's
        "BBR 2006:12"};                   // the rules of BBR 2006:12 on energy, one section at a time
    return keys;
}
