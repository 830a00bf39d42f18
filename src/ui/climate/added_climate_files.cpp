#include "ui/climate/added_climate_files.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "climate/sites.h"
#include "core/texts.h"
#include "ui/kit/list_view.h"

QStringList AddedClimateFiles::filesIn(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

AddedClimateFiles::AddedClimateFiles(const AddedClimateSource& source, QWidget* parent)
    : DraftDialog(Strings(27720), source, parent) {
    setCaptions(Strings(23226), Strings(23227));       // Ok, Avbryt
    addButton("?", [] {})->setObjectName("Command1");  // it has never had an explanation behind it
    // The form opens at once: the second it once waited on opening showed nothing, and nothing here waits in
    // a loop.
    form()
        .radios({}, {[this] { return draft().CustomCimate_Source; }, [this](int v) { chooseSource(v); }},
                {{0, Strings(27721)}, {1, Strings(27722)}}, Qt::Horizontal)
        .named("source");  // Data in files, Data in workbooks
    form()
        .text(Strings(27723), draft().CustomCimate_Dir)
        .named("folder")
        .append(bindings().button("...",
                                  [this] {
                                      const QString folder = QFileDialog::getExistingDirectory(
                                          this, Strings(27724), draft().CustomCimate_Dir);  // Choose a folder
                                      if (!folder.isEmpty()) draft().CustomCimate_Dir = folder;
                                  }))
        .visibleIf([this] { return draft().CustomCimate_Source == 0; });
    QList<Form> side = form().columns({1, 0});
    side[0].heading([this] { return Strings(draft().CustomCimate_Source == 0 ? 27725 : 27726); });
    QTreeWidget* list = boundList(
        bindings(), {{QString()}},
        [this] {
            const QStringList files = filesIn(draft().CustomCimate_Dir);
            // Each refill of another folder selects the stored file's row, if the folder has one.
            if (listedFolder_ != draft().CustomCimate_Dir) {
                listedFolder_ = draft().CustomCimate_Dir;
                file_ = static_cast<int>(files.lastIndexOf(draft().CustomCimate_fileName));
            }
            QList<QStringList> rows;
            for (const QString& name : files) rows << QStringList{name};
            return rows;
        },
        file_);
    list->setHeaderHidden(true);
    list->setMinimumSize(300, 240);
    showFullNames(list);
    side[0].add(list, 1).named("files");
    Form kind = side[1].group(Strings(27728));  // Kind of file
    kind.radios({}, kindOfFile_, {{0, Strings(27729)}, {1, Strings(27730)}});
    Form place = side[1];
    place.number(Strings(27743), latitude_).named("latitude");
    place.number(Strings(27744), longitude_).named("longitude");
    place.text(QString(), referenceSite_).named("referenceSite");
    place.button(Strings(27733), [this] { chooseReferenceSite(); });
    side[1].alignGroups();
}

void AddedClimateFiles::showFullNames(QTreeWidget* list) {
    // A long name shows whole in a pale-yellow box while the pointer moves over its row, and a second after.
    auto* box = new QLabel(this);
    box->setObjectName("fullName");
    box->setAutoFillBackground(true);
    box->setStyleSheet("background-color: #ffffc0;");
    box->hide();
    auto* timer = new QTimer(box);
    timer->setSingleShot(true);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, box, &QWidget::hide);
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    struct Mover : QObject {
        QTreeWidget* list;
        QLabel* box;
        QTimer* timer;
        Mover(QTreeWidget* l, QLabel* b, QTimer* t) : QObject(l), list(l), box(b), timer(t) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::MouseMove) return false;
            const int y = static_cast<QMouseEvent*>(event)->position().toPoint().y();
            QTreeWidgetItem* item = list->itemAt(QPoint(0, y));
            if (item == nullptr) return false;
            box->setText(item->text(0));
            box->adjustSize();
            const QPoint top = list->mapTo(box->parentWidget(), QPoint(0, 0));
            box->move(top.x(), top.y() + y + list->height() / 3);
            box->show();
            box->raise();
            timer->start();
            return false;
        }
    };
    list->viewport()->installEventFilter(new Mover(list, box, timer));
}

void AddedClimateFiles::chooseSource(int source) {
    if (source == 1) {
        // No spreadsheet program can be reached from here, so there are never workbooks open in one.
        // The spreadsheet program with the data is not running!
        prompts().withoutIcon().warn(Strings(27734));
        source = 0;
    }
    draft().CustomCimate_Source = source;
}

void AddedClimateFiles::takeReferenceSite(int site) {
    const SvebySite& s = svebySite(site);
    latitude_ = s.Latitude;
    longitude_ = s.Longitud;
    referenceSite_ = s.name;
}

void AddedClimateFiles::chooseReferenceSite() {
    Dialog chooser(QString(), this);
    QList<QStringList> rows;
    for (int site : svebySites) rows << QStringList{svebySite(site).name};
    int chosen = -1;
    QTreeWidget* list = boundList(chooser.bindings(), {{QString()}}, rows, chosen);
    list->setHeaderHidden(true);
    list->setMinimumSize(320, 360);
    // Its OK shows once a site is clicked.
    QPushButton* ok = chooser.buttonBox()->button(QDialogButtonBox::Ok);
    ok->hide();
    QObject::connect(list, &QTreeWidget::itemClicked, ok, &QWidget::show);
    chooser.form().add(list, 1);
    if (chooser.exec() == QDialog::Accepted && chosen >= 0) takeReferenceSite(chosen + 1);
}
