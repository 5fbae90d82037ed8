#include "EditState.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace quenbrook {

void SetEditEnabled(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    const QPalette application = QApplication::palette();
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, control->isEnabled()
                                         ? application.color(QPalette::Active, QPalette::Base)
                                         : application.color(QPalette::Active, QPalette::Button));
    control->setPalette(palette);
}

} // namespace quenbrook
