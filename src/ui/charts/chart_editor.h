#pragma once

#include <QDialog>
#include <array>

#include "printing/chart_files/file_reader.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"

class ChartView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class Swatch;

/// The chart editor: one chart description and the legend templates filed with it, drawn live beside the tabs
/// that edit them. Every change is taken at once and redraws the chart; the description reaches a report only
/// through the chart-definition file that Save writes.
class GraphOption : public QDialog {
public:
    explicit GraphOption(QString reportsFolder, QWidget* parent = nullptr);

    FileReader& fileReader() { return FileReader_; }
    ::Graph& graph() { return Graph_; }
    Legends& legend() { return Legend_; }
    const ChartControl& mschart() const { return mschart_; }

    QString FileToLoad;  ///< what Load reads; its caller names it
    int ProgramStatus = 1;

    // The report's data, handed on to the description.
    void SetVariablelistData(int Index, const QString& text) { Graph_.SetVariablelistData(Index, text); }
    void SetVariableValue(int i, int j, const QVariant& value) { Graph_.SetVariableValue(i, j, value); }
    QString GetVariableValue(int i, int j) const { return Graph_.GetVariableValue(i, j); }
    void SetFileInfoText(int i, int j, const QString& text) { Graph_.SetFileData(i, j, text); }
    void SetFilelistData(int Index, const QString& text) { Graph_.SetFilelistData(Index, text); }
    void SetFileParameterData(int Index, const QString& text) { Graph_.SetFileParameterData(Index, text); }
    void SetNameVariable(int Index, const QString& text) { Graph_.SetNameVariable(Index, text); }

    /// Fills every control from the description and draws it.
    void InitMe();
    /// Points Load at the legend test chart in the user's own folder, and fills nothing.
    void InitMe2();
    void Legent_Click();
    void MNUPreView_Click();
    void mnuLoad_Click();
    void Mnusave_Click();
    void MnusaveAs_Click();
    void PrevCan_Click();
    /// Draws the description into the chart.
    void redraw();
    /// The picture that Copy Graph puts on the clipboard, at the description's own size.
    QImage copiedPicture();
    /// Sends the tabs to the next corner of the window.
    void cycleCorner();

    // Showing the description in the controls.
    void SetSelectebly();
    void SetDataToForm();
    void ViewSerieStart(int StartObject);
    void ViewFileStart(int StartObject);
    void ViewSerie(int s);
    void ViewFile(int f);
    /// Reads the value axis's boxes, and fills those marked Auto with what the chart chooses itself.
    void SetXaxis(int Nr);

private:
    struct AxisControls {
        QCheckBox* use = nullptr;
        QWidget* hide = nullptr;  ///< holds the values; hidden while the axis takes no scale of its own
        std::array<QLineEdit*, 4> values{};
        std::array<QCheckBox*, 4> autos{};
        QLabel* info = nullptr;
    };
    QWidget* axisTab(int n, AxisControls& axis);
    QWidget* catAxisTab();
    QWidget* filesTab();
    QWidget* optionsTab();
    QWidget* seriesTab();
    QWidget* textTab();
    QWidget* fontTab();
    QWidget* withHandle(QWidget* tab, int handle);
    void buildMenus();
    void placeTabs();
    void showAdditionalText();
    void editLegend();
    void saveTo(const QString& path);
    /// The series shown, counted from 1.
    int shownSerie() const;
    void storeSizes();
    void storeScales();
    void fontStyleChanged();
    void fontEffectChanged();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString reportsFolder_;
    QString savedFile_;  ///< where Save writes; empty until Save As chose a file
    ::FileReader FileReader_;
    ::Graph Graph_;
    Legends Legend_;
    ChartControl mschart_;
    int CornerStep = 0;
    double MoveStartX = -9, MoveStartY = 0, MoveStartLeft = 0, MoveStartTop = 0;

    ChartView* chartView_ = nullptr;
    QWidget* chartFrame_ = nullptr;
    QTabWidget* SSTab = nullptr;
    QGridLayout* body_ = nullptr;
    QLabel* AdditionalText = nullptr;
    QGroupBox* Preview = nullptr;
    QGridLayout* previewGrid_ = nullptr;

    AxisControls prim_, sec_;
    QCheckBox* UseCatAxis = nullptr;
    QCheckBox* AutoCatLabel = nullptr;
    QComboBox* TextOrientCatLabel = nullptr;
    QLineEdit* FileCount = nullptr;
    QComboBox* SelectedFile = nullptr;
    QComboBox* SelectedFileIndex = nullptr;
    QComboBox* DefStapleInfoChoise = nullptr;
    QLineEdit* DefStapleInfo = nullptr;
    QComboBox* GraphType = nullptr;
    QCheckBox* Stacking = nullptr;
    QCheckBox* Legent = nullptr;
    QComboBox* LegentList = nullptr;
    QWidget* EditLegend = nullptr;
    std::array<QLineEdit*, 4> PictureboxSize{}, PictureBoxScale{};
    QCheckBox* ScaleAuto = nullptr;
    QLineEdit* SerieCount = nullptr;
    QComboBox* SelectedSerie = nullptr;
    QComboBox* VariableList = nullptr;
    QLineEdit* PresentValue = nullptr;
    QComboBox* SerieInfo = nullptr;
    QLineEdit* SerieInfoText = nullptr;
    QCheckBox* SerieAutoColor = nullptr;
    Swatch* SerieColor = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* FontNameList = nullptr;
    QLineEdit* GFontSize = nullptr;
    QCheckBox *GFontBold = nullptr, *GFontItalic = nullptr, *GFontUnderLine = nullptr,
              *GFontStrikeThrue = nullptr;
};
