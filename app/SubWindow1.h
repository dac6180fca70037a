// The sub window: a small borderless strip that floats above the other
// windows while the user browses. The title window places and shows it.
#pragma once

#include "platform/vcl/Form.h"

class TSubForm1 : public TForm {
 public:
  explicit TSubForm1(TComponent* owner);

  void Dispatch(TMessage& message) override;

 private:
  void WMNCHitTest(TMessage& message);
  void CreateComponents();
};

extern TSubForm1* SubForm1;
