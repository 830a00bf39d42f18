#pragma once

#include <functional>

#include "exchange/varuz_file.h"
#include "project/corun/co_run_layout.h"
#include "ui/kit/dialog.h"
#include "ui/measures/total_analysis/measure_list.h"
#include "ui/measures/total_analysis/price_dialog.h"

class QCloseEvent;
class QMenu;
class QVBoxLayout;
class Workspace;

struct MeasureEditorOpening;

/// The project's package of measures with its lists, favourites, prices, lifetimes and files, on a copy that
/// only OK gives back to the project. OK also keeps the favourites among the settings.
class MeasurePackageWindow : public Dialog {
public:
    struct Services {
        PackageBuilders builders;          ///< the packages that the program builds, by favourite code
        MeasureList::Actions listActions;  ///< the measure editor and the like
        /// What the last analysis left, for VARUZ; none: nothing has been analysed.
        std::function<std::vector<VaruzStep>()> analysedSteps;
        /// The program's co-run table, whose zones the measure editor offers; none: a new project's.
        std::function<CoRunLayout()> coRunLayout;
        /// Reads a co-run layout file into the program's co-run table, or into the co-run editor open on it.
        std::function<void(const QString& path)> loadCoRunLayout;
    };

    MeasurePackageWindow(Workspace& workspace, Services services, QWidget* parent);

    const TotalAnalysClass& package() const { return package_; }
    /// Set once a package has been read: the building may then need setting back when the window closes.
    bool ResetOnOk() const { return resetOnOk_; }

    /// Opens the measure editor on measure `place`; its OK changes the window's package.
    void editMeasure(int place, bool isNew);
    void loadPackage();
    void savePackage(bool askForName);
    void importText();
    void exportToVaruz();
    void chooseFavourite(int index);

protected:
    bool confirm() override;
    /// The close box and Exit ask whether to keep the window's package: Yes is OK, No is Cancel.
    void closeEvent(QCloseEvent* event) override;
    /// Closes the setting panels, so that only the one about to open is seen, and none while the package
    /// is replaced, read or written.
    virtual void hideSettingFrames() {}
    QMenu* fileMenu() const { return fileMenu_; }
    TotalAnalysClass& workingPackage() { return package_; }
    const PackageTariffs& tariffs() const { return tariffs_; }
    Workspace& workspace() { return workspace_; }
    const Services& services() const { return services_; }
    MeasureList& measureList() { return *list_; }
    /// The measure list with the buttons of prices and lifetimes.
    QWidget* packagePart() const { return packagePart_; }
    /// Puts `widget` below the measures, where it takes their height while they are hidden.
    void addBelowPackage(QWidget* widget, int stretch) { column_->addWidget(widget, stretch); }
    void markResetOnOk() { resetOnOk_ = true; }

private:
    MeasureEditorOpening openingOf(int place, bool isNew);
    void addFileMenu();
    void editPrices();
    void editLifetimes();
    void fillFavouritesMenu();

    Workspace& workspace_;
    Services services_;
    TotalAnalysClass package_;
    PackageTariffs tariffs_;
    FavouriteTable favourites_;
    bool resetOnOk_ = false;
    /// The zones last told to the measure editor, which a measure just added is offered again.
    struct Zones {
        int time = 0, area = 0;
        QStringList files;
    } lastZones_;
    QString lastFile_;  ///< the file last chosen in the window's file dialogs, where saving as begins
    MeasureList* list_;
    QWidget* packagePart_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QMenu* favouritesMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
};
