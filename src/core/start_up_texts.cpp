/*
 * Gives the program's start-up messages from a table compiled into it, so that they need no
 * language file. A call checks the number, takes that row of the table, picks one of its four
 * wordings by the language's name, and passes the wording through startUpTextInTerminology on its
 * way out. The table is constant and the function changes nothing of its own, so calls here depend
 * on no earlier call. The range type Numbers both sizes the table and guards the look-up, which
 * keeps the two in step.
 */
#include "core/start_up_texts.h"

#include "core/array.h"

namespace {

// One row of the table: the same text in four languages. Rows are filled by position, so the order
// of the fields is the order of the strings in every row, and swapping two fields would swap two
// languages throughout without an error. A row with fewer than four strings would still compile
// and leave its last pointers null. The pointers refer to string literals, which last as long as
// the program, so nothing here is owned or freed.
struct Wordings {
    // Also the wording for any language that LStrings does not recognise, so it has to be filled
    // in every row.
    const char* english;
    const char* swedish;
    const char* estonian;
    // A further language takes a field after this one, a string at the end of each row and a
    // branch of its own in LStrings; put anywhere but last, the field would shift the strings of
    // the rows already there.
    const char* german;
};

using Numbers = Range<0, 52>;

// A text's number is its place in this list; the numbers in the comments only help the reader. A
// row put in or taken out in the middle would therefore renumber all after it, which is why equal
// rows such as 5 and 36, or 45 and 47, each stay. Some texts have a form to keep when reworded: 2
// ends and 3 begins with a space, as pieces to be joined to something; 9, 18 and 22 alternate a
// description and a file pattern between bars; the strings of 0 are file names led by a single
// backslash, written doubled.
constexpr Array<Wordings, Numbers> texts{
    /* 0 */ {"\\English.cod", "\\Svenska.cod", "\\Eesti.cod", "\\Deutsch.cod"},
    /* 1 */ {"No string data!", "Ingen strängdata!", "Ei ole tekstiandmeid!", "Keine Textdaten!"},
    /* 2 */
    {"Can't find the file ", "Kan inte hitta filen ", "Ei leia faili ", "Die Datei wurde nicht gefunden: "},
    /* 3 */
    {" that's include the text strings for QH5", " som innehåller textsträngarna för QH5",
     " mis sisaldab QH5 tekstistringe", " mit den Texten von QH5"},
    /* 4 */
    {"Select setup language", "Välj installationsspråk", "Vali installeerimiskeel",
     "Sprache der Installation wählen"},
    /* 5 */ {"Ok", "Ok", "Ok", "OK"},
    /* 6 */ {"Cancel", "Avbryt", "Katkesta", "Abbrechen"},
    /* 7 */
    {"Select library where files with language information for QH5 is located (*.cod)",
     "Välj bibliotek där filer med språkinformationen finns för QH5 (*.cod)",
     "Vali teek, kus on QH5 failid keeleinfoga (*.cod)",
     "Ordner wählen, in dem die Sprachdateien von QH5 liegen (*.cod)"},
    /* 8 */ {"Change", "Ändra", "Muuda", "Ändern"},
    /* 9 */
    {"Language files (*.cod)|*.cod|All files (*.*)|*.*", "Språk filer (*.cod)|*.cod|Alla filer (*.*)|*.*",
     "Keelefailid (*.cod)|*.cod|Kõik failid (*.*)|*.*", "Sprachdateien (*.cod)|*.cod|Alle Dateien (*.*)|*.*"},
    /* 10 */ {"Welcome to QH5", "Välkommen till QH5", "Tere tulemast QH5 kasutajaks", "Willkommen bei QH5"},
    /* 11 */
    {"This is not the recent directory! Do You want this to be the standard dir for qh5?",
     "Detta är inte den senaste arean för programmet! Vill du att den blir standardplatsen för QH5?",
     "See ei ole programmi viimane pind! Kas soovid seda QH5 standardkohaks?",
     "Dies ist nicht der zuletzt verwendete Ordner des Programms! Soll er der Standardordner von QH5 "
     "werden?"},
    /* 12 */ {"New Program dir", "Nytt Program bibliotek", "Uus programm teek", "Neuer Programmordner"},
    /* 13 */
    {"Select library where files is located ", "Välj bibliotek där filer finns ", "Vali teek, kus on failid ",
     "Ordner wählen, in dem die Dateien liegen "},
    /* 14 */
    {"Use this as the default directory", "Använd detta som standardplats", "Kasuta seda standardkohana",
     "Diesen Ordner als Standard verwenden"},
    /* 15 */ {"End program", "Avsluta programmet", "Sule programm", "Programm beenden"},
    /* 16 */
    {"Default place for files", "Standardplats för filer", "Failide standardkoht", "Standardort für Dateien"},
    /* 17 */ {"Missing file for", "saknad fil för", ".. puuduv fail", "Fehlende Datei für"},
    /* 18 */
    {"All files (*.*)|*.*", "Alla filer (*.*)|*.*", "Kõik failid (*.*)|*.*", "Alle Dateien (*.*)|*.*"},
    /* 19 */ {"Listed files ", "Lista på filer ", "Failide nimestik ", "Liste der Dateien "},
    /* 20 */
    {"Skip this search. Run QH5 without the file.", "Hoppa över sökningen. Kör QH5 utan denna fil.",
     "Jäta otsing vahele. Käita QH5 ilma selle failita.",
     "Suche überspringen. QH5 ohne diese Datei ausführen."},
    /* 21 */ {"Description", "Beskrivning", "Kirjeldus", "Beschreibung"},
    /* 22 */
    {"Climate files (*.clm)|*.clm|Old climate files (*.klm)|*.klm|All files (*.*)|*.*",
     "Klimat filer (*.clm)|*.clm|Gamla klimat filer (*.klm)|*.klm|Alla filer (*.*)|*.*",
     "Kliimafailid (*.clm)|*.clm|Vanad kliimafailid (*.klm)|*.klm|Kõik failid (*.*)|*.*",
     "Klimadateien (*.clm)|*.clm|Alte Klimadateien (*.klm)|*.klm|Alle Dateien (*.*)|*.*"},
    /* 23 */ {"Climate files", "Klimat fil", "Kliimafail", "Klimadatei"},
    /* 24 */ {"Climate file number ", "Klimat fil nr ", "Kliimafail nr", "Klimadatei Nr. "},
    /* 25 */
    {"Empty reference for text!", "Tom referens till text!", "Tühi tekstiviide!", "Leerer Textverweis!"},
    /* 26 */ {"Text reference", "Textreferens", "Tekstiviide", "Textverweis"},
    /* 27 */
    {"This system is set with same sign for decimalsign and for thousand number sign! QH5 don't work with "
     "this setting. Do you want to change?",
     "Denna dator är inställt på samma tecken för decimaltecken för tusentalsavskiljare! QH5 fungerar ej med "
     "denna inställning. Vill du ändra inställningen?",
     "Selles arvutis eristatakse sama märgiga kümnendikke ja tuhandeid! QH5 ei toimi sellise seadistusega. "
     "Kas tahad seadistust muuta?",
     "Auf diesem Computer sind Dezimaltrennzeichen und Tausendertrennzeichen gleich! QH5 funktioniert mit "
     "dieser Einstellung nicht. Möchten Sie die Einstellung ändern?"},
    /* 28 */ {"Sign settings", "Teckeninställning", "Märkide seadistus", "Zeicheneinstellung"},
    /* 29 */
    {"Do you want to start QH5 at the location", "Vill du starta QH5 i bibliotek",
     "Kas tahad käivitada QH5 teegis", "Möchten Sie QH5 in diesem Ordner starten:"},
    /* 30 */ {"No (Change it)", "Nej (Ändra det)", "Ei (Muuda)", "Nein (ändern)"},
    /* 31 */ {"Ok", "Ja", "Ja", "Ja"},
    /* 32 */ {"Root dir for QH5", "Bas bibliotek för QH5", "QH5 baasteek", "Stammordner von QH5"},
    /* 33 */
    {"Change to standard directory", "Ändra till standard bibliotek", "Muuda standardteegiks",
     "Zum Standardordner wechseln"},
    /* 34 */ {"Browse", "Sök bibliotek", "Otsi teeki", "Ordner suchen"},
    /* 35 */
    {"Make this the default place for QH5", "Detta ska vara standard biblioteket för QH5",
     "See saab QH5 standardteegiks", "Dies soll der Standardordner von QH5 sein"},
    /* 36 */ {"Ok", "Ok", "Ok", "OK"},
    /* 37 */ {"End QH5", "Avsluta QH5", "Sule QH5", "QH5 beenden"},
    /* 38 */ {"Drive", "Enhet", "Ühik", "Laufwerk"},
    /* 39 */ {"Dir", "Bibliotek", "Teek", "Ordner"},
    /* 40 */ {"Not a correct directory!", "Felaktigt bibliotek!", "Vale teek!", "Ungültiger Ordner!"},
    /* 41 */
    {"There is some uncertainty about where the right program info is stored",
     "Det är osäkert var rätt program information är lagrad",
     "Ei ole kindel, kuhu õige programmiinfo on salvestatud",
     "Es ist unsicher, wo die richtigen Programmeinstellungen gespeichert sind"},
    /* 42 */ {"Select!", "Välj!", "Vali", "Bitte wählen!"},
    /* 43 */
    {"Use the standard Ini file stored in", "Använd standard Ini fil som finns på mapp",
     "Kasuta kaustas olevat standard Ini faili", "Die Standard-Ini-Datei aus diesem Ordner verwenden:"},
    /* 44 */ {"of date", "med datum", "kuupäevaga", "vom"},
    /* 45 */
    {"Use Ini file stored in", "Använd Ini fil som finns på mapp", "Kasuta kaustas olevat Ini faili",
     "Die Ini-Datei aus diesem Ordner verwenden:"},
    /* 46 */ {"Programversion", "Program version", "Programmiversioon", "Programmversion"},
    /* 47 */
    {"Use Ini file stored in", "Använd Ini fil som finns på mapp", "Kasuta kaustas olevat Ini faili",
     "Die Ini-Datei aus diesem Ordner verwenden:"},
    /* 48 */
    {"And set this as standard", "Och använd denna som standard", "Ja kasuta seda standardina",
     "Und diese als Standard verwenden"},
    /* 49 */ {"Don't Ask this anymore", "Fråga ej detta mer", "Ära seda enam küsi", "Nicht mehr fragen"},
    /* 50 */
    {"Corrupt inifile. Do you want to recreate it?", "Felaktig inifil. Vill du återskapa en ny inifil?",
     "Vale inifail Kas tahad taasluua uut inifaili?", "Fehlerhafte Ini-Datei. Möchten Sie sie neu anlegen?"},
    /* 51 */
    {"Error in reading inifile", "Error vid läsning av inifil", "Viga inifaili lugemisel",
     "Fehler beim Lesen der Ini-Datei"},
    /* 52 */ {"Recent simulation", "Senaste simulering", "Viimane simulatsioon", "Letzte Simulation"},
};

}  // namespace

// Where the caller names no language, the default argument asks currentLanguage() anew at each
// call, so a change of language shows from the next call on, while texts handed out before stay as
// they were.
QString LStrings(int number, const QString& language) {
    // This has to come before the row is taken, since the table has rows for 0 to 52 only: −1 or
    // 53 ends here with an empty text and never reaches the table or startUpTextInTerminology.
    if (!Numbers::contains(number)) return {};
    // A reference to the row in the constant table, not a copy, so it stays valid throughout.
    const Wordings& wordings = texts(number);
    // compare gives 0 for equal names, hence the tests against 0. Letter case is ignored, but the
    // whole name must match. With number 8, swedishLanguage in capitals or small letters gives
    // "Ändra", estonianLanguage "Muuda", germanLanguage "Ändern", and any other name falls through
    // all three tests to "Change".
    const char* const text = language.compare(swedishLanguage, Qt::CaseInsensitive) == 0 ? wordings.swedish
                             : language.compare(estonianLanguage, Qt::CaseInsensitive) == 0
                                 ? wordings.estonian
                             : language.compare(germanLanguage, Qt::CaseInsensitive) == 0 ? wordings.german
                                                                                          : wordings.english;
    // The number goes along with the wording, since the wording alone does not tell which text it
    // is: "Ok" stands in rows 5, 31 and 36.
    return startUpTextInTerminology(number, text);
}
