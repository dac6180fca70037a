#include "app/FullWindow1.h"

TFullForm1* FullForm1 = nullptr;

TFullForm1::TFullForm1(TComponent* owner) : TForm(owner) {
  ReadFormDescription([this] { CreateComponents(); });
}
