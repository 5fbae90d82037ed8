#pragma once

class QWidget;

namespace quenbrook {

// The width a control needs to show its whole caption in its own font and style: the text's advance plus
// what the control draws beside it (a radio button's or check box's indicator, a button's frame and
// image, a group box's frame). 0 for controls without a caption of their own, and for labels that wrap or
// cut their text on purpose.
int CaptionWidth(const QWidget& control);

// Whether `control` shows its whole caption at its present width.
bool CaptionFits(const QWidget& control);

// Widens `control` to its caption when it is narrower, keeping its left edge; returns the new width.
int WidenToCaption(QWidget& control);

// The same keeping its right edge: for the controls that line up on the right of a window.
int WidenLeftToCaption(QWidget& control);

} // namespace quenbrook
