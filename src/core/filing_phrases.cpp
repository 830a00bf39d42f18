#include "core/filing_phrases.h"

#include <map>

#include "core/texts.h"

namespace {

/// The part of the graphic model that the record closed by `endTag` holds.
QString graphicModelPart(const QString& endTag) {
    static const std::map<QString, int> parts{
        {"CDEnd", 22265},      {"LDEnd", 22266},     {"FDEnd", 22267},
        {"GPCversEnd", 22268}, {"GPCverEnd", 22269}, {"EndQH5ArchFile", 22270},
    };
    if (endTag.startsWith("BPEnd")) return Strings(22264);  // a building body
    const auto found = parts.find(endTag);
    return found == parts.end() ? Strings(22270) : Strings(found->second);
}

}  // namespace

QString filingPhrase(const QString& phrase) {
    static const std::map<QString, int> texts{
        {"unexpected end of file", 22210},
        {"wrong check word", 22211},
        {"wrong version mark", 22212},
        {"version number", 20301},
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

    // A record of the graphic model that holds a tag it does not know, or does not end where it should, is
    // told by the part of the model that it holds.
    for (const auto& [lead, text] : {std::pair{QString("unknown tag in "), 22216}, {"no ", 22217}})
        if (phrase.startsWith(lead)) return Strings(text).arg(graphicModelPart(phrase.mid(lead.size())));
    return phrase;
}
