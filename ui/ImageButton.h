#pragma once

#include <QPushButton>

namespace quenbrook {

// A push button that shows its 16 x 16 image 5 pixels from its left edge and centres its caption in the
// space beside the image, as the window's design has it.
class TImageButton : public QPushButton
{
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quenbrook
