#pragma once

#include <QLabel>

namespace quenbrook {

// A one-line label of fixed size whose text, when too long, is shortened with an ellipsis. text() keeps
// the whole text (a screen reader reads it all); only the painting shortens it. Plain setText() cuts the
// end; SetElidedText() keeps a tail whole and cuts the middle of the part before it, so that a long file
// name still shows its start and its extension and a counter after it stays in sight.
class TEllipsisLabel : public QLabel
{
  public:
    using QLabel::QLabel;

    void SetElidedText(const QString& head, const QString& tail);

    // The text as it is painted.
    QString DisplayedText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString Tail;
};

} // namespace quenbrook
