#include "sweeper.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextDocumentFragment>
#include <QTimer>

#include "core/number_input.h"
#include "support/gui/desktop.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/kit/dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/start/program.h"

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

void Sweeper::tryNewControls(QWidget& window) {
    // Those in view are claimed first, so that each is tried as the window stands, and not behind another's
    // move.
    const QString kind = kindOf(window);
    QStringList claimed;
    for (const Control& control : offeredControls(window))
        if (!tried_[kind].contains(control.name)) claimed << control.name;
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
            [this](QDialog& dialog) {
                tryNewControls(dialog);
                moreToSee_ |= !dialog.isVisible();  // One of its buttons closed it.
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
            [&](QDialog& dialog) {
                // Only the first dialog takes the rest of the route: one that a move of it opens in its place
                // may offer the same control, which would lead back.
                if (std::exchange(entered, true)) return;
                follow(dialog, route.mid(step + 1));
            });
        if (entered) return;
    }
}

bool Sweeper::perform(QWidget& window, const std::function<void()>& action, const DialogStep& inDialog) {
    qCDebug(progress) << describe(route_).c_str();
    const int windowsBefore = windowsOpened_;
    const QScopedValueRollback step(inDialog_, inDialog);
    EXPECT_NO_THROW(action(); settle()) << describe(route_);

    SCOPED_TRACE(describe(route_));
    if (window.isVisible()) expectFinishedLook(window);
    expectNoInternalError(program_.workspace().failure());
    return closePopups() || windowsOpened_ != windowsBefore || !window.isVisible();
}

bool Sweeper::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && !event->spontaneous()) QTimer::singleShot(0, dialog, [this, dialog] { handle(*dialog); });
    return false;
}

void Sweeper::handle(QDialog& dialog) {
    ++windowsOpened_;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        answer(*box);
    else if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        pickFile(*files);
    else if (dynamic_cast<Dialog*>(&dialog))
        visit(dialog);
    if (dialog.isVisible()) dialog.reject();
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

void Sweeper::visit(QDialog& dialog) {
    const DialogStep step = inDialog_;
    perform(dialog, [] {});
    if (step) step(dialog);
    const QScopedValueRollback exploring(exploring_, false);
    QPushButton* ok = static_cast<Dialog&>(dialog).buttonBox()->button(QDialogButtonBox::Ok);
    if (ok && dialog.isVisible()) perform(dialog, [ok] { ok->click(); });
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
