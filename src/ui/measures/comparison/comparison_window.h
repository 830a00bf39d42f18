#pragma once

#include <QDialog>
#include <array>

#include "results/measures/comparison.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class Workspace;

/// The comparison that the window keeps while the program runs. It is saved only as the user asks.
TotalAnalyse_Simple_Class& StoredSimpleComparison();

/// Where the building files that a comparison file carries lie.
ComparisonFolder comparisonFolder();

/// The simple comparison of measures: a named list of points of the building, and alternatives with the
/// figures of the last calculation, their investment, present value and rate. It starts no calculation.
class SimpleComparisonWindow : public QDialog {
public:
    SimpleComparisonWindow(Workspace& workspace, QWidget* parent);

    TotalAnalyse_Simple_Class TS;           ///< the comparison on show
    TotalAnalyse_Simple_Class Temp;         ///< the working copy of the edit panel
    TotalAnalyse_Simple_Class Alternativ;   ///< the alternatives listed
    TotalAnalyse_Simple_Measure_Class Pro;  ///< the alternative being entered
    int AlternativNr = 0;                   ///< alternatives begun
    std::int32_t Version = 0;
    int Position = 0;  ///< 1 once an alternative has been begun

    void SetProp_II(const QString& kind, const TotalAnalyse_Simple_Measure_Class* measure);
    void DrawX();
    void SetRow(int row, bool visible);
    void SetVisibleMeasure(bool visible);

    // The commands, as the buttons give them.
    void newComparison();
    void storeGround();
    void beginAlternative();
    void confirmAlternative();
    void storePoint();
    void changePoints();
    void chooseLine(int line);
    void removeLine();
    void moveLine(int step);
    /// Saves a copy of the project as the selected point. The open project keeps its own file.
    void saveBuildingForPoint();
    void acceptPoints();
    void cancelPanel();
    void storeToFile(const QString& path);
    void fetchFromFile(const QString& path);

    QGroupBox* editPanel() const { return Edit_Picture; }
    QGroupBox* propertyPanel() const { return Property; }
    QGroupBox* alternativesPanel() const { return AlternitivList; }
    QListWidget* numberList() const { return Nummer_List; }

private:
    struct Row {
        QLineEdit *Text1, *Saving_Text, *Investering_Text, *NUValue_Text, *Internal_Rent_Text;
        QPushButton* Select_Alternative;
        QCheckBox* Select_Check;
    };
    void ShowStoredAnalysis();
    void showName();
    void refillList();
    int selectedLine() const;
    void fill(QLineEdit* field, const QString& text);

    Workspace& workspace_;
    QLineEdit* nameText_;
    QPushButton* NewMeasure;
    QMenu* mnu_arkiv;
    QGroupBox* Edit_Picture;
    QListWidget* Nummer_List;
    QPushButton *QH5, *Delete, *Upp_Command, *Down_Command;
    QGroupBox* Property;
    std::array<QWidget*, 10> measureFields_{};
    QLineEdit *measureName_, *Description_Text, *Investeringskostnads_Text, *Maintenance_Text, *LifeTime_Text;
    QGroupBox* AlternitivList;
    std::array<Row, 15> rows_{};
    QScrollBar* Alt_VScroll;
};

/// Opens the window beside the main window.
void showSimpleComparison(Workspace& workspace, QWidget* parent);
