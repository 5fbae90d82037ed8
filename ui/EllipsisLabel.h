#pragma once

#include <QLabel>

namespace quenbrook {

// A one-line label of fixed size whose text, when too long, is cut at the end with an ellipsis. text()
// keeps the whole text; only the painting shortens it.
class TEllipsisLabel : public QLabel
{
  public:
    using QLabel::QLabel;

    // The text as it is painted: the whole text, or its start and an ellipsis.
    QString DisplayedText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quenbrook
