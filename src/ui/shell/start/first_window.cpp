/*
 * Asks the questions of a start: which root folder and language to use, and which of three choices
 * to take about a settings file. startWindows hands these two questions out as functions; each
 * builds its window on the stack, runs it modally and then reads the answer from the widgets. In
 * FirstWindow the path box, the drive box and the folder list follow one another: a typed path
 * moves the list, the list writes its folder back, and a typed drive moves the list alone.
 * StartQH5 is a form apart, with rows of folders that share one chooser.
 */
#include "ui/shell/start/first_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/start_up_texts.h"
#include "platform/drives.h"
#include "platform/paths.h"
#include "ui/kit/language_flag.h"
#include "ui/shell/dialogs/folder_lists.h"
#include "ui/shell/emblem.h"

namespace {

// Letter case does not count. Whatever is not Swedish is treated as the English side of the two
// flags.
bool isSwedish(const QString& language) {
    return language.compare(swedishLanguage, Qt::CaseInsensitive) == 0;
}

/// The flag of a language as a picture for a button.
QIcon flagIcon(const QString& language) {
    // The flag widget is never shown; grab paints it off screen, and the icon keeps the picture
    // after the widget is gone. The size matches the icon size set on the flag buttons, so the
    // picture is not scaled there.
    LanguageFlag flag;
    flag.setLanguage(language);
    flag.resize(40, 24);
    return QIcon(flag.grab());
}

QFrame* panel(const QString& name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QPushButton* button(const QString& name, const QString& text = {}) {
    auto* made = new QPushButton(text);
    made->setObjectName(name);
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter in a text
    // box would then press one. Without this, Enter after typing a folder could answer the window.
    made->setAutoDefault(false);
    return made;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The path is copied out of the item first, because setFolder clears the list and deletes
        // the item with it.
        setFolder(item->data(Qt::UserRole).toString());
        if (mouseUp) mouseUp();  // the keyboard's way to take the folder
    });
}

// Lists the way from the root down to the folder, then its subfolders, two spaces deeper at each
// level. For "C:/Data/Houses" the rows are the root, "Data" after 2 spaces, "Houses" after 4, and
// the subfolders of "Houses" after 6.
void FolderList::setFolder(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
    clear();
    QStringList above;
    // Climbs until the root, putting each step in front so that the root ends up first. QDir::cdUp
    // moves only to a parent that exists, so the folder passed in has to be a real one for the
    // climb to reach the root.
    for (QDir step(folder_);; step.cdUp()) {
        above.prepend(step.absolutePath());
        if (step.isRoot()) break;
    }
    const auto add = [this](const QString& path, qsizetype depth) {
        // A root has no file name, and its row would be blank; it is shown by its whole path
        // instead.
        const QString name =
            QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        // Made with the list as its parent, the item appends itself, so the order of the calls is
        // the order of the rows.
        auto* item = new QListWidgetItem(QString(2 * depth, ' ') + name, this);
        // The full path travels with the row, since the shown text is indented and holds just the
        // last name.
        item->setData(Qt::UserRole, path);
        return item;
    };
    // Each row of the way becomes the current one in turn, which leaves the opened folder itself
    // selected. The subfolders added afterwards do not change that.
    for (qsizetype depth = 0; depth < above.size(); ++depth) setCurrentItem(add(above[depth], depth));
    const QDir own(folder_);
    for (const QString& name :
         own.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(own.filePath(name), above.size());
}

void FolderList::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first: where the platform activates a row on a single click, the list
    // has then moved to the new folder before mouseUp reads it.
    QListWidget::mouseReleaseEvent(event);
    if (mouseUp) mouseUp();
}

// Gives what the drive box shows for a path: "C:\Data" gives "C", and "\\srv\data\x" gives
// "\\srv\data". A path with neither a colon nor a doubled slash gives nothing, and the box then
// keeps its text.
std::optional<QString> driveOf(const QString& folder) {
    if (folder.size() > 1 && folder[1] == ':') return folder.left(1);
    if (folder.contains(':')) return folder.section(':', 0, 0);
    // A network folder, with either slash: "\\server\share\…" gives its server and share.
    const QString slashed = QString(folder).replace('/', '\\');
    if (!slashed.contains("\\\\")) return std::nullopt;
    // The search starts past the two leading slashes. In "\\srv\data\x" the server ends at 5 and
    // the share at 10, so the first 10 characters are kept. "\\srv" alone gives nothing, while
    // "\\srv\data" is returned whole. Slashes were replaced one for one, so the positions also
    // hold in the folder as it was written.
    const qsizetype server = slashed.indexOf('\\', 2);
    if (server < 0) return std::nullopt;
    const qsizetype share = slashed.indexOf('\\', server + 1);
    return share < 0 ? folder : folder.left(share);
}

FirstWindow::FirstWindow(const QString& SROOTDIR, const QString& language, QWidget* parent)
    : QDialog(parent),
      SROOTDIR_(SROOTDIR),
      language_(language),
      pages_(new QStackedWidget),
      DefaultWindowInfo0_(new QLabel),
      DefaultWindowOk_(button("DefaultWindowOk")),
      DefaultWindowNo_(button("DefaultWindowNo")),
      RootDir_(new QLineEdit(SROOTDIR)),
      ResultL_(new QLabel),
      Change_to_standard_(button("Change_to_standard")),
      Change_(button("Change")),
      DefaultCheck_(new QCheckBox),
      ok_(button("ok")),
      ends_(button("ends")),
      ChangeWindow_(panel("ChangeWindow")),
      ShowDrive_(new QLineEdit("C")),
      ShowDir_(new FolderList),
      DriveL_(new QLabel),
      DirL_(new QLabel),
      netadress_(panel("netadress")),
      confirmInfo_(new QLabel) {
    setWindowTitle("QH5");
    setWindowIcon(programIcon());
    DefaultWindowInfo0_->setObjectName("DefaultWindowInfo0");
    RootDir_->setObjectName("RootDir");
    ResultL_->setObjectName("ResultL");
    DefaultCheck_->setObjectName("DefaultCheck");
    ShowDrive_->setObjectName("ShowDrive");
    ShowDir_->setObjectName("ShowDir");
    confirmInfo_->setObjectName("confirmInfo");

    // The flags, each in the frame that marks the language of the start.
    auto* flags = new QHBoxLayout;
    for (int i : {0, 1}) {
        flag_[i] = new QToolButton;
        flag_[i]->setObjectName(QString("flag%1").arg(i));
        flag_[i]->setIcon(flagIcon(i == 0 ? englishLanguage : swedishLanguage));
        flag_[i]->setIconSize({40, 24});
        flag_[i]->setAutoRaise(true);
        SelectLanguage_[i] = new QFrame;
        SelectLanguage_[i]->setObjectName(QString("SelectLanguage%1").arg(i));
        SelectLanguage_[i]->setLineWidth(2);
        (new QHBoxLayout(SelectLanguage_[i]))->addWidget(flag_[i]);
        flags->addWidget(SelectLanguage_[i]);
        connect(flag_[i], &QToolButton::clicked, this, [this, i] { switchTo(i); });
    }
    flags->addStretch();

    // The question, over the folder choice until it is answered.
    QFrame* DefaultWindow = panel("DefaultWindow");
    auto* DefaultWindowInfo1 = new QLabel(QDir::toNativeSeparators(SROOTDIR));
    DefaultWindowInfo1->setObjectName("DefaultWindowInfo1");
    QFont bold = DefaultWindowInfo1->font();
    bold.setBold(true);
    DefaultWindowInfo1->setFont(bold);
    auto* question = new QVBoxLayout(DefaultWindow);
    question->addWidget(DefaultWindowInfo0_);
    question->addWidget(DefaultWindowInfo1);
    auto* answers = new QHBoxLayout;
    answers->addWidget(DefaultWindowOk_);
    answers->addWidget(DefaultWindowNo_);
    answers->addStretch();
    question->addLayout(answers);
    question->addStretch();
    // Added first, this is page 0 and what the window opens with. The No button goes to the folder
    // choice by its index 1, so the order of the two additions matters.
    pages_->addWidget(DefaultWindow);

    // The folder browser, and over it the network folder.
    auto* confirm = button("confirm", "apply");
    auto* network = new QHBoxLayout(netadress_);
    network->addWidget(confirm);
    network->addWidget(confirmInfo_, 1);
    // An explicit hide keeps the panel out of sight when its parent is shown; showDrive brings it
    // up for a network path.
    netadress_->hide();
    auto* ChangeWindowOk = button("ChangeWindowOk", "Ok");
    auto* browser = new QGridLayout(ChangeWindow_);
    browser->addWidget(DriveL_, 0, 0);
    browser->addWidget(ShowDrive_, 0, 1);
    browser->addWidget(netadress_, 1, 0, 1, 2);
    browser->addWidget(DirL_, 2, 0, Qt::AlignTop);
    browser->addWidget(ShowDir_, 2, 1);
    browser->addWidget(ChangeWindowOk, 3, 1, Qt::AlignRight);
    ShowDir_->setMinimumHeight(fontMetrics().height() * 10);
    ShowDir_->setFolder(QDir::currentPath());  // as a folder list starts
    ChangeWindow_->hide();

    auto* choice = new QWidget;
    auto* folder = new QVBoxLayout(choice);
    folder->setContentsMargins({});
    auto* rootRow = new QHBoxLayout;
    rootRow->addWidget(ResultL_);
    rootRow->addWidget(RootDir_, 1);
    folder->addLayout(rootRow);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(Change_to_standard_);
    folderButtons->addWidget(Change_);
    folderButtons->addStretch();
    folder->addLayout(folderButtons);
    folder->addWidget(DefaultCheck_);
    folder->addWidget(ChangeWindow_, 1);
    folder->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok_);
    closing->addWidget(ends_);
    folder->addLayout(closing);
    pages_->addWidget(choice);

    // The picture with the button that ends the program at once.
    QFrame* Panel3D1 = panel("Panel3D1");
    auto* corner = new QHBoxLayout(Panel3D1);
    auto* Image2 = new QLabel;
    Image2->setObjectName("Image2");
    Image2->setPixmap(programIcon().pixmap(32, 32));
    corner->addWidget(Image2);
    corner->addStretch();
    auto* EndProgram = button("EndProgram", "End");
    corner->addWidget(EndProgram);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(flags);
    layout->addWidget(pages_, 1);
    layout->addWidget(Panel3D1);
    setMinimumWidth(fontMetrics().averageCharWidth() * 72);

    // Accepts the suggested folder: the path box on the other page still holds SROOTDIR at this
    // point. The check box does not count on this way out, as DefaultCheckCounts_ is set by the Ok
    // of the folder page alone.
    connect(DefaultWindowOk_, &QPushButton::clicked, this, [this] { finish(StatusString_, Accepted); });
    connect(DefaultWindowNo_, &QPushButton::clicked, this, [this] {
        pages_->setCurrentIndex(1);
        RootDir_->setFocus();
    });
    connect(Change_, &QPushButton::clicked, this, [this] { ChangeWindow_->show(); });
    connect(ChangeWindowOk, &QPushButton::clicked, this, [this] { ChangeWindow_->hide(); });
    connect(Change_to_standard_, &QPushButton::clicked, this, [this] {
        RootDir_->setText(SROOTDIR_);
        // Setting the text by program does not emit textEdited, so the list and the drive box have
        // to be brought along by hand.
        rootDirChanged();
    });
    // Both boxes listen to textEdited, which follows the user's typing but not setText. With
    // textChanged, the drive that rootDirChanged fills in would call showDrive and move the list a
    // second time.
    connect(RootDir_, &QLineEdit::textEdited, this, &FirstWindow::rootDirChanged);
    connect(ShowDrive_, &QLineEdit::textEdited, this, &FirstWindow::showDrive);
    ShowDir_->mouseUp = [this] {
        // Takes the folder that the list has open, not the highlighted row: a row counts once it
        // has been activated.
        RootDir_->setText(QDir::toNativeSeparators(ShowDir_->folder()));
        rootDirChanged();
    };
    connect(confirm, &QPushButton::clicked, this, &FirstWindow::confirm);
    connect(ok_, &QPushButton::clicked, this, [this] {
        DefaultCheckCounts_ = true;
        finish("Selected", Accepted);
    });
    connect(ends_, &QPushButton::clicked, this, [this] { finish("End", endProgram); });
    // Passes the status on as it is, unlike the End button of the folder page, which sets its own.
    connect(EndProgram, &QPushButton::clicked, this, [this] { finish(StatusString_, endProgram); });
    // Comes last, as it writes the texts of widgets built above without any.
    load();
}

FirstRunChoice FirstWindow::choice() const {
    return {.RootDir = RootDir_->text(),
            .language = language_,
            .DefaultCheck = DefaultCheckCounts_ && DefaultCheck_->isChecked()};
}

// Puts the window in the current language. It runs at the start and again after each change of
// flag.
void FirstWindow::load() {
    const bool swedish = isSwedish(language_);
    for (int i : {0, 1}) {
        // Flag 0 is English and 1 Swedish. In Swedish, 1 gives true == true and is framed, while 0
        // gives false == true and is not; in English it is the other way round.
        const bool framed = (i == 1) == swedish;
        SelectLanguage_[i]->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
        // The style is tied to the frame's own name, so the flag button inside does not take the
        // border too. The unmarked frame has a transparent border of the same width, which keeps
        // the flags from shifting when the mark moves.
        SelectLanguage_[i]->setStyleSheet(QString("#SelectLanguage%1 { border: 2px solid %2; }")
                                              .arg(i)
                                              .arg(framed ? "black" : "transparent"));
    }
    DefaultWindowInfo0_->setText(LStrings(29, language_));  // Do you want to start QH5 at the location
    DefaultWindowNo_->setText(LStrings(30, language_));     // No (Change it)
    DefaultWindowOk_->setText(LStrings(31, language_));     // Ok
    ResultL_->setText(LStrings(32, language_));             // Root dir for QH5
    Change_to_standard_->setText(LStrings(33, language_));  // Change to standard directory
    Change_->setText(LStrings(34, language_));              // Browse
    DefaultCheck_->setText(LStrings(35, language_));        // Make this the default place for QH5
    ok_->setText(LStrings(36, language_));                  // Ok
    ends_->setText(LStrings(37, language_));                // End QH5
    DriveL_->setText(LStrings(38, language_));              // Drive
    DirL_->setText(LStrings(39, language_));                // Dir
}

// Pressing the flag already in use does nothing. A language that is neither of the two stays when
// the English flag is pressed, since it counts as that side already.
void FirstWindow::switchTo(int flag) {
    const bool swedish = isSwedish(language_);
    if (flag == 0 && swedish)
        language_ = englishLanguage;
    else if (flag == 1 && !swedish)
        language_ = swedishLanguage;
    else
        return;
    load();
}

// Brings the list and the drive box in line with the path box. It runs at every keystroke, so
// half-typed paths are normal: the list moves once the text names a folder that exists, and until
// then both keep what they show.
void FirstWindow::rootDirChanged() {
    const QString typed = RootDir_->text();
    const QString reachable = reachableFolder(typed);
    if (typed.isEmpty() || !folderExists(reachable)) return;  // a folder that is not there changes nothing
    ShowDir_->setFolder(resolvePath(reachable));
    // The drive comes from the text as typed, not from the resolved path. For a network folder the
    // box receives server and share, which is the form confirm reads.
    if (const std::optional<QString> drive = driveOf(typed)) ShowDrive_->setText(*drive);
}

void FirstWindow::showDrive() {
    // "D" becomes "D:\". A network path gets the same ending, but there just the two leading
    // slashes matter: the text is not looked up while it is being typed, and the panel with the
    // confirm button appears instead.
    const QString path = ShowDrive_->text() + ":\\";
    if (path.startsWith("\\\\") || path.startsWith("//")) return netadress_->show();
    const QString reachable = reachableFolder(path);
    if (folderExists(reachable)) ShowDir_->setFolder(resolvePath(reachable));
}

// Tries the drive box's text as a whole folder, without the ending that showDrive adds. Where
// there is no such folder, the message appears and the panel stays for another try.
void FirstWindow::confirm() {
    const QString folder = reachableFolder(ShowDrive_->text());
    if (!folderExists(folder))
        return confirmInfo_->setText(LStrings(40, language_));  // Not a correct directory!
    // A folder without entries is accepted as well, but the list then stays where it was. The path
    // box is not touched here; it follows when a folder is taken from the list.
    if (!listEntries(folder).isEmpty()) ShowDir_->setFolder(resolvePath(folder));
    netadress_->hide();
    confirmInfo_->clear();
}

// The status is stored before done ends the modal loop, so that it is in place when exec returns.
void FirstWindow::finish(const QString& status, int result) {
    StatusString_ = status;
    done(result);
}

std::optional<FirstRunChoice> askFirstRun(QWidget* parent, const QString& SROOTDIR, const QString& language) {
    FirstWindow window(SROOTDIR, language, parent);
    // Closing the window or pressing Escape gives Rejected, and so no choice, just as the buttons
    // that end the program do.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.choice();
}

IniFileselector::IniFileselector(const SettingsFileQuestion& question, QWidget* parent)
    : QDialog(parent), Force_(new QCheckBox(question.Force)) {
    setWindowTitle("QH5");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    Force_->setObjectName("Force");
    auto* layout = new QVBoxLayout(this);
    // The window keeps to the size its contents need and cannot be resized, however long the texts
    // of the question are.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto info = [&](int i) {
        // An index past the end of the texts gives an empty label rather than a failure.
        auto* label = new QLabel(question.Info.value(i));
        label->setObjectName(QString("Info%1").arg(i));
        layout->addWidget(label);
    };
    const auto chois = [&](int i) {
        QPushButton* pressed = button(QString("Chois%1").arg(i), question.Chois.value(i));
        QFont bold = pressed->font();
        bold.setBold(true);
        pressed->setFont(bold);
        layout->addWidget(pressed);
        connect(pressed, &QPushButton::clicked, this, [this, i] {
            // The number has to be noted before accept ends the window, as choice reads it
            // afterwards.
            pressed_ = i;
            accept();
        });
    };
    info(0);
    info(1);
    chois(0);
    info(2);
    chois(1);
    info(3);
    chois(2);
    layout->addWidget(Force_);
}

SettingsFileChoice IniFileselector::choice() const {
    return {.Chois = pressed_, .Force = Force_->isChecked()};
}

SettingsFileChoice askSettingsFile(QWidget* parent, const SettingsFileQuestion& question) {
    IniFileselector window(question, parent);
    // The result of exec is not looked at: a window closed without a button still gives a choice,
    // with pressed_ as it started and the check box as it stands.
    window.exec();
    return window.choice();
}

StartQH5::StartQH5(QWidget* parent)
    : QDialog(parent),
      Anser_(new QLineEdit("running")),
      Change_Menu_(panel("Change_Menu")),
      Change_Drive_(new QComboBox),
      Change_Dir_(new FolderList),
      NetAdress_(new QLineEdit("\\\\Server\\Share")) {
    setWindowTitle("Start QH5 for the first time");
    auto* layout = new QVBoxLayout(this);
    auto* Description1 = new QLabel("Is this the standard directory where you whant to run QH5 from");
    Description1->setObjectName("Description1");
    layout->addWidget(Description1);
    auto* grid = new QGridLayout;
    for (int i = 0; i < rows; ++i) {
        auto* box = new QLineEdit("*.*");
        box->setObjectName(QString("Directory%1").arg(i));
        // The row's index in Directory_ is the number its button passes to change, so boxes must
        // be appended in row order.
        box->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
        Directory_ << box;
        QPushButton* changing = button(QString("change%1").arg(i), "...");
        grid->addWidget(box, i, 0);
        grid->addWidget(changing, i, 1);
        connect(changing, &QPushButton::clicked, this, [this, i] { change(i); });
    }
    layout->addLayout(grid);
    Anser_->setObjectName("Anser");
    // Never shown: the box merely holds the state that Anser gives out, "running" until Ok is
    // pressed.
    Anser_->hide();
    layout->addWidget(Anser_);

    // The chooser: a folder of a drive, or a network address.
    auto* chooser = new QVBoxLayout(Change_Menu_);
    auto* options = new QHBoxLayout;
    for (int option : {0, 1}) {
        auto* radio = new QRadioButton(option == 0 ? "Select a map" : "Select a net adress");
        radio->setObjectName(QString("Where%1").arg(option));
        radio->setChecked(option == 0);
        options->addWidget(radio);
        // The signal answers to the user's click, not to setChecked above, so the first choice
        // needs its own call of where once both sets exist.
        connect(radio, &QRadioButton::clicked, this, [this, option] { where(option); });
    }
    options->addStretch();
    chooser->addLayout(options);
    for (int box : {0, 1}) {
        sets_[box] = new QWidget;
        sets_[box]->setObjectName(QString("sets%1").arg(box));
        chooser->addWidget(sets_[box]);
    }
    auto* folders = new QGridLayout(sets_[0]);
    folders->setContentsMargins({});
    folders->addWidget(new QLabel("Drive:"), 0, 0);
    folders->addWidget(Change_Drive_, 0, 1);
    folders->addWidget(new QLabel("Dir:"), 1, 0, Qt::AlignTop);
    folders->addWidget(Change_Dir_, 1, 1);
    Change_Drive_->setObjectName("Change_Drive");
    Change_Dir_->setObjectName("Change_Dir");
    Change_Dir_->setMinimumHeight(fontMetrics().height() * 8);
    listDrives(Change_Drive_);
    Change_Dir_->setFolder(QDir::currentPath());
    // Reacts to a drive picked by the user, so filling the box does not move the list.
    connect(Change_Drive_, &QComboBox::textActivated, this,
            [this](const QString& drive) { Change_Dir_->setFolder(drive); });
    auto* address = new QHBoxLayout(sets_[1]);
    address->setContentsMargins({});
    NetAdress_->setObjectName("NetAdress");
    address->addWidget(NetAdress_);
    auto* answers = new QHBoxLayout;
    answers->addStretch();
    QPushButton* Change_ok = button("Change_ok", "Ok");
    QPushButton* Change_Cancel = button("Change_Cancel", "Cancel");
    answers->addWidget(Change_ok);
    answers->addWidget(Change_Cancel);
    chooser->addLayout(answers);
    connect(Change_ok, &QPushButton::clicked, this, &StartQH5::changeOk);
    connect(Change_Cancel, &QPushButton::clicked, this, [this] { Change_Menu_->hide(); });
    where(0);
    // Hidden until a row asks for it. Without this it would appear together with the form.
    Change_Menu_->hide();
    layout->addWidget(Change_Menu_);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    QPushButton* ok = button("ok", "Ok");
    closing->addWidget(ok);
    layout->addLayout(closing);
    // Neither accepts nor closes the form; the answer turns from "running" to "ok", and whoever
    // opened the form reads it through Anser.
    connect(ok, &QPushButton::clicked, this, [this] { Anser_->setText("ok"); });
}

QString StartQH5::Anser() const { return Anser_->text(); }

QStringList StartQH5::Directory() const {
    QStringList texts;
    for (const QLineEdit* box : Directory_) texts << box->text();
    return texts;
}

// Aims the shared chooser at a row. Pressing another row's button while it is open turns it to
// that row, and the choice between folder and net address stays as it was last set.
void StartQH5::change(int row) {
    row_ = row;
    // A row that names no folder leaves the list where it was.
    const QString folder = reachableFolder(Directory_[row]->text());
    if (folderExists(folder)) Change_Dir_->setFolder(resolvePath(folder));
    Change_Menu_->show();
}

void StartQH5::where(int option) {
    Where_ = option;
    sets_[0]->setVisible(option == 0);
    sets_[1]->setVisible(option == 1);
}

void StartQH5::changeOk() {
    // Writes to the row that change noted last. A folder is written with the platform's own
    // separators, a net address exactly as typed.
    Directory_[row_]->setText(Where_ == 0 ? QDir::toNativeSeparators(Change_Dir_->folder())
                                          : NetAdress_->text());
    Change_Menu_->hide();
}

// Both functions pass no parent, so the windows stand on their own and need no other window to
// exist. They capture nothing and can be kept for as long as the caller likes.
StartWindows startWindows() {
    return {.firstRun = [](const QString& SROOTDIR,
                           const QString& language) { return askFirstRun(nullptr, SROOTDIR, language); },
            .settingsFile =
                [](const SettingsFileQuestion& question) { return askSettingsFile(nullptr, question); }};
}
