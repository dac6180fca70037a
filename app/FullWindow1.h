// The full-screen viewer: a borderless, maximised window that shows one file
// of the browsing window's list at a time.
#pragma once

#include "platform/vcl/Form.h"

class TFullForm1 : public TForm {
 public:
  explicit TFullForm1(TComponent* owner);

 private:
  void CreateComponents();
};

extern TFullForm1* FullForm1;
