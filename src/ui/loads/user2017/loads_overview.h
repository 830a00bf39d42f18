#pragma once

#include <QFrame>

// The overview of the internal loads in entries: six load kinds in rows, a column for each season and day
// type that the view divides into, and the editor of a kind's entries. It edits a working copy and hands it
// to the program's set on OK.

#include <QDialog>
#include <array>
#include <functional>

#include "project/loads/internal_loads_2017.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class ColumnMarker;
class LoadEntryDiagram;

/// Which columns the overview shows and what they are called. Slots 0..3 are summer working day, summer
/// holiday, winter working day and winter holiday when both divisions are on; with one division slots 2 and
/// 3 are its two halves, with none slot 3 is the whole year.
struct OverviewLayout {
    std::array<bool, 4> Val_Show{};  ///< the value column of the slot
    std::array<bool, 4> Gra_Show{};  ///< its picture column
    std::array<QString, 4> Val_Text, Gra_Text;
    std::array<int, 4> year{1, 1, 1, 1};  ///< the season whose entries the slot shows: 1 summer, 2 winter
    std::array<int, 4> week{1, 1, 1, 1};  ///< and the day type: 1 working day, 2 holiday
    bool Year_Show = false;               ///< the column of the distribution over the year
    bool Setting_Show = false;            ///< the "Ändra" column
    bool ThisIs_Show = false;             ///< the selected column is marked
    int selected = -1;                    ///< the marked slot; -1 none
    QString SelectedText;                 ///< empty unless both divisions are on
};
OverviewLayout overviewLayout(int yearPart, int weekPart, bool simplified, int year, int week);

/// The program's set of internal loads in entries; it lives while the program runs and is stored nowhere.
InternalLoad_All_Class& Global_InternalHeat();

class InternalLoadsOverview : public QDialog {
public:
    /// `editSeasons` opens the project's division of the year, the one that the air handlers' button opens
    /// too, from the entry editor; `olderWindow` opens the internal loads by room types in this window's
    /// place; `confirmed` is told of the OK.
    explicit InternalLoadsOverview(QWidget* parent, std::function<void(QWidget*)> editSeasons = {},
                                   std::function<void()> olderWindow = {},
                                   std::function<void()> confirmed = {});

    /// Lays the window out for the divisions, the selection and the simplified setting.
    void DrawDiagram();
    /// Shows the columns of the layout, with the values and pictures of their entries.
    void SetColumn(const OverviewLayout& layout);
    void setWeekDivided(bool divided);
    void setYearDivided(bool divided);
    void setSimplified(bool simplified);
    void SelectColumn(int slot);
    /// The controls of column slot `slot` (0..3), null outside: the picture head (0) or value head (1), or
    /// those of row `row`.
    QLabel* ColumnLabel(int slot, int index) const;
    LoadEntryDiagram* ColumnPicture(int slot, int row) const;
    QLineEdit* ColumnDayBox(int slot, int row) const;
    QLineEdit* ColumnNightBox(int slot, int row) const;
    /// The selected season and day type, as the editor heads its entries; empty unless both divisions are on.
    const QString& SelectedText() const { return layout_.SelectedText; }
    void selectWeek(int week);
    void selectYear(int year);
    void selectZone(int zone);
    /// Opens the editor of the entries of load kind `row` + 1 for the selection; its OK stores them.
    void editRow(int row);
    const OverviewLayout& layoutShown() const { return layout_; }
    InternalLoad_All_Class& Local() { return Local_InternalHeat; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addMenus();
    void addChoices(QLayout* layout);
    void addTable(QLayout* layout);
    void store();

    std::function<void()> olderWindow_;
    std::function<void()> confirmed_;
    std::function<void(QWidget*)> editSeasons_;

    static InternalLoad_All_Class Local_InternalHeat;  ///< kept from one opening to the next
    int yearPart_ = 0, weekPart_ = 0, year_ = 1, week_ = 1, zone_ = 1;
    OverviewLayout layout_;
    QCheckBox* WeekDevided = nullptr;
    QCheckBox* YearDevided = nullptr;
    QPushButton* WorkingDay_Weekend[2]{};
    QPushButton* Summer = nullptr;
    QPushButton* Winter = nullptr;
    QComboBox* Zon_Combo = nullptr;
    // The slots' heads, boxes and pictures, by slot and row.
    QLabel* valueHeads[4]{};
    QLabel* pictureHeads[4]{};
    QLabel* yearHead = nullptr;
    QLineEdit* dayBoxes[4][6]{};
    QLineEdit* nightBoxes[4][6]{};
    LoadEntryDiagram* pictures[4][6]{};
    QFrame* Gra_Year[6]{};
    QPushButton* Edit[6]{};
    ColumnMarker* ThisIs[2]{};  ///< around the selected column's pictures, and around its values
    QAction* MNU_UseSimpleMenu = nullptr;
    QAction* MNU_WeekDevided = nullptr;
    QAction* MNU_YearDevided = nullptr;
};
