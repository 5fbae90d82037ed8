#pragma once

#include "Pictures.h"

#include <QIcon>

namespace quenbrook {

// The window's shared images (see ImageIndex), 16 x 16 with alpha.
class TImageList
{
  public:
    int Count() const { return ImageCount; }
    int Width() const { return ImageSize; }
    int Height() const { return ImageSize; }
    QIcon Icon(int index) const { return ImageIcon(index); }
};

} // namespace quenbrook
