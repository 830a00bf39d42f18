#include "ui/shell/dialogs/quick_start_dialog.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

#include "core/texts.h"
#include "platform/paths.h"
#include "ui/kit/list_view.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"

namespace {

QList<QStringList> rowsOf(const QStringList& names) {
    QList<QStringList> rows;
    for (const QString& name : names) rows << QStringList{name};
    return rows;
}

}  // namespace

QuickStartDialog::QuickStartDialog(ProgramWorkspace& workspace, QWidget* parent)
    : Dialog(Strings(31400), parent),  // Start a project from a standard building
      workspace_(workspace),
      library_(workspace.settings().folders.DirName(FileKind::TypeBuild)),
      types_(libraryTypes(library_)),
      sites_(FillSiteList(climateFolders(workspace.settings().folders))) {
    chooseType(types_.isEmpty() ? -1 : 0);
    if (!sites_.sites.isEmpty()) site_ = 0;
    QList<Form> side = form().columns({1, 1});
    addLibrary(side[0]);
    addSiteAndSize(side[1]);
}

void QuickStartDialog::addLibrary(Form form) {
    // No buildings have been entered yet; the library holds no types of building
    form.note(Strings(31410)).visibleIf([this] { return types_.isEmpty(); }).named("noTypes");
    form.note(Strings(5044)).visibleIf([this] { return types_.isEmpty(); });

    Form types = form.group(Strings(31401), 1);  // Type of building
    QTreeWidget* typeList = boundList(bindings(), {{Strings(31401)}}, rowsOf(types_),
                                      {[this] { return type_; }, [this](int row) { chooseType(row); }});
    typeList->setHeaderHidden(true);
    types.add(typeList, 1).named("I_Type");

    Form constructions = form.group(Strings(31402), 1);  // Type of construction
    QTreeWidget* constructionList =
        boundList(bindings(), {{Strings(31402)}}, [this] { return rowsOf(constructions_); },
                  {[this] { return construction_; }, [this](int row) { chooseConstruction(row); }});
    constructionList->setHeaderHidden(true);
    constructions.add(constructionList, 1).named("I_Constr");
    bindings().enableIf(constructionList, [this] { return !constructions_.isEmpty(); });
    constructions  // Nothing found in the type's folder
        .note([this] { return Strings(5058) + ' ' + QDir::toNativeSeparators(typeFolder()); })
        .visibleIf([this] { return type_ >= 0 && constructions_.isEmpty(); })
        .named("I_ConstrZer");

    Form description = form.group(
        [this] {  // Description of the standard building; Description of …
            return description_.isEmpty() ? Strings(31403)
                                          : Strings(5032) + ' ' + constructions_.value(construction_);
        },
        1);
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setMinimumHeight(90);
    bindings().watch(text, [this, text] {
        if (text->toPlainText() != description_) text->setPlainText(description_);
    });
    description.add(text, 1).named("I_Info");
}

void QuickStartDialog::addSiteAndSize(Form form) {
    Form site = form.group(Strings(31404), 1);  // Site
    const auto rows = [this] {
        QList<QStringList> rows;
        for (const SiteEntry& entry : sites_.sites) rows << QStringList{entry.ListName};
        if (rows.isEmpty()) rows << QStringList{Strings(5058)};  // Nothing found
        return rows;
    };
    QTreeWidget* siteList = boundList(bindings(), {{Strings(31404)}}, rows(), site_);
    siteList->setHeaderHidden(true);
    site.add(siteList, 1).named("I_Site");

    Form size = form.group(Strings(31411));  // Size
    const NumberOptions metres{.unit = "m", .decimals = 1, .min = 0.1};
    size.number(Strings(31405), size_.length, metres).named("I_BuildingLength");  // Length
    size.number(Strings(31406), size_.width, metres).named("I_BuildingWidth");    // Width
    size.number(Strings(31407), size_.storeys, {.unit = Strings(31408), .decimals = 1, .min = 0.1})
        .named("I_BuildingHeight");  // Height, storeys
}

void QuickStartDialog::chooseType(int index) {
    type_ = index;
    constructions_ = index >= 0 ? constructionsOf(typeFolder()) : QStringList();
    chooseConstruction(constructions_.isEmpty() ? -1 : 0);
}

void QuickStartDialog::chooseConstruction(int index) {
    construction_ = index;
    description_ = index >= 0 ? constructionDescription(constructionBase()) : QString();
}

QString QuickStartDialog::typeFolder() const {
    return type_ >= 0 ? resolvePath(library_, types_.value(type_)) : QString();
}

QString QuickStartDialog::constructionBase() const {
    return construction_ >= 0 ? typeFolder() + '/' + constructions_.value(construction_) : QString();
}

bool QuickStartDialog::confirm() {
    if (construction_ < 0) {
        prompts().warn(Strings(5058) + ' ' +
                       QDir::toNativeSeparators(typeFolder().isEmpty() ? library_ : typeFolder()));
        return false;
    }
    std::optional<int> siteNr;
    if (site_ >= 0 && site_ < sites_.sites.size()) siteNr = sites_.sites[site_].SiteNr;
    return startFromConstruction(this, workspace_, constructionFile(constructionBase()), siteNr, size_,
                                 constructions_.value(construction_));
}
