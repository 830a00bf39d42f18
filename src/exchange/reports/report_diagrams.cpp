/*
 * Turns a report diagram into the numbers, texts, colours and labels of its bars. MultiGetdata
 * visits each bar and level, finds the variable row through GetMyLevelRef, takes that row's value
 * text from a stored result set or from the catalogue, and reads the number with barValueOf. Bars,
 * levels and variable rows count from 1, so indices into the definition are one lower.
 */
#include "exchange/reports/report_diagrams.h"

#include "core/number_input.h"

using namespace Qt::StringLiterals;

int GetMyLevelRef(const ReportDefinition& d, const ReportDiagram& g, int level, int bar) {
    const QString& ref = g.levels.at(bar - 1).at(level - 1).LevelRef;
    for (std::size_t v = 0; v < d.variables.size(); ++v)
        if (d.variables[v].MallName == ref) return int(v) + 1;
    return -1;
}

namespace {
// A row outside the variables gives an empty text, so the -1 of GetMyLevelRef can be passed in
// without a check.
QString descriptionOf(const ReportDefinition& d, int variable) {
    return variable >= 1 && variable <= int(d.variables.size()) ? d.variables[variable - 1].Description
                                                                : QString();
}
}  // namespace

QString LevelRefText(const ReportDefinition& d, const ReportDiagram& g, int level, int bar, int variable) {
    const LevelsRef& l = g.levels.at(bar - 1).at(level - 1);
    switch (l.LevelRefType) {
        case 0: return u"No ref text"_s;
        case 1: return u"Reftext(edit)="_s + l.LevelOwnText;
        case 2: return u"Reftext="_s + descriptionOf(d, variable);
        default: return u"Error in reftext def"_s;
    }
}

QString LevelRefTextS(const ReportDefinition& d, const ReportDiagram& g, int level, int bar, int variable) {
    const LevelsRef& l = g.levels.at(bar - 1).at(level - 1);
    switch (l.LevelRefType) {
        case 0: return {};
        case 1: return l.LevelOwnText;
        case 2: return descriptionOf(d, variable);
        default: return u"* Error in reftext def *"_s;
    }
}

QString StapelBaseText(const ReportDefinition& d, const ReportDiagram& g, int bar, ReportValues& values) {
    const StapleRef& s = g.bars.at(bar - 1);
    const int type = s.StapleBaseType;
    // StapleBaseType means different things in the two kinds of report: the bar's own text is type
    // 1 here but type 0 below, where type 1 is the stored label in row 0 and types 2 to 9 read
    // rows -2 to -9.
    if (d.Multireport == 0) {
        if (type == 1) return s.StapleBaseText;
        if (type == 2) return u"Present"_s;
        if (type >= 3 && type <= 9) return values.catalogue().FormatedValueStatus(type, {});
        return {};
    }
    if (type == 0) return s.StapleBaseText;
    if (type == 1) return values.ValueText(0, bar);
    if (type >= 2 && type <= 9) return values.ValueText(-type, bar);
    return {};
}

double barValueOf(const QString& text) {
    QString part = text;
    // The search starts at the second character, so a leading blank does not cut the text to
    // nothing: "12.5 kWh" gives "12.5".
    if (const qsizetype blank = text.indexOf(u' ', 1); blank > 0) part = text.left(blank);
    return TextToValue(part);
}

bool showsFurtherFiles(const ReportDiagram& g) {
    for (int s = 1; s <= g.NrOfStapesv && s <= mostBars; ++s)
        if (g.bars[s - 1].StapleFileNr > 1) return true;
    return false;
}

BarData MultiGetdata(const ReportDefinition& d, const ReportDiagram& g, ReportValues& values,
                     bool useReceived) {
    BarData data;
    // A diagram with no bars or levels still gets one of each, and larger counts stop at the
    // limits.
    const int bars = std::clamp(g.NrOfStapesv, 1, mostBars),
              levels = std::clamp(g.NrOfLevelsv, 1, mostLevels);
    data.values.assign(bars + 1, std::vector<double>(levels + 1, 0));
    data.texts.assign(bars + 1, std::vector<QString>(levels + 1));
    data.colours.assign(bars + 1, std::vector<int>(levels + 1, 0));
    data.labels.assign(bars + 1, QString());
    for (int s = 1; s <= bars; ++s) {
        const bool received = useReceived && g.bars[s - 1].StapleFileNr > 1;
        for (int l = 1; l <= levels; ++l) {
            int x = GetMyLevelRef(d, g, l, s);
            // A reference that matches no variable falls back to the first one; with no variables
            // at all, the catalogue branch is skipped and the text stays empty.
            if (x <= 0) x = 1;
            data.texts[s][l] = LevelRefTextS(d, g, l, s, x);
            QString text;
            if (received) {
                // File number 1 is shown from the catalogue, so number 2 reads set 1; 34 would
                // give 33 and is held at 32, the last set.
                const int set = std::clamp(g.bars[s - 1].StapleFileNr - 1, -5, 32);
                text = values.ValueText(x, set);
            } else if (x <= int(d.variables.size())) {
                const TemplateVariable& v = d.variables[x - 1];
                text = values.catalogue().FormatedValueStatus(v.NrVariable, v.CodeVariable);
            }
            data.values[s][l] = barValueOf(text);
            data.colours[s][l] = g.levels[s - 1][l - 1].LevelColor;
        }
        data.labels[s] = StapelBaseText(d, g, s, values);
    }
    return data;
}
