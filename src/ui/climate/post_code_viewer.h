#pragma once

#include "climate/municipality_table.h"
#include "ui/kit/dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class SiteMap;

/// Looks up a place among the municipalities, the places and the post codes, or on the map. It changes
/// nothing.
class PostCodeViewer : public Dialog {
public:
    /// `postCodeFile` may be empty: the lists of the post codes are then empty.
    PostCodeViewer(const QString& postCodeFile, QWidget* parent);

    void chooseWay(int way);
    void clickMap(QPointF place);
    QListWidget* mainList() const { return lists_[0]; }
    QListWidget* placeList() const { return lists_[1]; }

private:
    void fill(QListWidget* list, const QStringList& items, bool chooseFirst = true);
    void listClicked(int list);
    void showRecord(int record, std::optional<QPointF> at = std::nullopt);

    PostNr_Class table_;
    int way_ = 0;
    int record_ = 0;       ///< the record shown
    bool moving_ = false;  ///< the window moves a selection itself
    QComboBox* ways_;
    QLineEdit* search_[2];
    QListWidget* lists_[2];
    QLabel* info_;
    SiteMap* map_;
};
