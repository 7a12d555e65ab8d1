/*
 * Breaks a string into lines, places them in the widget's box and draws them. No layout is cached:
 * painting, ShownHeight and ParagraphBox each break the current string anew through
 * ParagraphLines, so they agree as long as the string, font, width and settings stay the same. A
 * change to one of these has to be followed by Place, which this code calls after a new string,
 * new settings or a new width.
 */
#include "ui/controls/Text.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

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
    // The width must be set before the line's extent is read: it decides how many characters the
    // line takes and where the next createLine starts.
    line.setLineWidth(width);
    QString text = paragraph.mid(line.textStart(), line.textLength());
    // A line's length includes the spaces it broke at, so "ab cd" broken after "ab" comes as "ab "
    // and is chopped to "ab". The last line keeps its spaces, since no break follows them.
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
  // The base constructor only stores the defaults; the font and colour reach the widget here.
  // Inside a constructor this call runs TText's version, even when a derived class overrides it.
  ApplyTextSettings();
}

// Setting the same string again does nothing, so the announcer hears of real changes only. It runs
// last, when Text() already returns the new string and only the argument still holds the old one.
void TText::SetText(const QString& text) {
  if (FText == text) return;
  const QString before = std::exchange(FText, text);
  Place();
  update();
  if (ChangeAnnouncer) ChangeAnnouncer(*this, before);
}

void TText::ApplyTextSettings() {
  TTextControl::ApplyTextSettings();
  Place();
  update();
}

// Three lines of 18.4 make 55.2, so a box of 50 is shown 56 high, while two lines (36.8) leave it
// at 50. Rounding up keeps the last line's fraction inside. An empty string never grows the box,
// although Lines() counts one line for it.
float TText::ShownHeight() const {
  if (FText.isEmpty()) return Height();
  const qreal lines = QFontMetricsF(font()).lineSpacing() * Lines().size();
  return std::max(Height(), static_cast<float>(std::ceil(lines)));
}

void TText::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new width may wrap the text into more lines, or fewer.
  if (event->oldSize().width() != width()) Place();
}

// An empty paragraph stays one empty line, so blank lines keep their height: "a\n\nb" gives three
// lines.
QStringList TText::ParagraphLines(const QString& paragraph) const {
  if (TextSettings().WordWrap && !paragraph.isEmpty())
    return WrapParagraph(paragraph, font(), width());
  return {paragraph};
}

QStringList TText::Lines() const {
  QStringList lines;
  for (const QString& paragraph : FText.split(u'\n')) lines << ParagraphLines(paragraph);
  return lines;
}

// With a height of 50 and two lines of 20, centred text starts at 5 and trailing text at 10. Text
// taller than the widget gives a negative top in both cases.
qreal TText::FirstLineTop(int lineCount) const {
  const qreal textHeight = QFontMetricsF(font()).lineSpacing() * lineCount;
  if (TextSettings().VertAlign == TTextAlign::Center) return (height() - textHeight) / 2;
  if (TextSettings().VertAlign == TTextAlign::Trailing) return height() - textHeight;
  return 0;
}

QRectF TText::ParagraphBox(int paragraph) const {
  const QStringList paragraphs = FText.split(u'\n');
  if (paragraph < 0 || paragraph >= paragraphs.size()) return {};
  int before = 0, own = 0, all = 0;
  // All paragraphs are counted, also those after the wanted one, because the vertical alignment
  // depends on the total. With paragraphs of 1, 2 and 1 lines, index 1 gets before = 1, own = 2
  // and all = 4.
  for (int i = 0; i < paragraphs.size(); ++i) {
    const int lines = static_cast<int>(ParagraphLines(paragraphs[i]).size());
    if (i < paragraph) before += lines;
    if (i == paragraph) own = lines;
    all += lines;
  }
  const qreal lineHeight = QFontMetricsF(font()).lineSpacing();
  return {0, FirstLineTop(all) + before * lineHeight, qreal(width()), own * lineHeight};
}

void TText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(AbsoluteOpacityOf(*this));
  painter.setFont(font());
  painter.setPen(QColor::fromRgba(TextSettings().FontColor));
  const QFontMetricsF metrics(font());
  const QStringList lines = Lines();
  const qreal lineHeight = metrics.lineSpacing();
  qreal top = FirstLineTop(static_cast<int>(lines.size()));
  // Only the horizontal half is used: FirstLineTop has already applied the vertical alignment to
  // the block, and each line is centred in its own strip.
  const Qt::Alignment horizontal = ResolveAlignment(TextSettings()) & Qt::AlignHorizontal_Mask;
  for (QString line : lines) {
    if (TextSettings().Trimming == TTextTrimming::Character) {
      line = metrics.elidedText(line, Qt::ElideRight, width());
    }
    const QRectF box(0, top, width(), lineHeight);
    // Without TextDontClip, glyphs reaching beyond their strip would be cut at the line's edge
    // rather than the widget's.
    painter.drawText(box, horizontal | Qt::AlignVCenter | Qt::TextDontClip, line);
    top += lineHeight;
  }
}
