#include "ui/shell/dialogs/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "core/settings/program_settings.h"
#include "ui/shell/emblem.h"
#include "ui/shell/update/update_server.h"

namespace {

constexpr int betaEdition = 0, alphaEdition = 999;

}  // namespace

QString versionLine(const Version& version) {
    // A trial edition is named by the year of the program it tries out, whatever its file says.
    if (version.edition == betaEdition) return QString("2016 Beta:%1").arg(version.revision);
    if (version.edition == alphaEdition) return QString("2016 Alfa:%1").arg(version.revision);
    return QString("%1:%2:%3").arg(version.year).arg(version.edition).arg(version.revision);
}

QString dateLine(const Version& version, const QString& date) {
    const bool trial = version.edition == betaEdition || version.edition == alphaEdition;
    return trial ? date : Strings(18371).arg(date);  // Date: %1
}

Bound<bool> startMenuShown(ProgramSettings& settings) {
    return {[&settings] { return settings.WorkingMode == 0; },
            [&settings](bool shown) { settings.WorkingMode = !shown; }};
}

AboutDialog::AboutDialog(ProgramSettings& settings, QWidget* parent, AboutWindow kind)
    : Dialog(Strings(18370), parent, Buttons::Cancel) {  // About QH5
    // The window speaks Swedish in every language.
    setCaptions({}, "&Avbryt");
    QList<Form> side = form().columns({0, 1});
    QWidget* emblem = emblemPanel();
    emblem->setObjectName("Image2");
    side[0].add(emblem, 1);
    Form text = side[1];
    const WebAddresses addresses = webAddresses();
    if (kind == AboutWindow::Old) {
        // An old version's window: its own fixed words and the start of its list of news.
        text.heading("Version:");
        text.note("2006-02-26");
        text.note("2006-B06m498").named("Label4");
        auto* news = new QPlainTextEdit("Nyheter i version 99");
        news->setObjectName("Ver99");
        news->setReadOnly(true);
        text.add(news);
        text.note("För vidare information besök gärna qh5's hemsida");
        if (!addresses.homePage.isEmpty())
            addButton("Besök hemsida", [this, addresses] {
                openWithDesktop(this, QUrl::fromUserInput(addresses.homePage).toString());
            });
        return;
    }
    if (kind == AboutWindow::Later) text.heading("2017").named("Label4");
    text.heading("Version ").named("Label1");
    text.note(versionLine(runningVersion)).named("Versionstext0");
    text.note(dateLine(runningVersion, releaseDate)).named("Versionstext1");
    text.check(Strings(18376), startMenuShown(settings));  // Choose a project at the start
    text.check(Strings(18374),                             // Check for new versions at the start
               {[&settings] { return settings.CheckVersionStatus > 0; },
                [&settings](bool checked) { settings.CheckVersionStatus = checked ? 1 : 0; }});
    if (addresses.homePage.isEmpty()) return;
    // The home page as a link: its name and its address in capitals.
    const QString shown = Strings(18375) + ' ' + addresses.homePage.toUpper();  // QH5's home page
    auto* Label2 = new QLabel(
        QString("<a href=\"%1\">%2</a>")
            .arg(QUrl::fromUserInput(addresses.homePage).toString().toHtmlEscaped(), shown.toHtmlEscaped()));
    Label2->setObjectName("Label2");
    Label2->setTextFormat(Qt::RichText);
    connect(Label2, &QLabel::linkActivated, this, [this](const QString& page) {
        QApplication::beep();
        openWithDesktop(this, page);
    });
    // Over the link the window takes the link's pointer, and keeps it for 5 s or until the pointer crosses
    // the emblem.
    auto* Iconx = new QTimer(this);
    Iconx->setObjectName("Iconx");
    Iconx->setSingleShot(true);
    Iconx->setInterval(5000);
    connect(Iconx, &QTimer::timeout, this, [this] { unsetCursor(); });
    connect(Label2, &QLabel::linkHovered, this, [this, Iconx](const QString& link) {
        if (link.isEmpty()) return;
        setCursor(Qt::PointingHandCursor);
        Iconx->start();
    });
    emblem->setMouseTracking(true);
    emblem->installEventFilter(this);
    emblem_ = emblem;
    text.add(Label2);
}

// A key or a mouse button on the window itself, not on one of its controls, closes it.
void AboutDialog::keyPressEvent(QKeyEvent*) { reject(); }
void AboutDialog::mousePressEvent(QMouseEvent*) { reject(); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == emblem_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        unsetCursor();
    return Dialog::eventFilter(watched, event);
}
