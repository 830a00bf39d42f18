/*
 * Answers questions about a report definition and builds its default values; nothing here touches
 * a file. The name check and the split sign search guard the line format, in which one sign
 * separates key and fields, so a name that holds it would be cut when read back. Both look at a
 * diagram's bars and levels only up to its own counts. New diagrams get general defaults first and
 * panel values on top, while automatic names grow from catalogue entries plus suffixes for the
 * presentation choices.
 */
#include "exchange/reports/report_definition.h"

#include "core/texts.h"
#include "exchange/reports/report_variables.h"

using namespace Qt::StringLiterals;

// The comparison is exact, including case. `ownEntry` lets an entry keep its own name: 1002 skips
// `variables[1]`, since entries count from 1. The thousands stay apart because the reader keeps at
// most 999 entries of a kind.
NameUse CheckMallName(const ReportDefinition& d, const QString& name, int ownEntry, QChar splitSign) {
    if (name.contains(splitSign)) return NameUse::HasSplitSign;
    for (std::size_t i = 0; i < d.variables.size(); ++i)
        if (ownEntry != 1000 + int(i) + 1 && d.variables[i].MallName == name) return NameUse::Taken;
    for (std::size_t i = 0; i < d.diagrams.size(); ++i)
        if (ownEntry != 2000 + int(i) + 1 && d.diagrams[i].MallNameGraph == name) return NameUse::Taken;
    for (std::size_t i = 0; i < d.equations.size(); ++i)
        if (ownEntry != 3000 + int(i) + 1 && d.equations[i].Name == name) return NameUse::Taken;
    // Comes last, so a name that is both taken and referred to gives `Taken`. The entry's own
    // number exempts nothing here: a variable whose present name a level shows gives
    // `LevelReference`.
    for (const ReportDiagram& diagram : d.diagrams)
        for (int bar = 0; bar < diagram.NrOfStapesv && bar < mostBars; ++bar)
            for (int level = 0; level < diagram.NrOfLevelsv && level < mostLevels; ++level)
                if (diagram.levels[bar][level].LevelRef == name) return NameUse::LevelReference;
    return NameUse::Free;
}

QString splitSignMessage(QChar sign) {
    return Strings(30922).arg(sign);  // The split sign can't be used in a name
}

QString placeOfSign(const ReportDefinition& d, QChar sign) {
    for (std::size_t i = 0; i < d.variables.size(); ++i) {
        const TemplateVariable& v = d.variables[i];
        const int n = int(i) + 1;
        if (v.MallName.contains(sign)) return Strings(30923).arg(n);      // Template name of variable n
        if (v.CodeVariable.contains(sign)) return Strings(30924).arg(n);  // Code string of variable n
        if (v.Description.contains(sign)) return Strings(30925).arg(n);   // Name of variable n
    }
    for (int i = 0; i < d.RefFiles.size(); ++i)
        if (d.RefFiles[i].contains(sign)) return Strings(30926).arg(i + 1);  // Name of file n
    for (std::size_t i = 0; i < d.diagrams.size(); ++i) {
        const ReportDiagram& diagram = d.diagrams[i];
        if (diagram.MallNameGraph.contains(sign)) return Strings(30927).arg(i + 1);  // Name of diagram n
        // Bars and levels beyond the counts are not written to the file, so text left over in them
        // does not matter.
        for (int bar = 0; bar < diagram.NrOfStapesv && bar < mostBars; ++bar)
            for (int level = 0; level < diagram.NrOfLevelsv && level < mostLevels; ++level)
                if (diagram.levels[bar][level].LevelOwnText.contains(sign))
                    return Strings(30928).arg(i + 1).arg(bar + 1).arg(level + 1);  // Info text of a level
    }
    return {};
}

// The first thing lacking decides the message, so the order of the tests is the order in which the
// user is led through the fields. Any `SaveReport` other than 1 counts as not saving.
QString Describe(const ReportDefinition& d) {
    if (d.TempletFileName.isEmpty()) return Strings(30929);               // Name the template file
    if (d.SaveReport != 1) return Strings(30930).arg(d.TempletFileName);  // The report is not saved
    // Fill in the field with this caption
    if (d.SaveArea.isEmpty()) return Strings(30931).arg(Strings(30372));    // the folder
    if (d.ReportName.isEmpty()) return Strings(30931).arg(Strings(30371));  // the report file's name
    // Where the report is saved, and under which name
    return Strings(30933).arg(d.TempletFileName, d.SaveArea, d.ReportName);
}

void InitNewGraph(ReportDiagram& diagram) {
    diagram.NrOfLevelsv = 2;
    diagram.NrOfStapesv = 2;
    // Runs over all five bars, though two are in use, but clears just the first two levels of
    // each; the references of levels three to five stay.
    for (auto& bar : diagram.levels) bar[0].LevelRef = bar[1].LevelRef = QString();
    diagram.levels[0][0].LevelColor = 255;
    // With red in the low byte, 255 is full red; 16711680 is 255 * 65536, which fills the third
    // byte alone.
    diagram.levels[0][1].LevelColor = 16711680;
    for (int bar = 0; bar < 2; ++bar) {
        diagram.bars[bar].StapleFileNr = 0;
        diagram.bars[bar].StapleBaseType = 0;
    }
    diagram.bars[0].StapleBaseText = u"Reference"_s;
    diagram.bars[1].StapleBaseText = u"New version"_s;
    diagram.Yax = {100, 0, 2, 1, 1};
}

ReportDiagram newDiagram() {
    ReportDiagram diagram;
    // Must precede the assignments below, which overwrite its references, file numbers and axis;
    // the counts, colours and bar texts remain.
    InitNewGraph(diagram);
    for (auto& bar : diagram.levels)
        for (LevelsRef& level : bar) level.LevelRef = u"1"_s;
    for (StapleRef& bar : diagram.bars) bar.StapleFileNr = 1;
    diagram.Yax = {100, 1, 1, 1, 1};
    return diagram;
}

QString automaticName(DataContainer& catalogue, int kind, int n, const QString& status, bool direction,
                      const NameOptions& options) {
    const int TimePart = options.timePart, AreaBasis = options.areaBasis, QuantityKind = options.quantityKind;
    const int g = catalogue.DefType(n, 1), s = catalogue.DefType(n, 2);
    const QString groupName = g >= 1 && g <= 6 ? catalogue.DefType1Name(g) : QString();
    const bool hasSubgroups = g >= 1 && catalogue.DefType2Nr() > 0;
    const QString subgroupName = hasSubgroups && s >= 1 ? catalogue.DefType2Name(s) : QString();
    if (kind == 1) return u"QH5_"_s + QString::number(n) + u'_' + status;
    if (kind != 0 && kind != 2) return {};
    const bool longName = kind == 0;
    QString name = u"QH5_"_s;
    // With group "Heat", subgroup "Zone" and name "Total", the long form gives "QH5_HZTotal" and
    // the complete one "QH5_Heat_Zone_Total".
    if (longName)
        name += groupName.left(1) + (hasSubgroups ? subgroupName.left(1) : QString()) + catalogue.Name(n);
    else
        name += groupName + u'_' + (hasSubgroups ? subgroupName + u'_' : QString()) + catalogue.Name(n);
    if (g == 1 && s == 1) return name;
    // A choice outside the list adds nothing to the name instead of failing.
    auto pick = [](int index, const QStringList& words) {
        return index >= 0 && index < words.size() ? words[index] : QString();
    };
    // Tested before the type, so a name per facade tells neither area basis nor quantity.
    if (direction)
        return name +
               pick(TimePart, {u"_South"_s, u"_East"_s, u"_West"_s, u"_North"_s, u"_Sum"_s, u"_Average"_s});
    const int type = catalogue.ActValue(n);
    if (type == 3) {
        // Choices 0, 0, 0 add "_DM2Pow" here and "_Day_/M2_Power" in the complete form.
        if (longName)
            return name + pick(TimePart, {u"_D"_s, u"_N"_s, u"_M"_s, u"_T"_s}) +
                   pick(AreaBasis, {u"M2"_s, u"Build"_s}) +
                   pick(QuantityKind, {u"Pow"_s, u"Eng"_s, u"Flow"_s, u"Cost"_s});
        return name + pick(TimePart, {u"_Day"_s, u"_Night"_s, u"_Max"_s, u"_Sum"_s}) +
               pick(AreaBasis, {u"_/M2"_s, u"_Building"_s}) +
               pick(QuantityKind, {u"_Power"_s, u"_Energy"_s, u"_Flow"_s, u"_Cost"_s});
    }
    if (type == 2)
        return name + pick(AreaBasis, longName ? QStringList{u"_M2"_s, u"_Build"_s}
                                               : QStringList{u"_/M2"_s, u"_Building"_s});
    return name;
}
