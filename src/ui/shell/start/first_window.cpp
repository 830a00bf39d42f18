#include "ui/shell/start/first_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/start_up_texts.h"
#include "platform/drives.h"
#include "platform/paths.h"
#include "ui/kit/language_flag.h"
#include "ui/shell/emblem.h"

namespace {

bool isSwedish(const QString& language) {
    return language.compare(swedishLanguage, Qt::CaseInsensitive) == 0;
}

/// The flag of a language as a picture for a button.
QIcon flagIcon(const QString& language) {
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
    made->setAutoDefault(false);
    return made;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        setFolder(item->data(Qt::UserRole).toString());
        if (mouseUp) mouseUp();  // the keyboard's way to take the folder
    });
}

void FolderList::setFolder(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
    clear();
    QStringList above;
    for (QDir step(folder_);; step.cdUp()) {
        above.prepend(step.absolutePath());
        if (step.isRoot()) break;
    }
    const auto add = [this](const QString& path, qsizetype depth) {
        const QString name =
            QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto* item = new QListWidgetItem(QString(2 * depth, ' ') + name, this);
        item->setData(Qt::UserRole, path);
        return item;
    };
    for (qsizetype depth = 0; depth < above.size(); ++depth) setCurrentItem(add(above[depth], depth));
    const QDir own(folder_);
    for (const QString& name :
         own.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(own.filePath(name), above.size());
}

void FolderList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (mouseUp) mouseUp();
}

std::optional<QString> driveOf(const QString& folder) {
    if (folder.size() > 1 && folder[1] == ':') return folder.left(1);
    if (folder.contains(':')) return folder.section(':', 0, 0);
    // A network folder, with either slash: "\\server\share\…" gives its server and share.
    const QString slashed = QString(folder).replace('/', '\\');
    if (!slashed.contains("\\\\")) return std::nullopt;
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
    pages_->addWidget(DefaultWindow);

    // The folder browser, and over it the network folder.
    auto* confirm = button("confirm", "apply");
    auto* network = new QHBoxLayout(netadress_);
    network->addWidget(confirm);
    network->addWidget(confirmInfo_, 1);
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

    connect(DefaultWindowOk_, &QPushButton::clicked, this, [this] { finish(StatusString_, Accepted); });
    connect(DefaultWindowNo_, &QPushButton::clicked, this, [this] {
        pages_->setCurrentIndex(1);
        RootDir_->setFocus();
    });
    connect(Change_, &QPushButton::clicked, this, [this] { ChangeWindow_->show(); });
    connect(ChangeWindowOk, &QPushButton::clicked, this, [this] { ChangeWindow_->hide(); });
    connect(Change_to_standard_, &QPushButton::clicked, this, [this] {
        RootDir_->setText(SROOTDIR_);
        rootDirChanged();
    });
    connect(RootDir_, &QLineEdit::textEdited, this, &FirstWindow::rootDirChanged);
    connect(ShowDrive_, &QLineEdit::textEdited, this, &FirstWindow::showDrive);
    ShowDir_->mouseUp = [this] {
        RootDir_->setText(QDir::toNativeSeparators(ShowDir_->folder()));
        rootDirChanged();
    };
    connect(confirm, &QPushButton::clicked, this, &FirstWindow::confirm);
    connect(ok_, &QPushButton::clicked, this, [this] {
        DefaultCheckCounts_ = true;
        finish("Selected", Accepted);
    });
    connect(ends_, &QPushButton::clicked, this, [this] { finish("End", endProgram); });
    connect(EndProgram, &QPushButton::clicked, this, [this] { finish(StatusString_, endProgram); });
    load();
}

FirstRunChoice FirstWindow::choice() const {
    return {.RootDir = RootDir_->text(),
            .language = language_,
            .DefaultCheck = DefaultCheckCounts_ && DefaultCheck_->isChecked()};
}

void FirstWindow::load() {
    const bool swedish = isSwedish(language_);
    for (int i : {0, 1}) {
        const bool framed = (i == 1) == swedish;
        SelectLanguage_[i]->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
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

void FirstWindow::rootDirChanged() {
    const QString typed = RootDir_->text();
    const QString reachable = reachableFolder(typed);
    if (typed.isEmpty() || !folderExists(reachable)) return;  // a folder that is not there changes nothing
    ShowDir_->setFolder(resolvePath(reachable));
    if (const std::optional<QString> drive = driveOf(typed)) ShowDrive_->setText(*drive);
}

void FirstWindow::showDrive() {
    const QString path = ShowDrive_->text() + ":\\";
    if (path.startsWith("\\\\") || path.startsWith("//")) return netadress_->show();
    const QString reachable = reachableFolder(path);
    if (folderExists(reachable)) ShowDir_->setFolder(resolvePath(reachable));
}

void FirstWindow::confirm() {
    const QString folder = reachableFolder(ShowDrive_->text());
    if (!folderExists(folder))
        return confirmInfo_->setText(LStrings(40, language_));  // Not a correct directory!
    if (!listEntries(folder).isEmpty()) ShowDir_->setFolder(resolvePath(folder));
    netadress_->hide();
    confirmInfo_->clear();
}

void FirstWindow::finish(const QString& status, int result) {
    StatusString_ = status;
    done(result);
}

std::optional<FirstRunChoice> askFirstRun(QWidget* parent, const QString& SROOTDIR, const QString& language) {
    FirstWindow window(SROOTDIR, language, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.choice();
}

IniFileselector::IniFileselector(const SettingsFileQuestion& question, QWidget* parent)
    : QDialog(parent), Force_(new QCheckBox(question.Force)) {
    setWindowTitle("QH5");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    Force_->setObjectName("Force");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto info = [&](int i) {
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
    window.exec();
    return window.choice();
}

StartWindows startWindows() {
    return {.firstRun = [](const QString& SROOTDIR,
                           const QString& language) { return askFirstRun(nullptr, SROOTDIR, language); },
            .settingsFile =
                [](const SettingsFileQuestion& question) { return askSettingsFile(nullptr, question); }};
}
