/*
 * Compares a building's energy use with a chosen version of the building rules and keeps the
 * choices made for it. The window edits a draft; after each edit settle() fills in the derived
 * values and rebuilds report_, which the labels of the report page and several captions of the
 * settings page read. Both pages lie in one stack, turned by settingsShown_. store() writes the
 * draft into the project, from the Ok of the settings as well as that of the window. The
 * requirement panels are separate dialogs that state limits only.
 */
#include "ui/rules/legacy_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "engine/rules/limit_tables.h"
#include "project/project.h"
#include "project/site_rule_data.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"

namespace {

// The draft keeps the version as a plain number. The comparisons by < and >= in this code count on
// the enumerators keeping their order.
constexpr int idx(LegacyVersion version) { return static_cast<int>(version); }

/// The most lines that each group of the energy table can have.
constexpr std::array<int, 5> groupLines{4, 3, 9, 2, 3};

// Help text on the zones for BBR16, handed out by addZones().
const QString countyText =
    "Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör byggnaden klimatzon "
    "I "
    "\n"
    "Om byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller Värmlands län, "
    "tillhör "
    "byggnaden klimatzon II. \n"
    "Övriga län tillhör klimatzon III. ";

// Decides more than the zones: the badge in the report, the tooltips with counties and the longer
// list of building types depend on it too.
bool hasFourZones(int version) {
    return version == idx(LegacyVersion::BBR22) || version == idx(LegacyVersion::BBR24);
}
// A negative number counts as no Swedish version. Every enumerator before Estonia counts as
// Swedish, so a new Swedish version has to be placed ahead of it.
bool isSwedish(int version) { return version >= 0 && version < idx(LegacyVersion::Estonia); }

// The position becomes the stored value, so the order of the captions must match the numbers in
// the draft.
Options optionsOf(const QStringList& captions) {
    Options options;
    for (int index = 0; index < captions.size(); ++index) options << Option(index, captions[index]);
    return options;
}

/// The zones of a version as bands from the north, in their colours on the map.
void drawZoneMap(const Canvas& canvas, int version) {
    const QRectF area = canvas.area();
    if (!isSwedish(version)) return;  // no map of its own: the window keeps the last one drawn
    const QStringList captions = legacyZoneCaptions(version);
    const int zones = static_cast<int>(captions.size());
    // The northern zones cover more of the country: the bands narrow towards the south.
    double weights = 0;
    // Example with three zones: the weights 1, 1.4 and 1.8 add up to 4.2, so a map 110 high gets
    // bands of about 47, 37 and 26 from the top.
    for (int option = 0; option < zones; ++option) weights += 1 + 0.4 * option;
    double top = area.top();
    // Option 0 is the southernmost zone, so counting down puts the northernmost at the top.
    for (int option = zones - 1; option >= 0; --option) {
        const double height = area.height() * (1 + 0.4 * option) / weights;
        const QRectF band(area.left(), top, area.width(), height);
        canvas.box(band, {legacyOptionColour(version, option)}, {Qt::black, 1});
        canvas.paragraph(band, captions[option], {.align = Qt::AlignCenter});
        top += height;
    }
}

/// What BBR 19 asks of dwellings or premises, zone by zone, from the rule engine's tables.
QString requirementsOfBBR19(bool premises) {
    using enum BuildingCategory;
    QStringList lines{premises ? "Byggnadstyp: LOKALER" : "Byggnadstyp: BOSTÄDER", ""};
    for (int zone = 1; zone <= 3; ++zone) {
        const BuildingClass building{premises ? Premises : Flats, true, false, zone};
        // The same building is asked about twice, differing only in electric heating. The power
        // limit below is read from the electric variant alone.
        BuildingClass electric = building;
        electric.electric = true;
        const LimitRates other = limitRates(RuleEdition::BBR19, building);
        const LimitRates withEl = limitRates(RuleEdition::BBR19, electric);
        // The last figure applies to the area above 130 m² only: 180 m² gives the base plus 50
        // times the factor.
        QString text = "Klimatzon " + ZonNamn(RuleEdition::BBR19, zone) + ": " +
                       numberText(other.MaxSpecifikaEnergianvändning) + " kWh/m², med elvärme " +
                       numberText(withEl.MaxSpecifikaEnergianvändning) + " kWh/m²; installerad eleffekt " +
                       numberText(withEl.MaxInstalleradEffekt) + " kW + " +
                       numberText(withEl.TilläggFörStorArea) + " kW/m² över 130 m²";
        if (premises)
            text +=
                "; tillägg för uteluftsflöde över 0,35 l/s,m²: " + numberText(other.TilläggFörHögtLuftflöde) +
                " (med elvärme " + numberText(withEl.TilläggFörHögtLuftflöde) + ") kWh/m² per l/s,m²";
        lines << text;
    }
    // Asked once without a zone, as the mean U-value is printed as one limit for all zones.
    lines << ""
          << "Genomsnittlig värmegenomgångskoefficient högst " +
                 numberText(limitRates(RuleEdition::BBR19, {premises ? Premises : Flats}).U_medel) + " W/m²K";
    return lines.join('\n');
}

/// What the version asks of premises or dwellings in each of its zones, with and without electric heating.
QString requirementsOf(const LegacyChoices& choices, const Project& project, const Run& run, bool premises) {
    // A copy, because the type, zone and heating are replaced below; the caller's choices stay as
    // they are, and the remaining ones still go into the answer.
    LegacyChoices asked = choices;
    asked.buildingType =
        static_cast<int>(premises ? LegacyBuildingType::Premises : LegacyBuildingType::Flats);
    QStringList lines{Strings(7447), ""};
    const QStringList zones = legacyZoneCaptions(choices.version);
    // From the highest option down, which lists the zones from north to south as on the map.
    for (int option = static_cast<int>(zones.size()) - 1; option >= 0; --option) {
        asked.zoneOption = option;
        asked.electricHeating = false;
        const LegacyRequirement other = legacyRequirement(asked, project, run);
        asked.electricHeating = true;
        const LegacyRequirement electric = legacyRequirement(asked, project, run);
        const auto energy = [](const LegacyRequirement& r) {
            return r.isRequired() ? numberText(r.energy) + " kWh/m²" : QString("Inget krav");
        };
        QString text = zones[option] + ": " + energy(other) + ", med elvärme " + energy(electric);
        // The power limit is looked for in the answer with electric heating, so a version that
        // sets none leaves this part out.
        if (electric.hasPowerLimit)
            text += "; installerad eleffekt " + numberText(electric.powerBase) + " kW + " +
                    // The older rules' factors are single-precision table values: shown as written there.
                    numberText(static_cast<float>(electric.powerAreaFactor)) + " kW/m² över 130 m²";
        if (premises && other.flowFactor > 0)
            text += "; tillägg " + numberText(other.flowFactor) + " (med elvärme " +
                    numberText(electric.flowFactor) + ") kWh/m² per l/s,m² över 0,35 l/s,m²";
        lines << text;
    }
    return lines.join('\n');
}

/// The requirements of the building rules for premises or dwellings, with a way over to the other kind.
class RequirementPanel : public Dialog {
public:
    RequirementPanel(const LegacyChoices& choices, const Project& project, const Run& run, bool premises,
                     QWidget* parent)
        : Dialog({}, parent, Buttons::Close), premises_(premises) {
        // closeHelps() finds the panel by this name. It stays the same for both kinds of building,
        // though the title changes.
        setObjectName("BBRTEXTLOKALER");
        setCaptions({}, Strings(23226));  // Ok
        const auto title = [this] {
            return premises_ ? QString("Byggnadstyp: LOKALER") : QString("Byggnadstyp:BOSTÄDER");
        };
        bindings().watch(this, [this, title] { setWindowTitle(title()); });
        form().heading(title);
        // The capture by value copies the choices, the project and the run, not just the
        // references to them, so the text doesn't depend on the caller's objects. Only premises_
        // is read live, through this.
        QWidget* text = form()
                            .note([=, this] { return requirementsOf(choices, project, run, premises_); })
                            .named("TextInHelp")
                            .control();
        // Room for the longer of the two texts, so that the panel keeps its size when it turns to the other.
        constexpr int width = 640;
        int height = 0;
        for (bool kind : {true, false})
            height = std::max(height, text->fontMetrics()
                                          .boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap,
                                                        requirementsOf(choices, project, run, kind))
                                          .height());
        text->setFixedWidth(width);
        text->setMinimumHeight(height + text->fontMetrics().height());
        // The caption names the other kind, the one a click leads to. The title and the text read
        // the same flag and turn with it. The settings page looks this button up by its object
        // name, to stop the timer that would close the panel.
        addButton([this] { return premises_ ? QString("Visa för bostäder") : QString("Visa för lokaler"); },
                  [this] { premises_ = !premises_; })
            ->setObjectName("Helpok");
    }

private:
    bool premises_;
};

}  // namespace

// The order matters: the draft is filled and settled before the pages are built, so that their
// bindings find a finished report, and the help buttons are connected after the settings page has
// made them.
LegacyRuleWindow::LegacyRuleWindow(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(7450), {}, parent, Buttons::Ok),  // Specific energy use; closed by its frame too
      workspace_(workspace),
      site_(ruleSite(workspace.project(), workspace.climate())),
      opening_(openingOf(workspace)) {
    const Project& project = workspace.project();
    const ClimateClass& climate = workspace.climate();
    // A zone that the climate file lacks is the one that the project keeps for the site.
    const int zone2008 = climate.Kl_BBRZone2008 != 0 ? climate.Kl_BBRZone2008
                                                     : static_cast<int>(project.site.Pl_ClimateZoneCode);
    draft() = legacyChoicesOf(project.legacyRules, site_, climate.Kl_BBRZone2006, zone2008);
    // Until a help has written in it, the help box names the counties of the four zones.
    lastHelp_ = legacyZoneCounties().join('\n');
    settle();
    // Registered after the first call, which had to fill the report without waiting for an edit.
    bindings().afterEdit([this] { settle(); });

    // The settings lie over the report while they are open.
    auto* faces = new QStackedWidget;
    auto* reportFace = new QWidget;
    auto* settingsFace = new QWidget;
    addReport(Form(bindings(), reportFace));
    addSettings(Form(bindings(), settingsFace).group(QString()));
    faces->addWidget(reportFace);
    faces->addWidget(settingsFace);
    // Index 0 is the report and 1 the settings, after the order in which the two faces were added.
    bindings().watch(faces, [this, faces] { faces->setCurrentIndex(settingsShown_ ? 1 : 0); });
    form().add(faces, 1);

    QPushButton* settingsButton = addButton("Settings", [this] { settingsShown_ = true; });
    settingsButton->setObjectName("ShowSetting");
    bindings().showIf(settingsButton, [this] { return !settingsShown_; });
    addButton("Skriv ut", [this] { printSheet(); })->setObjectName("Print");
    // It stands with the report's buttons, and has never had a command: the requirements open from the
    // settings.
    addButton("Visa BB's krav", [] {});
    addButton("Gå till boverkets hemsida om BBR", [this] {
        showRulesWebPage(this);
    })->setObjectName("ViewInfo_BBR");
    // A help closes by itself ten seconds after it was opened, unless its panel was turned to the other kind.
    helpTimer_ = new QTimer(this);
    helpTimer_->setObjectName("HelpTimer");
    helpTimer_->setSingleShot(true);
    helpTimer_->setInterval(10'000);
    connect(helpTimer_, &QTimer::timeout, this, [this] { closeHelps(); });
    // findChildren() sees only what exists already, so a help button made later than this would
    // not start the timer.
    for (QToolButton* button : findChildren<QToolButton*>())
        if (button->property("helpButton").toBool())
            connect(button, &QToolButton::clicked, helpTimer_, [this] { helpTimer_->start(10'000); });
    setCaptions("Ok");
    takeAtOk([this] { return store(true); });
    // Taken after settle(), so the values it filled in at opening do not count as edits that are
    // still unsaved.
    taken_ = draft();
    infoPremises_ = isPremises(draft().buildingType);
    holdsEdits(this, [this] { return !(draft() == taken_); });
}

QString LegacyRuleWindow::flowText(double flow) const {
    // A flow from the run has two decimals; one's own stands as typed.
    return draft().airFlowChoice == 3 ? fieldText(flow) : formatFixed(flow, 2);
}

// Two sorts of help are closed: info boxes, which are top-level windows and are sought in the
// whole application, hence the test of the parent, and requirement panels, which are found among
// this window's children.
void LegacyRuleWindow::closeHelps() {
    for (QWidget* each : QApplication::topLevelWidgets())
        if (each->parentWidget() == this && each->objectName() == "Infobox") each->close();
    // reject() also ends the exec() in which the settings page is waiting for the panel.
    for (QDialog* panel : findChildren<QDialog*>("BBRTEXTLOKALER")) panel->reject();
}

// The flag is changed outside any field, so the pages are turned by an explicit refresh.
void LegacyRuleWindow::showSettings() {
    settingsShown_ = true;
    refresh();
}

// Brings the draft and the report in line with the run. Values that are tied to the run are
// overwritten here and the others keep what was typed. Without a run nothing is touched, and the
// last report stays.
void LegacyRuleWindow::settle() {
    const Run* run = workspace_.run();
    if (!run) return;
    // The project that belongs to the run, not the one now in the workspace, so that the report's
    // input and results fit together.
    const Project& project = *run->inputs;
    LegacyChoices& choices = draft();
    // This tick works the opposite way to the next two: set, it frees the area for typing, while
    // those tie their values to the calculated ones.
    if (!choices.areaEditable) choices.area = project.building.Bv_Totalyta;
    if (choices.powerFromHeatingSystem)
        choices.installedPower = InstalledElecticalPower(project.HeatingSystem);
    if (choices.designFlowAsMean) choices.designFlow = legacyMeanFlow(choices, *run);
    const QString climate = run->ruleCheck ? run->ruleCheck->MyClimate_Name : QString();
    // Has to follow the lines above, since the report is made from the choices they complete.
    report_ = legacyReport(choices, project, *run, climate);
    // Told at every refresh while it lasts; the mean U-value is worked out all the same.
    if (report_.oversizedOpenings) Prompts(this).withoutIcon().inform(oversizedOpeningsWarning());
}

// Makes all the labels once, at their greatest number. A change of version or settings only
// changes what they show and which of them are visible.
void LegacyRuleWindow::addReport(Form form) {
    const auto rules = [this] { return report_.showsRules; };
    // The zone's badge, in its colour on the map
    QLabel* badge = bindings().label([this] { return QString::number(4 - draft().zoneOption); });
    badge->setObjectName("ZonD");
    badge->setAlignment(Qt::AlignCenter);
    badge->setMinimumWidth(24);
    badge->setAutoFillBackground(true);
    bindings().watch(badge,
                     [this, badge] { setColours(badge, Qt::black, legacyZoneColour(draft().zoneOption)); });
    // With four zones the number 4 − option runs from 4 in the south, at option 0, to 1 in the
    // north, at option 3.
    bindings().showIf(badge, [this] { return hasFourZones(draft().version); });
    mayHide(badge);
    form.heading([this] { return report_.title; }).named("ShowType").append(badge);
    // The type and zone lines stand on the screen whether or not the requirements are shown; the printed
    // sheet leaves them out without them.
    form.note([this] { return report_.buildingType; }).named("BuildingTypesLa");
    form.note([this] { return report_.zone; }).named("ZonSelLa");
    form.note("Byggreglernas krav visas inte. Kryssa i ”Visa BBR's krav för denna byggnad” under Settings.")
        .named("NoBBr")
        .visibleIf([this] { return !report_.showsRules; });

    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, 56);
    grid->setColumnMinimumWidth(1, 280);
    for (int column = 2; column < 5; ++column) grid->setColumnMinimumWidth(column, 80);
    int row = 0;
    const QStringList titles{"", "", "Dagtid", "Nattid", "[kWh/m²]"};
    for (int column = 0; column < titles.size(); ++column)
        grid->addWidget(headingLabel(titles[column]), row, column, Qt::AlignRight);
    ++row;
    // A report with fewer groups than the table is no error: value() answers an index beyond the
    // list with an empty group.
    for (int group = 0; group < static_cast<int>(groupLines.size()); ++group) {
        QLabel* heading = bindings().label([this, group] { return report_.groups.value(group).heading; });
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, row++, 0, 1, 2);
        // The rows are reserved by groupLines, not by the report. A line beyond that number would
        // not be shown, so raise it there when a group grows.
        for (int index = 0; index < groupLines.at(static_cast<std::size_t>(group)); ++index, ++row) {
            const auto lineOf = [this, group, index] {
                return report_.groups.value(group).lines.value(index);
            };
            // One member for each column, in the order of the titles above.
            const QList<QString LegacyTableLine::*> fields{&LegacyTableLine::sign, &LegacyTableLine::caption,
                                                           &LegacyTableLine::day, &LegacyTableLine::night,
                                                           &LegacyTableLine::whole};
            for (int column = 0; column < fields.size(); ++column) {
                QLabel* cell = bindings().label([lineOf, field = fields[column]] { return lineOf().*field; });
                // For example, Value2_0_4 is the first line of the third group, in the column for
                // the whole.
                cell->setObjectName(QString("Value%1_%2_%3").arg(group).arg(index).arg(column));
                bindings().showIf(
                    cell, [this, group, index] { return index < report_.groups.value(group).lines.size(); });
                // Watched and not set once, as the same row can hold a sum in one report and an
                // ordinary line in another.
                bindings().watch(cell, [cell, lineOf] {
                    QFont font = cell->font();
                    font.setBold(lineOf().isSum);
                    cell->setFont(font);
                });
                mayHide(cell);
                grid->addWidget(cell, row, column, column == 1 ? Qt::AlignLeft : Qt::AlignRight);
            }
        }
        grid->setRowMinimumHeight(row++, 2);
    }
    form.add(table);

    // The air-flow lines follow the requirements' tick; the power lines and the mean U-value's line follow
    // only the page.
    const auto addLines = [&](const QString& name, QStringList LegacyReport::*lines, int count) {
        // The group of lines is recognised by its member pointer, so only the air-flow lines ask
        // for the requirements' tick.
        const bool withRules = lines == &LegacyReport::flowLines;
        for (int index = 0; index < count; ++index)
            form.note([this, lines, index] { return (report_.*lines).value(index); })
                .named(name + QString::number(index))
                .visibleIf([this, lines, index, rules, withRules] {
                    return (!withRules || rules()) && index < (report_.*lines).size();
                });
    };
    // The numbers are the most lines that can appear; an index beyond the report's list hides its
    // label.
    addLines("FlowSelLa", &LegacyReport::flowLines, 3);
    addLines("mx", &LegacyReport::powerLines, 3);
    addLines("Spec", &LegacyReport::otherLines, 4);
    form.note([this] { return report_.lightingShare; }).named("LightPartSelLa");
    form.note([this] { return report_.machineShare; }).named("AuxPartSelLa");
    const Row print = form.button("Skriv ut", [this] { printReport(); }).named("CmdPrint");
    // printWait_ is set for a second by printReport(), and the button is greyed meanwhile.
    bindings().enableIf(print.control(), [this] { return !printWait_; });
}

void LegacyRuleWindow::addSettings(Form form) {
    QList<Form> sides = form.columns({1, 1});
    Form left = sides[0];
    // Every version is offered: the list is locked only in a program made for the Estonian market, and this
    // is the Swedish one.
    left.choice("BBR",
                {[this] { return draft().version; },
                 [this](int version) { chooseLegacyVersion(draft(), version, site_); }},
                optionsOf(legacyVersionNames()))
        .named("Site");
    // settingsTaken_ is set by the Ok of the settings, so version number 5 offers this button only
    // after that, while 2 to 4 offer it at once.
    left.button(literalCaption("Information BBR19"), [this] { showBBR19Requirements(); })
        .named("ViewInfo")
        .visibleIf([this] { return draft().version >= 2 && draft().version <= (settingsTaken_ ? 5 : 4); });
    addZones(left);
    addBuildingType(left);
    // The panel is modal, but its event loop lets the timer run, and closeHelps() can end it from
    // there. helpTimer_ is created after this page; that works because the member is read at the
    // click and not here.
    QPushButton* panel = bindings().button("?", [this] {
        if (const Run* run = workspace_.run()) {
            std::unique_ptr<Dialog> shown(
                newLegacyRequirementPanel(draft(), *run, isPremises(draft().buildingType), this));
            // Turning the panel to the other kind stops the countdown, so it then stays open until
            // it is closed by hand.
            if (auto* other = shown->findChild<QPushButton*>("Helpok"))
                connect(other, &QPushButton::clicked, helpTimer_, &QTimer::stop);
            helpTimer_->start(10'000);
            shown->exec();
            // Stopped when the panel closes early, so that the rest of its time doesn't close a
            // help opened afterwards.
            helpTimer_->stop();
        }
    });
    panel->setObjectName("Help4");
    left.check("Visa BBR's krav för denna byggnad", draft().showRequirements).named("BBRhelp").append(panel);
    left.check("Använd data från värmeproducerande enheter", draft().useHeatingUnits)
        .named("Primenergy")
        .help(helpOf(7449));
    Form right = sides[1];
    addPowerAndFlow(right);
    addShares(right);
    right
        .button("Ok",
                [this] {
                    // The message only informs: the settings are stored afterwards all the same.
                    if (!isSwedish(draft().version)) prompts().withoutIcon().inform("icke vald enhet!");
                    settingsTaken_ = true;
                    infoPremises_ = isPremises(draft().buildingType);
                    // False tells storeLegacyChoices() that the window stays open. When the
                    // storing succeeds, store() turns back to the report.
                    store(false);
                })
        .named("OK_Settings");
    for (Form& side : sides) side.alignGroups();
}

// Four radio buttons are made once and shared by all versions. Those beyond the version's number
// of zones are hidden with their swatches, and captions, tooltips and colours are renewed as the
// version changes.
void LegacyRuleWindow::addZones(Form form) {
    Form zones = form.group(Strings(7459).trimmed().remove(':'));
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins({});
    const Bound<int> zone{[this] { return draft().zoneOption; },
                          [this](int option) { pickLegacyZone(draft(), option); }};
    for (int option = 0; option < 4; ++option) {
        // This caption is only a start: the watch below replaces it with that of the version.
        QRadioButton* radio = bindings().radio(Option(option, "Klimatzon IV"), zone);
        radio->setObjectName("ZonSel" + QString::number(option));
        QLabel* swatch = plainLabel("    ");
        swatch->setAutoFillBackground(true);
        const auto offered = [this, option] { return option < legacyZoneCount(draft().version); };
        bindings().watch(radio, [this, radio, swatch, option] {
            radio->setText(legacyZoneCaptions(draft().version).value(option));
            radio->setToolTip(hasFourZones(draft().version) ? legacyZoneCounties().value(option) : QString());
            setColours(swatch, {}, legacyOptionColour(draft().version, option));
        });
        bindings().showIf(radio, offered);
        bindings().showIf(swatch, offered);
        mayHide(radio);
        mayHide(swatch);
        grid->addWidget(swatch, option, 0);
        grid->addWidget(radio, option, 1);
    }
    // mapVersion_ remembers the last Swedish version, so each redrawing under other rules still
    // has a map to draw.
    CanvasView* map = boundDrawing(bindings(),
                                   [this](const Canvas& canvas) {
                                       // The Estonian rules leave the map as it was.
                                       if (isSwedish(draft().version)) mapVersion_ = draft().version;
                                       drawZoneMap(canvas, mapVersion_);
                                   },
                                   {150, 110});
    map->setObjectName("Picture1");
    grid->addWidget(map, 0, 2, 4, 1);
    grid->setColumnStretch(2, 1);
    // The help of the later versions leaves the help box as the last help left it.
    zones.add(box).help([this] {
        if (draft().version == idx(LegacyVersion::BBR15)) return lastHelp_ = Strings(7446);
        if (draft().version == idx(LegacyVersion::BBR16)) return lastHelp_ = countyText;
        return lastHelp_;
    });
}

// Two controls share one field. The older versions get two radio buttons and those with four zones
// the full list; a version that meets neither condition shows neither.
void LegacyRuleWindow::addBuildingType(Form form) {
    const auto older = [this] { return draft().version < idx(LegacyVersion::BBR22); };
    // The radios know two values only: whatever isn't premises is shown as dwellings, and a click
    // on that side stores Flats.
    form.radios(Strings(7458).trimmed().remove(':'),
                {[this] { return isPremises(draft().buildingType) ? 0 : 1; },
                 [this](int option) {
                     draft().buildingType = static_cast<int>(option == 0 ? LegacyBuildingType::Premises
                                                                         : LegacyBuildingType::Flats);
                 }},
                {{0, "Lokalbyggnad"}, {1, "Bostadshus"}}, Qt::Horizontal)
        .named("BuildingTypes")
        .help(helpOf(7445))
        .visibleIf(older);
    // Bound straight to the stored number, so the names must stand in the order of the building
    // types.
    form.choice(Strings(7458).trimmed().remove(':'), draft().buildingType,
                optionsOf(legacyBuildingTypeNames()))
        .named("BuildType_Combo")
        .help(helpOf(7445))
        .visibleIf([this] { return hasFourZones(draft().version); });
    // Hidden for premises under BBR15, and shown in all other cases.
    form.check([this] { return report_.electricCaption; }, draft().electricHeating)
        .named("ElectricHeat")
        .visibleIf([this] {
            return draft().version != idx(LegacyVersion::BBR15) || !isPremises(draft().buildingType);
        });
}

void LegacyRuleWindow::addPowerAndFlow(Form form) {
    // Installed power and area are asked for only with electric heating under a Swedish version
    // from BBR16 on. The conditions are copied into the visibility functions, which are still
    // called after this method has returned.
    const auto powerRules = [this] {
        return draft().electricHeating && draft().version >= idx(LegacyVersion::BBR16) &&
               isSwedish(draft().version);
    };
    QCheckBox* locked = bindings().check("Lås värdet", draft().powerFromHeatingSystem);
    locked->setObjectName("Edi0");
    // Each tick greys only its own field: greying the whole row would lock the tick with it.
    const Row power = form.number("Installerad eleffekt", draft().installedPower, {.unit = "kW", .min = 0})
                          .named("InstallPower")
                          .append(locked)
                          .visibleIf(powerRules);
    // While the tick is set settle() overwrites the value at every edit, so typing here would be
    // lost.
    bindings().enableIf(power.control(), [this] { return !draft().powerFromHeatingSystem; });
    QCheckBox* editable = bindings().check("Edit", draft().areaEditable);
    editable->setObjectName("Edi1");
    const Row area = form.number("ytan ATemp", draft().area, {.unit = "m²", .min = 0})
                         .named("Atemp")
                         .append(editable)
                         .visibleIf(powerRules);
    // Open only with the tick set; otherwise settle() fetches the area from the building again.
    bindings().enableIf(area.control(), [this] { return draft().areaEditable; });
    const auto premises = [this] { return isSwedish(draft().version) && isPremises(draft().buildingType); };
    // The window words it as a lock for premises, the only buildings that show it; the oldest version and the
    // Estonian rules keep the words it was drawn with.
    QCheckBox* same = bindings().check(
        [this] {
            const int version = draft().version;
            return QString(version != idx(LegacyVersion::BBR15) && isSwedish(version) &&
                                   isPremises(draft().buildingType)
                               ? "lås värdet"
                               : "Samma som nedanstående");
        },
        draft().designFlowAsMean);
    same->setObjectName("qsame");
    const Row flowAtDesign =
        form.number("maxflöde vid DVUT", draft().designFlow,
                    {.unit = "l/s,m²",
                     .min = 0,
                     .format =
                         [this](double flow) {
                             return draft().designFlowAsMean ? flowText(flow) : fieldText(flow);
                         }})
            .named("q")
            .append(same)
            .visibleIf([=] { return powerRules() && premises(); });
    // Greyed for the same reason: with the tick set, settle() puts the mean flow here.
    bindings().enableIf(flowAtDesign.control(), [this] { return !draft().designFlowAsMean; });

    // The choice of mean flow and its box stand under no title: the flow options say what they are.
    Form flow = form.group();
    flow.visibleIf(premises);
    flow.radios({}, draft().airFlowChoice, optionsOf(legacyFlowChoiceNames()))
        .named("FlowSel")
        .help(helpOf(7448));
    // The field shows the mean flow that the chosen option gives, but writes only to one's own
    // value. It is therefore open for option 3 alone, where a typed flow is what counts.
    flow.number({},
                {[this] {
                     return workspace_.run() ? legacyMeanFlow(draft(), *workspace_.run())
                                             : draft().ownMeanFlow;
                 },
                 [this](double value) { draft().ownMeanFlow = static_cast<float>(value); }},
                {.unit = "l/s,m²", .min = 0, .format = [this](double flow) { return flowText(flow); }})
        .named("AvFlow")
        .enabledIf([this] { return draft().airFlowChoice == 3; });
    flow.note([this] { return report_.flowAdditionText; }).named("FlowSelLa3");
}

void LegacyRuleWindow::addShares(Form form) {
    // The captions of both fields and the notes on the rest come from the report, so they change
    // when settle() has made a new one.
    Form shares = form.group(Strings(7418));  // Property electricity
    shares
        .number([this] { return report_.lightingCaption; }, draft().lightingShare,
                {.unit = "%", .min = 0, .max = 100})
        .named("LightPartFVal")
        .help(helpOf(7443));
    shares
        .number([this] { return report_.machineCaption; }, draft().machineShare,
                {.unit = "%", .min = 0, .max = 100})
        .named("AuxPartFVal")
        .help(helpOf(7444));
    shares.note([this] { return report_.restCaption; }).named("LightPartFLabX");
    shares.note([this] { return report_.restCaption; }).named("AuxPartFLabX");
    form.number("Egenproducerad kyla", draft().ownFreeCooling, {.unit = "kWh/m²"}).named("MyCool");
}

// Returns a function, so the text is fetched when the help is opened. The assignment is meant as
// well as the value: it records the text that addZones() hands out again for versions without a
// zone help of their own.
LiveText LegacyRuleWindow::helpOf(int text) {
    return [this, text] { return lastHelp_ = Strings(text); };
}

// Stores the draft in the project; closing is true from the window's Ok and false from that of the
// settings. On false the baseline and taken_ are left alone, so the edits still count as unsaved.
bool LegacyRuleWindow::store(bool closing) {
    // Tested first: a field that can't be confirmed stops the storing before the draft or the
    // project is changed.
    if (!bindings().confirmFields()) return false;
    LegacyChoices& choices = draft();
    // Written into the project as it was when the window opened, so that only what changed here is taken.
    Project project = opening_.project;
    // The flow in use is kept as one's own whichever option produced it. Without a run the typed
    // value stands.
    if (const Run* run = workspace_.run()) choices.ownMeanFlow = legacyMeanFlow(choices, *run);
    // Has to be set before the next line, which stores the choices as they are at that moment.
    choices.storedZone = choices.zoneOption;
    storeLegacyChoices(project.legacyRules, choices, closing);
    // The three zones of 2008 are kept with the site, from the south.
    if (choices.version >= idx(LegacyVersion::BBR16) && choices.version <= idx(LegacyVersion::BBR21)) {
        // The options count from the south and the codes from the north: option 0 becomes 3 and
        // option 2 becomes 1.
        project.site.Pl_ClimateZoneCode = static_cast<LegacyClimateZone>(3 - choices.zoneOption);
        choices.zone2008 = 3 - choices.zoneOption;
    }
    // The two of 2006 are the loaded climate's, 2 the south and 1 the north, until it is loaded again.
    if (choices.version == idx(LegacyVersion::BBR15)) {
        choices.zone2006 = choices.zoneOption == 0 ? 2 : choices.zoneOption == 1 ? 1 : 0;
        // Goes directly to the workspace, since this zone isn't part of the project copy that is
        // handed over below.
        workspace_.setRuleZone2006(static_cast<std::int16_t>(choices.zone2006));
    }
    if (!takeEdits(workspace_, opening_, project, {}, this, Taking::Amend)) return false;
    // The project just stored becomes the new baseline. The window can stay open and store again,
    // and the next comparison must start from here.
    opening_ = openingOf(workspace_);
    taken_ = choices;
    settingsShown_ = false;
    refresh();
    return true;
}

void LegacyRuleWindow::printReport() {
    if (workspace_.settings().DebugFlag != 0) {  // the developer sees the print command run, and no paper
        // No field is edited, so both changes of the flag need their own refresh to reach the
        // button. The timer is bound to the window and doesn't fire if that is destroyed first.
        printWait_ = true;
        QTimer::singleShot(1000, this, [this] {
            printWait_ = false;
            refresh();
        });
        refresh();
        return;
    }
    printSheet();
}

void LegacyRuleWindow::printSheet() {
    // The report is copied into the print function, so a later settle() can't change the sheet
    // while it is being made.
    print(this, workspace_, [report = report_](PrintJob& job) { printLegacyReport(job, report); });
}

void LegacyRuleWindow::showBBR19Requirements() {
    // The panel of the kind of building as it was when the window opened or the settings were last confirmed,
    // with the requirements of BBR 19 laid out as a page.
    const bool premises = infoPremises_;
    // Lives for this call only, as exec() returns when it is closed. The text is that of BBR 19
    // whichever version is chosen.
    Dialog panel("Information BBR19", this, Dialog::Buttons::Cancel);
    panel.setObjectName(premises ? "Lokalinfo" : "BostadInfo");
    panel.setCaptions({}, "Avbryt");
    QLabel* page = plainLabel(requirementsOfBBR19(premises));
    page->setObjectName("Image");
    page->setWordWrap(true);
    page->setFixedWidth(640);
    page->setMargin(12);
    page->setAutoFillBackground(true);
    setColours(page, Qt::black, Qt::white);
    panel.form().add(page, 1);
    panel.exec();
}

// The caller gets a new dialog to run and delete, as the settings page does through a unique_ptr.
// The project is the one that belongs to the run, as in settle().
Dialog* newLegacyRequirementPanel(const LegacyChoices& choices, const Run& run, bool premises,
                                  QWidget* parent) {
    return new RequirementPanel(choices, *run.inputs, run, premises, parent);
}

void showLegacyRuleReport(QWidget* parent, Workspace& workspace) {
    openBesideStoringItself<LegacyRuleWindow>(parent, [&] {
        auto* window = new LegacyRuleWindow(workspace, parent);
        // Keeps the other windows in use while this one is open; its edits reach the project
        // through store().
        window->setModal(false);
        return window;
    });
}
