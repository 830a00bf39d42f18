#pragma once

#include "project/supply/prices/tariff_favourites.h"
#include "ui/kit/dialog.h"

class Adress;

/// A tariff with its five power classes. Its menus load and save tariff files, and keep favourites.
///
///     TariffDialog(tariff, workspace.settings().folders, this).editInto(tariff);
class TariffDialog : public DraftDialog<Taxesystem_Class> {
public:
    TariffDialog(Taxesystem_Class tariff, Adress& folders, QWidget* parent);

private:
    void addCharges();
    void addMenus();
    void addFavouriteEntries(QMenu* menu, const QString& name, const std::function<void(int index)>& action);

    /// Shows a tariff, and makes its file the one that "Save tariff" writes.
    void take(Taxesystem_Class tariff);
    void load();
    void save(bool askForName);
    void removeFavourite();

    Adress& folders_;
    TariffFavourites favourites_;
    QString fileName_;  ///< where "Save tariff" writes: the tariff's own file, or where it was last saved to
};
