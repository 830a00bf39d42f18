#include "exchange/reports/definition_file.h"

#include <algorithm>
#include <utility>

#include "core/number_input.h"
#include "core/rounding.h"
#include "platform/text_files.h"

using namespace Qt::StringLiterals;

namespace {

QString ArrayName(const QString& key, int index) { return key + u'(' + QString::number(index) + u')'; }

/// Finds keys in the lines from where the last one was found, going round once. Each file is searched from
/// its own first line, so that it reads the same whichever file was read before it.
class KeyReader {
public:
    KeyReader(const QStringList& lines, QChar sign) : lines_(lines), sign_(sign) {
        // The lines in the order of their texts, so that those that begin with a key lie together and a key
        // is found without going through every line.
        for (int i = 0; i < int(lines.size()); ++i)
            if (!lines[i].isEmpty()) sorted_.push_back(i);
        std::sort(sorted_.begin(), sorted_.end(), [&](int a, int b) { return lines_[a] < lines_[b]; });
    }

    /// The value of the key's line, after its first split sign; nothing when no line has one.
    std::optional<QString> find(const QString& key) {
        int onward = -1;  // the first line from the last one found on
        int first = -1;
        auto at = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                                   [&](int line, const QString& k) { return lines_[line] < k; });
        for (; at != sorted_.end() && lines_[*at].startsWith(key); ++at) {
            if (valueOf(key, *at).isEmpty()) continue;
            if (*at >= pos_ && (onward < 0 || *at < onward)) onward = *at;
            if (first < 0 || *at < first) first = *at;
        }
        const int found = onward >= 0 ? onward : first;
        if (found < 0) return std::nullopt;
        pos_ = found;
        return valueOf(key, found);
    }
    QString text(const QString& key) {
        const auto value = find(key);
        if (!value) pos_ = 1;
        return value.value_or(QString());
    }
    int whole(const QString& key) {
        const auto value = find(key);
        if (!value) pos_ = 1;
        return value ? roundToInt(TextToValue(*value)) : 0;
    }
    /// The five whole numbers of the line key(index) into `values`; without the line they stay as they were.
    /// The fifth is the line's last field and runs to its end; a field before it counts when its sign closes
    /// it.
    void wholeArray(const QString& key, int index, std::array<int, 5>& values) {
        const auto value = find(ArrayName(key, index));
        if (!value) return;
        const QStringList f = value->split(sign_);
        for (int i = 0; i < 5 && i < f.size(); ++i)
            if (i == 4 || i + 1 < f.size()) values[i] = roundToInt(TextToValue(f[i]));
    }

private:
    QString valueOf(const QString& key, int line) const {
        const QString& text = lines_[line];
        if (!text.startsWith(key)) return {};
        const int at = int(text.indexOf(sign_));
        return at < 0 ? text : text.mid(at + 1);
    }

    const QStringList& lines_;
    QChar sign_;
    std::vector<int> sorted_;  ///< of the lines that hold something
    int pos_ = 0;
};

/// The fields of a value with several fields: each closed by the next split sign, the last running to the
/// end. A field is taken only when its closing sign is there (see `closed`).
QStringList fieldsOf(const QString& value, QChar sign) { return value.split(sign); }

/// Whether field `i` of `fields` was closed by a split sign; one that was not leaves its variable as it was.
bool closed(const QStringList& fields, int i) { return i + 1 < fields.size(); }

int whole(const QString& text) { return roundToInt(TextToValue(text)); }

}  // namespace

QStringList definitionLines(const ReportDefinition& d, QChar sign) {
    QStringList lines{QString(sign)};
    auto put = [&](const QString& key, const QStringList& values) {
        lines << key + sign + values.join(sign);
    };
    auto n = [](int value) { return QString::number(value); };
    put(u"Multireport"_s, {n(d.Multireport)});
    put(u"RefFileOption"_s, {d.RefFileOption == 1 ? u"1"_s : u"0"_s});
    put(u"ReferenceFile"_s, {d.ReferenceFile});
    put(u"NrReffile"_s, {n(int(d.RefFiles.size()))});
    for (int i = 0; i < d.RefFiles.size(); ++i) put(ArrayName(u"RefFiles"_s, i + 1), {d.RefFiles[i]});
    put(u"SaveArea"_s, {d.SaveArea});
    put(u"SaveReport"_s, {n(d.SaveReport)});
    put(u"ReportName"_s, {d.ReportName});
    put(u"StdUrl"_s, {d.StdUrl});
    put(u"TempletFileName"_s, {d.TempletFileName});
    put(u"GraphNr"_s, {n(int(d.diagrams.size()))});
    for (std::size_t i = 0; i < d.diagrams.size(); ++i) {
        const ReportDiagram& g = d.diagrams[i];
        const int k = int(i) + 1;
        put(ArrayName(u"MallNameGraph"_s, k), {g.MallNameGraph});
        put(ArrayName(u"NameGraph"_s, k), {g.NameGraph});
        put(ArrayName(u"RefObjectVariable"_s, k), {g.RefObjectVariable});
        put(ArrayName(u"NrOfLevelsv"_s, k), {n(g.NrOfLevelsv)});
        put(ArrayName(u"NrOfStapesv"_s, k), {n(g.NrOfStapesv)});
        for (int s = 1; s <= g.NrOfStapesv && s <= mostBars; ++s) {
            const StapleRef& bar = g.bars[s - 1];
            put(ArrayName(u"StapleRef"_s, k) + u'1' + n(s),
                {n(bar.StapleFileNr), bar.StapleBaseText, n(bar.StapleBaseType), QString()});
            for (int l = 1; l <= g.NrOfLevelsv && l <= mostLevels; ++l) {
                const LevelsRef& level = g.levels[s - 1][l - 1];
                put(ArrayName(u"LevelsRef"_s, k) + n(l) + n(s),
                    {n(level.LevelColor), level.LevelRef, n(level.LevelRefType), level.LevelOwnText});
            }
        }
        QStringList yax;
        for (int value : g.Yax) yax << n(value);
        put(ArrayName(u"Yax"_s, k), yax);
    }
    for (const TemplateVariable& v : d.variables)
        put(u"TemplateVariable"_s, {v.MallName, n(v.NrVariable), v.Description, v.CodeVariable, v.Extra});
    put(u"Multireport"_s, {n(d.Multireport)});
    put(u"FreeTextNr"_s, {n(int(d.freeTexts.size()))});
    for (std::size_t t = 0; t < d.freeTexts.size(); ++t) {
        put(ArrayName(u"FreeText_l"_s, int(t) + 1), {d.freeTexts[t].text});
        put(ArrayName(u"FreeTextN_l"_s, int(t) + 1), {d.freeTexts[t].name});
    }
    for (const Equation& e : d.equations) put(u"Equation"_s, {e.Name, e.Def});
    return lines;
}

void SaveFile(const ReportDefinition& definition, QChar splitSign, const QString& path) {
    writeLines(path, definitionLines(definition, splitSign));
}

QChar readDefinitionLines(const QStringList& lines, ReportDefinition& d) {
    const QChar sign = !lines.isEmpty() && !lines[0].isEmpty() ? lines[0][0] : QChar(u'¤');
    KeyReader keys(lines, sign);
    d.Multireport = keys.whole(u"Multireport"_s);
    d.RefFileOption = keys.whole(u"RefFileOption"_s) == 1 ? 1 : 0;
    d.ReferenceFile = keys.text(u"ReferenceFile"_s);
    const int files = std::clamp(keys.whole(u"NrReffile"_s), 0, mostEntries);
    d.RefFiles.clear();
    for (int i = 1; i <= files; ++i) d.RefFiles << keys.text(ArrayName(u"RefFiles"_s, i));
    d.SaveArea = keys.text(u"SaveArea"_s);
    d.SaveReport = keys.whole(u"SaveReport"_s);
    d.ReportName = keys.text(u"ReportName"_s);
    d.StdUrl = keys.text(u"StdUrl"_s);
    d.TempletFileName = keys.text(u"TempletFileName"_s);
    const int graphs = std::clamp(keys.whole(u"GraphNr"_s), 0, mostEntries);
    d.diagrams.resize(graphs);
    for (int k = 1; k <= graphs; ++k) {
        ReportDiagram& g = d.diagrams[k - 1];
        g.MallNameGraph = keys.text(ArrayName(u"MallNameGraph"_s, k));
        g.RefObjectVariable = keys.text(ArrayName(u"RefObjectVariable"_s, k));
        g.NameGraph = keys.text(ArrayName(u"NameGraph"_s, k));
        // A missing count gives none, and none of the bar or level lines is read.
        g.NrOfLevelsv = std::clamp(keys.whole(ArrayName(u"NrOfLevelsv"_s, k)), 0, mostLevels);
        g.NrOfStapesv = std::clamp(keys.whole(ArrayName(u"NrOfStapesv"_s, k)), 0, mostBars);
        for (int s = 1; s <= g.NrOfStapesv; ++s) {
            if (const auto value = keys.find(ArrayName(u"StapleRef"_s, k) + u'1' + QString::number(s))) {
                const QStringList f = fieldsOf(*value, sign);
                StapleRef& bar = g.bars[s - 1];
                if (closed(f, 0)) bar.StapleFileNr = whole(f[0]);
                if (closed(f, 1)) bar.StapleBaseText = f[1];
                if (closed(f, 2)) bar.StapleBaseType = whole(f[2]);
            }
            for (int l = 1; l <= g.NrOfLevelsv; ++l) {
                const QString key = ArrayName(u"LevelsRef"_s, k) + QString::number(l) + QString::number(s);
                if (const auto value = keys.find(key)) {
                    LevelsRef& level = g.levels[s - 1][l - 1];
                    const QStringList f = fieldsOf(*value, sign);
                    if (closed(f, 0)) level.LevelColor = whole(f[0]);
                    if (closed(f, 1)) level.LevelRef = f[1];
                    if (closed(f, 2)) {
                        level.LevelRefType = whole(f[2]);
                        level.LevelOwnText = value->section(sign, 3);
                    }
                }
            }
        }
        keys.wholeArray(u"Yax"_s, k, g.Yax);
    }
    // A variable's field that no sign closes keeps what the variable in its place held, as a level's does.
    const std::vector<TemplateVariable> before = std::exchange(d.variables, {});
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(u"TemplateVariable"_s) || line.count(sign) < 2) continue;
        const QStringList f = line.split(sign);  // f[0] is the key
        TemplateVariable v =
            d.variables.size() < before.size() ? before[d.variables.size()] : TemplateVariable{};
        v.MallName = f[1];
        if (closed(f, 2)) v.NrVariable = whole(f[2]);
        if (closed(f, 3)) v.Description = f[3];
        if (closed(f, 4)) v.CodeVariable = f[4];
        if (f.size() > 5) v.Extra = line.section(sign, 5);
        if (int(d.variables.size()) < mostEntries) d.variables.push_back(v);
    }
    d.Multireport = keys.whole(u"Multireport"_s);
    const int texts = std::clamp(keys.whole(u"FreeTextNr"_s), 0, mostEntries);
    d.freeTexts.resize(texts);
    for (int t = 1; t <= texts; ++t) {
        d.freeTexts[t - 1].text = keys.text(ArrayName(u"FreeText_l"_s, t));
        d.freeTexts[t - 1].name = keys.text(ArrayName(u"FreeTextN_l"_s, t));
    }
    // The equations keep their unit texts, which the file does not hold.
    std::vector<Equation> equations;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(u"Equation"_s) || line.count(sign) < 2) continue;
        Equation e;
        e.Name = line.section(sign, 1, 1);
        e.Def = line.section(sign, 2);
        if (equations.size() < d.equations.size()) e.SortText = d.equations[equations.size()].SortText;
        if (int(equations.size()) < mostEntries) equations.push_back(e);
    }
    d.equations = equations;
    return sign;
}

std::array<std::array<int, 5>, 5> readArrayLines(const QStringList& lines, const QString& key, int index) {
    const QChar sign = !lines.isEmpty() && !lines[0].isEmpty() ? lines[0][0] : QChar(u'¤');
    KeyReader keys(lines, sign);
    std::array<std::array<int, 5>, 5> values{};
    // One line read after another into the same five: a line that is missing repeats the one before it.
    std::array<int, 5> line{};
    for (int b = 1; b <= 5; ++b) {
        keys.wholeArray(key + QString::number(b), index, line);
        for (int c = 0; c < 5; ++c) values[c][b - 1] = line[c];
    }
    return values;
}

QChar OpenFile(const QString& path, ReportDefinition& definition) {
    return readDefinitionLines(readLines(path), definition);
}
