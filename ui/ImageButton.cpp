#include "ImageButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quenbrook {

void TImageButton::paintEvent(QPaintEvent* event)
{
    if (icon().isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    constexpr int ImageLeft = 5;
    constexpr int ImageSide = 16;
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int shift = isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this) : 0;
    const QRect image(ImageLeft + shift, (height() - ImageSide) / 2 + shift, ImageSide, ImageSide);
    icon().paint(&painter, image, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QRect text = rect().adjusted(image.right() + 1, 0, 0, 0).translated(0, shift);
    painter.drawItemText(text, Qt::AlignCenter, palette(), isEnabled(), caption, QPalette::ButtonText);
}

} // namespace quenbrook
