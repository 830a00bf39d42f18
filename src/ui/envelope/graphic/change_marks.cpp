/*
 * Colours a control's ground from the set of marks, inside a callback left with the bindings, so a
 * mark set or cleared shows when that callback next runs.
 */
#include "ui/envelope/graphic/change_marks.h"

#include <QAbstractButton>

#include "ui/kit/children_of_kind.h"
#include "ui/kit/widgets.h"

namespace {

const QColor changedColour(255, 255, 0);

}  // namespace

void ChangeMarks::paint(QWidget* control, const QString& name) {
    bindings_.watch(control, [this, control, name] {
        const bool on = marked(name);
        const QList<QAbstractButton*> options = childrenOfKind<QAbstractButton>(control);
        auto* box = qobject_cast<QAbstractButton*>(control);
        if (box || !options.isEmpty()) {
            for (QAbstractButton* option : box ? QList<QAbstractButton*>{box} : options) {
                // Starting from an empty palette drops earlier yellow: when a marked choice moves
                // from option 0 to 2, 0 loses it and 2 gains it.
                QPalette colours;
                if (on && option->isChecked()) colours.setColor(QPalette::Window, changedColour);
                option->setAutoFillBackground(on && option->isChecked());
                option->setPalette(colours);
            }
            return;
        }
        setFieldGround(control, on ? changedColour : QColor(Qt::white));
    });
}
