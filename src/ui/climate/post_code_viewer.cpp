/*
 * Shows the record of a place found through lists, a search text or a click on the map. The chosen
 * way fills the main list; with way 2 that list holds counties and a second list their places. A
 * selection made by the user looks up a record, which sets the info text and the mark on the map.
 * The flag moving_ tells such selections from those the window makes itself, so it must be set
 * around the latter.
 */
#include "ui/climate/post_code_viewer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "climate/sites.h"
#include "core/texts.h"
#include "ui/climate/site_map.h"
#include "ui/kit/web_pages.h"

namespace {

// Keeps the order of the rows, so an index found in the result can be used as a row number.
QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

PostCodeViewer::PostCodeViewer(const QString& postCodeFile, QWidget* parent)
    : Dialog(rulesWebPage, parent, Buttons::None), table_(postCodeFile) {
    QList<Form> side = form().columns({0, 1});
    Form left = side[0];
    ways_ = new QComboBox;
    for (int text : {27605, 27606, 27607, 27608}) ways_->addItem(Strings(text));
    left.add(Strings(27604), ways_);  // Location of building
    for (int k = 0; k < 2; ++k) {
        search_[k] = new QLineEdit;
        search_[k]->setObjectName(QString("search%1").arg(k));
        lists_[k] = new QListWidget;
        lists_[k]->setObjectName(QString("list%1").arg(k));
        lists_[k]->setMinimumWidth(320);
        Row search = left.add(search_[k]);
        Row list = left.add(lists_[k], 1);
        if (k == 1) {
            search.visibleIf([this] { return way_ == 2; });
            list.visibleIf([this] { return way_ == 2; });
        }
        connect(search_[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            // Typing moves the selection without showing a record: under moving_ the list's
            // handler stops early. The mark is taken off the map because it may no longer belong
            // to the selected row.
            const int item = PostNr_Class::GetCityInList(itemsOf(lists_[k]), text);
            moving_ = true;
            if (item >= 0) lists_[k]->setCurrentRow(item);
            moving_ = false;
            map_->setChosen(std::nullopt);
        });
        connect(lists_[k], &QListWidget::currentRowChanged, this, [this, k] { listClicked(k); });
    }
    info_ = bindings().label([this] { return table_.GetInfo(record_); });
    info_->setObjectName("info");
    info_->setMinimumHeight(110);
    info_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    side[1].add(info_);
    map_ = new SiteMap;
    map_->setMinimumSize(300, 420);
    // The climate zones of the building rules, as the climate sites lie in them.
    QList<QPointF> sites;
    QList<int> zones;
    // Sites and zones are filled in step, since the map matches them by index. x is the longitude
    // and y the latitude.
    for (const int site : svebySites) {
        sites << QPointF(svebySite(site).Longitud, svebySite(site).Latitude);
        zones << svebySite(site).BBR;
    }
    map_->setSites(sites);
    map_->setZones(zones);
    map_->sitesShown = false;
    map_->zoneBordersShown = true;
    map_->targetMark = true;
    map_->pointerShown = false;
    map_->onClick = [this](QPointF place) { clickMap(place); };
    side[1].add(map_, 1);
    connect(ways_, &QComboBox::activated, this, [this](int way) { chooseWay(way); });
    // Has to come last: filling the list selects its first row, and the handler of that selection
    // uses the map.
    chooseWay(0);
}

void PostCodeViewer::fill(QListWidget* list, const QStringList& items, bool chooseFirst) {
    // Clearing can report a change of row, which must not look up a record. The first row is
    // chosen after the flag is down, so that its record is shown.
    moving_ = true;
    list->clear();
    list->addItems(items);
    moving_ = false;
    if (chooseFirst && !items.isEmpty()) list->setCurrentRow(0);
}

void PostCodeViewer::chooseWay(int way) {
    way_ = way;
    ways_->setCurrentIndex(way);
    if (way != 2) lists_[1]->clear();
    fill(lists_[0], way == 0   ? table_.Write_AskList()
                    : way == 1 ? table_.WriteAll_City()
                    : way == 2 ? table_.Write_Lan()
                               : table_.Write_PostNr());
    // An empty list selects nothing and so reports nothing; record 0, which stands for no place,
    // is shown directly.
    if (lists_[0]->count() == 0) showRecord(0);
    refresh();
}

void PostCodeViewer::listClicked(int list) {
    const QListWidgetItem* item = lists_[list]->currentItem();
    const QString text = item ? item->text() : QString();
    if (moving_) {
        map_->setChosen(std::nullopt);
        return;
    }
    if (list == 0 && way_ == 2) {
        // A county only lists its places: the place is still to be chosen.
        fill(lists_[1], table_.Write_SelOrt(text), false);
        // Returns before a lookup, so the record shown stays until a place is picked.
        return;
    }
    int record = 0;
    if (list == 0 && way_ <= 1) record = table_.GetIdfromCityList(text);
    if (list == 0 && way_ == 3) record = table_.GetIdfromPostNrList(text);
    if (list == 1 && lists_[0]->currentItem())
        record = table_.GetIdfromHirarki(lists_[0]->currentItem()->text(), text);
    showRecord(record);
}

void PostCodeViewer::showRecord(int record, std::optional<QPointF> at) {
    record_ = record;
    // The info text reads record_, so the refresh follows its change.
    refresh();
    const PostCodeRecord& r = table_.record(record);
    const QPointF place = at ? *at : QPointF(r.longitude, r.latitude);
    // Record 0 has no place of its own and gets a mark only when a click supplies one.
    if (record == 0 && !at)
        map_->setChosen(std::nullopt);
    else
        map_->setChosen(SiteMap::Label{place, table_.placeOf(record)});
}

void PostCodeViewer::clickMap(QPointF place) {
    if (!table_.hasPostCodes()) return;
    // The lookup takes latitude before longitude, the reverse of the point's x and y.
    const int record = table_.GetNearestCity(static_cast<float>(place.y()), static_cast<float>(place.x()));
    const auto select = [this](QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty()) list->setCurrentItem(found.first());
    };
    // Without the flag the list's handler would look up the selected row and show that record for
    // a moment.
    moving_ = true;
    if (way_ <= 1) {
        // The first entry that the place does not sort after; among the municipalities in their own form of
        // text, so that a place that is a municipality finds itself.
        const QString text = way_ == 0 ? table_.placeOf(record) + " ( " + table_.countyOf(record) + ')'
                                       : table_.placeText(record);
        const int row = PostNr_Class::GetCityInList(itemsOf(lists_[0]), text);
        if (row >= 0) lists_[0]->setCurrentRow(row);
    } else if (way_ == 3) {
        // Records count from 1 and rows from 0, so record 5 is in row 4.
        lists_[0]->setCurrentRow(
            table_.GetIdfromPostNrList(QString::number(table_.record(record).postNumber)) - 1);
    }
    moving_ = false;
    // Runs with the flag down on purpose: selecting the county lets its handler fill the second
    // list, and only then can the place be found there.
    if (way_ == 2) {
        select(lists_[0], table_.countyOf(record));
        select(lists_[1], table_.placeOf(record));
    }
    // Comes last, so the nearest record and the clicked point replace whatever the selections
    // above have shown.
    showRecord(record, place);
}
