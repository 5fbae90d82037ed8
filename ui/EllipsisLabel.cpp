#include "EllipsisLabel.h"

#include <QPainter>
#include <QStyle>

namespace quenbrook {

QString TEllipsisLabel::DisplayedText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TEllipsisLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), DisplayedText(), foregroundRole());
}

} // namespace quenbrook
