#pragma once

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/kit/bindings.h"
#include "ui/measures/total_analysis/package_edits.h"

class QLineEdit;
class QPushButton;

/// The measures of the window's working package, one row each, with the buttons that add, change, copy and
/// remove them, the number of measures, and a mode in which the user puts them in a new order.
class MeasureList : public QWidget {
public:
    /// What the window does for the list. A button whose action is missing stays disabled.
    struct Actions {
        std::function<void(int place, bool isNew)> edit;  ///< opens the measure editor
        std::function<void(int place)> putIntoBuilding;
        std::function<void(bool sorting)> sortMode;  ///< the window disables what may not change meanwhile
        std::function<void()> countChanged;          ///< the estimated time of the analysis changes
    };

    MeasureList(TotalAnalysClass& package, Bindings& bindings, Actions actions, QWidget* parent = nullptr);

    bool isSorting() const { return sorting_; }
    /// Whether the analysis takes every measure of a step, however little it pays: the package's, which the
    /// box sets and is not set from.
    std::int16_t UseAllMeasure() const { return package_.UseAllMeasure; }

private:
    /// A list of the sort mode, which takes rows dragged from the other list.
    class SortList;

    void show();
    void showRows(QListWidget* list, const std::vector<int>& places);
    int current() const;
    void applyCount(const QString& text);
    void remove();
    void copy();
    void startSorting();
    void move(std::vector<int>& from, QListWidget* source, std::vector<int>& to);
    void dropped(QListWidget* target, const QString& text);
    void endSorting(bool apply);

    TotalAnalysClass& package_;
    Bindings& bindings_;
    Actions actions_;
    bool sorting_ = false;
    bool typingCount_ = false;
    bool editShown_ = false;          ///< "Ändra" outside sort mode
    bool rowButtonsShown_ = false;    ///< "Skapa kopia" and "Lägg in denna i qh5" outside sort mode
    std::vector<int> currentPlaces_;  ///< in sort mode, the measures of the first list
    std::vector<int> newPlaces_;      ///< and of the new order

    QListWidget* rows_;
    QListWidget* newRows_;
    QLineEdit* count_;
};
