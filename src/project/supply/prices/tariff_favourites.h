#pragma once

#include <QStringList>

#include "project/supply/prices/tariff.h"

/// The user's favourite tariffs: one file each, numbered from 1 without gaps. Failures throw an Error.
class TariffFavourites {
public:
    static constexpr int most = 15;

    /// Finds the files in `folder`, and closes the gaps between their numbers.
    explicit TariffFavourites(QString folder);

    const QStringList& FavoritNamn() const { return names_; }
    bool isFull() const { return names_.size() >= most; }

    /// `index` counts from 0, as in FavoritNamn. What the file does not say is taken from `base`.
    Taxesystem_Class load(int index, Taxesystem_Class base = {}) const;
    /// Gives the favourite's file.
    QString Favorits_Add(const Taxesystem_Class& tariff);
    void Favorits_Remove(int index);

private:
    QString pathOf(int number) const;
    void findFiles();

    QString folder_;
    QStringList names_;
    QStringList paths_;
};
