#include "CaptionFit.h"

#include "EllipsisLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace quenbrook {
namespace {

// Air between a push button's frame and its caption, on each side.
constexpr int ButtonTextMargin = 4;
// A button's image and the space it takes from the left edge (TImageButton).
constexpr int ButtonImageRight = 5 + 16;
// A group box's title sits inside its frame, with the frame's corner before it and a gap after it.
constexpr int GroupTitleMargin = 8;

int Advance(const QWidget& control, const QString& text)
{
    // Captions have no access keys; a literal "&" would be drawn as is.
    return control.fontMetrics().horizontalAdvance(text);
}

int IndicatorWidth(const QWidget& control, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing)
{
    return control.style()->pixelMetric(indicator, nullptr, &control) +
           control.style()->pixelMetric(spacing, nullptr, &control);
}

} // namespace

int CaptionWidth(const QWidget& control)
{
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control))
        return radio->text().isEmpty() ? 0
                                       : IndicatorWidth(control, QStyle::PM_ExclusiveIndicatorWidth,
                                                        QStyle::PM_RadioButtonLabelSpacing) +
                                             Advance(control, radio->text());
    if (const auto* check = qobject_cast<const QCheckBox*>(&control))
        return check->text().isEmpty()
                   ? 0
                   : IndicatorWidth(control, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing) +
                         Advance(control, check->text());
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty())
            return 0;
        // An image button centres its caption in the space right of its image.
        const int left = button->icon().isNull() ? 0 : ButtonImageRight;
        return left + 2 * ButtonTextMargin + Advance(control, button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title().isEmpty() ? 0 : 2 * GroupTitleMargin + Advance(control, group->title());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || dynamic_cast<const TEllipsisLabel*>(label) != nullptr ||
            label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return 0;
        int widest = 0;
        for (const QString& line : label->text().split(u'\n'))
            widest = std::max(widest, Advance(control, line));
        return widest + 2 * label->margin() + std::max(label->indent(), 0);
    }
    return 0;
}

bool CaptionFits(const QWidget& control)
{
    return CaptionWidth(control) <= control.width();
}

int WidenToCaption(QWidget& control)
{
    const int width = std::max(control.width(), CaptionWidth(control));
    control.resize(width, control.height());
    return width;
}

int WidenLeftToCaption(QWidget& control)
{
    const int right = control.x() + control.width();
    const int width = std::max(control.width(), CaptionWidth(control));
    control.setGeometry(right - width, control.y(), width, control.height());
    return width;
}

} // namespace quenbrook
