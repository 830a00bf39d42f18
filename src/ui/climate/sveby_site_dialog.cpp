#include "ui/climate/sveby_site_dialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>

#include "climate/sites.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "printing/canvas/style.h"
#include "ui/climate/site_map.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"

namespace {

using enum SvebyGeneration;

QPointF placeOf(int site) { return {svebySite(site).Longitud, svebySite(site).Latitude}; }

int siteNear(QPointF place) {
    return SelSiteFromLatAndLong(static_cast<float>(place.y()), static_cast<float>(place.x()));
}

std::optional<SiteMap::Label> labelOf(int site) {
    if (site == 0) return std::nullopt;
    return SiteMap::Label{placeOf(site), svebySite(site).name};
}

}  // namespace

SvebySiteDialog::SvebySiteDialog(const ClimateIdentity& climate, const ClimateFolders& folders,
                                 QWidget* parent)
    : DraftDialog(Strings(2927), climate, parent) {  // Choice of site
    if (SvebySites::contains(climate.SVEBY16) && climate.SVEBY16_Generation != SpecialSite) {
        site_ = climate.SVEBY16;
        if (climate.SVEBY16_Generation != TestYear2015 || hasHourlyFiles(folders, TestYear2015))
            generation_ = climate.SVEBY16_Generation;
    }
    QList<Form> side = form().columns({1, 0, 0});
    addMap(side[0]);
    addList(side[1]);
    side[2].widget()->setFixedWidth(330);
    Form panel = side[2].group(Strings(2928));  // Chosen site
    addSitePanel(panel);
    // It shows from the first site chosen or pointed at on.
    panel.visibleIf([this] { return panelShown_ = panelShown_ || site_ || hovered_; });
    addGenerations(side[2].group(Strings(18203)), folders);  // Kind of climate file
    addTestYearInfo(side[2], folders);
    addSpecialSites(side[2], folders);
    side[2].note(Strings(12233));  // The shipped years are not the official files
    addHelp(Strings(2934), HelpPanel::Modal);
}

void SvebySiteDialog::addMap(Form form) {
    auto* map = new SiteMap;
    QList<QPointF> places;
    QList<int> zones;
    for (const int site : svebySites) {
        places << placeOf(site);
        zones << svebySite(site).BBR;
    }
    map->setSites(places);
    map->setZones(zones);
    map->paleZones = false;  // the zones in the colours that the zone beside the name has
    // The site shown beside the map is a yellow disc of 0.3 degrees; the name of the one nearest to the
    // pointer stays by the pointer where it last was, and stands in the map's lower left at first.
    map->degreeMarks = true;
    map->pointerShown = false;
    map->chosenRadius = 0.3;
    map->setNote(SiteMap::Label{{9.04, 58.03}, "Show_site"});
    map->onClick = [this, map](QPointF place) { bindings().edit(map, [&] { site_ = siteNear(place); }); };
    map->onHover = [this, map](std::optional<QPointF> place) {
        const int site = place ? siteNear(*place) : 0;
        if (place) map->setNote(SiteMap::Label{*place, svebySite(site).name});
        if (std::exchange(hovered_, site) != site) refresh();
    };
    bindings().watch(map, [this, map] { map->setChosen(labelOf(hovered_ ? hovered_ : site_)); });
    form.add(map, 1);
}

QList<int> SvebySiteDialog::listedSites() const {
    QList<int> sites;
    for (const int site : svebySites) sites << site;
    if (order_ == Order::SouthToNorth)
        std::ranges::stable_sort(sites, {}, [](int site) { return svebySite(site).Latitude; });
    return sites;
}

void SvebySiteDialog::addList(Form form) {
    // Alphabetical order (the table's), from south to north
    QPushButton* tableOrder = bindings().button(Strings(18205), [this] { order_ = Order::Alphabetical; });
    tableOrder->setObjectName("List0");
    QPushButton* southToNorth = bindings().button(Strings(18206), [this] { order_ = Order::SouthToNorth; });
    southToNorth->setObjectName("List1");
    form.line({tableOrder, southToNorth});
    const auto rows = [this] {
        QList<QStringList> rows;
        for (const int site : listedSites()) rows << QStringList{svebySite(site).name};
        return rows;
    };
    const Bound<int> row{[this] { return listedSites().indexOf(site_); },
                         [this](int chosen) { site_ = listedSites().value(chosen); }};
    QTreeWidget* list = boundList(bindings(), {{Strings(2933)}}, rows, row, [this] { accept(); });  // Site
    list->setFixedWidth(240);
    form.add(list, 1).named("sites");
    list->setFocus();
}

void SvebySiteDialog::addSitePanel(Form form) {
    const auto shown = [this] { return hovered_ ? hovered_ : site_; };
    const auto about = [this, shown](QString (*text)(int)) {
        return bindings().label([shown, text] { return shown() ? text(shown()) : QString("–"); });
    };
    QLabel* name = about([](int site) { return svebySite(site).name; });
    name->setStyleSheet("font-size: 18px; font-weight: bold");
    form.add(name).named("name");
    form.add(Strings(18207), about([](int site) { return svebySite(site).Lan; }));  // County

    QLabel* zone = about([](int site) { return numberText(svebySite(site).BBR); });
    zone->setAlignment(Qt::AlignCenter);
    zone->setFixedWidth(36);
    QWidget* caption = form.add(Strings(18208), zone).named("zone").caption();  // BBR zone
    // The zone and its caption in the zone's colour
    bindings().watch(zone, [zone, caption, shown] {
        const QString ground =
            "background: " + colours::climateZone(shown() ? svebySite(shown()).BBR : 0).name();
        zone->setStyleSheet(ground);
        if (caption) caption->setStyleSheet(ground);
    });
    form.add(Strings(18210), about([](int site) {  // Latitude and longitude
                 return formatFixed(placeOf(site).y(), 2) + " : " + formatFixed(placeOf(site).x(), 2);
             }))
        .named("latLong");
    form.add(Strings(18211), about([](int site) { return hourlyFileStem(site) + ".csv"; }));  // File name
}

void SvebySiteDialog::addGenerations(Form form, const ClimateFolders& folders) {
    const auto addChoice = [&](SvebyGeneration generation, int text) {
        QRadioButton* choice = bindings().radio({generation, Strings(text)}, generation_);
        // Only the test year of 2015 is closed without its files; the others say so when they are chosen.
        choice->setEnabled(generation != TestYear2015 || hasHourlyFiles(folders, generation));
        return form.add(choice);
    };
    addChoice(NormalYear, 18212);  // Standard
    // Without the files of 2015, what the user must do to get them.
    Row testYear2015 = addChoice(TestYear2015, 18213);
    if (!hasHourlyFiles(folders, TestYear2015)) testYear2015.help(Strings(18228));
    addChoice(TestYear2016, 18214);
    form.button("info", [this] { infoShown_ = true; }).named("SVEBY2015_PicturShow");
    // A test year is no normal year: the frame turns orange while one is chosen.
    QWidget* frame = form.widget();
    frame->setObjectName("Klimatfilstyp_frame");
    bindings().watch(frame, [this, frame] {
        frame->setStyleSheet(generation_ == NormalYear ? QString()
                                                       : "#Klimatfilstyp_frame { background: #ffa000 }");
    });
}

/// What the test years are and where their files go, with what to do while those of 2015 are missing.
void SvebySiteDialog::addTestYearInfo(Form form, const ClimateFolders& folders) {
    Form info = form.group();
    info.widget()->setObjectName("SVEBY2015_PictureDoc");
    QString text;
    if (!hasHourlyFiles(folders, TestYear2015)) text = Strings(18228) + "\n\n";
    text += Strings(18215).arg(SVEBY16_GenerationPlace(TestYear2015) + ", " +
                               SVEBY16_GenerationPlace(TestYear2016));
    QLabel* words = noteLabel(text);
    words->setWordWrap(true);
    words->setMargin(6);
    auto* picture = new QScrollArea;
    picture->setWidget(words);
    picture->setWidgetResizable(true);
    picture->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picture->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    picture->setMinimumHeight(160);
    info.add(picture, 1);
    info.button("Dölj", [this] { infoShown_ = false; }).named("SVEBY2015_PictureHide");
    info.visibleIf([this] { return infoShown_; });
}

void SvebySiteDialog::addSpecialSites(Form form, const ClimateFolders& folders) {
    const QStringList names = specialSiteNames(folders).mid(0, 2);
    if (names.isEmpty()) return;
    for (int place = 1; place <= names.size(); ++place) {
        const QString name = names[place - 1];
        form.button(literalCaption(name), [this, place, name] {
            site_ = 0;
            draft() = {draft().Kl_SiteNr, static_cast<std::int16_t>(place), SpecialSite, name};
            accept();
        });
    }
}

bool SvebySiteDialog::confirm() {
    if (site_ == 0) return true;
    const int standardSite = draft().Kl_SiteNr;
    draft() = svebyIdentity(site_, generation_);
    draft().Kl_SiteNr = standardSite;
    return true;
}
