/*
 * Checks the wording that users see, from the parsing of language files and translation sources to
 * the texts that Strings and LStrings hand out and the user's own terms laid over them. The
 * language in use and the terminology are state shared by the whole process, so the tests expect
 * Swedish at their start and change the language through InEnglish or InLanguage, whose end of
 * scope brings Swedish back. Tests of parseLanguageFile, TextSources and BenämningarClass mostly
 * build small tables of their own. Terminology handed to useTerminology has to be taken off again
 * before a test ends.
 */
#include "core/texts.h"

#include <gmock/gmock.h>

#include <thread>

#include "core/binary_filing.h"
#include "core/settings/presentation_settings.h"
#include "core/start_up_texts.h"
#include "core/text_sources.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

TEST(Texts, FollowTheLanguage) {
    EXPECT_EQ(plainText(Strings(287)), "Avbryt");
    // A doubled "&" stands for one real "&", one before a letter marks an access key and vanishes,
    // and one before a blank stays as it is.
    EXPECT_EQ(plainText("R&&D & &more"), "R&D & more");
    // Joining the three also shows that the numbers without a wording add nothing: a placeholder
    // such as "<-6>" would spoil the sum.
    EXPECT_EQ(Strings(32000) + Strings(9999) + Strings(-6), "kr/kWh");
    EXPECT_TRUE(Strings(10114).contains('\n'));
    // Without a language name LStrings follows the language in use, here Swedish; with one it
    // answers in that language whatever is in use. Text 60 adds nothing to the sum.
    EXPECT_EQ(LStrings(6) + LStrings(6, "eesti") + LStrings(6, "Deutsch") + LStrings(60),
              "AvbrytKatkestaAbbrechen");
    // From here to the end of the test the texts are English. The access key's "&" is still in
    // what Strings returns, which is why the Swedish check above goes through plainText.
    const InEnglish english;
    EXPECT_EQ(Strings(287), "&Cancel");
    setViewTextCodes(true);
    // With text codes shown, the number between bars takes the place of the wording.
    EXPECT_EQ(Strings(440), "|440|");
}

// These texts have the same Swedish wording in all four languages, so one table of expected words
// serves for each of them. Translating one of them in a single language makes this fail.
TEST(Texts, TheFileCommandsWordsAreSpeltRightInEveryLanguage) {
    const std::pair<int, QString> texts[] = {
        {14040, "Spara klimathållningssystem"},
        {14041, "Misslyckades att lagra klimathållningssystem"},
        {14042, "Hämta klimathållningssystem"},
        {14043, "Misslyckades att hämta klimathållningssystem"},
        {20069, "Misslyckades att lagra Uppvärmningssystem"},
        {20070, "Misslyckades att hämta Uppvärmningssystem"},
        {27406, "Formaterade anteckningar med bilder (separat fil)"},
    };
    for (const char* language : {swedishLanguage, englishLanguage, "eesti", "Deutsch"}) {
        // Lives for one pass of the loop, so each language is left again before the next one is
        // set.
        const InLanguage shown(language, ',');
        for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << language;
    }
}

// Runs in Swedish, yet some expected words are English, such as 12225: that is how the Swedish
// table words them. The comparison is exact, so the two blanks before "[°C]" in 5486 and 5488
// count as well.
TEST(Texts, TheEnvelopeClimateAndSupplyCaptionsAreSpeltRight) {
    const std::pair<int, QString> texts[] = {
        {1905, "Beräkna U-värde"},
        {4303, "U-värde [W/m²·°C]"},
        {4310, "Beräkna U-värde"},
        {4320, "Beräkna U-värde för bottenplatta"},
        {4079, "centrum i x-led"},
        {4080, "centrum i y-led"},
        {4082, "längd i x-led"},
        {4083, "längd i y-led"},
        {2974, "Medeltemperatur dag"},
        {2975, "Medeltemperatur natt"},
        {3641, "m³/år,lägenh"},
        {5486, "Värmebärar temp för radiatorvärme generering  [°C]"},
        {5488, "Värmebärar temp för värmning av ventilationsluft  [°C]"},
        {12225, "Can't find climate file %1"},
        {32215, "Inget personvärde är valt"},
    };
    // The number goes into the failure message, since the loop would otherwise not tell which row
    // differs.
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;
}

// Another Swedish-language table with English wordings among its rows. Letter case is compared
// too, as in "TappVarmvatten" and "Flow Temp".
TEST(Texts, TheAdjacentSpaceTheCyclingTestAndTheFuelAreSpeltRight) {
    const std::pair<int, QString> texts[] = {
        {30596, "Shade summer"},
        {30599, "Use building temp"},
        {30600, "Lowest acceptable temp"},
        {30601, "start of air cooling"},
        {30602, "stop of air cooling"},
        {30603, "Efficiency of cooling"},
        {30604, "Highest acceptable temp"},
        {30608, "Flow Temp"},
        {29958, "Tempvillkor dT"},
        {29969, "Max uttagbar effekt"},
        {29972, "24 timmars display 3 cykler"},
        {29973, "24 timmars display 24 cykler"},
        {29975, "1 timmes display styrd cykel"},
        {29976, "1 timmes display 1 timmes cykel"},
        {29981, "Stopptemperatur"},
        {29997, "TappVarmvatten"},
        {29960, "Statisk drift (effektreglerad kompressor)"},
        {29977, "Dynamisk drift (effektreglerad kompressor)"},
        {29665, "Bränslesort"},
    };
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;
}

// The %1 and %2 markers come back unfilled, since filling them is left to whoever shows the text.
// A marker lost from a wording would make QString::arg drop its value with no more than a warning,
// so the markers are part of what is compared.
TEST(Texts, TheMeasuresComparisonsAndSchedulesAreSpeltRight) {
    const std::pair<int, QString> texts[] = {
        {30744, "Lägg till byggnad med åtgärd som en av flera varianter"},
        {30754, "Välj plats i totalanalysen som nuvarande byggnad ska placeras som."},
        {30724, "Åtgärden medför ingen förändrad driftkostnad mer än energikostnaden %1 %2"},
        {30727, "Åtgärden ska bara gälla på vardagar."},
        {30728, "Åtgärden ska bara gälla på helger."},
        {30729, "Åtgärden ska bara i följande rum."},
        {30668, "Fasaderna %1 kompletteras med ett skikt som har uvärde %2 W/m²·°C"},
        {30672, "Taket %1 kompletteras med ett skikt som har uvärde %2 W/m²·°C"},
        {30676, "Bottenplattan %1 kompletteras med ett skikt som har uvärde %2 W/m²·°C"},
        {31357, "Olika förbrukningar sommar/vinter och olika vardag/helg [w/m²]"},
        {31362, "Olika förbrukningar vardag/helg [w/m²]"},
        {31365, "Faktor för %1 = %2"},
        {25331, "Gammalt uvärde är %1 [W/m²·°C] Nytt(addera %2 blir %3 [W/m²·°C]"},
        {25333, "Gammalt läckage är vid stor tempdiff %1 [oms/tim] Nytt läckage blir här %2 [oms/tim]"},
        {23003, "Kopiera FöreEfter Kostnadsdiagram"},
        {2225, "Schemat består av följande förändringar"},
        {31655, "Fler eller färre internvärmekällor för denna zon"},
        {31666, "Egen definition av sommarperiod"},
        {31695, "Använd meny enligt version 2016"},
        {30696, "Varmvattenförbrukning ändras till %1kWh/m²"},
        {30703, "Nya värden på luftläckage i byggnad %1oms/h"},
    };
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;
}

// In texts such as 31287 the "%" after a marker is a literal percent sign. Filled with 5, 10 and
// 876 it reads "När utetemp är under 5°C det motsvarar 10% eller 876tim". The blank at the end of
// 31289 belongs to the wording.
TEST(Texts, TheClimateControlSupplyAndReportTextsAreSpeltRight) {
    const std::pair<int, QString> texts[] = {
        {5519, "Elmotor är monterad"},
        {27824, "Elmotor är monterad"},
        {30234, "kontrollerad kyla"},
        {14101, "Varierar enligt varvtalsstyrd fläkt men med minbegränsning"},
        {14103, "Varierar enligt varvtalsstyrd fläkt med typisk fläktverkningsgrad"},
        {29672, "Varierar med Utetemperaturen"},
        {29676, "Minbegränsa effektkurva"},
        {3456, "Jämnt fördelat på dygnet"},
        {16209, "Normflöde per lägenhet"},
        {31337, "Hjälp att beräkna årsförbrukning från ett månadsvärde"},
        {31334, "Konstant flöde och nedanstående temperaturprofil"},
        {31335, "Typisk flödesprofil och nedanstående temperaturprofil"},
        {31352, "Normaliserad indata. Lås data enligt BEN enligt BBR24"},
        {31274, "Upptar %1av året"},
        {31277, "Området mellan sommar och vintertemp upptas av %1av årets timmar."},
        {31287, "När utetemp är under %1°C det motsvarar %2% eller %3tim"},
        {31288, "När utetemp är över %1°C det motsvarar %2% eller %3tim"},
        {31289, "Med mellanliggande del %1% består vinterhalvåret av%2tim och sommarhalvåret av %3tim "},
        {31500, "Ventilationsaggregat"},
        {31514, "Använd detta aggregat"},
        {31523, "System med vattenburen kyla,Hygienluftflöde Till/Frånluft "},
        {3217, "Ändra U-värde i byggnad"},
        {30595, "Glass part"},
        {3560, "klistra in bakgrundsbild (tomtkarta)"},
        {31809, "Unknown identity (%1)"},
        {31810, "Unknown graph type (%1)"},
        {30847, "you have to change the name of parameter nr %1 (%2) it is too short."},
        {29682, "Begränsad effektuttag under Solinstrålning"},
        {29683, "Begränsad effektuttag under temperaturen"},
        {29689, "Begränsad effektuttag över Solinstrålning"},
        {29690, "Begränsad effektuttag över temperaturen"},
        {29707, "Begränsad effektuttag under effekt"},
        {29711, "Begränsad effektuttag över effekt"},
        {21413, "U-värdesberäkning"},
        {30247, "Lambda"},
        {11007, "Del %1: Från väderstrecksvinkel %2 %3, till väderstrecksvinkel %4 %5."},
        {30313, "Nr of files that been processed"},
        {32726, "När är det %1(%2) beräkningar gjorda. beräknad återstående tid är %3"},
        {32732, "U-värde"},
    };
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;
    // Asks for English by name, so the Swedish in use above does not matter and no InEnglish is
    // needed. The leading blank of text 3 must survive.
    EXPECT_EQ(LStrings(42, englishLanguage), "Select!");
    EXPECT_EQ(LStrings(3, englishLanguage), " that's include the text strings for QH5");
}

TEST(Texts, TheIndoorLimitsAndThePowerDurationAreSpeltRight) {
    const std::pair<int, QString> swedish[] = {
        {1052, "Utomhustemperatur"},
        {1051, "Utomhustemp.(Dämpad)"},
        {1050, "Inomhustemperatur"},
    };
    for (const auto& [number, words] : swedish) EXPECT_EQ(Strings(number), words) << number;
    // Made after the Swedish loop on purpose: declared any earlier, it would turn those
    // expectations into English ones.
    const InEnglish english;
    EXPECT_EQ(Strings(32654), "Ventilation air cooling");
    EXPECT_EQ(Strings(32655), "Water circuit");
}

// Guards against trimming or tidying the wordings. 25117 and 28895 end in a blank, 25220 has two
// blanks inside, and 28920 has one blank more before its bracket than 28916. 25168, 25170 and
// 25172 start with a small letter, which must not be raised.
TEST(Texts, TheMeasureWindowsKeepTheirBlanksAndSmallLettersInEveryLanguage) {
    const std::pair<int, QString> texts[] = {
        {25117, "Åtgärden kan endast genomföras om "},
        {25220, "Ange vilka väggar och andel av den  som ska åtgärdas (1 är hela väggen)"},
        {25168, "klimathållningssystem"},
        {25170, "uppvärmningsenhet"},
        {25172, "uppvärmningsenhetsdel"},
        {28895, "Utför inte åtgärd med ränta lägre än "},
        {28899, "Utför inte värmeåtgärd med ränta lägre än "},
        {28916, "El     [kWh/år]"},
        {28920, "El      [kkr/år]"},
    };
    for (const char* language : {swedishLanguage, englishLanguage, "eesti", "Deutsch"}) {
        const InLanguage shown(language, ',');
        for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << language;
    }
}

// Like the file commands' words, these are Swedish in all four languages. 23003 also stands in the
// table of measures and schedules, so a new wording has to be entered in both places.
TEST(Texts, TheMeasureWindowsWordsAreSpeltRightInEveryLanguage) {
    const std::pair<int, QString> texts[] = {
        {28873, "Analys på sammansatt byggnad"},
        {28875, "Hämta samkörningsdata från fil"},
        {28894, "När värmeproduktionsanalyser skall stoppas"},
        {28922, "Övriga kostnader  [kkr/år]"},
        {25125, "Horisontavskärmning"},
        {25133, "Visa sammanfattning av åtgärd"},
        {25137, "Detaljerade data"},
        {25146, "Grupp av åtgärder som måste utföras!"},
        {25279, "Ange fil till lagrad uppvärmningssystemsdel"},
        {25285, "Olika för Sommar, Vinter, Vardag och helg"},
        {25311, "Läs in aktuellt solskydd"},
        {25314, "Solskydd vid låg temperatur"},
        {25315, "Solskydd vid hög temperatur"},
        {25317, "Absolut mängd extra radiatorvärme"},
        {25318, "Relativ mängd extra radiatorvärme"},
        {25322, "Fördelning efter temperaturdifferens ute och inne (gäller ej för varmvatten)"},
        {23003, "Kopiera FöreEfter Kostnadsdiagram"},
    };
    for (const char* language : {swedishLanguage, englishLanguage, "eesti", "Deutsch"}) {
        const InLanguage shown(language, ',');
        for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << language;
    }
}

TEST(Texts, TheSiteWindowsWordsAreSpeltRightInEveryLanguage) {
    const std::pair<int, QString> texts[] = {
        {27605, "Välj bland orter med hänvisning till klimatfil"},
        {27607, "Välj med hierarkisk ledning"},
        {18213, "Sveby test klimat för år 2015"},
        {18214, "Sveby test klimat för år 2016"},
        {27729, "Typ SVEBY"},
        {27733, "Hämta ortens läge genom att välja närmaste klimatfil i QH5"},
        {27743, "Latitud"},
    };
    for (const char* language : {swedishLanguage, englishLanguage, "eesti", "Deutsch"}) {
        const InLanguage shown(language, ',');
        for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << language;
        // These two texts are long, so a telling piece is looked for instead of the whole. The
        // line breaks on both sides of "Alt 1" show that it stands on a line of its own, and the
        // blanks around the first piece that it is set off from its neighbours.
        EXPECT_TRUE(Strings(18224).contains(" Positiva värden höjer temperaturen ")) << language;
        EXPECT_TRUE(Strings(18228).contains("\nAlt 1: Göra en fullständig uppdatering av programmet.\n"))
            << language;
    }
}

// The wordings may hold real line breaks, as 14017 does before its unit, and these must arrive as
// line breaks and not as a backslash and an "n". In 30542 the last "%" is a literal sign after the
// marker %3.
TEST(Texts, TheChecksPowerAirAndExportWordsAreSpeltRight) {
    const std::pair<int, QString> texts[] = {
        {31833, "Blandade bränslen"},
        {31840, "Skolor exkl. motion, kök"},
        {31844, "Lunchrestauranger"},
        {32682, "UA-värdet"},
        {32697, "Låt QH5 beräkna dim. värmeeffekt"},
        {3572, "Uppvärmningseffekt beroende av ventilationssystemets utformning."},
        {3574, "Uppvärmning av byggnaden pga inre aktiviteter och sol via fönster."},
        {3581, "Temperaturhöjning av återvinnare"},
        {28568, "Använd priser som finns i under varje uppvärmningsdel"},
        {14012, "Test vid nedanstående temperaturer"},
        {14017, "Temperatursänkning\n[°C]"},
        {14967, "summa tilluft"},
        {14968, "summa frånluft"},
        {30497, "Lägg in flöden som hygienflöden"},
        {30498, "Beräkna hygienflöden"},
        {31640, "Återvinningsbatteriet är dimensionerat för tilluftsflödet"},
        {31641, "Återvinningsbatteriet är dimensionerat för frånluftsflödet"},
        {32005, "Tilluft"},
        {30542,
         "Detta klimat förekommer %1 timmar %2 timmar med detta eller värre, effekt utnyttjas till %3%"},
        {32306, "Inmatning görs för sommaren"},
        {32309, "Fördelning av olika temperaturer"},
        {20710, "Sammanlagringsfaktor"},
        {2221, "eller en kopia av ett existerande"},
        {7315, "Objektbild"},
        {4004, "Yta som används för fördelning av internvärmegenerering (Total golvarea)"},
        {11591, "Beräkna U-värde för vägg"},
        {32593, "Förhållandet mellan instrålad sol och sol som träffar glasarean"},
        {23041, "Time Definition"},
        {29756, "Min utetemp [°C]"},
        {29759, "Max utetemp [°C]"},
        {32255, "Hela fasadens area"},
        {32256, "Fasadens tyngd"},
        {32259, "Fasadens U-värde"},
        {27849, "Temperaturhöjning [°C]"},
        {27418, "Genomstruken"},
        {27422, "Centrerat"},
        {30622, "Copy special sign"},
    };
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;
    // Only the end of this text is compared, which also shows that nothing was cut off there.
    EXPECT_TRUE(Strings(27432).endsWith(
        "I formateringsläget går det även att klistra in bilder eller länkar till objekt."));
    // English applies from here on, after the Swedish table has been gone through.
    const InEnglish english;
    EXPECT_EQ(Strings(32652), "Ventilation air heating");
}

// withinSentence takes no language and goes by the one in use: it lowers the first letter in
// Swedish and Estonian and leaves a German word alone. The inner block ends the German before
// Estonian is set.
TEST(Texts, WithinASentenceGermanNounsKeepTheirCapital) {
    EXPECT_EQ(withinSentence("Tilluft"), "tilluft");
    {
        const InLanguage german(germanLanguage, ',');
        EXPECT_EQ(withinSentence("Zuluft"), "Zuluft");
    }
    const InLanguage estonian(estonianLanguage, ',');
    EXPECT_EQ(withinSentence("Sissepuhkeõhk"), "sissepuhkeõhk");
}

TEST(Texts, StartUpTextsKeepTheirWording) {
    // Language names are matched without regard to case: "SVENSKA", "svenska" and "Svenska" all
    // find the Swedish texts. The '|' between joined texts makes a blank at the end of one or the
    // start of the next show up in the right place.
    EXPECT_EQ(LStrings(46, "English") + '|' + LStrings(46, "SVENSKA"), "Programversion|Program version");
    EXPECT_EQ(LStrings(45, "svenska"), "Använd Ini fil som finns på mapp");
    EXPECT_EQ(LStrings(13, "English") + LStrings(52, "English"),
              "Select library where files is located Recent simulation");
    EXPECT_EQ(LStrings(3, "English"), " that's include the text strings for QH5");
    // Stored as they are worded, blanks at their ends and letter case included.
    EXPECT_EQ(LStrings(5, "English") + '|' + LStrings(17, "SVENSKA") + '|' + LStrings(24, "eesti"),
              "Ok|saknad fil för|Kliimafail nr");
    EXPECT_EQ(LStrings(38, "eesti") + '|' + LStrings(7, "eesti"),
              "Ühik|Vali teek, kus on QH5 failid keeleinfoga (*.cod)");
    EXPECT_EQ(LStrings(50, "eesti"), "Vale inifail Kas tahad taasluua uut inifaili?");
    // The climate files' filter is 22; 23 names them, as a description does.
    EXPECT_EQ(
        LStrings(22, "SVENSKA") + '|' + LStrings(23, "English"),
        "Klimat filer (*.clm)|*.clm|Gamla klimat filer (*.klm)|*.klm|Alla filer (*.*)|*.*|Climate files");
}

// The start-up texts that show before any language file is read: the words framing a missing file's name,
// the missing-file dialog's folder labels and the settings files' chooser.
TEST(Texts, TheStartUpTextsAreSpeltRight) {
    // Each row brings its own language, as these texts are asked for by language name and need no
    // change of the language in use.
    struct Case {
        int number;
        const char *language, *text;
    };
    // The first row names its type because the loop cannot deduce one from bare braces; the rows
    // after it are then converted to Case.
    for (const Case& c : {Case{2, "eesti", "Ei leia faili "},
                          {14, "svenska", "Använd detta som standardplats"},
                          {16, "svenska", "Standardplats för filer"},
                          {41, "eesti", "Ei ole kindel, kuhu õige programmiinfo on salvestatud"}})
        EXPECT_EQ(LStrings(c.number, c.language), c.text) << c.number << ' ' << c.language;
}

// The missing-file dialog's folder and description labels, in English, are spelt out in full.
TEST(Texts, TheMissingFileDialogsLabelsAreSpeltRight) {
    EXPECT_EQ(LStrings(16, "English") + '|' + LStrings(21, "English"), "Default place for files|Description");
}

// Two stored names count as not chosen by the user: the empty one and the English "Recent
// simulation". For these the run is named anew in the language in use on each call, so the same
// settings give "Senaste simulering" and then "Letzte Simulation". A name of the user's own, such
// as "Förslag", comes back unchanged.
TEST(Texts, TheLatestRunIsNamedInTheLanguageInUseUnlessTheUserNamedIt) {
    BarChartSettings bars;
    bars.StaplesPropAutoStoreName = "Recent simulation";  // as settings made before the language was chosen
    EXPECT_EQ(automaticRunName(bars), "Senaste simulering");
    {
        const InLanguage german(germanLanguage, ',');
        EXPECT_EQ(automaticRunName(bars), "Letzte Simulation");
    }
    bars.StaplesPropAutoStoreName = "";
    EXPECT_EQ(automaticRunName(bars), "Senaste simulering");
    bars.StaplesPropAutoStoreName = "Förslag";
    EXPECT_EQ(automaticRunName(bars), "Förslag");
}

TEST(Texts, ANumberWithoutATextIsItsPlaceholderUpTo8000AndEmptyAbove) {
    // Texts 20 and 21 refer to numbers that the table lacks, and a reference takes in just what
    // text() gives for the number. 9000 lies above 8000 and is empty, which leaves "A  B" with two
    // blanks; 5000 leaves its placeholder, "A <5000> B".
    const TextTable table = parseLanguageFile({"12\tHeating", "20\tA *<9000>* B", "21\tA *<5000>* B"});
    const std::pair<int, const char*> cases[] = {{0, "<0>"},   {5000, "<5000>"},  {8000, "<8000>"},
                                                 {8001, ""},   {9000, ""},        {12000, ""},
                                                 {20, "A  B"}, {21, "A <5000> B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(table.text(number), text) << number;

    const InEnglish english;  // its end reads the Swedish texts again, without those put in here
    // The shipped texts lack all three numbers: 5000 gives its placeholder and the other two give
    // nothing.
    EXPECT_EQ(Strings(5000) + Strings(9000) + Strings(12000), "<5000>");
    // A filled-in text takes the place of a placeholder. 9000 and 12000 have none, being above
    // 8000, and stay empty even after they are filled in, so the sum below is "Värme" alone.
    fillMissingText(5000, "Värme");
    fillMissingText(9000, "Kyla");
    fillMissingText(12000, "El");
    EXPECT_EQ(Strings(5000) + Strings(9000) + Strings(12000), "Värme");
    // The first filling stands: a second one for the same number finds a text there and changes
    // nothing.
    fillMissingText(5000, "Kyla");
    EXPECT_EQ(Strings(5000), "Värme");
}

TEST(Texts, CanBeReadWhileTheLanguageChanges) {
    // Reads without pause while the main thread switches languages. Any answer but the Swedish or
    // the English word, such as an empty text or a placeholder seen halfway through a switch, ends
    // the reader with a failure. The jthread's destructor asks it to stop and waits for it, so the
    // test needs no join.
    std::jthread reader([](std::stop_token stop) {
        while (!stop.stop_requested()) ASSERT_THAT(Strings(481), testing::AnyOf("Dag", "Day"));
    });
    // Each pass switches twice, to English and back again when the object goes at once out of
    // scope, which makes six switches in all.
    for (int i = 0; i < 3; ++i) const InEnglish english;
}

TEST(LanguageFile, ResolvesReferences) {
    // The plain form *<12>* takes the text in as it is, *<<12>* in small letters and *<>12>* with
    // just a capital first, so "HEATING" becomes "heating" or "Heating". #(30)# takes a text in as
    // well, and #(CrLf)# is a line break. Empty lines and lines without a tab are passed over, and
    // what follows a second tab is not part of the text.
    const TextTable table = parseLanguageFile(
        {"19\tEarly *<12>*", "12\tHEATING\tcomment", "", "no tab", "20\tA *<<12>* B",
         "21\t*<>12>* and *<13>*", "22\tX#(CrLf)#Y #(30)#.", "23\tA *<12>* or *<<12>*",
         "24\tB *<12>* or *<>12>*", "30\tlate", "40\tloop #(41)#", "41\tback #(40)# #(40)#"});
    // The order of the lines matters for the starred forms: 19 comes before 12 and gets the
    // placeholder "<12>". The #( )# form also reaches texts that come later, so 22 finds 30. Texts
    // 40 and 41 refer to each other, and the loop is left as written instead of being followed for
    // ever.
    const std::pair<int, const char*> cases[] = {
        {12, "HEATING"},
        {19, "Early <12>"},
        {20, "A heating B"},
        {21, "Heating and *<13>*"},
        {22, "X\nY late."},
        {40, "loop #(41)#"},
        // The first reference is of its own kind, whatever comes later.
        {23, "A HEATING or *<<12>*"},
        {24, "B HEATING or *<>12>*"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(table.text(number), text);
}

TEST(LanguageFile, DamageIsRefused) {
    // Refused are a file without any text, a line whose number is not one, marks that close before
    // they open, a reference whose number cannot be used, and a count that does not fit. In the
    // last case text 0 announces 3, but number 2 comes twice and leaves two different texts. The
    // first element names QStringList so that the loop has a type for the others.
    for (const QStringList& lines : {QStringList{},
                                     {"rubbish"},
                                     {"1\tA", "x\tB"},
                                     {"1\t>* *<"},
                                     {"1\tA #(1e99)#"},
                                     {"0\t3", "1\tA", "2\tB", "2\tC"}})
        EXPECT_THROW(parseLanguageFile(lines), FileError);
    EXPECT_EQ(parseLanguageFile({"0\t2", "1\tA", "2\tB"}).texts.size(), 2);
    EXPECT_EQ(parseLanguageFile({"0\tnoll", "1\tA"}).text(0), "<0>");
}

TEST(LanguageFile, ChainsOfReferencesStayWithinBounds) {
    // Each text takes in the one before it, once or twice: written out, they would hold billions of letters.
    for (const char* chain : {"%1\t#(%2)##(%2)#", "%1\tx #(%2)##(%2)#", "%1\t*<%2>*, *<%2>*"}) {
        // Ten letters are enough to start from. Doubled at each step, text n would have 10 ·
        // 2^(n-1) letters: text 14 has 81,920, text 15 already 163,840, which is beyond the bound
        // checked below.
        QStringList lines{"1\tabcdefghij"};
        // The first arg fills %1 with the text's own number, the second fills both %2 with the
        // number before it. Each text thus refers to a line already read, which the starred form
        // needs.
        for (int number = 2; number <= 20'000; ++number) lines << QString(chain).arg(number).arg(number - 1);
        // Two outcomes are fine: the file is refused with a FileError, or it is read and no text
        // is longer than 100,000 letters.
        try {
            const TextTable table = parseLanguageFile(lines);
            for (const auto& [number, text] : table.texts) ASSERT_LE(text.size(), 100'000) << chain << number;
        } catch (const FileError&) {
        }
    }
}

TEST(TextSources, FaultsNameFileAndLine) {
    TextSources sources;
    sources.add("a.tsv", "# comment\n1\tEtt\\nTvå?\tOne\tÜks\tEins\n2\tTvå\tTwo\tKaks\tZwei\n");
    sources.add("b.tsv",
                "2\tTvå\tTwo\tKaks\tZwei\n2\tTvå\tTwo\tKaks\tBeide\n3\tTre\tThree\tKolm\n"
                "4\tλ\tlambda\tλ\tλ\n9999\ta\tb\tc\td\n5\tFem\tFive\t\tFünf\n6\tSex\tSix\n");
    EXPECT_EQ(sources.swedish().text(1), "Ett\nTvå?");
    EXPECT_EQ(sources.table(2).text(1), "Üks");
    // The first wording stays in the table, although b.tsv gives "Beide" for the same text.
    EXPECT_EQ(sources.table(3).text(2), "Zwei");
    const QString missing = "error: text %1 needs a Swedish, an English, an Estonian and a German wording";
    EXPECT_THAT(sources.faults(),
                testing::ElementsAre("b.tsv:2: error: text 2 has another wording at a.tsv:3",
                                     "b.tsv:3: " + missing.arg(3),
                                     "b.tsv:4: error: text 4 has \"λ\", which Windows-1252 lacks",
                                     "b.tsv:5: error: \"9999\" is not a text number",
                                     "b.tsv:6: " + missing.arg(5), "b.tsv:7: " + missing.arg(6)));
}

TEST(Terminology, ReplacesWordsAndKeepsTheirCase) {
    // Each row is a standard word, the user's name for it, a text and what becomes of the text.
    // The word is also found at the head of a compound, and an ending goes with it: "radiatorer"
    // becomes "element". A name that repeats the rest of the compound is not doubled, so the
    // result is "Fläkt-effekt" and not "Fläkteffekteffekt". The name "<>" means that the standard
    // word stays.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"Fönster", "Glas", "Fönster och dörrar", "Glas och dörrar"},
        {"Fönster", "Glas", "FÖNSTER", "GLAS"},
        {"Tak", "Yttertak", "Tak A", "Tak A"},
        {"Tak", "Yttertak", "Takt i kWh", "Takt i kWh"},
        {"radiator", "element", "radiatorer i rummet", "element i rummet"},
        {"fläkt", "ventilator", "Fläkteffekt totalt", "Ventilatoreffekt totalt"},
        {"fläkt", "fläkteffekt", "Fläkteffekt totalt", "Fläkt-effekt totalt"},
        {"tak", "<>", "tak och golv", "tak och golv"}};
    for (const auto& [word, name, text, expected] : cases) {
        BenämningarClass terminology;
        terminology.entries(27) = {.OrtginalNamn = word, .MittNamn = name};
        // Benämning replaces words even though UseThis has not been set; that switch governs what
        // Strings and LStrings do.
        EXPECT_EQ(terminology.Benämning(1, text), expected);
    }

    // The case follows the first character, an access key's "&" too; only spaces go from the ends; an
    // entry without a word of its own replaces no word.
    BenämningarClass terminology;
    terminology.entries(27) = {.OrtginalNamn = "fönster", .MittNamn = " glas\n ", .NrInList = 5};
    // "&" counts as a capital, so the name is given one and the access key is gone from the
    // result. The line break in the name stays, while the blanks around it are dropped.
    EXPECT_EQ(terminology.Benämning(5, "&fönster"), "Glas\n");
    EXPECT_EQ(terminology.Benämning(5, "fönster"), "glas\n");
    // An empty word must match nothing. The two blanks in the text would yield just such an empty
    // word if it were split at its blanks.
    terminology.entries(27) = {.OrtginalNamn = "", .MittNamn = "glas"};
    EXPECT_EQ(terminology.Benämning(1, "Värmer  och kylor"), "Värmer  och kylor");
}

TEST(Terminology, ActsOnStringsOnlyWhenSwitchedOn) {
    BenämningarClass terminology;
    terminology.entries(0).MittNamn = "ytterväggar";
    terminology.entries(1).MittNamn = "<>";
    // UseThis is still off, so Strings gives the standard word although a name has been handed
    // over. After each change below, the terminology is handed over again before a text is read.
    useTerminology(terminology);
    EXPECT_EQ(Strings(440), "Fasader");
    terminology.UseThis = true;
    useTerminology(terminology);
    // The name was entered with a small letter and takes the capital of "Fasader". Text 444 keeps
    // its standard word, and 10027 is not touched by any entry.
    EXPECT_EQ(Strings(440) + Strings(444) + Strings(10027), "YtterväggarFönsterkWh/år");

    // Of the entries that share a text, the first answers; a name cleared leaves its text empty.
    terminology.entries(9).MittNamn = "Summa";
    terminology.entries(18).MittNamn = "Elsumma";
    // An empty name differs from "<>": it blanks the text, where "<>" would keep the standard
    // word.
    terminology.entries(3).MittNamn = "";
    useTerminology(terminology);
    EXPECT_EQ(Strings(2872), "Summa");
    EXPECT_EQ(Strings(441), "");

    // The start-up texts go through it as well.
    terminology.entries(27) = {.OrtginalNamn = "simulering", .MittNamn = "körning"};
    useTerminology(terminology);
    EXPECT_EQ(LStrings(52, "Svenska"), "Senaste körning");
    // A fresh object has the switch off, which brings the standard words back. Without this, tests
    // that run later in the same process would read "körning" for "simulering".
    useTerminology(BenämningarClass{});
    EXPECT_EQ(LStrings(52, "Svenska"), "Senaste simulering");
}

TEST(Terminology, SurvivesItsFileAndTheProjectFile) {
    BenämningarClass terminology;
    terminology.UseThis = true;
    // The semicolon checks that the file format does not take a sign inside a name for the end of
    // a field.
    terminology.entries(9).MittNamn = "Värme; allt";  // Shares its standard word with 18 and 21.
    terminology.entries(2).MittNamn = "<>";
    terminology.entries(28) = {.RenameAllWords = false, .OrtginalNamn = "golv", .MittNamn = "bjälklag"};
    const QString path = freshFolder() + "/names.txt";
    saveTerminology(terminology, path);
    EXPECT_EQ(loadTerminology(path), terminology);

    BinaryWriter out;
    write(out, terminology);
    BinaryReader in(out.bytes());
    BenämningarClass ofProject;
    read(in, ofProject);
    // read has to consume exactly what write put out, since in a longer stream a byte too few or
    // too many would shift all that follows.
    EXPECT_TRUE(in.atEnd());
    BenämningarClass mine;
    // The user's own entry has the word but no name yet; adopt brings in the name, the flag and
    // the switch, until both objects are equal.
    mine.entries(28).OrtginalNamn = "golv";
    mine.adopt(ofProject);
    EXPECT_EQ(mine, terminology);

    // The project's names stand, also where a free entry of the project has none.
    mine.entries(30) = {.OrtginalNamn = "golv", .MittNamn = "bjälklag"};
    mine.adopt(ofProject);
    // adopt clears the name, as the project has none for entry 30, but leaves the user's word
    // "golv" in place, so the entry can still be given a name.
    EXPECT_EQ(mine.entries(30).MittNamn, "");
    EXPECT_EQ(mine.entries(30).OrtginalNamn, "golv");
}
