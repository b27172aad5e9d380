#include "ui/Artwork.h"

#include <QPainter>
#include <QPainterPath>

#include "model/Layout.h"

namespace zumeko {
namespace {

// Each picture is designed at its natural size and stretched to its component.
constexpr QSizeF kDiscDesign{33, 34};
constexpr QSizeF kMarkerDesign{37, 39};

constexpr QColor kWhite{255, 255, 255};
constexpr QColor kFrameBlue{0, 72, 255};
constexpr QColor kHoleShadowBlue{0, 24, 150};

constexpr QColor kRed{255, 0, 0};
constexpr QColor kRedRing{128, 0, 0};
constexpr QColor kRedMarkerEdge{217, 0, 0};
constexpr QColor kGreen{0, 255, 0};
constexpr QColor kGreenRing{0, 128, 0};
constexpr QColor kGreenShade{0, 236, 0};
constexpr QColor kGreenMarkerEdge{0, 234, 0};

constexpr double kRingInset = 4.0;
constexpr double kRingWidth = 1.2;
constexpr double kHoleRadius = 14.5;
constexpr double kHoleShadowShift = 2.5;  // the crescent shows on the hole's left

struct DiscColours {
  QColor face;
  QColor ring;
};

// A filled circle with a thin dark ring inset from its edge.
void PaintDisc(QPainter& painter, const QRectF& bounds, DiscColours colours) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.face);
  painter.drawEllipse(bounds);
  painter.setPen(QPen(colours.ring, kRingWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(bounds.adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset));
}

void PaintShadedGreenDisc(QPainter& painter, const QRectF& bounds) {
  PaintDisc(painter, bounds, {kGreen, kGreenRing});
  // The lower right half of the face lies in shade.
  QPainterPath face;
  face.addEllipse(bounds.adjusted(kRingInset + 1, kRingInset + 1, -kRingInset - 1, -kRingInset - 1));
  QPainterPath lower_right;
  lower_right.moveTo(bounds.topRight());
  lower_right.lineTo(bounds.bottomRight());
  lower_right.lineTo(bounds.bottomLeft());
  lower_right.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGreenShade);
  painter.drawPath(face.intersected(lower_right));
}

// The disc seen slightly tilted: its darker edge shows along the upper right.
void PaintMarker(QPainter& painter, DiscColours colours, QColor edge) {
  const QRectF face{0.5, 4.5, 32.0, 34.0};
  painter.setPen(Qt::NoPen);
  painter.setBrush(edge);
  painter.drawEllipse(face.translated(4.0, -4.0));
  PaintDisc(painter, face, colours);
}

void PaintBoard(QPainter& painter, QSize size) {
  painter.fillRect(QRect({0, 0}, size), kWhite);

  // Hole centres in the board's own coordinates: under the centre of each
  // cell's disc pictures, so that a shown disc covers its hole.
  const auto hole_x = [](int column) {
    return kDiscLeft[static_cast<std::size_t>(column - 1)] + kDiscWidth / 2.0 - kBoardRect.left;
  };
  const auto hole_y = [](int row) {
    return kDiscTop[static_cast<std::size_t>(row - 1)] + kDiscHeight / 2.0 - kBoardRect.top;
  };

  const double margin = 27.0;
  const QRectF frame{hole_x(1) - margin, hole_y(1) - margin, hole_x(kColumnCount) - hole_x(1) + 2 * margin,
                     hole_y(kRowCount) - hole_y(1) + 2 * margin};
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFrameBlue);
  painter.drawRoundedRect(frame, 8, 8);

  // Two feet under the frame, reaching out to the left and to the right.
  const double foot_top = frame.bottom() - 2;
  const double floor = size.height();
  for (const double inner : {frame.left() + 70, frame.right() - 70}) {
    const bool left = inner < frame.center().x();
    const double outer = left ? 0.0 : size.width();
    QPainterPath foot;
    foot.moveTo(inner, foot_top);
    foot.lineTo(inner + (left ? 30 : -30), foot_top);
    foot.lineTo(inner + (left ? 20 : -20), floor);
    foot.lineTo(outer, floor);
    foot.lineTo(outer + (left ? 12 : -12), floor - 12);
    foot.closeSubpath();
    painter.drawPath(foot);
  }

  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const QPointF centre{hole_x(column), hole_y(row)};
      painter.setBrush(kHoleShadowBlue);
      painter.drawEllipse(centre, kHoleRadius, kHoleRadius);
      painter.setBrush(kWhite);
      painter.drawEllipse(centre + QPointF{kHoleShadowShift, 0}, kHoleRadius - 1, kHoleRadius);
    }
  }
}

}  // namespace

void PaintArtwork(QPainter& painter, Artwork artwork, QSize size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (artwork) {
    case Artwork::Board:
      PaintBoard(painter, size);
      break;
    case Artwork::RedDisc:
    case Artwork::GreenDisc:
    case Artwork::ShadedGreenDisc: {
      painter.scale(size.width() / kDiscDesign.width(), size.height() / kDiscDesign.height());
      const QRectF bounds{0.5, 0.5, kDiscDesign.width() - 1, kDiscDesign.height() - 1};
      if (artwork == Artwork::RedDisc) {
        PaintDisc(painter, bounds, {kRed, kRedRing});
      } else if (artwork == Artwork::GreenDisc) {
        PaintDisc(painter, bounds, {kGreen, kGreenRing});
      } else {
        PaintShadedGreenDisc(painter, bounds);
      }
      break;
    }
    case Artwork::RedMarker:
    case Artwork::GreenMarker:
      painter.scale(size.width() / kMarkerDesign.width(), size.height() / kMarkerDesign.height());
      if (artwork == Artwork::RedMarker) {
        PaintMarker(painter, {kRed, kRedRing}, kRedMarkerEdge);
      } else {
        PaintMarker(painter, {kGreen, kGreenRing}, kGreenMarkerEdge);
      }
      break;
  }
  painter.restore();
}

}  // namespace zumeko
