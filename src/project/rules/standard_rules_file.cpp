/*
 * Turns a building-rule record into tagged text and back, and keeps that text on disk as the
 * user's standard settings. One list of tag and member pairs, allLines, serves both directions:
 * its templates take either a LineWriter, which appends a line per call, or a LineReader, which
 * looks the tag up and fills the member. Saving therefore follows the order of the list, while
 * loading does not depend on the order of the lines. Loading fills a copy of the record and
 * assigns it back at the end, so an exception halfway leaves the caller's record alone.
 */
#include "project/rules/standard_rules_file.h"

#include <QHash>
#include <QStringList>
#include <limits>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

// The tag, not the member's name, ties a value to existing files. A renamed member must keep its
// tag, or its stored line is silently passed over; UM_Ärvärde, for one, is stored as UM_ÄrVärde.
// Rules is a const type when saving, which makes check const as well.
template <class Lines, class Rules>
void buildingAndPower(Lines& line, Rules& rules) {
    auto& check = rules.lastCheck;
    line("A_Temp", rules.A_Temp);
    line("A_Temp_ÖverGräns", check.A_Temp_ÖverGräns);
    line("TillLägg_Area_Effekt", check.TillLägg_Area_Effekt);
    line("Byggnads_Index", rules.Byggnads_Index);
    line("Byggnads_Kod", check.Byggnads_Kod);
    line("Effekt_ÄrVärde", check.Effekt_ÄrVärde);
    line("Effekt_MaxInstallerad", check.Effekt_MaxInstallerad);
    line("Effekt_MaxInstallerad_Auto", rules.Effekt_MaxInstallerad_Auto);
    line("Effekt_MaxInstallerad_Eget", rules.Effekt_MaxInstallerad_Eget);
    // This verdict is stored as -1 or 0, while those passed to verdict are stored as True or
    // False. Exchanging the two calls would misread existing files: verdict takes -1 for false.
    line.realVerdict("Effekt_MaxInstallerad_Godkänd", check.Effekt_MaxInstallerad_Godkänd);
    line.verdict("Effekt_Ok", rules.carried.Effekt_Ok);
    line("ElUppvärmt", rules.ElUppvärmt);
    line("ElUppvärmt_Auto", rules.ElUppvärmt_Auto);
    line("ElUppvärmt_Effekt", rules.carried.ElUppvärmt_Effekt);
    line("Energi", rules.carried.Energi);
    line.verdict("Energi_Ok", check.Energi_Ok);
}

// The tenants' figures of the last check, the Brukarel members, have no line in these lists, so a
// load leaves them as the record had them.
template <class Lines, class Rules>
void electricityAndCooling(Lines& line, Rules& rules) {
    auto& check = rules.lastCheck;
    line("Fastighetsel_ÄrVärde", check.Fastighetsel_ÄrVärde);
    line("Fastighetsel_Belysning", rules.Fastighetsel_Belysning);
    line("Fastighetsel_Belysning_ÄrVärde", check.Fastighetsel_Belysning_ÄrVärde);
    line("Fastighetsel_Belysning_Andel", rules.Fastighetsel_Belysning_Andel);
    line("Fastighetsel_Extra", rules.Fastighetsel_Extra);
    line("Fastighetsel_Extra_ÄrVärde", check.Fastighetsel_Extra_ÄrVärde);
    line("Fastighetsel_Extra_Andel", rules.Fastighetsel_Extra_Andel);
    line("Fastighetsel_Fläktar_ÄrVärde", check.Fastighetsel_Fläktar_ÄrVärde);
    line("Kyla_Kylmask_Air_ÄrVärde", check.Kyla_Kylmask_Air_ÄrVärde);
    line("Kyla_Kylmask_Water_ÄrVärde", check.Kyla_Kylmask_Water_ÄrVärde);
    line("Fastighetsel_Maskiner", rules.Fastighetsel_Maskiner);
    line("Fastighetsel_Maskiner_ÄrVärde", check.Fastighetsel_Maskiner_ÄrVärde);
    line("Fastighetsel_Maskiner_Andel", rules.Fastighetsel_Maskiner_Andel);
    line("Fastighetsel_Sort", rules.Fastighetsel_Sort);
    line("Fjärrkyla_ÄrVärde", check.Fjärrkyla_ÄrVärde);
    line("Help", rules.carried.Help);
    line("Kylenergi_ÄrVärde", check.Kylenergi_ÄrVärde);
}

template <class Lines, class Rules>
void airFlows(Lines& line, Rules& rules) {
    auto& check = rules.lastCheck;
    line("Luftflöde_ÄrVärde", check.Luftflöde_ÄrVärde);
    line("Luftflöde_Övergräns", check.Luftflöde_Övergräns);
    line("Luftflöde_Auto", rules.carried.Luftflöde_Auto);
    line("Luftflöde_DVUT_ÄrVärde", check.Luftflöde_DVUT_ÄrVärde);
    line("Luftflöde_DVUT_Övergräns ", check.Luftflöde_DVUT_Övergräns);  // The blank is part of the tag.
    line("Luftflöde_DVUT_Auto", rules.Luftflöde_DVUT_Auto);
    line("Luftflöde_DVUT_Eget", rules.Luftflöde_DVUT_Eget);
    line("Luftflöde_DVUT_tillskott", check.Luftflöde_DVUT_tillskott);
    line("Luftflöde_Eget", rules.Luftflöde_Eget);
    line("Luftflöde_tillskott", check.Luftflöde_Tillskott);
    line("Luftflöde_Typ", rules.Luftflöde_Typ);
    line("Luftläckage_Max", check.Luftläckage_Max);
}

template <class Lines, class Rules>
void energyAndZone(Lines& line, Rules& rules) {
    auto& check = rules.lastCheck;
    line("NormalStorlek", rules.NormalStorlek);
    line("NormalStorlek_Auto", rules.NormalStorlek_Auto);
    line("Solceller_ÄrVärde", check.Solceller_ÄrVärde);
    line("Solfångare_ÄrVärde", check.Solfångare_ÄrVärde);
    line("SpecifikEnergi_ÄrVärde", check.SpecifikEnergi_ÄrVärde);
    line("SpecifikEnergi_Max", check.SpecifikEnergi_Max);
    line("SpecifikEnergi_Max_UtanTillägg", check.SpecifikEnergi_Max_UtanTillägg);
    line("UM_ÄrVärde", check.UM_Ärvärde);
    line.verdict("UM_Godkänd", check.UM_Godkänd);
    line("UM_Max", check.UM_Max);
    line("Värme_ÄrVärde", check.Värme_ÄrVärde);
    line("Värme_Köpt_ÄrVärde", rules.carried.Värme_Köpt_ÄrVärde);
    line("Värme_Radiator_ÄrVärde", check.Värme_Radiator_ÄrVärde);
    line("Värme_Varmvatten_ÄrVärde", check.Värme_Varmvatten_ÄrVärde);
    line("Värme_Ventilation_ÄrVärde", check.Värme_Ventilation_ÄrVärde);
    line("Version", rules.Version);
    line("Version_Index", rules.Version_Index);
    line("Version_Nr", rules.carried.Version_Nr);
    line("ZON", rules.Zon);
    line("Zon_Auto", rules.Zon_Auto);
}

template <class Lines, class Rules>
void primaryEnergy(Lines& line, Rules& rules) {
    auto& check = rules.lastCheck;
    line("BENVERSION", rules.BenVersion);
    line("Primärenergifaktor_Ort", rules.Primärenergifaktor_Ort);
    // The number of the use becomes part of the tag: HotWater, which is 3, gives
    // Primärenergifaktor_Värme_PE_(3). Renumbering Värmetyp would attach stored factors to other
    // uses.
    for (const Värmetyp use : Värmetyper{}) {
        const QString index = QString("_(%1)").arg(static_cast<int>(use));
        line("Primärenergifaktor_Värme_PE" + index, check.Primärenergifaktor_Värme_PE(use));
        line("Primärenergifaktor_Värme_TOT" + index, check.Primärenergifaktor_Värme_TOT(use));
    }
    line("Primärenergifaktor_Kyla", check.Primärenergifaktor_Kyla);
    line("Primärenergifaktor_FastEl", check.Primärenergifaktor_FastEl);
    line("Byggnadens_primärenergital", check.Byggnadens_primärenergital);
}

// A value added to one of these lists is saved and loaded alike. Its tag must differ from the
// others, since the reader keeps one value per tag.
template <class Lines, class Rules>
void allLines(Lines& line, Rules& rules) {
    buildingAndPower(line, rules);
    electricityAndCooling(line, rules);
    airFlows(line, rules);
    energyAndZone(line, rules);
    primaryEnergy(line, rules);
}

class LineWriter {
public:
    // The overload goes by exact type. A float lands here, but a double would take the template
    // below and lose its decimals, 0.35 becoming 0.
    void operator()(const QString& tag, float value) { add(tag, numberText(value)); }
    template <class Whole>
    void operator()(const QString& tag, Whole value) {
        add(tag, QString::number(static_cast<int>(value)));
    }
    void verdict(const QString& tag, bool passed) { add(tag, passed ? "True" : "False"); }
    void realVerdict(const QString& tag, bool passed) { add(tag, passed ? "-1" : "0"); }

    const QString& text() const { return text_; }

private:
    // LineReader strips exactly this frame, so the two must change together.
    void add(const QString& tag, const QString& value) { text_ += '<' + tag + '>' + value + "</>\r\n"; }

    QString text_;
};

class LineReader {
public:
    /// Of two lines with the same tag the later counts.
    explicit LineReader(const QString& text) {
        for (QString line : text.split('\n')) {
            // A line with the tag A_Temp and the value 150 ends up as the two pieces A_Temp and
            // 150. The closing mark has to go before the opening bracket, because removing that
            // bracket first would break the mark up and leave a stray slash in the value. A line
            // with no closing bracket left gives one piece and is skipped.
            const QStringList pieces = line.remove('\r').remove("</>").remove('<').split('>');
            if (pieces.size() >= 2) values_[pieces[0]] = pieces[1];
        }
    }

    template <class T>
    void operator()(const QString& tag, T& value) const {
        // A tag without a line leaves the member untouched, so a partial file changes just what it
        // names.
        if (!values_.contains(tag)) return;
        // Whatever is not a float passes through 16 bits, enums and bools included: 32767 still
        // loads, 40000 throws. The limit is tested before the value is narrowed.
        if constexpr (std::same_as<T, float>)
            value = static_cast<float>(number(tag, std::numeric_limits<float>::max()));
        else
            value = static_cast<T>(roundToInt16(number(tag, std::numeric_limits<std::int16_t>::max())));
    }
    void verdict(const QString& tag, bool& passed) const {
        // The comparison is exact, so a 1 or a lower-case true counts as false.
        if (values_.contains(tag)) passed = values_[tag] == "True";
    }
    // Uses the general reader with a bool, where a number that rounds to anything but 0, such as
    // -1, means true.
    void realVerdict(const QString& tag, bool& passed) const { (*this)(tag, passed); }

private:
    double number(const QString& tag, double limit) const {
        const double value = TextToValue(values_[tag]);
        // A NaN fails this comparison as well and so ends in the exception.
        if (std::abs(value) <= limit) return value;
        throw FileError(Strings(11311).arg(tag));  // The standard value of %1 is too large.
    }

    QHash<QString, QString> values_;
};

}  // namespace

QString SaveTextFile(const BBR_Class& rules) {
    LineWriter line;
    allLines(line, rules);
    return line.text();
}

void LoadTextFile(const QString& text, BBR_Class& rules) {
    const LineReader line(text);
    // Starting from the present record and not from a default one keeps the members for which the
    // text has no line.
    BBR_Class loaded = rules;
    allLines(line, loaded);
    rules = loaded;
}

QString standardRulesPath() { return resolvePath(userFolder(), "BBRStandard.txt"); }

void saveStandardRules(const BBR_Class& rules) {
    // Tags contain letters such as Ä and å, so this conversion and fromAnsi in loadStandardRules
    // must mirror each other. Tags decoded differently would not be found, and their values would
    // go unread without an error.
    writeFile(standardRulesPath(), toAnsi(SaveTextFile(rules)));
}

bool loadStandardRules(BBR_Class& rules) {
    if (!fileExists(standardRulesPath())) return false;
    LoadTextFile(fromAnsi(readFile(standardRulesPath(), mostTextFileBytes)), rules);
    return true;
}
