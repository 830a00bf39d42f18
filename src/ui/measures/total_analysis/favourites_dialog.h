#pragma once

#include <QStringList>

#include "ui/kit/dialog.h"
#include "ui/measures/total_analysis/package_edits.h"

class Adress;

/// Keeps the window's favourites: adds, renames and removes them, points one at a package file or at a
/// standard package, and restores the standard ones. It changes the window's table as the user works; the
/// window's own OK stores it among the settings.
class FavouritesDialog : public Dialog {
public:
    FavouritesDialog(FavouriteTable& favourites, Adress& folders, QWidget* parent);

protected:
    /// "..." chooses a file as soon as it gets the focus from the keyboard; a click chooses one too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalysisFavourite& selected() { return favourites_[selected_]; }
    void chooseFile();
    void remove();
    void restore();
    /// Shows the names in the list as they are now. The list is shown anew only at the frame's refreshes, so
    /// a name being typed reaches it at Enter or when the name box is left.
    void relist();

    FavouriteTable& favourites_;
    Adress& folders_;
    int selected_ = 0;    ///< the favourite in the list
    int source_ = 0;      ///< 0 a standard package, 1 a file of the user's
    QString shownName_;   ///< the name box, which shows a standard package's name once it is chosen
    QStringList listed_;  ///< the names the list shows
};
