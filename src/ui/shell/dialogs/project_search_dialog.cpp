/*
 * Lets the user walk from drive to folder to file and shows what a clicked project file says of
 * itself. A choice of drive or folder goes through showFolder, which sets folder_ and then has
 * applyMask list the files again; a changed mask goes to applyMask alone. A click on a file goes
 * to showFile, which builds the path from folder_ and fills the labels from a preview of the
 * file's bytes. The dialog has nothing to accept: its one button rejects.
 */
#include "ui/shell/dialogs/project_search_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <cmath>

#include "core/rounding.h"
#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/file/project_file.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/shell/dialogs/folder_lists.h"

namespace {

/// The names of the built-in sites of the older files.
QString oldSiteName(int site) {
    // The position in the list is the site number, counted from 0: 0 gives MALMÖ and 5 ÖSTERSUND.
    // Any other number gives an empty text, which showFile takes as no site to show.
    static const QStringList names{"MALMÖ", "VÄXJÖ", "GÖTEBORG", "STOCKHOLM", "BORLÄNGE", "ÖSTERSUND"};
    return site >= 0 && site < names.size() ? names[site] : QString();
}

/// "2019-02-12 08:30:05" in Sweden: year, month, day, hours, minutes and seconds, with the separators of the
/// regional settings.
QString fileDateText(const QDateTime& when) {
    // The first character that is neither letter, space nor quote counts as the separator, so
    // "yyyy-MM-dd" gives '-'. The quote is skipped because it only encloses literal text in a Qt
    // format.
    const auto separatorIn = [](const QString& format, QChar otherwise) {
        for (const QChar character : format)
            if (!character.isLetter() && !character.isSpace() && character != '\'') return character;
        return otherwise;
    };
    const QLocale locale;
    const QChar date = separatorIn(locale.dateFormat(QLocale::ShortFormat), '/');
    const QChar time = separatorIn(locale.timeFormat(QLocale::ShortFormat), ':');
    // The order year, month, day stays the same whatever the locale; only the separators vary.
    // With '-' and ':' the format becomes "yyyy-MM-dd hh:mm:ss".
    return when.toString(QString("yyyy%1MM%1dd hh%2mm%2ss").arg(date, time));
}

}  // namespace

ProjectSearchDialog::ProjectSearchDialog(const Adress& folders, QWidget* parent)
    : QDialog(parent),
      drives_(new QComboBox),
      folders_(new QListWidget),
      files_(new QListWidget),
      mask_(new QLineEdit("*.qh5")),
      // What the labels show until a file is clicked.
      mainVersion_(named("MainVersion", new QLabel("2007"))),
      partVersion_(named("PartVersion", new QLabel("0"))),
      date_(named("Datum", new QLabel("1999/01/01 12:12:00"))),
      climateFile_(named("ClimateFilename", new QLabel)),
      site_(named("Actklimatort", new QLabel)) {
    setWindowTitle(Strings(3050));  // Look for a file
    drives_->setObjectName("drives");
    folders_->setObjectName("folders");
    files_->setObjectName("files");
    mask_->setObjectName("Pattern");
    // The drives must be listed before the end of the constructor, where the first of them may be
    // the folder to start in.
    listDrives(drives_);

    auto* onlyProjects = new QPushButton(Strings(3051));  // Show only qh5 files
    auto* all = new QPushButton(Strings(3052));           // Show all files
    onlyProjects->setObjectName("PatternIsQh5");
    all->setObjectName("PatternIsAll");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(plainText(Strings(15)), QDialogButtonBox::RejectRole)
        ->setObjectName("Cancel");  // Cancel

    auto* lists = new QGridLayout;
    lists->addWidget(named("DriveL", new QLabel(Strings(3059))), 0, 0);  // Drive
    lists->addWidget(drives_, 0, 1);
    lists->addWidget(named("DirL", new QLabel(Strings(3058))), 1, 0, Qt::AlignTop);  // Folder
    lists->addWidget(folders_, 1, 1);
    lists->addWidget(named("PatternL", new QLabel(Strings(3057))), 2, 0);  // Mask
    lists->addWidget(mask_, 2, 1);
    lists->addWidget(named("FileL", new QLabel(Strings(1121))), 3, 0, Qt::AlignTop);  // Files
    lists->addWidget(files_, 3, 1);
    lists->addWidget(onlyProjects, 4, 1);
    lists->addWidget(all, 5, 1);

    auto* shown = new QGridLayout;
    shown->addWidget(named("MainVersionL", new QLabel(Strings(2431))), 0, 0);  // Version
    auto* version = new QHBoxLayout;
    version->addWidget(mainVersion_);
    version->addWidget(partVersion_);
    version->addStretch();
    shown->addLayout(version, 0, 1);
    shown->addWidget(named("DatumL", new QLabel(Strings(3056))), 1, 0);  // Date of the file
    shown->addWidget(date_, 1, 1);
    auto* lines = new QVBoxLayout;
    // Until a file is clicked the lines say what they will show. The site's label keeps its place empty: its
    // number's wording is the heat-supply page's.
    climateFile_->setText(Strings(3055));  // Climate file
    // The labels are named beskriv0 to beskriv9. Their number is also the most descriptions
    // showFile can show.
    for (int line = 0; line < 10; ++line) {
        descriptions_ << named(QString("beskriv%1").arg(line), new QLabel(Strings(3053)));  // Description
        lines->addWidget(descriptions_.last());
    }
    lines->addWidget(climateFile_);
    lines->addWidget(site_);
    shown->addLayout(lines, 2, 0, 1, 2);
    shown->setColumnMinimumWidth(1, 260);
    // The empty row 3 takes the spare height, so the rows above it stay together at the top.
    shown->setRowStretch(3, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(lists, 1);
    columns->addLayout(shown, 1);
    // The widgets were made without a parent. Setting this layout on the dialog makes them its
    // children, so Qt deletes them with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textActivated comes only from the user's choice, not from filling the list in code.
    connect(drives_, &QComboBox::textActivated, this, [this](const QString& drive) { showFolder(drive); });
    // The list holds folder names relative to folder_, so the name is joined to it before the walk
    // goes on.
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showFolder(QDir(folder_).absoluteFilePath(item->text())); });
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showFile(item->text()); });
    // Every key takes effect at once, also while the mask is incomplete.
    connect(mask_, &QLineEdit::textEdited, this, [this] { applyMask(); });
    // setText does not emit textEdited, so the mask has to be applied by an explicit call here and
    // in the next button.
    connect(onlyProjects, &QPushButton::clicked, this, [this] { mask_->setText("*.qh5"), applyMask(); });
    connect(all, &QPushButton::clicked, this, [this] { mask_->setText("*.*"), applyMask(); });

    // The start is the project folder if it exists, else the first drive, else the root. This
    // comes last because showFolder needs the lists and the mask in place.
    const QString projects = folders.DirName(FileKind::Project);
    showFolder(folderExists(projects) ? projects
                                      : (drives_->count() ? drives_->itemText(0) : QDir::rootPath()));
}

void ProjectSearchDialog::showFolder(const QString& folder) {
    // folder_ takes what listFolders returns, not the argument. It must be set before applyMask,
    // which lists the files of folder_.
    folder_ = listFolders(folder, folders_);
    applyMask();
}

void ProjectSearchDialog::applyMask() {
    // As a wildcard "*.*" asks for a dot in the name, so it is turned into "*" to list names
    // without an extension too. The box still shows "*.*".
    const QString mask = mask_->text() == "*.*" ? "*" : mask_->text();
    files_->clear();
    files_->addItems(listFiles(folder_, mask));
}

void ProjectSearchDialog::showFile(const QString& name) {
    const QString path = QDir(folder_).filePath(name);
    // The file may have been removed or renamed since the list was filled.
    if (!fileExists(path)) {
        Prompts(this).withoutIcon().inform(Strings(10504).arg(QDir::toNativeSeparators(path)));  // No file
        return;
    }
    QByteArray bytes;
    try {
        bytes = readFile(path);
    } catch (const Error&) {
        return;  // the labels keep what they show
    }
    const ProjectFilePreview preview = previewProjectFile(bytes);
    // The version is a floating-point number read from the file. NaN, infinity or a value too
    // large for an int must not reach the rounding; 2e9 lies just below the int limit of
    // 2147483647. Such a version shows as 0 and 0.
    const bool whole = std::isfinite(preview.version) && std::abs(preview.version) < 2e9;
    const int code = whole ? roundToInt(preview.version) : 0;
    // The last two digits are the part version: 200705 shows as 2007 and 5.
    mainVersion_->setText(QString::number(code / 100));
    partVersion_->setText(QString::number(code % 100));
    date_->setText(fileDateText(QFileInfo(path).lastModified()));
    // Version and date are shown even for a file whose contents cannot be previewed; the texts
    // below need a readable one.
    if (!preview.readable) return;
    // Both bounds are needed: the file may hold fewer descriptions than there are labels, or more.
    for (int line = 0; line < preview.descriptions.size() && line < descriptions_.size(); ++line)
        descriptions_[line]->setText(preview.descriptions[line]);
    // Two climate texts, the file and the site, go before a site number, which is looked up only
    // when there are not exactly two.
    if (preview.climateTexts.size() == 2) {
        climateFile_->setText(preview.climateTexts[0]);
        site_->setText(preview.climateTexts[1]);
    } else if (preview.siteNr) {
        // A number outside the built-in names leaves the site's label as it is.
        if (const QString site = oldSiteName(*preview.siteNr); !site.isEmpty()) site_->setText(site);
    }
}
