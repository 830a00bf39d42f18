#include "core/filing_phrases.h"

#include <map>

#include "core/texts.h"

QString filingPhrase(const QString& phrase) {
    static const std::map<QString, int> texts{
        {"unexpected end of file", 22210},
        {"wrong check word", 22211},
        {"wrong version mark", 22212},
        {"impossible site number", 22213},
        {"thermal bridges out of step", 22214},
        {"a member of the graphic model has no number", 22215},
        {"the number of links is not a number", 22218},
        {"impossible number of links", 22219},
        {"a link is out of order", 22220},
        {"number", 22230},
        {"whole number", 22231},
        {"choice", 22232},
        {"year mark", 22233},
        {"system type", 22234},
        {"number of room types", 22235},
        {"number of electricity users", 22236},
        {"number of schedule points", 22237},
        {"number of schedule templates", 22238},
        {"number of thermal bridges", 22239},
        {"number of horizon parts", 22240},
        {"number of wall parts", 22241},
        {"supply units", 22242},
        {"catalogue values", 22243},
        {"curve points", 22244},
        {"text lines", 22245},
        {"number of text lines", 22245},
        {"key values", 22246},
        {"price rows", 22247},
        {"price columns", 22247},
        {"number of measures", 22248},
        {"number of data values", 22249},
        {"number of lifetime classes", 22250},
        {"number of fixed places", 22251},
        {"number of terminology entries", 22252},
        {"number of links", 22253},
        {"number of parts of a surface", 22254},
        {"length of a list of the graphic model", 22254},
        {"length of the combination list", 22254},
        {"first index", 22255},
        {"last index", 22255},
    };
    if (const auto found = texts.find(phrase); found != texts.end()) return Strings(found->second);

    // These two go on with the tag that they are about.
    for (const auto& [lead, text] : {std::pair{QString("unknown tag "), 22216}, {"no ", 22217}})
        if (phrase.startsWith(lead)) return Strings(text) + ' ' + phrase.mid(lead.size());
    return phrase;
}
