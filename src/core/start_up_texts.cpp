#include "core/start_up_texts.h"

#include "core/array.h"

namespace {

struct Wordings {
    const char* english;
    const char* swedish;
    const char* estonian;
};

using Numbers = Range<0, 52>;

constexpr Array<Wordings, Numbers> texts{
    /* 0 */ {"\\English.cod", "\\Svenska.cod", "\\Eesti.cod"},
    /* 1 */ {"No string data!", "Ingen strängdata!", "Ei ole tekstiandmeid!"},
    /* 2 */ {"Can't find the file ", "Kan inte hitta filen ", "Ei leia faili"},
    /* 3 */
    {" that's include the text strings for QH5", " som innehåller textsträngarna för QH5",
     " mis sisaldab QH5 tekstistringe"},
    /* 4 */ {"Select setup language", "Välj installationsspråk", "Vali installeerimiskeel"},
    /* 5 */ {"Ok", "Ok", "Ok"},
    /* 6 */ {"Cancel", "Avbryt", "Katkesta"},
    /* 7 */
    {"Select library where files with language information for QH5 is located (*.cod)",
     "Välj bibliotek där filer med språkinformationen finns för QH5 (*.cod)",
     "Vali teek, kus on QH5 failid keeleinfoga (*.cod)"},
    /* 8 */ {"Change", "Ändra", "Muuda"},
    /* 9 */
    {"Language files (*.cod)|*.cod|All files (*.*)|*.*", "Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*",
     "Keelefailid (*.cod)|*.cod|Kõik failid (*.*)|*.*"},
    /* 10 */ {"Welcome to QH5", "Välkommen till QH5", "Tere tulemast QH5 kasutajaks"},
    /* 11 */
    {"This is not the recent directory! Do You want this to be the standard dir for qh5?",
     "Detta är inte den senaste arean för programmet! Vill du att den blir standardplatsen för QH5?",
     "See ei ole programmi viimane pind! Kas soovid seda QH5 standardkohaks?"},
    /* 12 */ {"New Program dir", "Nytt Program bibliotek", "Uus programm teek"},
    /* 13 */
    {"Select library where files is located ", "Välj bibliotek där filer finns ",
     "Vali teek, kus on failid "},
    /* 14 */
    {"Use this as the default directory", "Använd detta som standard plats", "Kasuta seda standardkohana"},
    /* 15 */ {"End program", "Avsluta programmet", "Sule programm"},
    /* 16 */ {"Default place for files", "Standard plats för filer", "Failide standardkoht"},
    /* 17 */ {"Missing file for", "saknad fil för", ".. puuduv fail"},
    /* 18 */ {"All files (*.*)|*.*", "Alla filer (*.*)|*.*", "Kõik failid (*.*)|*.*"},
    /* 19 */ {"Listed files ", "Lista på filer ", "Failide nimestik "},
    /* 20 */
    {"Skip this search. Run QH5 without the file.", "Hoppa över sökningen. Kör QH5 utan denna fil.",
     "Jäta otsing vahele. Käita QH5 ilma selle failita."},
    /* 21 */ {"Descript", "Beskrivning", "Kirjeldus"},
    /* 22 */
    {"Climate files (*.clm)|*.clm|Old climate files (*.klm)|*.klm|All files (*.*)|*.*",
     "Klimat filer (*.clm)|*.clm|Gamla klimat filer (*.klm)|*.klm|Alla filer (*.*)|*.*",
     "Kliimafailid (*.clm)|*.clm|Vanad kliimafailid (*.klm)|*.klm|Kõik failid (*.*)|*.*"},
    /* 23 */ {"Climate files", "Klimat fil", "Kliimafail"},
    /* 24 */ {"Climate file number ", "Klimat fil nr ", "Kliimafail nr"},
    /* 25 */ {"Empty reference for text!", "Tom referens till text!", "Tühi tekstiviide!"},
    /* 26 */ {"Text reference", "Textreferens", "Tekstiviide"},
    /* 27 */
    {"This system is set with same sign for decimalsign and for thousand number sign! QH5 don't work with "
     "this setting. Do you want to change?",
     "Denna dator är inställt på samma tecken för decimaltecken för tusentalsavskiljare! QH5 fungerar ej med "
     "denna inställning. Vill du ändra inställningen?",
     "Selles arvutis eristatakse sama märgiga kümnendikke ja tuhandeid! QH5 ei toimi sellise seadistusega. "
     "Kas tahad seadistust muuta?"},
    /* 28 */ {"Sign settings", "Teckeninställning", "Märkide seadistus"},
    /* 29 */
    {"Do you want to start QH5 at the location", "Vill du starta QH5 i bibliotek",
     "Kas tahad käivitada QH5 teegis"},
    /* 30 */ {"No (Change it)", "Nej (Ändra det)", "Ei (Muuda)"},
    /* 31 */ {"Ok", "Ja", "Ja"},
    /* 32 */ {"Root dir for QH5", "Bas bibliotek för QH5", "QH5 baasteek"},
    /* 33 */ {"Change to standard directory", "Ändra till standard bibliotek", "Muuda standardteegiks"},
    /* 34 */ {"Browse", "Sök bibliotek", "Otsi teeki"},
    /* 35 */
    {"Make this the default place for QH5", "Detta ska vara standard biblioteket för QH5",
     "See saab QH5 standardteegiks"},
    /* 36 */ {"Ok", "Ok", "Ok"},
    /* 37 */ {"End QH5", "Avsluta QH5", "Sule QH5"},
    /* 38 */ {"Drive", "Enhet", "Ühik"},
    /* 39 */ {"Dir", "Bibliotek", "Teek"},
    /* 40 */ {"Not a correct directory!", "Felaktigt bibliotek!", "Vale teek!"},
    /* 41 */
    {"There is some uncertainty about where the right program info is stored",
     "Det är osäkert var rätt program information är lagrad",
     "Ei ole kindel, kuhu õige programmiinfo on salvestatud"},
    /* 42 */ {"Select!", "Välj!", "Vali"},
    /* 43 */
    {"Use the standard Ini file stored in", "Använd standard Ini fil som finns på mapp",
     "Kasuta kaustas olevat standard Ini faili"},
    /* 44 */ {"of date", "med datum", "kuupäevaga"},
    /* 45 */
    {"Use Ini file stored in", "Använd Ini fil som finns på mapp", "Kasuta kaustas olevat Ini faili"},
    /* 46 */ {"Programversion", "Program version", "Programmiversioon"},
    /* 47 */
    {"Use Ini file stored in", "Använd Ini fil som finns på mapp", "Kasuta kaustas olevat Ini faili"},
    /* 48 */ {"And set this as standard", "Och använd denna som standard", "Ja kasuta seda standardina"},
    /* 49 */ {"Don't Ask this anymore", "Fråga ej detta mer", "Ära seda enam küsi"},
    /* 50 */
    {"Corrupt inifile. Do you want to recreate it?", "Felaktig inifil. Vill du återskapa en ny inifil?",
     "Vale inifail Kas tahad taasluua uut inifaili?"},
    /* 51 */ {"Error in reading inifile", "Error vid läsning av inifil", "Viga inifaili lugemisel"},
    /* 52 */ {"Recent simulation", "Senaste simulering", "Viimane simulatsioon"},
};

}  // namespace

QString LStrings(int number, const QString& language) {
    if (!Numbers::contains(number)) return {};
    if (language.compare(swedishLanguage, Qt::CaseInsensitive) == 0) return texts(number).swedish;
    if (language.compare("Eesti", Qt::CaseInsensitive) == 0) return texts(number).estonian;
    return texts(number).english;
}
