#pragma once

// The editor of the entries of one combination of energy type, year part, week part and zone of the
// internal loads in entries. It works on the caller's working list: the option buttons, the ticks, the clock
// times and the entry list change the active entry at once; OK also takes the typed values.

#include <QDialog>
#include <functional>

#include "project/loads/internal_loads_2017.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

/// What the editor is told of the overview that opens it.
struct LoadEntryContext {
    QString heading;   ///< the heading of the energy type
    QString selected;  ///< the chosen year part, week part and zone, as the overview says it
    int energyType = 1;
    std::function<void()> summerPeriod;  ///< opens the summer period, when there is one to open
};

/// A step diagram of an entry's day: the day 08-18 on white, the night on grey.
class LoadEntryDiagram : public QWidget {
public:
    explicit LoadEntryDiagram(QWidget* parent = nullptr);
    void show(const InternalLoad_OneClass& entry);
    /// The texts under the diagram: the day's mean at 13 h, the night's at 4 h and at 21 h.
    static QStringList meanTexts(const InternalLoad_OneClass& entry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InternalLoad_OneClass entry_;
};

class LoadEntryEditor : public QDialog {
public:
    /// `working` holds the working list of the combination, with its active entry chosen.
    LoadEntryEditor(InternalLoad_All_Class& working, LoadEntryContext context, QWidget* parent);

    /// Shows the active entry's stored state again.
    void refresh();
    /// Opens the typed input over a row: column 0 the end time, 1 the value. False where no input opens.
    bool openInput(int column, int row);
    /// Takes the typed input; false, with the input kept open, for a time outside 0..24 h.
    bool acceptInput(const QString& text);
    void addInterval();
    /// Removes the interval of a row with its value; nothing happens without a row or to the only interval.
    void removeInterval(int row);
    void addEntry();
    void removeEntry(int index);
    void chooseEntry(int index);
    /// Stores the typed values and closes.
    void store();

protected:
    void showEvent(QShowEvent* event) override;

private:
    InternalLoad_OneClass& entry() { return working_.TempHeat(); }
    void addChoices(QWidget* page);
    void addInputs(QWidget* page);
    void chooseSource(int index);
    void chooseType(int index);
    void tick(int index);
    void showTicks();
    void fillClock();
    void fillEntries();
    void redraw();

    InternalLoad_All_Class& working_;
    LoadEntryContext context_;
    int row_ = 0;
    int column_ = 0;

    QLabel* ThisMeny = nullptr;
    QButtonGroup* Option_Simple = nullptr;
    QComboBox* NrSourcesComboSource = nullptr;
    QComboBox* ZonCombo = nullptr;
    QLineEdit* AndelBrukarEl = nullptr;
    QLabel* AndelBrukarEl_Sort = nullptr;
    QComboBox* NrSourcesCombo = nullptr;
    QPushButton* Remove = nullptr;
    QFrame* IndataFrame = nullptr;
    QLabel* sort = nullptr;
    QButtonGroup* Option_Type = nullptr;
    QLabel* Power_Average_Head = nullptr;
    QLineEdit* Power_Average[2]{};
    QCheckBox* Options[6]{};
    QLabel* Sammanlagring_Energy_Head = nullptr;
    QLineEdit* Sammanlagring_Energy[2]{};
    QLabel* Sammanlagring_Power_Head = nullptr;
    QLineEdit* Sammanlagring_Power[2]{};
    QWidget* personHeat = nullptr;
    QLineEdit* LPersonVärmeVal = nullptr;
    QLineEdit* Andelsomvärmzon_value = nullptr;
    QPushButton* Parameter_IndoorTemp = nullptr;
    QPushButton* Parameter_OutdoorTemp = nullptr;
    QPushButton* SummerDef = nullptr;
    QWidget* clockLists = nullptr;
    QListWidget* Kl_List[2]{};
    QListWidget* Value_List = nullptr;
    QFrame* Sched_Input = nullptr;
    QLineEdit* InputValue = nullptr;
    LoadEntryDiagram* DIAGRAM = nullptr;
};
