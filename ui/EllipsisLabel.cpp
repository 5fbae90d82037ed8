#include "EllipsisLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace quenbrook {

void TEllipsisLabel::SetElidedText(const QString& head, const QString& tail)
{
    Tail = tail;
    setText(head + tail);
}

QString TEllipsisLabel::DisplayedText() const
{
    const QString whole = text();
    const int width = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    // The tail only counts while the text still ends in it: a later plain setText() drops it.
    if (Tail.isEmpty() || !whole.endsWith(Tail) || metrics.horizontalAdvance(whole) <= width)
        return metrics.elidedText(whole, Qt::ElideRight, width);
    const QString head = whole.left(whole.size() - Tail.size());
    const int room = std::max(0, width - metrics.horizontalAdvance(Tail));
    return metrics.elidedText(head, Qt::ElideMiddle, room) + Tail;
}

void TEllipsisLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), DisplayedText(), foregroundRole());
}

} // namespace quenbrook
