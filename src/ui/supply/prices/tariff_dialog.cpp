/*
 * Edits a draft of one tariff: the fields are bound to cells of the draft, and the menus can swap
 * the whole tariff for one from a file, a favourite or the built-in charges. Such a swap goes
 * through take(), which also sets fileName_, the target of a plain save. Callbacks registered with
 * the bindings keep the menu entries in step with fileName_ and the list of favourites.
 */
#include "ui/supply/prices/tariff_dialog.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "project/supply/prices/tariff_text.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/widgets.h"

namespace {

FileChoice tariffFile(QWidget* parent, Adress& folders, const QString& title) {
    return {parent, folders, fileType(Strings(20012), "xml"), title};  // Tariff file
}

}  // namespace

TariffDialog::TariffDialog(Taxesystem_Class tariff, Adress& folders, QWidget* parent)
    : DraftDialog(Strings(20001), std::move(tariff), parent),  // District-heating tariff
      folders_(folders),
      favourites_(userFolder()),
      fileName_(draft().FileName) {
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    addMenus();
    form().text(Strings(10051), draft().Namn).named("Namn");  // Name
    addCharges();
    form()
        .radios({}, draft().EffektberäkningsTyp,
                {{ChargedPower::HighestDailyMean, Strings(20021)},  // The highest daily mean
                 {ChargedPower::HighestDayPart, Strings(20022)}})   // The highest hourly power
        .named("chargedPower");
}

void TariffDialog::addCharges() {
    // The fields below bind to references into this object. They stay valid when another tariff is
    // taken, because take() assigns to the draft in place.
    Taxesystem_Class& tariff = draft();
    QList<Bound<double>> levels;
    for (int level : Range<0, 5>{}) levels << tariff.EffektNivå(level);
    form().group().numbers(Strings(20016), levels, {.unit = "kW"}).named("level");  // Max power

    Form table = form().group();
    // The cell functions spell out float& as their result: a lambda without it would return a
    // copy, and edits would not reach the tariff.
    const auto addRow = [&](int caption, const QString& unit, const std::function<float&(int)>& cell) {
        QList<Bound<double>> cells;
        for (int k : PowerClasses{}) cells << cell(k);
        return table.numbers(Strings(caption), cells, {.unit = unit});
    };
    const auto addEnergyCharge = [&](int caption, TariffSeason season) {
        return addRow(caption, Strings(-6), [&](int k) -> float& { return tariff.EnergiAvgift(season, k); });
    };
    addRow(20013, Strings(-7) + yearWord(), [&](int k) -> float& {
        return tariff.FastAvgift(k);
    }).named("fixed");  // Fixed charge
    addRow(11816, Strings(-7) + "kW", [&](int k) -> float& {
        return tariff.EffektAvgift(k);
    }).named("power");  // Power charge
    addEnergyCharge(20017, TariffSeason::Winter).named("winter");
    addEnergyCharge(20018, TariffSeason::SpringAndAutumn).named("spring");
    addEnergyCharge(20019, TariffSeason::Summer).named("summer");
}

void TariffDialog::addMenus() {
    QMenu* file = addMenu(Strings(20002));                                                    // File
    named("load", addEntry(file, Strings(20003), [this] { load(); }));                        // Open tariff
    QAction* again = named("save", addEntry(file, Strings(20004), [this] { save(false); }));  // Save tariff
    named("saveAs", addEntry(file, Strings(20005), [this] { save(true); }));  // Save tariff as
    file->addSeparator();
    // Goes on only when confirmFields() succeeds. The name that Favorits_Add() returns goes into
    // the draft alone; fileName_ is untouched, so a plain save still writes where it did before.
    QAction* add = named("addFavourite", addEntry(file, Strings(20006), [this] {  // Add to favourites
                             if (bindings().confirmFields())
                                 draft().FileName = favourites_.Favorits_Add(draft());
                         }));
    QAction* remove = named("removeFavourite", addEntry(file, Strings(20007), [this] { removeFavourite(); }));

    QMenu* favourites = addMenu(Strings(20008));  // Favourites
    // Standard: the built-in charges, keeping how the charged power is figured
    named("standard", addEntry(favourites, Strings(20009), [this] {
              Taxesystem_Class standard;
              // Must be read before take(), which overwrites the draft.
              standard.EffektberäkningsTyp = draft().EffektberäkningsTyp;
              take(std::move(standard));
          }));
    addFavouriteEntries(favourites, "favourite",
                        [this](int index) { take(favourites_.load(index, draft())); });

    // The actions are captured by value, since these local pointers are gone by the time the
    // callback runs.
    bindings().watch(this, [=, this] {
        again->setEnabled(!fileName_.isEmpty());
        add->setEnabled(!favourites_.isFull());
        remove->setEnabled(!favourites_.FavoritNamn().isEmpty());
    });
}

void TariffDialog::addFavouriteEntries(QMenu* menu, const QString& name,
                                       const std::function<void(int index)>& action) {
    // One entry is made for each possible favourite, and the unused ones are hidden, so adding or
    // removing a favourite needs no rebuilding of the menu. With two favourites, entries 0 and 1
    // show.
    for (int index = 0; index < TariffFavourites::most; ++index) {
        QAction* entry = named(name + QString::number(index), addEntry(menu, {}, [=] { action(index); }));
        bindings().watch(this, [=, this] {
            entry->setVisible(index < favourites_.FavoritNamn().size());
            entry->setText(literalCaption(favourites_.FavoritNamn().value(index)));
        });
    }
}

void TariffDialog::take(Taxesystem_Class tariff) {
    draft() = std::move(tariff);
    // Read from the draft, because the parameter has been moved from.
    fileName_ = draft().FileName;
}

void TariffDialog::load() {
    tariffFile(this, folders_, Strings(20003)).load([this](const QString& path) {  // Load tariff
        Taxesystem_Class loaded = LoadTextFile(path, draft());
        // Set before take(), which copies it to fileName_; a later plain save then writes back to
        // the file just opened.
        loaded.FileName = path;
        take(std::move(loaded));
    });
}

void TariffDialog::save(bool askForName) {
    const auto saveTo = [this](const QString& path) {
        SaveTextFile(path, draft());
        // Reached only once SaveTextFile() has returned, so a save that throws leaves the old
        // target. In a plain save path is fileName_ itself, and the assignment changes nothing.
        fileName_ = path;
    };
    if (!bindings().confirmFields()) return;
    if (askForName)
        tariffFile(this, folders_, Strings(20004)).save(saveTo);  // Save tariff
    else
        saveTo(fileName_);
}

void TariffDialog::removeFavourite() {
    const auto count = favourites_.FavoritNamn().size();
    if (count == 0) return;
    bool given = false;
    // Remove the favourite with number; Enter the number of the favourite to remove
    const QString answer =
        QInputDialog::getText(this, Strings(22602), Strings(22601), QLineEdit::Normal, "1", &given);
    bool whole = false;
    const int number = answer.trimmed().toInt(&whole);
    // The user counts from 1 and the list from 0: of three favourites, "3" removes index 2.
    // Cancelling, "4" and "2a" all leave the list as it is.
    if (given && whole && number >= 1 && number <= count) favourites_.Favorits_Remove(number - 1);
}
