/*
 * Lets the user name, add, remove and restore favourite measure packages, and choose for each a
 * standard package or a package file. Edits go straight into the favourite chosen in the list; the
 * dialog has a Close button and no OK step. The fields show selected_, source_ and shownName_,
 * which must change together whenever another favourite is chosen. The list shows the names copied
 * into listed_, so a change to the table appears there only after relist().
 */
#include "ui/measures/total_analysis/favourites_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"

FavouritesDialog::FavouritesDialog(FavouriteTable& favourites, Adress& folders, QWidget* parent)
    : Dialog(Strings(28530), parent, Buttons::Close),  // Favourites
      favourites_(favourites),
      folders_(folders),
      selected_(std::max(favourites.count() - 1, 0)) {
    const auto select = [this](int index) {
        selected_ = index;
        const int standard = standardFavouriteOf(selected().TotalAnalys_Fav_File);
        // The source is not stored but derived from the file: a file matching a standard favourite
        // gives an index of 0 or more and so source 0, any other gives 1.
        source_ = standard >= 0 ? 0 : 1;
        shownName_ = selected().TotalAnalys_Fav_Name;
    };
    // Sets source_ and shownName_ before the fields below are bound to them.
    select(selected_);
    relist();
    auto* list = boundList(bindings(), {{QString()}},  // a plain list, its label beside it
                           [this] {
                               QList<QStringList> rows;
                               for (const QString& name : listed_) rows << QStringList{name};
                               return rows;
                           },
                           {[this] { return selected_; }, [select](int index) { select(index); }});
    list->setObjectName("FavoritLista");
    form().add(Strings(28530), list);  // Favourites

    Form details = form().group();
    details
        .text(Strings(28532), {[this] { return shownName_; },  // Name
                               [this](const QString& name) {
                                   shownName_ = name;
                                   selected().TotalAnalys_Fav_Name = name;
                               }})
        .named("FavÅText");
    // The radios change source_ alone, which swaps the two fields below; the favourite keeps its
    // file until one of those fields sets another.
    details
        .radios({}, source_, {{0, Strings(28533)}, {1, Strings(28534)}})  // Standard, own package
        .named("FavAdmOption");
    // Each option's number is its position in standardFavourites(), which the choice below uses
    // both to find the current package and to fetch the picked one.
    Options standards;
    for (int index = 0; const AnalysisFavourite& standard : standardFavourites())
        standards << Option(index++, standard.TotalAnalys_Fav_Name);
    details
        .choice(Strings(28535),  // Package
                {[this] { return standardFavouriteOf(selected().TotalAnalys_Fav_File); },
                 [this](int index) {
                     // Picking a package replaces the favourite's name as well as its file, so a
                     // name typed earlier is lost.
                     const AnalysisFavourite standard = standardFavourites().at(index);
                     shownName_ = standard.TotalAnalys_Fav_Name;
                     selected().TotalAnalys_Fav_File = standard.TotalAnalys_Fav_File;
                 }},
                standards)
        .named("StdÅtgärdslist")
        .visibleIf([this] { return source_ == 0; });
    auto* pick = named("SelFile", bindings().button("...", [this] { chooseFile(); }));
    pick->installEventFilter(this);
    details
        .text(QString(), {[this] { return selected().TotalAnalys_Fav_File; },  // the package file, unlabelled
                          [this](const QString& file) { selected().TotalAnalys_Fav_File = file; }})
        .append(pick)
        .named("FileName2")
        .visibleIf([this] { return source_ == 1; });

    auto* add = named("AddFav", bindings().button(
                                    Strings(28536),
                                    [this, select] {  // Add new
                                        favourites_.add();
                                        // The new favourite is taken to be the last: with four
                                        // before, index 4 is selected.
                                        select(favourites_.count() - 1);
                                        relist();
                                    },
                                    [this] { return !favourites_.isFull(); }));
    auto* removal =
        named("DeleteFavorit", bindings().button(Strings(28512), [this] { remove(); }));  // Remove
    mayHide(removal);
    // Hidden at a single favourite, so the table is not emptied from here and selected() keeps an
    // entry to refer to.
    bindings().showIf(removal, [this] { return favourites_.count() > 1; });
    auto* reset = named("reset", bindings().button(Strings(28538), [this] { restore(); }));  // Restore
    form().line({add, removal, reset});

    // Leaving the name, or Enter in the name or the file, shows the list anew with its last favourite chosen.
    const auto again = [this, select] {
        if (favourites_.count() > 0) select(favourites_.count() - 1);
        relist();
        // Called here because Qt's signals are connected directly, not through the bindings.
        refresh();
    };
    // Found by the object name given above; a changed name would silently drop the connection.
    if (auto* name = findChild<QLineEdit*>("FavÅText"))
        connect(name, &QLineEdit::editingFinished, this, again);
    if (auto* file = findChild<QLineEdit*>("FileName2"))
        connect(file, &QLineEdit::returnPressed, this, again);
    QPushButton* close = buttonBox()->button(QDialogButtonBox::Close);
    close->setText(Strings(23191));  // Close the window
    close->setObjectName("AdminFavoritsClose");
}

// Reaching the file button by Tab, Backtab or a shortcut opens the file choice at once. Focus from
// a mouse click is left out, since the click itself already opens it. The zero timer lets the
// focus event finish first.
bool FavouritesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->objectName() == "SelFile") {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            QTimer::singleShot(0, this, [this] { chooseFile(); });
    }
    return Dialog::eventFilter(watched, event);
}

void FavouritesDialog::chooseFile() {
    FileChoice(this, folders_, fileType(Strings(28544), "tot"), Strings(28543))
        .load([this](const QString& path) {
            // A path without an existing file leaves the favourite's file unchanged.
            if (fileExists(path)) selected().TotalAnalys_Fav_File = path;
        });
}

void FavouritesDialog::remove() {
    Prompts prompts(this, Strings(28521));  // Remove!
    // Do you want to remove the favourite %1
    if (!prompts.withoutIcon().askYesNo(Strings(28540).arg(selected().TotalAnalys_Fav_Name))) return;
    favourites_.remove(selected_);
    // The old index may now lie past the end: removing index 2 of three leaves two, so 1 is
    // selected. The source and name still describe the removed favourite and are read anew.
    selected_ = std::max(favourites_.count() - 1, 0);
    source_ = standardFavouriteOf(selected().TotalAnalys_Fav_File) >= 0 ? 0 : 1;
    shownName_ = selected().TotalAnalys_Fav_Name;
    relist();
}

void FavouritesDialog::restore() {
    Prompts prompts(this, Strings(28541));  // Restore!
    if (!prompts.withoutIcon().askYesNo(Strings(28542) + ' '))
        return;  // Do you want to restore all favourites?
    favourites_.restore();
    selected_ = favourites_.count() - 1;
    // Set without a lookup, taking the last restored favourite to be a standard package.
    source_ = 0;
    shownName_ = selected().TotalAnalys_Fav_Name;
    relist();
}

void FavouritesDialog::relist() {
    listed_.clear();
    for (int index = 0; index < favourites_.count(); ++index)
        listed_ << favourites_[index].TotalAnalys_Fav_Name;
}
