#include "sweeper.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTimer>

#include "core/number_input.h"
#include "support/gui/desktop.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/kit/dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/start/language_choice_dialog.h"
#include "ui/shell/start/program.h"
#include "ui/shell/start/start_menu.h"

namespace {

Q_LOGGING_CATEGORY(progress, "sweep", QtInfoMsg)

using Kind = Control::Kind;

QString kindOf(const QWidget& window) {
    return typeid(window) == typeid(Dialog) ? window.windowTitle() : typeid(window).name();
}

std::string describe(const Route& route) {
    QStringList moves;
    for (const Move& move : route)
        moves << (move.option ? QString("%1 [%2]").arg(move.control).arg(move.option) : move.control);
    return moves.join(" / ").toStdString();
}

/// Exceptions are caught and shown. Those that no input should be able to cause are known by their words.
void expectNoInternalError(const QString& message) {
    const QString unexpected = Strings(18000).section("%1", 0, 0);  // Something went wrong
    static const QRegularExpression internal("Index -?\\d+ is outside|std::|::|bad optional");
    EXPECT_FALSE(message.startsWith(unexpected) || message.contains(internal)) << message.toStdString();
}

bool closePopups() {
    bool found = false;
    for (; QWidget* popup = QApplication::activePopupWidget(); found = true) popup->close();
    return found;
}

/// What names a field.
QString captionOf(const QWidget& field) {
    if (!field.objectName().isEmpty()) return field.objectName();
    if (!field.accessibleName().isEmpty()) return field.accessibleName();
    return QString(field.metaObject()->className()) + " with " + field.property("text").toString();
}

/// A text that stands where the wording is still to come: a note to the developer, the name that a control
/// was given at design, or a text number in place of its words.
bool isUnfinished(const QString& text) {
    static const QRegularExpression unfinished(
        R"(\b(TODO|FIXME|XXX)\b|^(Label|Command|Check|Option|Frame|Text|Combo|List|Form)\d+$|^\|\d+\|$)");
    return text.contains(unfinished);
}

/// What captions a control: a number there is a text number, not the text that it stands for.
bool isNumberCaption(const QString& text) {
    static const QRegularExpression number(R"(^\d{2,5}$)");
    return text.contains(number);
}

/// The captions of what is in view: buttons, group boxes, tabs and menu entries.
QStringList captionsOf(const QWidget& widget) {
    QStringList captions;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) captions << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) captions << group->title();
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        for (int tab = 0; tab < tabs->count(); ++tab) captions << tabs->tabText(tab);
    if (widget.inherits("QMenuBar") || widget.inherits("QMenu"))
        for (const QAction* entry : widget.actions())
            if (entry->isVisible()) captions << entry->text();
    return captions;
}

/// The buttons whose caption is their own name, in those words, as "window: button": they read like a name
/// given at design, but the window is meant to show them so.
const QStringList namedAsCaptioned{
    "Utskrift på PDF: Command1",  // prints the working day's ventilation losses alone
    "Scenario: Command1",         // a button of the developers' scenario window, drawn with no command
    // The hygiene-flow calculator's frame and label keep the captions they were drawn with, as does the
    // part-year window's label.
    "Beräkna hygienflöden: Frame1",
    "Beräkna hygienflöden: Label1",
    "Time Definition: Label3",
    // The detailed horizon's box for the outside shading method keeps its drawn caption in every language.
    "Horisontavskuggning: Check1",
    // The hour counts keep their first text until the class is first chosen.
    "Visa Frekvens: Text2_0",
    "Visa Frekvens: Text2_1",
    "Visa Frekvens: Text2_2",
    "Visa Frekvens: Text2_3",
    "Visa Frekvens: Text2_4",
    "Visa Frekvens: Text2_5",
    "Visa Frekvens: Text2_6",
    "Visa Frekvens: Text2_7",
    "Visa Frekvens: Text2_8",
    "Visa Frekvens: Text2_9",
    // The climate-control layouts are named by their years.
    "Klimathållningssystem: Command_2016",
    "Klimathållningssystem: Command_2018",
    "Klimathållningssystem: Command_2018_1",
    "Klimathållningssystem: Command_2018_2",
};

/// Fails the test for a text of the window that is not yet written, or a label of a field that shows nothing.
void expectFinishedTexts(QWidget& window) {
    for (const QWidget* widget : window.findChildren<QWidget*>() + QList{&window}) {
        const bool inMenu = widget->inherits("QMenu");
        if (!inMenu && (!widget->isVisible() || widget->window() != &window)) continue;
        if (namedAsCaptioned.contains(window.windowTitle() + ": " + widget->objectName())) continue;
        QStringList texts = captionsOf(*widget);
        for (const char* property : {"text", "windowTitle", "toolTip", "placeholderText"})
            texts << widget->property(property).toString();
        for (const QString& text : texts) {
            expectNoPlaceholder(text);
            EXPECT_FALSE(isUnfinished(plainText(text).trimmed())) << "unfinished: " << text.toStdString();
        }
        for (const QString& caption : captionsOf(*widget))
            EXPECT_FALSE(isNumberCaption(plainText(caption).trimmed()))
                << "a text number for a caption: " << caption.toStdString();
        // A check box beside an empty label carries its own caption.
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QWidget* field = label ? label->buddy() : nullptr;
        const bool blankLabel = field && field->isVisible() && label->text().trimmed().isEmpty() &&
                                field->property("text").toString().trimmed().isEmpty();
        EXPECT_FALSE(blankLabel) << "a field without a caption: "
                                 << (blankLabel ? captionOf(*field) : QString()).toStdString();
    }
}

/// The windows that the sweep leaves alone: the start of a second program, whose menu would start projects
/// and change the language of the whole program, and Qt's own dialogs, such as progress, the printer's and
/// the choice of a colour, which have a meta-object of their own where ours have none.
bool isLeftAlone(const QWidget& window) {
    const QString kind = window.metaObject()->className();
    return dynamic_cast<const StartMenu*>(&window) || dynamic_cast<const LanguageChoiceDialog*>(&window) ||
           (kind != "QDialog" && kind != "QWidget");
}

/// OK of its standard buttons, if it has them.
QPushButton* okButtonOf(const QWidget& window) {
    for (const QDialogButtonBox* buttons : window.findChildren<QDialogButtonBox*>())
        if (buttons->window() == &window)
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) return ok;
    return nullptr;
}

void settle() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();  // Nested layouts settle in turn.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

Sweeper::Sweeper(Program& program) : program_(program) { qApp->installEventFilter(this); }

void Sweeper::sweep() {
    const QScopedValueRollback exploring(exploring_, true);
    tryNewControls(program_.window());
}

QStringList Sweeper::alwaysGrey() const {
    QStringList grey;
    for (const auto& [kind, names] : grey_.asKeyValueRange())
        for (const QString& name : names - usable_.value(kind)) {
            // A menu that was ever open offered something.
            const auto opened = [&](const QString& usable) { return usable.startsWith(name + " > "); };
            if (std::ranges::none_of(usable_.value(kind), opened)) grey << titles_[kind] + name;
        }
    grey.sort();
    return grey;
}

void Sweeper::tryNewControls(QWidget& window) {
    // Those in view are claimed first, so that each is tried as the window stands, and not behind another's
    // move.
    const QString kind = kindOf(window);
    titles_[kind] = &window == &program_.window() ? QString() : window.windowTitle() + ": ";
    for (const QString& name : greyControls(window)) grey_[kind] << name;
    QStringList claimed;
    for (const Control& control : offeredControls(window)) {
        usable_[kind] << control.name;
        if (!tried_[kind].contains(control.name)) claimed << control.name;
    }
    tried_[kind] += QSet(claimed.begin(), claimed.end());

    for (const QString& name : claimed) {
        if (const auto control = offeredControl(window, name))
            tryControl(window, *control);
        else
            tried_[kind].remove(name);
    }
}

void Sweeper::tryControl(QWidget& window, const Control& control) {
    if (control.kind == Kind::Number) return tryNumber(window, control);
    const bool inMainWindow = &window == &program_.window();
    const std::optional<Saved> before = inMainWindow ? std::optional(saved()) : std::nullopt;

    for (const int option : optionsOf(control)) tryMove(window, {control.name, option});
    if (control.kind == Kind::Switch) {
        const QScopedValueRollback exploring(exploring_, false);
        if (const auto again = offeredControl(window, control.name))
            perform(window, [&] { operate(*again, 0); });
    }
    if (before) restore(*before);
}

void Sweeper::tryNumber(QWidget& window, const Control& field) {
    const QScopedValueRollback route(route_, route_ + Route{{field.name}});
    const QString value = field.object->property("text").toString();
    if (value != "0") changes << route_;
    for (const QString& text : {QString("0"), QString(), value})
        if (const auto still = offeredControl(window, field.name))
            perform(window, [&] { typeInto(*still, text); });
}

void Sweeper::tryMove(QWidget& window, const Move& move) {
    const QScopedValueRollback route(route_, route_ + Route{move});
    const QScopedValueRollback outer(moreToSee_, true);
    bool worked = false;
    bool effect = false;
    while (std::exchange(moreToSee_, false)) {
        const std::optional<Control> control = offeredControl(window, move.control);
        if (!control || !optionsOf(*control).contains(move.option)) break;
        const int windowsBefore = windowsOpened_;
        effect |= hasEffect(window, *control, move.option);
        const bool leadsOn = windowsOpened_ != windowsBefore && control->kind == Kind::Command;
        const bool onlyShows = control->kind == Kind::Help || control->kind == Kind::Tabs;
        if (!worked && !leadsOn && !onlyShows && &window != &program_.window()) changes << route_;
        worked = true;
    }
    if (worked && !effect && !hasEffectOnOtherNumbers(window, move))
        idle << (&window == &program_.window() ? QString() : window.windowTitle() + ": ") + move.control;
    tryNewControls(window);
}

bool Sweeper::hasEffectOnOtherNumbers(QWidget& window, const Move& move) {
    QList<std::pair<QString, QString>> fields;
    for (const Control& control : offeredControls(window))
        if (control.kind == Kind::Number)
            fields.append({control.name, control.object->property("text").toString()});
    const auto fill = [&](const std::function<QString(const QString&)>& text) {
        perform(window, [&] {
            for (const auto& [name, value] : fields)
                if (const auto field = offeredControl(window, name)) typeInto(*field, text(value));
        });
    };
    fill([](const QString& value) { return fieldText(parseNumber(value).value_or(0) / 2 + 0.25); });
    const std::optional<Control> control = offeredControl(window, move.control);
    const bool effect = control && hasEffect(window, *control, move.option);
    fill(std::identity());
    return effect;
}

bool Sweeper::hasEffect(QWidget& window, const Control& control, int option) {
    const auto work = [&] {
        return perform(
            window, [&] { operate(control, option); },
            [this](QWidget& opened) {
                tryNewControls(opened);
                moreToSee_ |= !opened.isVisible();  // One of its buttons closed it.
            });
    };
    if (control.kind == Kind::Help) {
        const bool shown = work();
        const QString markup = control.object->property("whatsThis").toString();
        const QString help = QTextDocumentFragment::fromHtml(markup).toPlainText();
        SCOPED_TRACE(describe(route_));
        expectNoPlaceholder(help);
        return shown && !help.trimmed().isEmpty();
    }
    // Choosing what is chosen already need not do anything.
    const bool chosen =
        control.object->property("checked").toBool() && !control.object->inherits("QCheckBox");
    const bool current = control.kind == Kind::Choice && control.object->property("currentIndex") == option;
    if (chosen || current || control.kind == Kind::Tabs || control.kind == Kind::List) return work(), true;

    const bool command = control.kind == Kind::Command;
    const auto state = [&] {
        return std::tuple(contentsOf(window), command ? drawingsOf(window) : 0,
                          command ? std::optional(saved()) : std::nullopt, Desktop::instance().opened.size(),
                          QApplication::clipboard()->text());
    };
    QApplication::clipboard()->setText("untouched");
    const auto before = state();
    return work() || state() != before;
}

void Sweeper::confirm(const Route& route) {
    const QScopedValueRollback here(route_, route);
    const Saved before = saved();
    follow(program_.window(), route);
    restore(before);
}

void Sweeper::follow(QWidget& window, const Route& route) {
    for (qsizetype step = 0; step < route.size(); ++step) {
        // A route may end early: the sweep found it after moves that could not be taken back.
        const std::optional<Control> control = offeredControl(window, route[step].control);
        if (!control) return;
        bool entered = false;
        perform(
            window,
            [&] {
                control->kind == Kind::Number ? typeInto(*control, "0")
                                              : operate(*control, route[step].option);
            },
            [&](QWidget& opened) {
                // Only the first window takes the rest of the route: one that a move of it opens in its place
                // may offer the same control, which would lead back.
                if (std::exchange(entered, true)) return;
                follow(opened, route.mid(step + 1));
            });
        if (entered) return;
    }
}

bool Sweeper::perform(QWidget& window, const std::function<void()>& action, const DialogStep& inDialog) {
    qCDebug(progress) << describe(route_).c_str();
    const int windowsBefore = windowsOpened_;
    const QScopedValueRollback step(inDialog_, inDialog);
    EXPECT_NO_THROW(action(); settle()) << describe(route_);

    SCOPED_TRACE(describe(route_) + ", in " + window.windowTitle().toStdString());
    if (window.isVisible()) {
        expectFinishedLook(window);
        expectFinishedTexts(window);
    }
    expectNoInternalError(program_.workspace().failure());
    return closePopups() || windowsOpened_ != windowsBefore || !window.isVisible();
}

bool Sweeper::eventFilter(QObject* watched, QEvent* event) {
    // A window that closes itself for good waits until the sweep has done with it.
    if (event->type() == QEvent::DeferredDelete && inHand_.value(watched) > 0) {
        toDelete_ << watched;
        return true;
    }
    // Dialogs, and the windows of their own that open beside the main window. A widget without a parent that
    // shows for a moment, to be drawn off the screen, is none.
    auto* window =
        event->type() == QEvent::Show && watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    const bool opens = window && (qobject_cast<QDialog*>(window) ||
                                  (window->windowType() == Qt::Window && window->parentWidget()));
    if (opens && !event->spontaneous()) QTimer::singleShot(0, window, [this, window] { handle(*window); });
    return false;
}

void Sweeper::handle(QWidget& window) {
    // A window of its own that has gone again, such as a label that is drawn off the screen, was not for the
    // user.
    if (!window.isVisible() && !qobject_cast<QDialog*>(&window)) return;
    ++windowsOpened_;
    ++inHand_[&window];
    const auto letGo = qScopeGuard([this, &window] {
        if (--inHand_[&window] == 0 && toDelete_.remove(&window)) window.deleteLater();
    });
    qCDebug(progress) << "Window:" << kindOf(window);
    if (auto* box = qobject_cast<QMessageBox*>(&window))
        answer(*box);
    else if (auto* files = qobject_cast<QFileDialog*>(&window))
        pickFile(*files);
    else if (!isLeftAlone(window))
        visit(window);
    if (!window.isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

void Sweeper::answer(QMessageBox& box) {
    qCDebug(progress) << "Message:" << box.text();
    SCOPED_TRACE(describe(route_));
    expectNoInternalError(box.text());
    expectFinishedLook(box);
    // The first answer is the one that goes ahead, so it comes last.
    const QList<QAbstractButton*> answers = box.buttons();
    qsizetype place = 0;
    if (exploring_)
        place = std::max<qsizetype>(0, answers.size() - ++timesAsked_[route_.last().control + box.text()]);
    moreToSee_ |= place > 0;
    answers[place]->click();
}

void Sweeper::pickFile(QFileDialog& dialog) {
    QString path;
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
        path = savedFiles_[dialog.defaultSuffix()] = freshFolder() + "/Swept." + dialog.defaultSuffix();
    } else {
        static const QRegularExpression firstSuffix(R"(\*\.(\w+))");
        path = savedFiles_.value(firstSuffix.match(dialog.nameFilters().join(' ')).captured(1));
    }
    if (path.isEmpty()) return;
    control<QLineEdit>(dialog, "fileNameEdit").setText(path);
    static_cast<QDialog&>(dialog).accept();
}

void Sweeper::visit(QWidget& window) {
    const DialogStep step = inDialog_;
    perform(window, [] {});
    if (step) step(window);
    const QScopedValueRollback exploring(exploring_, false);
    QPushButton* ok = okButtonOf(window);
    if (ok && ok->isVisible() && ok->isEnabled()) perform(window, [ok] { ok->click(); });
}

Sweeper::Saved Sweeper::saved() const {
    return {program_.workspace().project(), program_.workspace().settings()};
}

void Sweeper::restore(const Saved& state) {
    const QScopedValueRollback exploring(exploring_, false);
    perform(program_.window(), [&] {
        ProgramWorkspace& workspace = program_.workspace();
        const bool otherSettings = std::exchange(workspace.settings(), state.settings) != state.settings;
        if (workspace.project() != state.project)
            workspace.startNew(state.project, "Swept");
        else if (otherSettings)
            program_.window().refresh();
        program_.window().show();
    });
}
