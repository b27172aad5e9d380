#include "artwork/Artwork.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "artwork/Colours.h"
#include "artwork/Layout.h"

namespace zumeko {
namespace {

// Discs and markers are designed at these sizes and stretched to their
// components; the board is drawn at its own size.
constexpr QSizeF kDiscDesign{33, 34};
constexpr QSizeF kMarkerDesign{37, 39};

// Shapes stay half a pixel inside their picture, so that their smoothed edge
// is not cut off.
constexpr double kEdgeMargin = 0.5;

constexpr double kRingInset = 4.0;
constexpr double kRingWidth = 1.2;

// The shaded disc is lit from the upper left: the face lies in shade except
// for a circle shifted by this much towards the light.
constexpr QPointF kLitShift{-3.0, -3.0};

// A marker is the disc tilted back about the axis from its upper left to its
// lower right: the face is foreshortened across that axis, and the disc's
// edge shows beyond the face towards the upper right.
constexpr double kTiltAxisAngle = 45.0;           // degrees clockwise from the x axis
constexpr QPointF kMarkerFaceCentre{18.5, 23.5};  // over the column's discs
constexpr double kMarkerFaceRadiusAlongAxis = 16.0;
constexpr double kMarkerFaceRadiusAcrossAxis = 13.5;
constexpr double kMarkerEdgeDepth = 4.5;

// The board: a frame reaching this far beyond the outer holes' centres, the
// holes, and two feet under the frame that reach out to the picture's sides.
constexpr double kFrameMargin = 26.0;
constexpr double kFrameCornerRadius = 10.0;
constexpr double kFrameSideDepth = 3.0;  // the frame's right side, seen from the right
constexpr double kHoleRadius = 15.0;     // inside the disc that covers it
constexpr double kCrescentWidth = 3.0;
static_assert(kHoleRadius + 1 <= kDiscWidth / 2.0 && kHoleRadius + 1 <= kDiscHeight / 2.0,
              "a shown disc covers its hole with a pixel to spare");
constexpr double kFootInset = 12.0;  // from the frame's side to the foot's outer top corner
constexpr double kFootWidth = 26.0;  // at the frame
constexpr double kFootHeel = 8.0;    // how far the inner side slopes inwards
constexpr double kFootToe = 3.0;     // from the picture's side
constexpr double kFootSole = 2.0;    // from the picture's bottom

// The application icon: two overlapping discs, red above left, green below right.
constexpr double kIconDiscShare = 0.64;

struct DiscColours {
  QColor face;
  QColor ring;
};

constexpr DiscColours kRedDisc{kRedFace, kRedRing};
constexpr DiscColours kGreenDisc{kGreenFace, kGreenRing};

QRectF Inset(const QRectF& rect, double by) { return rect.adjusted(by, by, -by, -by); }

// A filled circle with a thin dark ring inset from its edge.
void PaintDisc(QPainter& painter, const QRectF& bounds, DiscColours colours) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.face);
  painter.drawEllipse(bounds);
  painter.setPen(QPen(colours.ring, kRingWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(Inset(bounds, kRingInset));
}

void PaintShadedGreenDisc(QPainter& painter, const QRectF& bounds) {
  PaintDisc(painter, bounds, kGreenDisc);
  // The shade stays clear of the ring, which it would otherwise lighten.
  QPainterPath face;
  face.addEllipse(Inset(bounds, kRingInset + kRingWidth));
  QPainterPath lit;
  lit.addEllipse(Inset(bounds, kRingInset + kRingWidth).translated(kLitShift));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGreenShade);
  painter.drawPath(face.subtracted(lit));
}

void PaintStretchedDisc(QPainter& painter, Artwork artwork, QSizeF size) {
  painter.scale(size.width() / kDiscDesign.width(), size.height() / kDiscDesign.height());
  const QRectF bounds = Inset(QRectF({0, 0}, kDiscDesign), kEdgeMargin);
  if (artwork == Artwork::ShadedGreenDisc) {
    PaintShadedGreenDisc(painter, bounds);
  } else {
    PaintDisc(painter, bounds, artwork == Artwork::RedDisc ? kRedDisc : kGreenDisc);
  }
}

void PaintMarker(QPainter& painter, QSizeF size, DiscColours colours, QColor edge) {
  painter.scale(size.width() / kMarkerDesign.width(), size.height() / kMarkerDesign.height());
  // Drawn in the disc's own axes: x along the tilt axis, y across it, the
  // edge showing towards negative y.
  painter.translate(kMarkerFaceCentre);
  painter.rotate(kTiltAxisAngle);
  const QRectF face{-kMarkerFaceRadiusAlongAxis, -kMarkerFaceRadiusAcrossAxis, 2 * kMarkerFaceRadiusAlongAxis,
                    2 * kMarkerFaceRadiusAcrossAxis};
  // The edge is the face swept back by the disc's depth.
  QPainterPath side;
  side.addEllipse(face.translated(0, -kMarkerEdgeDepth));
  side.addRect(face.left(), -kMarkerEdgeDepth, face.width(), kMarkerEdgeDepth);
  side.setFillRule(Qt::WindingFill);
  painter.setPen(Qt::NoPen);
  painter.setBrush(edge);
  painter.drawPath(side.simplified());
  PaintDisc(painter, face, colours);
}

void PaintBoard(QPainter& painter, QSizeF size) {
  // The board is an opaque widget: nothing is painted beneath it, and it owns
  // every device pixel that Qt rounds its rectangle to, also one that its
  // edge cuts at a fractional scale. A smoothed fill would cover such a pixel
  // only in part; an unsmoothed one rounds as Qt's clip does and covers it.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRectF({0, 0}, size), kBackgroundWhite);
  painter.setRenderHint(QPainter::Antialiasing);

  // Each hole lies under the centre of its cell's disc pictures, so that a
  // shown disc covers it.
  const auto hole_centre = [](int column, int row) {
    const Rect disc = DiscRect(column, row);
    return QPointF{disc.left - kBoardRect.left + disc.width / 2.0, disc.top - kBoardRect.top + disc.height / 2.0};
  };
  const QRectF frame = QRectF(hole_centre(1, 1), hole_centre(kColumnCount, kRowCount))
                           .adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);

  painter.setPen(Qt::NoPen);
  painter.setBrush(kHoleCrescentBlue);
  painter.drawRoundedRect(frame.translated(kFrameSideDepth, 0), kFrameCornerRadius, kFrameCornerRadius);
  painter.setBrush(kFrameBlue);
  painter.drawRoundedRect(frame, kFrameCornerRadius, kFrameCornerRadius);

  // The feet: from under the frame, their outer side sweeps down and out to
  // the picture's bottom corner; their inner side drops, sloping inwards.
  const double top = frame.bottom() - kFrameCornerRadius;
  const double sole = size.height() - kFootSole;
  for (const bool left : {true, false}) {
    const double direction = left ? 1.0 : -1.0;  // from the picture's side inwards
    const double side = left ? frame.left() : frame.right();
    const double toe = left ? kFootToe : size.width() - kFootToe;
    const double outer = side + direction * kFootInset;
    const double inner = outer + direction * kFootWidth;
    QPainterPath foot;
    foot.moveTo(outer, top);
    foot.lineTo(inner, top);
    foot.lineTo(inner + direction * kFootHeel, sole);
    foot.lineTo(toe, sole);
    foot.quadTo(outer, sole, outer, top);
    painter.drawPath(foot);
  }

  // A hole shows the frame's depth as a darker crescent on its left.
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const QPointF centre = hole_centre(column, row);
      painter.setBrush(kHoleCrescentBlue);
      painter.drawEllipse(centre, kHoleRadius, kHoleRadius);
      // The opening touches the hole's right side and leaves the crescent
      // widest on the left.
      const double opening = kHoleRadius - kCrescentWidth / 2;
      painter.setBrush(kBackgroundWhite);
      painter.drawEllipse(centre + QPointF{kCrescentWidth / 2, 0}, opening, opening);
    }
  }
}

void PaintIcon(QPainter& painter, QSizeF size) {
  const QSizeF disc = size * kIconDiscShare;
  painter.save();
  PaintStretchedDisc(painter, Artwork::RedDisc, disc);
  painter.restore();
  painter.translate(size.width() - disc.width(), size.height() - disc.height());
  PaintStretchedDisc(painter, Artwork::GreenDisc, disc);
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
    case Artwork::ShadedGreenDisc:
      PaintStretchedDisc(painter, artwork, size);
      break;
    case Artwork::RedMarker:
      PaintMarker(painter, size, kRedDisc, kRedMarkerEdge);
      break;
    case Artwork::GreenMarker:
      PaintMarker(painter, size, kGreenDisc, kGreenMarkerEdge);
      break;
    case Artwork::Icon:
      PaintIcon(painter, size);
      break;
  }
  painter.restore();
}

namespace {

// Paints the icon when it is asked for, at the size asked for: nothing is
// drawn at start-up that the desktop does not show.
class IconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    painter->save();
    painter->translate(rect.topLeft());
    PaintArtwork(*painter, Artwork::Icon, rect.size());
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new IconEngine; }
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new IconEngine); }

}  // namespace zumeko
