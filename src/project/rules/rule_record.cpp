/*
 * Resets and copies the rule settings as whole records, and names kinds of building from their
 * codes. Both member functions replace the entire record first and then put back the values that
 * must survive, so a field added to the record is reset or copied unless it is listed here.
 */
#include "project/rules/rule_record.h"

#include <utility>

#include "core/texts.h"

void BBR_Class::reset() {
    // Sets every member to its default and keeps the old values in `before`, from which the
    // exceptions below are restored.
    const BBR_Class before = std::exchange(*this, {});
    BenVersion = before.BenVersion;
    Primärenergifaktor_Ort = before.Primärenergifaktor_Ort;
    Frikyla_ÄrVärde = before.Frikyla_ÄrVärde;
    BEN = before.BEN;
    Atemp_LägenhetMax_Auto = before.Atemp_LägenhetMax_Auto;
    Atemp_LägenhetMax = before.Atemp_LägenhetMax;

    using Figures = StoredRuleFigures;
    // Member pointers name the single figures to keep; the rest of the last check stays at its
    // defaults.
    for (const auto figure : {&Figures::Primärenergifaktor_Kyla, &Figures::Primärenergifaktor_FastEl,
                              &Figures::Byggnadens_primärenergital, &Figures::Brukarel_ÄrVärde,
                              &Figures::Brukarel_Maskiner_ÄrVärde, &Figures::Brukarel_Belysning_ÄrVärde,
                              &Figures::Brukarel_Extra_ÄrVärde})
        lastCheck.*figure = before.lastCheck.*figure;
    lastCheck.Primärenergifaktor_Värme_PE = before.lastCheck.Primärenergifaktor_Värme_PE;
    lastCheck.Primärenergifaktor_Värme_TOT = before.lastCheck.Primärenergifaktor_Värme_TOT;
}

void BBR_Class::CopyOf(const BBR_Class& other) {
    // Must be taken before the assignment below, which overwrites the whole last check.
    const StoredRuleFigures own = lastCheck;
    *this = other;
    using Figures = StoredRuleFigures;
    for (const auto figure : {&Figures::Brukarel_Maskiner_ÄrVärde, &Figures::Brukarel_Belysning_ÄrVärde,
                              &Figures::Brukarel_Extra_ÄrVärde, &Figures::Brukarel_ÄrVärde})
        lastCheck.*figure = own.*figure;
}

// Takes codes as buildingCode builds them: index 1, normal size and electric heating give (1 + 1)
// * 100 + 10 + 1 = 211.
QString ByggnadsNamn(int code) {
    switch (code) {
        case 100: return Strings(11300);  // House smaller than 50 m²
        case 101: return Strings(11301);  // House smaller than 50 m², electrically heated
        case 110: return Strings(11302);  // Single-family house
        case 111: return Strings(11303);  // Single-family house, electrically heated
        case 200: return Strings(11304);  // Block of small flats
        case 201: return Strings(11305);  // Block of small flats, electrically heated
        case 210: return Strings(11306);  // Block of flats
        case 211: return Strings(11307);  // Block of flats, electrically heated
        // Size makes no difference to the name of premises, so 300 and 310 share one text.
        case 300:
        case 310: return Strings(11308);  // Premises
        case 301:
        case 311: return Strings(11309);           // Premises, electrically heated
        default: return Strings(11310).arg(code);  // Building type:%1
    }
}
