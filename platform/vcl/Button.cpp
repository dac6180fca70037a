/*
 * Wraps a QPushButton: clicks go to OnClick through vcl::Guarded, and caption changes are copied
 * to the Qt button.
 */
#include "platform/vcl/Button.h"

#include <QPushButton>

#include "platform/vcl/Guard.h"

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
  SetBounds(0, 0, 75, 25);
  QObject::connect(Button(), &QPushButton::clicked, Button(), [this] {
    // OnClick is looked up at each click, so it may be set later.
    if (OnClick) vcl::Guarded([this] { OnClick(this); });
  });
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }

void TButton::TextChanged() {
  Button()->setText(QString::fromStdString(Caption()));
  TWinControl::TextChanged();
}
