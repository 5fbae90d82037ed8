#include "Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace quenbrook {
namespace {

// Every image is drawn in a 16 x 16 logical square; the painter's scale does the rest.

void PaintNoteSheet(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(2.5, 0.5);
    sheet.lineTo(10.5, 0.5);
    sheet.lineTo(13.5, 3.5);
    sheet.lineTo(13.5, 15.5);
    sheet.lineTo(2.5, 15.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(110, 120, 135), 1.0));
    p.setBrush(QColor(252, 252, 255));
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(10.5, 0.5);
    fold.lineTo(10.5, 3.5);
    fold.lineTo(13.5, 3.5);
    p.setBrush(QColor(215, 222, 232));
    p.drawPath(fold);

    const QColor ink(30, 70, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.save();
    p.translate(6.6, 12.2);
    p.rotate(-20);
    p.drawEllipse(QRectF(-1.9, -1.4, 3.8, 2.8));
    p.restore();
    p.drawRect(QRectF(7.9, 4.5, 1.2, 7.6));
    QPainterPath flag;
    flag.moveTo(9.1, 4.5);
    flag.cubicTo(9.6, 6.5, 12.2, 6.6, 11.3, 9.2);
    flag.cubicTo(11.0, 7.8, 10.2, 7.3, 9.1, 7.0);
    flag.closeSubpath();
    p.drawPath(flag);
}

void PaintFilmReel(QPainter& p)
{
    const QPointF centre(8, 8);
    p.setPen(QPen(QColor(40, 40, 45), 1.0));
    p.setBrush(QColor(85, 88, 96));
    p.drawEllipse(centre, 7.0, 7.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 228, 235));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        p.drawEllipse(QPointF(8 + 4.0 * std::cos(a), 8 + 4.0 * std::sin(a)), 1.6, 1.6);
    }
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(centre, 1.0, 1.0);
}

void PaintCross(QPainter& p)
{
    QPen outline(QColor(140, 10, 10), 4.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(outline);
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    QPen fill(QColor(225, 40, 35), 2.8, Qt::SolidLine, Qt::RoundCap);
    p.setPen(fill);
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void PaintBar(QPainter& p, const QRectF& bar, const QColor& fill, const QColor& edge)
{
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(bar, 1.2, 1.2);
}

void PaintPlus(QPainter& p)
{
    const QColor fill(60, 175, 60), edge(25, 105, 25);
    QPainterPath plus;
    plus.addRoundedRect(QRectF(1.5, 6.0, 13.0, 4.0), 1.2, 1.2);
    plus.addRoundedRect(QRectF(6.0, 1.5, 4.0, 13.0), 1.2, 1.2);
    plus.setFillRule(Qt::WindingFill);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawPath(plus.simplified());
}

void PaintMinus(QPainter& p)
{
    PaintBar(p, QRectF(1.5, 6.0, 13.0, 4.0), QColor(225, 45, 40), QColor(140, 15, 10));
}

void PaintBolt(QPainter& p)
{
    const QPolygonF bolt{{9.5, 0.5},  {2.5, 9.0}, {7.0, 9.0}, {5.5, 15.5},
                         {13.5, 6.0}, {8.8, 6.0}, {10.5, 0.5}};
    p.setPen(QPen(QColor(190, 120, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 30));
    p.drawPolygon(bolt);
}

void PaintTools(QPainter& p)
{
    // The wrench runs from bottom left to top right, the hammer crosses it.
    p.save();
    p.translate(8, 8);
    p.rotate(45);
    p.setPen(QPen(QColor(70, 75, 85), 1.0));
    p.setBrush(QColor(175, 182, 195));
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-1.3, -4.5, 2.6, 11.5), 1.0, 1.0);
    wrench.addEllipse(QPointF(0, -5.0), 3.2, 3.2);
    QPainterPath jaw;
    jaw.addRect(QRectF(-1.1, -9.0, 2.2, 4.8));
    p.drawPath(wrench.simplified().subtracted(jaw));
    p.restore();

    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(QPen(QColor(95, 55, 20), 1.0));
    p.setBrush(QColor(190, 125, 60));
    p.drawRoundedRect(QRectF(-1.1, -3.0, 2.2, 10.5), 0.8, 0.8);
    p.setPen(QPen(QColor(50, 52, 58), 1.0));
    p.setBrush(QColor(120, 125, 135));
    p.drawRoundedRect(QRectF(-4.8, -6.5, 9.6, 3.8), 0.8, 0.8);
    p.restore();
}

using Painter = void (*)(QPainter&);
constexpr Painter ImagePainters[ImageCount] = {PaintNoteSheet, PaintFilmReel, PaintCross, PaintPlus,
                                               PaintMinus,     PaintBolt,     PaintTools};

QPixmap TransparentPixmap(QSize logical, qreal devicePixelRatio)
{
    QPixmap pixmap(logical * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void PaintApplicationIcon(QPainter& p, int size)
{
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    QLinearGradient back(0, 0, 0, 64);
    back.setColorAt(0, BannerColour().lighter(135));
    back.setColorAt(1, BannerColour());
    p.setBrush(back);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.translate(4, 2);
    p.scale(2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.save();
    p.translate(6.6, 12.2);
    p.rotate(-20);
    p.drawEllipse(QRectF(-2.3, -1.7, 4.6, 3.4));
    p.restore();
    p.drawRect(QRectF(8.1, 3.0, 1.4, 9.2));
    QPainterPath flag;
    flag.moveTo(9.5, 3.0);
    flag.cubicTo(10.0, 5.5, 13.2, 5.6, 12.1, 8.8);
    flag.cubicTo(11.8, 7.3, 10.8, 6.6, 9.5, 6.3);
    flag.closeSubpath();
    p.drawPath(flag);
    p.setBrush(QColor(255, 214, 30));
    p.drawPolygon(
        QPolygonF{{17.5, 7.0}, {13.5, 14.0}, {16.0, 14.0}, {14.8, 19.5}, {19.8, 12.0}, {17.0, 12.0}});
}

} // namespace

QPixmap ImagePixmap(int index, qreal devicePixelRatio)
{
    if (index < 0 || index >= ImageCount)
        return {};
    QPixmap pixmap = TransparentPixmap(QSize(ImageSize, ImageSize), devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    ImagePainters[index](painter);
    return pixmap;
}

QIcon ImageIcon(int index)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(ImagePixmap(index, ratio));
    return icon;
}

QPixmap BannerPixmap(qreal devicePixelRatio, const QString& text)
{
    QPixmap pixmap = TransparentPixmap(BannerSize, devicePixelRatio);
    pixmap.fill(BannerColour());
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Outlined and stroked, so the lettering is bold whatever bold face the system lends the font.
    constexpr int LargestPixels = 19;
    constexpr int SmallestPixels = 11;
    constexpr qreal SideMargin = 6;
    QPainterPath lettering;
    for (int pixels = LargestPixels; pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        lettering = QPainterPath();
        lettering.addText(0, 0, font, text);
        if (lettering.boundingRect().width() <= BannerSize.width() - 2 * SideMargin)
            break;
    }
    const QFontMetricsF metrics(font);
    const QRectF bounds = lettering.boundingRect();
    const QPointF offset((BannerSize.width() - bounds.width()) / 2 - bounds.left(),
                         (BannerSize.height() - metrics.capHeight()) / 2 + metrics.capHeight());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.setPen(QPen(Qt::white, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(lettering);
    return pixmap;
}

QImage ApplicationIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintApplicationIcon(painter, size);
    return image;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : ApplicationIconSizes)
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
    return icon;
}

} // namespace quenbrook
