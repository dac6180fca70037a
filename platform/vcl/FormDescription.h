// Helpers for the form descriptions: create a component owned by the form,
// name it, put it on its parent and give it its bounds, in that order.
#pragma once

#include <string>

#include "platform/vcl/Control.h"

namespace vcl {

template <class T>
T* Place(T* control, TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

template <class T>
T* Create(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
  return Place(new T(owner), parent, name, left, top, width, height);
}

}  // namespace vcl
