#include <gmock/gmock.h>

#include <QRegularExpression>

#include "core/language.h"
#include "core/language_file.h"
#include "core/texts.h"

namespace {

/// One word for one thing in a translation: no text of `language` may use the words that `rejected` matches.
/// Where `swedish` is given, only the texts whose Swedish wording it matches are held to the term.
struct Term {
    const char* language;
    const char* settled;
    const char* rejected;
    const char* swedish = nullptr;
};

const Term terms[] = {
    {estonianLanguage, "veeahel", R"(\bveering|kontuur)"},
    {estonianLanguage, "veeahel", R"(ringi?\b)", "krets"},
    {estonianLanguage, "õhujahutus", "õhkjahutus"},
    {estonianLanguage, "dimensioneerimine", "dimensioonim"},
    {estonianLanguage, "COP-kõverad, COP-tegurid", R"(\bCOP (kõver|tegur))"},
    {estonianLanguage, "soojusläbikanne", R"(soojusläbivus|soojusjuhtivus|\bläbikan)", "transmission"},
    {estonianLanguage, "kütteenergia", "küttenergia"},
    {estonianLanguage, "U-arv", "UA?-väärtu"},
    {estonianLanguage, "küttekalorifeer", R"(\bsoojendi|kütteregist)"},
    {estonianLanguage, "jahutuskalorifeer", R"(\bjahuti|jahutusregist)"},
    {estonianLanguage, "jahutusmasin", "jahutussead"},
    {estonianLanguage, "sisekliimasüsteem", "sisekliima süsteem"},
    {estonianLanguage, "koondanalüüs", "koguanalüüs"},
    {estonianLanguage, "soe tarbevesi",
     R"(\b(soe|sooja|soojale|soojast|soojas|soojaks)\s+(vesi|vee|vett|veele|veest|vees|veeks)\b|soojavee)"},
    {estonianLanguage, "COP", "soojustegur"},
    {estonianLanguage, "hoone tehnosüsteemide elekter", R"(\bhoone (üld|lisa)?elekt)"},
    {estonianLanguage, "nädalavahetus", "puhkepäev"},
    {estonianLanguage, "teek", R"(\bkogu(d|s|sse|st|ga|de|sid)?\b)", "bibliotek"},
    {estonianLanguage, "käituskulu", "käitamiskul"},
    {estonianLanguage, "õhuvooluhulk", "õhuvool(?!uhul)"},
    {estonianLanguage, "tüüpväärtused", "standardväärtus", "schablon"},
    {estonianLanguage, "arvutuslik välistemperatuur", "DVUT"},
    {englishLanguage, "design outdoor temperature", "DVUT"},
    {germanLanguage, "Norm-Außentemperatur", "DVUT"},
    {germanLanguage, "Leistungszahl", "Kältezahl"},
    // "(COP)" may follow the word, as the abbreviation that the data sheets use.
    {germanLanguage, "Leistungszahl", R"((?<!\()\bCOP\b(?!\)))"},
    {germanLanguage, "Normdurchfluss", R"(Normvolumenstr[oö]m|wahrscheinliche[nmrs]? Volumenstr[oö]m)"},
    {germanLanguage, "Zins", "Zinss[aä]tz"},
    {germanLanguage, "Volumenstrom", "luftstr[oö]m"},
    {germanLanguage, "Heizgrenztemperatur", "Bilanztemperatur"},
    {germanLanguage, "Wärmegewinne", R"(kostenlos|\bfreie[nmrs]? Wärme|gratis)"},
    {germanLanguage, "Solarstrahlung",
     R"(Sonnen(ein)?strahlung|solare Einstrahlung|solarer? Gewinne|Solargewinn|\b(Ein)?strahlung\b)",
     "sol(in)?strålning"},
    {germanLanguage, "Solarstrahlung", R"(\bEinstrahlung)", "instrålning"},
    {germanLanguage, "Direktstrahlung", R"(direkte[nmrs]? Strahlung)"},
    {germanLanguage, "Diffusstrahlung", R"(diffuse[nmrs]? Strahlung)"},
    {germanLanguage, "Grundfläche je Geschoss", "Nutzfläche je Geschoss"},
    {germanLanguage, "Wochenendtag", "Feiertag"},
    {germanLanguage, "Raumklimasystem", R"(\bKlimasystem)"},
    {germanLanguage, "Betriebsstrom", "Allgemeinstrom"},
    // A heater is a Wärmeerzeuger; a Wärmequelle is only what a heat pump draws its heat from.
    {germanLanguage, "Wärmeerzeuger", "Wärmequell", "värmeproducerande|pann(a|or|an)\\b"},
    // The occupants' electricity and the households' are two things.
    {germanLanguage, "Haushaltsstrom", "Nutzerstrom", "hushållsel"},
    {germanLanguage, "Nutzerstrom", "Haushaltsstrom", "brukarel"},
};

TextTable shipped(const char* language) {
    return readLanguageFile(shippedLanguageFolder() + '/' + language + ".cod");
}

QRegularExpression anyCase(const char* pattern) {
    return QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption |
                                                              QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

// Every text of every table is read, so a text added later keeps to the same words.
TEST(TranslationTerms, EachThingHasOneWordInEachLanguage) {
    const TextTable swedish = shipped(swedishLanguage);
    for (const Term& term : terms) {
        const QRegularExpression rejected = anyCase(term.rejected);
        const QRegularExpression context = anyCase(term.swedish ? term.swedish : "");
        ASSERT_TRUE(rejected.isValid() && context.isValid()) << term.rejected;
        int texts = 0;
        for (const auto& [number, wording] : shipped(term.language).texts) {
            ++texts;
            if (term.swedish && !context.match(swedish.text(number)).hasMatch()) continue;
            if (wording == swedish.text(number)) continue;  // the rules' own words, Swedish in every language
            const QString text = plainText(wording);
            const QRegularExpressionMatch found = rejected.match(text);
            EXPECT_FALSE(found.hasMatch())
                << term.language << " text " << number << " says \"" << found.captured().toStdString()
                << "\" where the term is \"" << term.settled << "\": " << text.toStdString();
        }
        EXPECT_GT(texts, 1000) << term.language;
    }
}
