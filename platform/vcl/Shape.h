// Shapes: a windowless control drawing a rectangle, square, rounded
// rectangle or square, ellipse or circle with its own pen and brush. The
// program changes them through the accessors (`Shape->Brush().SetStyle(bsClear)`),
// and every change repaints the shape.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/PenBrush.h"

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
using enum TShapeType;

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  TControlPen& Pen() { return pen_; }
  const TControlPen& Pen() const { return pen_; }
  TControlBrush& Brush() { return brush_; }
  const TControlBrush& Brush() const { return brush_; }

 protected:
  void Paint() override;

 private:
  TShapeType shape_ = stRectangle;
  TControlPen pen_;
  TControlBrush brush_;
};
