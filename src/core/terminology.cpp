#include "core/terminology.h"

#include <optional>

#include "core/language.h"

namespace {

struct StandardEntry {
    int text;
    const char* name;
};

// Heating, electricity and cooling each have a "Totalt", but they share one text, and the first entry
// decides.
constexpr Array<StandardEntry, Range<0, 26>> standardNames{{440, "Fasader"},
                                                           {444, "Fönster"},
                                                           {442, "Tak"},
                                                           {441, "Platta mot mark"},
                                                           {439, "Portar"},
                                                           {3604, "Köldbryggor"},
                                                           {2892, "Radiator"},
                                                           {2889, "Värmebatt"},
                                                           {2539, "Solfångarvärme"},
                                                           {2872, "Totalt"},
                                                           {2891, "Återvinning"},
                                                           {7420, "Kylmaskin luftkyla"},
                                                           {7419, "Kylmaskin vattenkrets"},
                                                           {879, "Belysning"},
                                                           {881, "Maskiner"},
                                                           {1476, "Fläktar"},
                                                           {7424, "Extra elförbrukare"},
                                                           {2538, "Solceller"},
                                                           {2872, "Totalt"},
                                                           {2883, "Vattenkrets"},
                                                           {2890, "Kylbatt"},
                                                           {2872, "Totalt"},
                                                           {2891, "Återvinning"},
                                                           {880, "Person"},
                                                           {1014, "Solinstrålning"},
                                                           {7417, "Fjärrkyla"},
                                                           {818, "Tappvarmvatten"}};

constexpr auto noReplacement = "<>";

/// The letter case of `model` given to `text`: all capitals, capitalised or lower case, by its first
/// character (an access key's "&" too, which no upper-casing changes) and the rest.
QString inCaseOf(const QString& model, const QString& text) {
    if (model == model.toUpper()) return text.toUpper();
    const QString first = model.left(1);
    return first == first.toUpper() ? text.left(1).toUpper() + text.mid(1) : text;
}

/// Without the spaces at its ends; tabs and line breaks stay.
QString withoutOuterSpaces(const QString& text) {
    qsizetype start = 0, end = text.size();
    while (start < end && text[start] == ' ') ++start;
    while (end > start && text[end - 1] == ' ') --end;
    return text.mid(start, end - start);
}

/// What `word` + `ending` becomes, without doubling an ending that the new name has already.
QString compound(const QString& word, const QString& name, const QString& ending) {
    if (name == word + ending) return word + '-' + ending;
    return name.endsWith(ending) ? name : name + ending;
}

/// All in lower case. Nothing when `word` does not occur.
std::optional<QString> withWordReplaced(const QString& text, const QString& word, const QString& name) {
    QString padded = ' ' + text + ' ';
    bool found = false;
    const auto replace = [&](const QString& from, const QString& to) {
        found = found || padded.contains(from);
        padded.replace(from, to);
    };
    replace(' ' + word + ' ', ' ' + name + ' ');
    replace(' ' + word + '-', ' ' + name + '-');
    replace('-' + word + ' ', '-' + name + ' ');
    replace(' ' + word + "er ", ' ' + name + ' ');
    for (const QString ending : {"effekt", "värme"})
        replace(' ' + word + ending + ' ', ' ' + compound(word, name, ending) + ' ');
    return found ? std::optional(padded) : std::nullopt;
}

/// `text` is in lower case, and so is the answer. Nothing when the entry has no say.
std::optional<QString> answerOf(const BenämningClass& entry, int number, const QString& text) {
    const QString name = entry.MittNamn.toLower();
    if (number == entry.NrInList || std::ranges::count(entry.NrInList_Ext, number) > 0) return name;
    const QString word = entry.OrtginalNamn.toLower();
    // An entry without a word replaces none: its empty word would match every double blank and every " er ".
    if (!entry.RenameAllWords || word.isEmpty() || word == name || name == noReplacement) return std::nullopt;
    if (text == word) return name;
    if (name.size() >= text.size()) return std::nullopt;
    return withWordReplaced(text, word, name);
}

}  // namespace

BenämningarClass::BenämningarClass() {
    for (const int position : standardEntries) {
        entries(position).NrInList = standardNames(position).text;
        entries(position).MittNamn = standardNames(position).name;
    }
}

QString BenämningarClass::Benämning_Org_Nr(int position) const {
    const BenämningClass& entry = entries(position);
    return standardEntries.contains(position) ? tableText(entry.NrInList) : entry.OrtginalNamn;
}

QString BenämningarClass::Benämning(int Nr, const QString& InOrgWord) const {
    const QString text = InOrgWord.toLower();
    for (const BenämningClass& entry : entries)
        if (const std::optional<QString> answer = answerOf(entry, Nr, text))
            return *answer == noReplacement ? InOrgWord : inCaseOf(InOrgWord, withoutOuterSpaces(*answer));
    return InOrgWord;
}

void BenämningarClass::adopt(const BenämningarClass& ofProject) {
    UseThis = ofProject.UseThis;
    for (const int position : Positions{}) {
        BenämningClass entry = ofProject.entries(position);
        entry.OrtginalNamn = entries(position).OrtginalNamn;
        entries(position) = entry;
    }
}
