#include "ui/Text.h"

#include <QPainter>
#include <QTextLayout>

namespace {

TTextSettings TextDefaults() {
  TTextSettings settings;
  settings.HorzAlign = TTextAlign::Center;
  settings.WordWrap = false;
  return settings;
}

// Breaks one paragraph to width at word boundaries; the spaces at a break are dropped.
QStringList WrapParagraph(const QString& paragraph, const QFont& font, qreal width) {
  QStringList lines;
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    QString text = paragraph.mid(line.textStart(), line.textLength());
    const bool last = line.textStart() + line.textLength() >= paragraph.size();
    while (!last && text.endsWith(u' ')) text.chop(1);
    lines << text;
  }
  layout.endLayout();
  return lines;
}

}  // namespace

TText::TText(QWidget* parent) : QWidget(parent), TTextControl(*this, TextDefaults()) {
  SetWidth(100);
  SetHeight(50);
  ApplyTextSettings();
}

void TText::SetText(const QString& text) {
  if (FText == text) return;
  FText = text;
  update();
}

void TText::ApplyTextSettings() {
  TTextControl::ApplyTextSettings();
  update();
}

QStringList TText::Lines() const {
  QStringList lines;
  for (const QString& paragraph : FText.split(u'\n')) {
    if (TextSettings().WordWrap && !paragraph.isEmpty()) {
      lines << WrapParagraph(paragraph, font(), width());
    } else {
      lines << paragraph;
    }
  }
  return lines;
}

void TText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  painter.setFont(font());
  painter.setPen(QColor::fromRgba(TextSettings().FontColor));
  const QFontMetricsF metrics(font());
  const QStringList lines = Lines();
  const qreal lineHeight = metrics.lineSpacing();
  const qreal textHeight = lineHeight * lines.size();
  qreal top = 0;
  if (TextSettings().VertAlign == TTextAlign::Center) top = (height() - textHeight) / 2;
  if (TextSettings().VertAlign == TTextAlign::Trailing) top = height() - textHeight;
  const Qt::Alignment horizontal = ResolveAlignment(TextSettings()) & Qt::AlignHorizontal_Mask;
  for (QString line : lines) {
    if (TextSettings().Trimming == TTextTrimming::Character) {
      line = metrics.elidedText(line, Qt::ElideRight, width());
    }
    const QRectF box(0, top, width(), lineHeight);
    painter.drawText(box, horizontal | Qt::AlignVCenter | Qt::TextDontClip, line);
    top += lineHeight;
  }
}
