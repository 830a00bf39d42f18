#pragma once

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <functional>

struct ProgramSettings;
struct ResultSettings;
class QCheckBox;
class MainWindow;
class QMainWindow;
class QMenuBar;
class QPushButton;

/// The four ways to present results that the welcome panel offers, in the order of its buttons.
enum class Presentation { Duration, Bars, FiguresAndDuration, FiguresAndBars };

Presentation presentationOf(const ResultSettings& settings);
/// The bars stay those of power when they were.
void setPresentation(ResultSettings& settings, Presentation presentation);

/// Where the panel's frame stands, in twips: to the right of and below the area of 11760 × 5775 twips that
/// the main window keeps for its picture, as far as the panel leaves room.
QPointF welcomeFramePlace(QSizeF panel, QSizeF frame);

/// A white panel over the whole main window that asks how results are to be presented. The main window's
/// menus are locked until a choice has been made.
class WelcomePanel : public QWidget {
public:
    /// `relayout` lays the results out anew after the choice.
    WelcomePanel(QMainWindow& window, ProgramSettings& settings, std::function<void()> relayout);
    ~WelcomePanel() override;

    /// Stores the choice, lays the results out for it and closes the panel.
    void choose(Presentation presentation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitWindow();
    void showChoice(Presentation presentation);

    QMainWindow& window_;
    QPointer<QMenuBar> menus_;  ///< locked while the panel is open
    ProgramSettings& settings_;
    std::function<void()> relayout_;
    QWidget* frame_;
    QList<QPushButton*> choices_;
    QCheckBox* keep_;
};

/// Opens the panel over the main window. When the settings say to use the stored choice at every start, that
/// choice is made at once and no panel is shown: then it gives null.
WelcomePanel* showWelcomePanel(MainWindow& window, ProgramSettings& settings);

/// Opens the panel over the main window whatever the settings say, as asked for from a menu.
WelcomePanel* openWelcomePanel(MainWindow& window, ProgramSettings& settings);
