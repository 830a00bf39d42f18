#include "project/defaults/typical_buildings.h"

#include <QDir>
#include <QRegularExpression>

#include "climate/sites.h"
#include "core/messages.h"
#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/text_files.h"
#include "project/file/project_file.h"
#include "project/project.h"
#include "project/site_rule_data.h"

namespace {

using enum DefaultBuilding;

constexpr int göteborg = 63;

/// Items are parted by commas or line ends, and may be quoted.
QStringList listItems(const QString& path) {
    static const QRegularExpression item(R"re("([^"\n]*)"|([^,"\s][^,\n]*))re");
    QStringList items;
    for (const QRegularExpressionMatch& match : item.globalMatch(readLines(path).join('\n')))
        items << (match.captured(1) + match.captured(2)).trimmed();
    return items;
}

std::optional<StartTypes> listedIn(const QString& folder) try {
    QStringList items = listItems(resolvePath(folder, "QH5start.ini"));
    if (items.size() < 6) return std::nullopt;
    StartTypes types;
    for (StartType& type : types) {
        type.name = items.takeFirst();
        if (const QString name = items.takeFirst(); !name.isEmpty()) type.file = resolvePath(folder, name);
    }
    return types;
} catch (const FileError&) {
    return std::nullopt;
}

Project readOrBuild(DefaultBuilding building, const QString& file, const PrimEnergyData& catalogue,
                    Messages& messages) {
    if (!file.isEmpty() && !fileExists(file)) {
        // The file … cannot be found! The built-in office type is used as start values.
        messages.informPlainly(Strings(4358) + QDir::toNativeSeparators(file) + Strings(4359));
        return NewProject(building, catalogue);
    }
    try {
        if (!file.isEmpty()) return ReadProjectFile(file, catalogue);
    } catch (const Error& error) {
        messages.informPlainly(error.message() + '\n' + Strings(18106));  // The built-in building is used
    }
    return NewProject(building, catalogue);
}

/// A new project is checked against the rules in force, which count with a site's normal year: in Swedish it
/// stands at Göteborg's, in Estonian it keeps the Estonian site that it was made with.
void placeUnderTheRulesInForce(Project& project, bool dwelling) {
    if (!project.site.climate.isSveby() && currentLanguage().toUpper() != "EESTI")
        project.site.climate = svebyIdentity(göteborg);
    project.hotWaterOptions.DedoVEVU_Aktiv = false;
    project.rules.Version = 25;
    project.rules.Byggnads_Index = ruleBuildingType(dwelling);
    SetSiteRuleData(project);
}

}  // namespace

StartTypes startTypes(const Adress& folders) {
    const QString texts = folders.DirName(FileKind::Language);
    const QString base = namePart(texts) == "Language" ? folderPart(texts) : texts;
    for (const QString& folder : {base, folders.DirName(FileKind::Program)})
        if (const auto listed = listedIn(folder)) return *listed;
    // Each start type has its name from the first, so no placeholder word ever shows in the menu.
    StartTypes builtIn;
    builtIn(Office).name = Strings(4361);      // Typical office
    builtIn(Apartments).name = Strings(4362);  // Typical dwelling
    builtIn(School).name = Strings(4363);      // Typical school
    return builtIn;
}

Project typicalProject(DefaultBuilding building, const QString& file, const PrimEnergyData& catalogue,
                       Messages& messages) {
    Project project = readOrBuild(building, file, catalogue, messages);
    const bool dwelling = building == Apartments;
    BuildingUse& use = project.Bv_Byggnad_Typ;
    use.kind = dwelling             ? BuildingKind::Dwelling
               : building == School ? BuildingKind::School
                                    : BuildingKind::Office;
    use.apartments = dwelling ? std::max<std::int16_t>(use.apartments, 1) : 0;
    project.legacyRules.BBR_Text.buildingCode = dwelling;
    project.Pv_ChangeTime = neverChanged;
    if (!project.site.climate.isSveby()) placeUnderTheRulesInForce(project, dwelling);
    return project;
}

QString newProjectTitle(DefaultBuilding building) {
    // New dwelling, New school, New office
    return Strings(building == Apartments ? 5258 : building == School ? 5260 : 5259);
}
