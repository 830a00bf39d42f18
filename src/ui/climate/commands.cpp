#include "ui/climate/commands.h"

#include "core/settings/program_settings.h"
#include "engine/prepare/solar_gains.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "project/site_rule_data.h"
#include "ui/climate/added_climate_files.h"
#include "ui/climate/climate_data_window.h"
#include "ui/climate/climate_editor.h"
#include "ui/climate/climate_statistics_window.h"
#include "ui/climate/hourly_radiation_window.h"
#include "ui/climate/post_code_viewer.h"
#include "ui/climate/radiation_curve_editor.h"
#include "ui/climate/solar_graph_window.h"
#include "ui/climate/solar_load_window.h"
#include "ui/climate/standard_site_dialog.h"
#include "ui/climate/sun_data_table.h"
#include "ui/climate/sveby_site_dialog.h"
#include "ui/climate/user_climate_window.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// `action` names the change in the backups, in the same words in every language: the list without a map has
/// a name of its own. `loads` says that the OK loads the climate again even on the same site, which puts the
/// sun on.
void moveTo(Workspace& workspace, const ClimateIdentity& climate, float temperatureCorrection,
            const QString& action = "Val av ort", bool loads = false) {
    // The workspace reads the climate file again only for another site, and runs the year once: the same
    // site's climate read again is the same climate, and a second run of the same project moves no figure.
    Project project = workspace.project();
    project.site.temperatureCorrection = temperatureCorrection;
    if (loads) project.freeHeat.SOLBELASTNING = true;
    // The rule data follow a site that changes; OK on the same site keeps what was set by hand.
    if (std::exchange(project.site.climate, climate) != climate) SetSiteRuleData(project);
    workspace.commit(project, action);
}

}  // namespace

void chooseSvebySite(QWidget* parent, Workspace& workspace) {
    // It stays beside the main window; OK moves the project as it stands then, whether or not the site
    // changed. It closes as its OK is pressed: a climate that cannot be read is told, and nothing changes.
    auto opening = std::make_shared<Opening>(openingOf(workspace));
    SvebySiteDialog* window = openBeside<SvebySiteDialog>(
        parent,
        [parent, &workspace] {
            return new SvebySiteDialog(workspace.project().site.climate,
                                       climateFolders(workspace.settings().folders), parent);
        },
        [&workspace, opening](SvebySiteDialog& dialog) -> void {
            // A correction was meant for the climate that it was entered with; the rule data follow a site
            // that changes.
            Project edited = opening->project;
            if (const ClimateIdentity chosen = dialog.draft(); chosen != edited.site.climate) {
                edited.site.climate = chosen;
                edited.site.temperatureCorrection = 0;
                SetSiteRuleData(edited);
            }
            // Its OK loads the site's climate whichever site it is, and a climate loaded has the sun on.
            takeEdits(workspace, *opening, edited, "Val av ort", &dialog, Taking::Commit,
                      [](Project& taken) { taken.freeHeat.SOLBELASTNING = true; });
        });
    holdsDraftEdits(window);
}

void chooseStandardSite(QWidget* parent, Workspace& workspace) {
    ProgramSettings& settings = workspace.settings();
    // 0 opens the dialog with its map, 1 the list alone; any other mode opens nothing.
    if (settings.ClimatInputMode != 0 && settings.ClimatInputMode != 1) return;
    const ClimateFolders folders = climateFolders(settings.folders);
    // Read once, as the window opens: a row chosen stays when a help box or another window closes.
    const SiteList list = FillSiteList(folders);
    // The shipped folder is always among them, so this takes an installation without its climate files; a
    // list with nothing in it to choose is not opened.
    if (list.sites.isEmpty()) throw Error(Strings(5060).arg(folders.join(", ")));  // No climate files in %1

    const ProjectSite& site = workspace.project().site;
    // Each file passed over, and a climate that is not among the files, is told before the list opens.
    Prompts told(parent);
    // An older climate file of an unknown name is a plain box; a file that cannot be read is a failure.
    for (const QString& problem : list.problems) {
        if (problem.startsWith(Strings(2943) + ' '))  // Unknown older climate file:
            Prompts(told).withoutIcon().inform(problem);
        else
            told.warn(problem);
    }
    const bool listed = std::ranges::count(list.sites, site.climate.Kl_SiteNr, &SiteEntry::SiteNr) > 0;
    // The project's climate, no. %1, is not in the list
    if (!site.climate.isSveby() && !listed)
        told.withoutIcon().warn(Strings(2944).arg(site.climate.Kl_SiteNr));
    // The correction shown is the project's: a climate-control window open beside keeps a correction typed
    // and not yet confirmed to itself until its own OK, and lends it to no other window.
    StandardSiteChoice current{site.climate, site.temperatureCorrection, settings.GetBBRZone,
                               settings.ClimatInputMode != 1};
    // A switch closes the window and opens the other one on the project as it stands. The kind that the
    // first switch turned to is remembered once the windows have closed, also when the choice is cancelled.
    std::optional<bool> switchedTo;
    std::optional<StandardSiteChoice> chosen;
    for (;;) {
        StandardSiteDialog dialog(current, list, parent);
        chosen = dialog.edit();
        if (!dialog.switched()) break;
        current.onMap = !current.onMap;
        if (!switchedTo) switchedTo = current.onMap;
    }
    if (switchedTo) settings.ClimatInputMode = *switchedTo ? 0 : 1;
    if (!chosen) return;
    settings.GetBBRZone = chosen->GetBBRZone;
    // Every OK with the map asks which bar the run goes into, whether or not the site changed.
    if (chosen->onMap) workspace.requestStapleChoice();
    // The list marks the site it opens on as chosen, and its OK loads the climate of the site chosen; it
    // loads none only where the project's site is not among its rows, none was chosen and the correction
    // stayed. The map loads one only for another site.
    const bool loads = !chosen->onMap && (listed || chosen->climate != site.climate ||
                                          chosen->temperatureCorrection != site.temperatureCorrection);
    moveTo(workspace, chosen->climate, chosen->temperatureCorrection, chosen->onMap ? "Val av ort" : "Ortval",
           loads);
}

void showClimateData(QWidget* parent, Workspace& workspace) {
    if (workspace.project().site.climate.isSveby())
        ClimateStatisticsWindow(workspace.climate(), workspace.windowChoices().Kv_ClimateDataSettings, parent)
            .exec();
    else
        ClimateDataWindow(workspace.climate(), workspace.libraries().Climate, parent).exec();
}

void editClimate(QWidget* parent, Workspace& workspace) { ClimateEditor(workspace, parent).exec(); }

void showPostCodes(QWidget* parent, Workspace& workspace) {
    const QString file = findClimateFile(climateFolders(workspace.settings().folders), postCodeFileName);
    showBeside<PostCodeViewer>(parent, [&] { return new PostCodeViewer(file, parent); });
}

void editSolarLoad(QWidget* parent, Workspace& workspace) {
    editBeside<SolarLoadWindow>(
        parent, workspace, [&] { return new SolarLoadWindow(workspace, parent); },
        [](Project& project, const SolarLoadTable& table) { project.solarLoad = table; },
        "Sollastfördelning");
}

void showSunData(QWidget* parent, Workspace& workspace) {
    // The angle and the reflectance are the building's as soon as they are typed: OK and the close box alike
    // leave them.
    // The busy pointer stands while the table is worked out, and is gone once it shows.
    SunDataTable table = [&] {
        const BusyCursor busy;
        return SunDataTable(workspace, parent);
    }();
    table.exec();
    Project project = workspace.project();
    project.building.Omgivning.ByggnadsVinkel = reducedAngle(static_cast<float>(table.draft().angle));
    project.building.Kv_MarkReflektion = static_cast<float>(table.draft().reflectance);
    if (project != workspace.project()) workspace.commit(project, Strings(27680));  // Sun data
}

void askSunHeight(QWidget* parent, Workspace&) { SunHeight(parent).exec(); }

void showSolarGraphs(QWidget* parent, Workspace& workspace) {
    showBeside<SolarGraphWindow>(parent, [&] { return new SolarGraphWindow(workspace, parent); });
}

void chooseAddedClimateFiles(QWidget* parent, Workspace& workspace) {
    // It stays open beside the other windows. Each opening starts from the program settings, and OK stores
    // the source and the folder there; the chosen file only selects its row.
    const ProgramSettings& settings = workspace.settings();
    const AddedClimateSource source{.CustomCimate_Source = settings.CustomCimate_Source,
                                    .CustomCimate_Dir = settings.CustomCimate_Dir,
                                    .CustomCimate_fileName = settings.CustomCimate_fileName};
    openBeside<AddedClimateFiles>(
        parent, [&] { return new AddedClimateFiles(source, parent); },
        [&workspace](AddedClimateFiles& dialog) {
            workspace.settings().CustomCimate_Source =
                static_cast<std::int16_t>(dialog.draft().CustomCimate_Source);
            workspace.settings().CustomCimate_Dir = dialog.draft().CustomCimate_Dir;
        });
}

void showUserClimate(QWidget* parent, Workspace& workspace) {
    // While it is open the same window comes forward, with its pattern and choices as they stand.
    showBeside<UserClimateWindow>(parent, [&] {
        auto* window = new UserClimateWindow(workspace, parent);
        window->setModal(false);
        return window;
    });
}

void editRadiationCurves(QWidget* parent, Workspace& workspace) {
    RadiationCurveEditor(workspace, parent).exec();
}

void showHourlyRadiation(QWidget* parent, Workspace& workspace) {
    showBeside<HourlyRadiationWindow>(parent, [&] { return new HourlyRadiationWindow(workspace, parent); });
}
