#include "kosmcalc/dialogs/qt/curve_chart_form.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <string_view>

#include "kosmcalc/dialogs/consolidation_curves.h"
#include "kosmcalc/dialogs/qt/twips.h"
#include "platform/qt_canvas.h"

namespace kosmcalc::dialogs::forms {

namespace {

QPointF Pixel(double x, double y) {
  return {x / kTwipsPerPixel, y / kTwipsPerPixel};
}

// Where a text's glyphs fall in the box's font with its top-left corner at
// (0, 0), twips; the paint puts the baseline at the top plus the ascent.
TextInk MeasureInk(const QFontMetricsF& metrics, std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == QChar(' ')) ++blanks;
  const QString glyphs = text.mid(blanks);
  if (glyphs.isEmpty()) return {};
  const QRectF ink = metrics.tightBoundingRect(glyphs);
  const double lead = metrics.horizontalAdvance(text.left(blanks));
  return {(lead + ink.left()) * kTwipsPerPixel, (metrics.ascent() + ink.top()) * kTwipsPerPixel,
          ink.width() * kTwipsPerPixel, ink.height() * kTwipsPerPixel};
}

QLabel* Caption(const char* text, int left, int top, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->move(Px(left), Px(top));
  label->adjustSize();
  return label;
}

}  // namespace

CurveChartBox::CurveChartBox(InputSource input, QWidget* parent)
    : QWidget(parent), input_(std::move(input)) {
  setObjectName("Picture1");
  setFixedSize(Px(kChartBoxWidth), Px(kChartBoxHeight));
  setAutoFillBackground(false);
  // A 9-point font: the ordinate labels shift left by their length in it.
  QFont small = font();
  small.setPointSize(9);
  setFont(small);
  Label2 = Caption(kPressureAxisTitle, 2700, 4545, this);
  Label2->setObjectName("Label2");
  // Wide enough for the longest title of either line.
  lbl_1 = Caption("ｅ", 300, 2040, this);
  lbl_1->setObjectName("lbl_1");
  lbl_1->setFixedWidth(Px(900));
  lbl_2 = Caption("", 350, 2280, this);
  lbl_2->setObjectName("lbl_2");
  lbl_2->setFixedWidth(Px(900));
  txt_x = new QLineEdit(QStringLiteral("1000"), this);
  txt_x->setObjectName("txt_x");
  // Each box covers the axis label under it whole, whatever the font: the
  // pressure box reaches up to the label's top, the ordinate box right to
  // the axis.
  txt_x->setGeometry(TwipsRect(4800, 4340, 735, 310));
  txt_y = new QLineEdit(QStringLiteral("6"), this);
  txt_y->setObjectName("txt_y");
  txt_y->setGeometry(TwipsRect(120, 240, 825, 270));
}

void CurveChartBox::Redraw() {
  repaint();
}

void CurveChartBox::paintEvent(QPaintEvent*) {
  CurveChartInput input = input_();
  const std::string x_text = txt_x->text().toStdString();
  const std::string y_text = txt_y->text().toStdString();
  input.x_text = x_text;
  input.y_text = y_text;
  input.label_step = font().pointSizeF() * kTwipsPerPixel;
  const QFontMetricsF metrics(font());
  input.measure = [&metrics](std::string_view text) { return MeasureInk(metrics, text); };
  last_ = DrawCurveChart(input);

  QPainter painter(this);
  painter.fillRect(rect(), palette().base());  // the system window colour
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const ChartLine& line : last_.lines) {
    QPen pen(platform::PaletteColour(line.colour));
    pen.setCosmetic(true);
    pen.setStyle(line.dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(Pixel(line.x1, line.y1), Pixel(line.x2, line.y2));
  }
  for (const ChartMarker& marker : last_.markers) {
    painter.setPen(platform::PaletteColour(marker.colour));
    painter.setBrush(platform::PaletteColour(marker.colour));
    const double r = static_cast<double>(marker.radius) / kTwipsPerPixel;
    painter.drawEllipse(Pixel(marker.x, marker.y), r, r);
  }
  painter.setBrush(Qt::NoBrush);
  const double ascent = QFontMetricsF(font()).ascent();
  for (const ChartText& text : last_.texts) {
    painter.setPen(platform::PaletteColour(text.colour));
    const QPointF top_left = Pixel(text.x, text.y);
    painter.drawText(QPointF(top_left.x(), top_left.y() + ascent),
                     QString::fromStdString(text.text));
  }
  // The fixed axes, always on top: Line2 the ordinate, Line1 the pressure
  // axis just below the plot.
  painter.setPen(platform::PaletteColour(kChartGridColour));
  painter.drawLine(Pixel(kChartX0, kChartY0 - kChartSide), Pixel(kChartX0, kChartY0));
  painter.drawLine(Pixel(kChartX0, kChartY0 + 20), Pixel(kChartX0 + kChartSide, kChartY0 + 20));

  if (last_.titles) {
    lbl_1->setText(QString::fromStdString(last_.titles->upper));
    lbl_2->setText(QString::fromStdString(last_.titles->lower));
  }
}

}  // namespace kosmcalc::dialogs::forms
