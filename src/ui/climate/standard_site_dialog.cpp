#include "ui/climate/standard_site_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidget>

#include "core/language.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "platform/error.h"
#include "ui/climate/site_map.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int noSite = -1;

constexpr double farthestClick = 10;  ///< degrees

QPointF placeOf(const SiteEntry& site) { return {-site.Longitude, site.Latitude}; }

}  // namespace

StandardSiteDialog::StandardSiteDialog(const StandardSiteChoice& choice, const SiteList& list,
                                       QWidget* parent)
    : DraftDialog(Strings(2927), choice, parent),  // Choice of site
      sites_(list.sites),
      kept_(choice.climate),
      corrected_(choice.temperatureCorrection != 0) {
    // The built-in sites are numbered 0 to 5: their files are shown for them, whether or not they are found.
    olderFiles_ = choice.climate.Kl_SiteNr <= 5;
    QList<Form> side = form().columns({1, 0});
    side[0].widget()->setMinimumWidth(420);
    addList(side[0]);
    if (choice.onMap) {
        addSitePanel(side[0].group(Strings(2928)));                          // Chosen site
        side[0].check(Strings(18226), draft().GetBBRZone).named("askZone");  // Ask for the zone at a change
        addMap(side[1]);
        // Hide the map: the list with the temperature correction in its place
        side[1].button(Strings(4995), [this] { switchWindow(); }).named("nompa");
    } else {
        // Show the map
        side[0].button(Strings(4994), [this] { switchWindow(); }).named("Wievmap");
        side[1].widget()->setMinimumWidth(380);
        addSitePanel(side[1].group(Strings(2928)));  // Chosen site
        addCorrection(side[1]);
    }
    addHelp(Strings(2934) + "\n\n" + Strings(12233));
    shown_ = chosenSite() ? chosenSite()->SiteNr : noSite;
}

void StandardSiteDialog::switchWindow() {
    // The other window starts from the project as it stands: nothing chosen or typed here goes with it.
    switched_ = true;
    reject();
}

QList<SiteEntry> StandardSiteDialog::listedSites() const {
    QList<SiteEntry> listed = sites_;
    listed.removeIf([this](const SiteEntry& site) { return site.isBuiltIn() != olderFiles_; });
    return listed;
}

const SiteEntry* StandardSiteDialog::chosenSite() const {
    const auto found = std::ranges::find(sites_, draft().climate.Kl_SiteNr, &SiteEntry::SiteNr);
    return draft().climate.isSveby() || found == sites_.end() ? nullptr : &*found;
}

const SiteEntry* StandardSiteDialog::shownSite() const {
    const auto found = std::ranges::find(sites_, shown_, &SiteEntry::SiteNr);
    return found == sites_.end() ? nullptr : &*found;
}

void StandardSiteDialog::choose(const SiteEntry& site) {
    draft().climate = {.Kl_SiteNr = site.SiteNr};
    shown_ = site.SiteNr;
    siteShown_ = true;
}

void StandardSiteDialog::addList(Form form) {
    // Use older climate files. The list is filled anew with no site marked or selected, until one is shown.
    form.check(Strings(3458), {[this] { return olderFiles_; },
                               [this](bool on) {
                                   olderFiles_ = on;
                                   siteShown_ = false;
                               }})
        .named("older");
    const auto rows = [this] {
        QList<QStringList> rows;
        for (const SiteEntry& site : listedSites()) rows << QStringList{site.ListName};
        return rows;
    };
    const auto chosenRow = [this] {
        const QList<SiteEntry> listed = listedSites();
        for (int row = 0; siteShown_ && chosenSite() && row < listed.size(); ++row)
            if (listed[row].SiteNr == chosenSite()->SiteNr) return row;
        return -1;
    };
    const auto chooseRow = [this](int row) {
        if (row >= 0) choose(listedSites().at(row));
    };
    QTreeWidget* list =
        boundList(bindings(), {{Strings(2933)}}, rows, {chosenRow, chooseRow}, [this] { accept(); });  // Site
    form.add(list, 1).named("sites");
}

void StandardSiteDialog::addSitePanel(Form form) {
    // Until a site is shown each box holds the text it was laid out with.
    const auto about = [this](QString (*text)(const SiteEntry&), LiveText laidOut) {
        return [this, text, laidOut] { return shownSite() ? text(*shownSite()) : laidOut(); };
    };
    form.heading(about([](const SiteEntry& site) { return site.ListName; }, [] { return QString("-"); }))
        .named("name");
    form.figure(Strings(2931),  // File id
                about([](const SiteEntry& site) { return site.FileId; }, [] { return QString("xxxxxxx"); }))
        .named("fileId");
    // As the climate files hold them: the longitude with east negative.
    form.figure(Strings(2930),  // Latitude
                about([](const SiteEntry& site) { return numberText(site.Latitude); },
                      [] { return Strings(495); }))
        .named("latitude");
    form.figure(Strings(496),  // Longitude
                about([](const SiteEntry& site) { return numberText(site.Longitude); },
                      [] { return Strings(496); }))
        .named("longitude");
    form.figure(Strings(469),  // Mean temperature of the year
                about([](const SiteEntry& site) { return numberText(site.MeanTemp); },
                      [] { return Strings(185); }))
        .named("meanTemperature");
    auto* description = static_cast<QLabel*>(
        form.note([this] { return shownSite() ? shownSite()->Description : QString(); }).control());
    description->setObjectName("description");
    // A right click puts the description on the clipboard.
    description->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(description, &QWidget::customContextMenuRequested, description,
            [description] { QGuiApplication::clipboard()->setText(description->text()); });
    description->setAlignment(Qt::AlignTop);
    description->setMinimumHeight(66);
}

void StandardSiteDialog::addCorrection(Form form) {
    // Korr av temp and its box of degrees; they count only while it is ticked.
    NumberField* correction = bindings().number(draft().temperatureCorrection);
    correction->setObjectName("correction");
    form.check(Strings(18223), corrected_).named("corrected").append(correction).help(Strings(18224));
    form.check(Strings(18226), draft().GetBBRZone)
        .named("askZone");  // Ask for the zone when the site changes
}

void StandardSiteDialog::addMap(Form form) {
    auto* map = new SiteMap;
    map->degreeMarks = true;
    map->onClick = [this, map](QPointF place) { bindings().edit(map, [&] { chooseNearest(place); }); };
    bindings().watch(map, [this, map] {
        QList<QPointF> places;
        for (const SiteEntry& site : listedSites()) places << placeOf(site);
        map->setSites(places);
        // A site of the other kind of files than those listed is not marked.
        const SiteEntry* site = chosenSite();
        const bool marked = siteShown_ && site && site->isBuiltIn() == olderFiles_;
        map->setChosen(marked ? std::optional(SiteMap::Label{placeOf(*site), site->ListName}) : std::nullopt);
        // In Estonian the map of Estonia stands in place of that of Sweden, whatever the site. The program
        // keeps no country apart from its language: its Estonian setting is the Estonian texts.
        const bool estonian = currentLanguage().toUpper() == QString(estonianLanguage).toUpper();
        map->setCountry(estonian ? SiteMap::Country::Estonia : SiteMap::Country::Sweden);
    });
    form.add(map, 1);
}

void StandardSiteDialog::chooseNearest(QPointF place) {
    const QList<SiteEntry> listed = listedSites();
    const auto distance = [place](const SiteEntry& site) { return QLineF(place, placeOf(site)).length(); };
    const auto nearest = std::ranges::min_element(listed, {}, distance);
    if (nearest == listed.end() || distance(*nearest) >= farthestClick) {
        // A click beside the sites leaves none chosen; the panel keeps the site it showed. The mark and the
        // list's row go with the choice, so the window never marks a site that OK would not take.
        draft().climate = {.Kl_SiteNr = noSite};
        throw Error(Strings(2945));  // No site there
    }
    choose(*nearest);
}

bool StandardSiteDialog::confirm() {
    if (draft().climate.Kl_SiteNr == noSite) draft().climate = kept_;
    if (!corrected_) draft().temperatureCorrection = 0;
    return true;
}
