/*
 * Checks the names and texts of a report definition, tells the user what it will produce, and sets
 * up new diagrams. Variables, diagrams and equations share one set of names, so a name is compared
 * with all three lists. The split sign separates strings that are joined into one, which is why a
 * text containing it has to be found and pointed out. The messages count entries from 1, while the
 * lists count from 0.
 */
#include "reports/report_definition.h"

using namespace Qt::StringLiterals;

// `ownEntry` names the entry being renamed, so that it does not clash with itself: 1000, 2000 or
// 3000 for variable, diagram or equation, plus its number from 1. The third diagram is 2003.
NameUse CheckMallName(const ReportDefinition& d, const QString& name, int ownEntry, QChar splitSign) {
    if (name.contains(splitSign)) return NameUse::HasSplitSign;
    for (std::size_t i = 0; i < d.variables.size(); ++i)
        if (ownEntry != 1000 + int(i) + 1 && d.variables[i].MallName == name) return NameUse::Taken;
    for (std::size_t i = 0; i < d.diagrams.size(); ++i)
        if (ownEntry != 2000 + int(i) + 1 && d.diagrams[i].MallNameGraph == name) return NameUse::Taken;
    for (std::size_t i = 0; i < d.equations.size(); ++i)
        if (ownEntry != 3000 + int(i) + 1 && d.equations[i].Name == name) return NameUse::Taken;
    // Looked at last, so a name that another entry bears is reported as taken even if a level
    // refers to it too. The bounds on bars and levels keep a too large count within the arrays.
    for (const ReportDiagram& diagram : d.diagrams)
        for (int bar = 0; bar < diagram.NrOfStapesv && bar < mostBars; ++bar)
            for (int level = 0; level < diagram.NrOfLevelsv && level < mostLevels; ++level)
                if (diagram.levels[bar][level].LevelRef == name) return NameUse::LevelReference;
    return NameUse::Free;
}

QString splitSignMessage(QChar sign) {
    // The one argument replaces both places marked %1.
    return u"You cant use the %1 sign in this name. %1 is a the character that split strings apart (You can "
           "change it in options)"_s.arg(sign);
}

// Stops at the first text that contains the sign and says where it is; an empty string means that
// none of the texts looked at has it.
QString placeOfSign(const ReportDefinition& d, QChar sign) {
    for (std::size_t i = 0; i < d.variables.size(); ++i) {
        const TemplateVariable& v = d.variables[i];
        const int n = int(i) + 1;
        if (v.MallName.contains(sign)) return u"Name of template name nr %1"_s.arg(n);
        if (v.CodeVariable.contains(sign)) return u"Codestring of variable nr %1"_s.arg(n);
        if (v.Description.contains(sign)) return u"Name of variable %1"_s.arg(n);
    }
    for (int i = 0; i < d.RefFiles.size(); ++i)
        if (d.RefFiles[i].contains(sign)) return u"Name of file nr %1"_s.arg(i + 1);
    for (std::size_t i = 0; i < d.diagrams.size(); ++i) {
        const ReportDiagram& diagram = d.diagrams[i];
        if (diagram.MallNameGraph.contains(sign)) return u"Name of graph %1"_s.arg(i + 1);
        for (int bar = 0; bar < diagram.NrOfStapesv && bar < mostBars; ++bar)
            for (int level = 0; level < diagram.NrOfLevelsv && level < mostLevels; ++level)
                if (diagram.levels[bar][level].LevelOwnText.contains(sign))
                    return u"Infotext in graph %1 to staple %2 level %3"_s.arg(i + 1).arg(bar + 1).arg(level +
                                                                                                       1);
    }
    return {};
}

QString Describe(const ReportDefinition& d) {
    if (d.TempletFileName.isEmpty()) return u"You must add the name of the Template file"_s;
    // Folder and report name matter only when the result is saved, so they are not asked for
    // before this point.
    if (d.SaveReport != 1)
        return u"The report will be as the word file "_s + d.TempletFileName +
               u" The result file will not be saved. Do this by manualy"_s;
    if (d.SaveArea.isEmpty()) return u"You must add data in pos Name of map where the file is stored"_s;
    if (d.ReportName.isEmpty()) return u"You must add data in pos Name of reportfile"_s;
    return u"The report will be as the word file "_s + d.TempletFileName +
           u" The result file will be saved in the library "_s + d.SaveArea + u" The reportfile will be "_s +
           d.ReportName;
}

void InitNewGraph(ReportDiagram& diagram) {
    diagram.NrOfLevelsv = 2;
    diagram.NrOfStapesv = 2;
    // Clears the first two levels of all bars, not just of the two in use; further levels keep
    // what they had.
    for (auto& bar : diagram.levels) bar[0].LevelRef = bar[1].LevelRef = QString();
    diagram.levels[0][0].LevelColor = 255;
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
    InitNewGraph(diagram);
    // Has to follow `InitNewGraph`, which would empty the references of the first two levels again
    // and set the first two bars' file numbers back to 0. The axis set there is replaced as well.
    for (auto& bar : diagram.levels)
        for (LevelsRef& level : bar) level.LevelRef = u"1"_s;
    for (StapleRef& bar : diagram.bars) bar.StapleFileNr = 1;
    diagram.Yax = {100, 1, 1, 1, 1};
    return diagram;
}
